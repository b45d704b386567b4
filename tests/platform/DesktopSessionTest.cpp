#include "platform/session/DesktopSession.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>

namespace {

using Server = DesktopSession::Server;
using Compositor = DesktopSession::Compositor;

struct SessionCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> variables;
    Server server;
    Compositor compositor;
    const char* name;
};

TEST(DesktopSession, IsTakenFromTheSessionsVariables)
{
    const std::vector<SessionCase> cases = {
        {"no display", {}, Server::none, Compositor::none, "no display"},
        {"X11", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, Server::x11, Compositor::none, "X11"},
        {"X11 without a session type", {{"DISPLAY", ":0"}}, Server::x11, Compositor::none, "X11"},
        {"X11 with a stray Wayland socket",
         {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         Server::x11, Compositor::none, "X11"},
        {"Plasma with XWayland",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"},
          {"XDG_CURRENT_DESKTOP", "KDE"}},
         Server::wayland, Compositor::kwin, "Wayland (KWin)"},
        {"Ubuntu's GNOME",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}},
         Server::wayland, Compositor::gnomeShell, "Wayland (GNOME Shell)"},
        {"sway started from a console",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_SESSION_TYPE", "tty"}, {"SWAYSOCK", "/run/user/1000/sway.sock"}},
         Server::wayland, Compositor::wlroots, "Wayland (wlroots)"},
        {"Hyprland by name",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_CURRENT_DESKTOP", "Hyprland"}},
         Server::wayland, Compositor::wlroots, "Wayland (wlroots)"},
        {"an unknown compositor",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_CURRENT_DESKTOP", "Cosmic"}},
         Server::wayland, Compositor::other, "Wayland (unknown compositor)"},
    };
    for (const SessionCase& c : cases) {
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.variables)
            environment.insert(QString::fromUtf8(name), QString::fromUtf8(value));
        const DesktopSession session = DesktopSession::fromEnvironment(environment);
        EXPECT_EQ(session.server, c.server) << c.what;
        EXPECT_EQ(session.compositor, c.compositor) << c.what;
        EXPECT_EQ(session.name(), QString::fromUtf8(c.name)) << c.what;
    }
}

}  // namespace
