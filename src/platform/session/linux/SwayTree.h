#pragma once

#include "platform/accessibility/WindowElements.h"

#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <map>
#include <vector>

#include <sys/types.h>

// What sway's layout tree (the answer to GET_TREE) says about the windows.
namespace SwayTree {

// One window of the tree, as read.
struct View {
    qint64 id = 0;
    pid_t pid = 0;  // or the key of its app id
    QString appId;  // the Wayland app id, or the X11 window's class
    QString instance;
    QString title;
    QRectF frame;  // decorations included
    bool floating = false;
    bool minimized = false;  // hidden in the scratchpad
    bool visible = false;
    bool focused = false;
    bool fullscreen = false;
    WindowRole role = WindowRole::standard;
};

// The windows of `tree` front to back: each workspace's floating windows from the top of their
// stack, then the tiled ones by the focus stack; with `byFocus`, floating and tiled together by
// the focus stack. A window without a process gets the key of its app id in `groups`, a number
// below -1 that is no process id, added there at its first sight.
std::vector<View> views(const QJsonObject& tree, std::map<QString, pid_t>& groups, bool byFocus = false);

// The process of the focused window with `appId`, else of the first window with it; 0 when no
// window has it.
qint32 processOf(const QJsonObject& tree, const QString& appId);

}  // namespace SwayTree
