#pragma once

#include <QProcessEnvironment>
#include <QString>

// Which display server the user's session runs, and on Wayland which compositor family: each
// family offers its own ways to name the focused application, read the screen and watch the
// clipboard, so the program picks its forms of those facilities once, at start-up, from this.
struct DesktopSession {
    enum class Server { none, x11, wayland };
    enum class Compositor {
        none,        // not a Wayland session
        kwin,        // KDE Plasma
        gnomeShell,  // GNOME and desktops built on its shell
        wlroots,     // sway, Hyprland, labwc, river, Wayfire and the like
        other,       // a Wayland compositor of none of these families
    };

    Server server = Server::none;
    Compositor compositor = Compositor::none;
    QString desktop;  // XDG_CURRENT_DESKTOP as the session set it

    // From the session's variables: XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY,
    // XDG_CURRENT_DESKTOP and the compositors' own (SWAYSOCK, HYPRLAND_INSTANCE_SIGNATURE).
    static DesktopSession fromEnvironment(const QProcessEnvironment& environment);

    // For the log: "X11", "Wayland (KWin)", "no display".
    QString name() const;

    bool operator==(const DesktopSession&) const = default;
};
