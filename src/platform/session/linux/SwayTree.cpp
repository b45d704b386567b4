#include "platform/session/linux/SwayTree.h"

#include <QJsonArray>

#include <algorithm>

namespace SwayTree {

namespace {

// The workspace that holds the scratchpad's hidden windows.
const QString kScratchpad = QStringLiteral("__i3_scratch");

QRectF swayRectOf(const QJsonValue& value)
{
    const QJsonObject r = value.toObject();
    return QRectF(r.value(QStringLiteral("x")).toDouble(), r.value(QStringLiteral("y")).toDouble(),
                  r.value(QStringLiteral("width")).toDouble(), r.value(QStringLiteral("height")).toDouble());
}

WindowRole roleOf(const QJsonObject& node)
{
    // Only X11 windows say what kind they are; Wayland windows are all taken as standard.
    const QJsonObject properties = node.value(QStringLiteral("window_properties")).toObject();
    const QString type = node.value(QStringLiteral("window_type"))
                             .toString(properties.value(QStringLiteral("window_type")).toString());
    if (type == QStringLiteral("dialog"))
        return WindowRole::dialog;
    if (!type.isEmpty() && type != QStringLiteral("normal") && type != QStringLiteral("unknown"))
        return WindowRole::other;
    // The window it belongs to, when it is a transient one; null otherwise.
    return properties.value(QStringLiteral("transient_for")).isDouble() ? WindowRole::dialog
                                                                        : WindowRole::standard;
}

// The node's children in the order sway draws them, front first: the floating ones from the
// top of their stack, then the tiled ones by the focus stack (which lists both kinds). With
// `byFocus`, both kinds by the focus stack, then the floating ones it does not list.
QList<std::pair<QJsonObject, bool>> childrenFrontToBack(const QJsonObject& node, bool byFocus)
{
    QList<std::pair<QJsonObject, bool>> floating;
    const QJsonArray floatingNodes = node.value(QStringLiteral("floating_nodes")).toArray();
    for (auto it = floatingNodes.end(); it != floatingNodes.begin();) {
        --it;
        floating.append({it->toObject(), true});
    }
    QList<std::pair<QJsonObject, bool>> tiled;
    for (const QJsonValue& child : node.value(QStringLiteral("nodes")).toArray())
        tiled.append({child.toObject(), false});
    QList<std::pair<QJsonObject, bool>> out = byFocus ? QList<std::pair<QJsonObject, bool>>() : floating;
    QList<std::pair<QJsonObject, bool>>& rest = byFocus ? floating : tiled;
    if (byFocus)
        rest += tiled;
    for (const QJsonValue& id : node.value(QStringLiteral("focus")).toArray()) {
        const auto it = std::find_if(rest.begin(), rest.end(), [&](const std::pair<QJsonObject, bool>& child) {
            return child.first.value(QStringLiteral("id")).toInteger() == id.toInteger();
        });
        if (it != rest.end()) {
            out << *it;
            rest.erase(it);
        }
    }
    return out + rest;
}

// The pid of the focused node with `appId` below `node`, else of the first node with it.
qint32 pidInTree(const QJsonObject& node, const QString& appId, qint32& anyWithAppId)
{
    if (node.value(QStringLiteral("app_id")).toString() == appId) {
        const qint32 pid = node.value(QStringLiteral("pid")).toInt();
        if (node.value(QStringLiteral("focused")).toBool())
            return pid;
        if (!anyWithAppId)
            anyWithAppId = pid;
    }
    for (const char* key : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1StringView(key)).toArray()) {
            if (const qint32 pid = pidInTree(child.toObject(), appId, anyWithAppId))
                return pid;
        }
    }
    return 0;
}

}  // namespace

std::vector<View> views(const QJsonObject& tree, std::map<QString, pid_t>& groups, bool byFocus)
{
    std::vector<View> out;
    const auto collect = [&](const auto& self, const QJsonObject& node, bool floating, bool hidden) -> void {
        if (node.contains(QStringLiteral("shell"))) {
            View v;
            v.id = node.value(QStringLiteral("id")).toInteger();
            const QJsonObject properties = node.value(QStringLiteral("window_properties")).toObject();
            v.appId = node.value(QStringLiteral("app_id")).toString();
            v.instance = properties.value(QStringLiteral("instance")).toString(v.appId);
            if (v.appId.isEmpty())
                v.appId = properties.value(QStringLiteral("class")).toString();
            v.pid = pid_t(node.value(QStringLiteral("pid")).toInteger());
            if (v.pid <= 0) {
                const auto it = groups.find(v.appId);
                v.pid = it != groups.end() ? it->second
                                           : groups.emplace(v.appId, -2 - pid_t(groups.size())).first->second;
            }
            v.title = node.value(QStringLiteral("name")).toString();
            // The rectangle leaves out the title bar, whose height the decoration's gives.
            const QRectF rect = swayRectOf(node.value(QStringLiteral("rect")));
            const double title = swayRectOf(node.value(QStringLiteral("deco_rect"))).height();
            v.frame = rect.adjusted(0, -title, 0, 0);
            v.floating = floating;
            v.minimized = hidden;
            v.visible = !hidden && node.value(QStringLiteral("visible")).toBool();
            v.focused = node.value(QStringLiteral("focused")).toBool();
            v.fullscreen = node.value(QStringLiteral("fullscreen_mode")).toInt() != 0;
            v.role = roleOf(node);
            out.push_back(v);
            return;
        }
        const bool scratchpad =
            node.value(QStringLiteral("type")).toString() == QStringLiteral("workspace") &&
            node.value(QStringLiteral("name")).toString() == kScratchpad;
        for (const auto& [child, floats] : childrenFrontToBack(node, byFocus))
            self(self, child, floating || floats, hidden || scratchpad);
    };
    collect(collect, tree, false, false);
    return out;
}

qint32 processOf(const QJsonObject& tree, const QString& appId)
{
    qint32 anyWithAppId = 0;
    const qint32 focused = pidInTree(tree, appId, anyWithAppId);
    return focused ? focused : anyWithAppId;
}

}  // namespace SwayTree
