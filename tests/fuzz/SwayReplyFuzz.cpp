// Feeds arbitrary answers of sway's IPC (the layout tree; the outputs and the workspaces) to
// their readers, and checks what the window lists rely on.

#include "FuzzCheck.h"
#include "platform/screens/linux/SwayWorkAreas.h"
#include "platform/session/linux/SwayTree.h"

#include <QJsonDocument>

#include <cstdint>

// The first byte chooses the answer: the tree when even, else the outputs and, after the first
// newline, the workspaces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray answer(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) == 0) {
        const QJsonObject tree = QJsonDocument::fromJson(answer).object();
        std::map<QString, pid_t> groups;
        const std::vector<SwayTree::View> views = SwayTree::views(tree, groups);
        for (const SwayTree::View& view : views) {
            check(view.pid > 0 || view.pid < -1, "a window has a process or the key of its app id");
            if (view.pid < 0) {
                const auto group = groups.find(view.appId);
                check(group != groups.end() && group->second == view.pid, "an app id keeps its key");
            }
        }
        // Read again, the same windows get the same keys.
        const std::vector<SwayTree::View> again = SwayTree::views(tree, groups);
        check(again.size() == views.size(), "the same tree gives the same windows");
        for (std::size_t i = 0; i < views.size(); ++i)
            check(again[i].pid == views[i].pid && again[i].id == views[i].id, "a window keeps its process");
        for (const SwayTree::View& view : views)
            (void)SwayTree::processOf(tree, view.appId);
        (void)SwayTree::processOf(tree, QStringLiteral("org.example.App"));
        return 0;
    }
    const qsizetype newline = answer.indexOf('\n');
    const QJsonDocument outputs = QJsonDocument::fromJson(answer.left(newline < 0 ? answer.size() : newline));
    const QJsonDocument workspaces = QJsonDocument::fromJson(newline < 0 ? QByteArray() : answer.mid(newline + 1));
    (void)SwayWorkAreas::reservations(outputs, workspaces);
    return 0;
}
