#pragma once

#include "platform/desktopactions/DesktopActions.h"

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <optional>

// The desktop functions a Wayland compositor offers in its own way, where no X11 window
// manager takes root-window messages: an answer for the functions it offers (as
// DesktopActions::perform answers), none for the others. Main thread.
using CompositorDesktopRoute = std::function<std::optional<Status>(DesktopAction)>;

// The failure of a function the desktop cannot do, saying why.
Status desktopActionUnavailable(DesktopAction action, const QString& why);

// KWin's own interface on the session bus: its desktops and its Show Desktop.
CompositorDesktopRoute kwinDesktopRoute(QDBusConnection bus = QDBusConnection::sessionBus());
// The program's GNOME Shell extension: the neighbouring workspaces, and Show Desktop as the
// active workspace's windows minimised and brought back.
CompositorDesktopRoute gnomeShellDesktopRoute(QDBusConnection bus = QDBusConnection::sessionBus());
// sway's IPC at `socket`: the neighbouring workspaces of the focused one's output. sway has no
// Show Desktop: that answers a failure.
CompositorDesktopRoute swayDesktopRoute(const QString& socket);
