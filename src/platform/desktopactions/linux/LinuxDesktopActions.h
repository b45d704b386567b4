#pragma once

#include "platform/desktopactions/DesktopActions.h"
#include "platform/desktopactions/linux/CompositorDesktopActions.h"

#include <functional>
#include <memory>

struct xcb_connection_t;

// The desktop functions on a Linux desktop, from one table: moving between desktops and
// showing the desktop through the EWMH root-window messages of the window manager; the
// overview, the application windows and the application grid through the session-bus
// interface of GNOME Shell or KDE Plasma where the running desktop has one. A Wayland
// compositor's own route, where given, comes first for the functions it offers. Whatever the
// desktop does not offer answers a failure.
class LinuxDesktopActions final : public DesktopActions {
public:
    // Asked once, on first use; may give null (no X11 display).
    using ConnectionSource = std::function<xcb_connection_t*()>;
    // `desktop` names the running desktop as XDG_CURRENT_DESKTOP does ("GNOME", "KDE", ...).
    LinuxDesktopActions(ConnectionSource source, QString desktop, CompositorDesktopRoute compositor = {});
    ~LinuxDesktopActions() override;

    Status perform(DesktopAction action) override;

private:
    struct X11;
    X11* x11();
    Status switchDesktop(int step);
    Status toggleShowingDesktop();
    Status callDesktopShell(DesktopAction action);

    ConnectionSource m_source;
    QString m_desktop;
    CompositorDesktopRoute m_compositor;
    std::unique_ptr<X11> m_x11;
    bool m_tried = false;
};
