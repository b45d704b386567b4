// The wlroots forms against a real compositor: sway, headless, in a private session the test
// starts (skipped, with the reason, where sway cannot start).
#include "input/EventPipelineHarness.h"
#include "platform/events/sim/SimEvents.h"
#include "platform/runningapps/linux/LinuxRunningApplications.h"
#include "platform/targets/linux/WlrootsInputTargets.h"
#include "support/WaitFor.h"
#include "support/WaylandSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WlrootsInputTargets, DesktopFileIdOfAppId)
{
    QTemporaryDir user;
    QTemporaryDir system;
    for (const QString& path : {user.filePath(QStringLiteral("org.example.Viewer.desktop")),
                                system.filePath(QStringLiteral("editor.desktop")),
                                system.filePath(QStringLiteral("org.example.Viewer.desktop"))}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(system.path()).mkdir(QStringLiteral("Folder.desktop")));
    const QStringList folders = {user.path(), system.path()};
    const struct {
        const char* appId;
        const char* expected;
    } cases[] = {
        {"org.example.Viewer", "org.example.Viewer"},  // an entry of that name
        {"Editor", "editor"},                          // the program's name, capitalised
        {"Folder", "Folder"},                          // a folder is no entry
        {"unknown", "unknown"},                        // no entry: the app id as it is
        {"", ""},
        {"../editor", "../editor"},  // never a path out of the folders
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WlrootsInputTargets::desktopFileIdOfAppId(QString::fromUtf8(c.appId), folders),
                  QString::fromUtf8(c.expected))
            << c.appId;
    }
}

// Two clients with different app ids, focused in turn: the snapshot names each one's
// application and process, and a scheme for one application changes a wheel notch only while
// that application has the focus.
TEST(WlrootsInputTargets, TheFocusedWindowNamesTheApplication)
{
    WaylandSession& wayland = WaylandSession::shared();
    QProcess* terminal = wayland.openTerminal(QStringLiteral("foot"));
    QProcess* window = wayland.openQtWindow(QStringLiteral("org.tervalin.TestWindow"), QStringLiteral("#3060c0"));
    ASSERT_TRUE(terminal && window);
    ASSERT_TRUE(wayland.waitForWindow(QStringLiteral("foot")));
    ASSERT_TRUE(wayland.waitForWindow(QStringLiteral("org.tervalin.TestWindow")));

    const std::unique_ptr<WlrootsInputTargets> targets = WlrootsInputTargets::start(
        {.application = [](const QString& appId) { return QStringLiteral("desktop:") + appId; },
         .swaySocket = wayland.ipcSocket()});
    ASSERT_TRUE(targets) << "the compositor offers no toplevel list";

    EventPipelineHarness pipeline;
    pipeline.setSchemes(QStringLiteral(R"([{"if": {"app": "foot"}, "scrolling": {"reverse": true}}])"));
    const LinuxRunningApplications processes;
    const struct {
        const char* appId;
        QProcess* client;
        qint64 notchOut;  // what a notch up reaches the application as
    } cases[] = {
        {"foot", terminal, -1},
        {"org.tervalin.TestWindow", window, 1},
        {"foot", terminal, -1},
    };
    for (const auto& c : cases) {
        const QString appId = QString::fromUtf8(c.appId);
        ASSERT_TRUE(wayland.focus(appId)) << c.appId;
        ASSERT_TRUE(waitFor([&] {
            return targets->current().focus.applicationIdentifier() == QStringLiteral("desktop:") + appId;
        }, 20)) << c.appId;
        const InputTargetsSnapshot now = targets->current();
        EXPECT_TRUE(now.known);
        EXPECT_FALSE(now.pointerPlaceKnown);
        EXPECT_EQ(now.focus.processId, qint32(c.client->processId())) << c.appId;
        EXPECT_EQ(now.pointer.applicationIdentifier(), now.focus.applicationIdentifier()) << c.appId;

        // The program names a process's application as it does anywhere (here by executable).
        pipeline.processes.processes[now.focus.processId] = {processes.applicationIdentifier(now.focus.processId)};
        InputEvent notch = simEvent(SimScrollEvent{.lineVertical = 1, .pointVertical = 10, .location = {7, 9}});
        annotateWithTargets(now, notch);
        EXPECT_EQ(notch.location, QPointF(7, 9)) << "the compositor does not tell the pointer's place";
        const std::vector<InputEvent> out = pipeline.run({notch});
        ASSERT_EQ(out.size(), 1u) << c.appId;
        EXPECT_EQ(out[0].integerField(EventField::scrollDeltaAxis1), c.notchOut) << c.appId;
    }

    // The focused window goes: the snapshot no longer names its application.
    const quint64 before = targets->answers();
    terminal->kill();
    ASSERT_TRUE(waitFor([&] { return targets->answers() > before; }, 20));
    EXPECT_TRUE(waitFor(
        [&] { return targets->current().focus.applicationIdentifier() != QStringLiteral("desktop:foot"); }, 20));
}

}  // namespace
