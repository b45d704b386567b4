/*
 * Works out the display server and the Wayland compositor from environment variables alone,
 * without connecting to either. fromEnvironment() settles the server first and looks for a
 * compositor only under Wayland; name() then turns the two values into a readable description. The
 * result is a snapshot of the environment it was given.
 */
#include "platform/session/DesktopSession.h"

#include <QStringList>

namespace {

DesktopSession::Compositor compositorOf(const QProcessEnvironment& environment, const QString& desktop)
{
    using Compositor = DesktopSession::Compositor;
    // XDG_CURRENT_DESKTOP is a colon-separated list, most specific first ("ubuntu:GNOME").
    const QStringList names = desktop.toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The first recognised name wins and unknown ones are passed over: "ubuntu:GNOME" skips
    // "ubuntu" and gives gnomeShell. Names are compared in lower case.
    for (const QString& name : names) {
        if (name == QLatin1StringView("kde"))
            return Compositor::kwin;
        if (name == QLatin1StringView("gnome") || name == QLatin1StringView("gnome-classic") ||
            name == QLatin1StringView("gnome-flashback"))
            return Compositor::gnomeShell;
        if (name == QLatin1StringView("sway") || name == QLatin1StringView("hyprland") ||
            name == QLatin1StringView("labwc") || name == QLatin1StringView("river") ||
            name == QLatin1StringView("wayfire") || name == QLatin1StringView("wlroots"))
            return Compositor::wlroots;
    }
    // Reached only when no desktop name was recognised; these variables then identify sway or
    // Hyprland by their presence, even if empty.
    if (environment.contains(QStringLiteral("SWAYSOCK")) ||
        environment.contains(QStringLiteral("HYPRLAND_INSTANCE_SIGNATURE")))
        return Compositor::wlroots;
    return Compositor::other;
}

}  // namespace

DesktopSession DesktopSession::fromEnvironment(const QProcessEnvironment& environment)
{
    DesktopSession session;
    // Kept with its original spelling; compositorOf() lowercases its own copy.
    session.desktop = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    const QString type = environment.value(QStringLiteral("XDG_SESSION_TYPE")).toLower();
    // A variable that is set but empty counts as absent. With a type of "tty" and a nonempty
    // WAYLAND_DISPLAY the session is still taken as Wayland, because only "x11" rules that out.
    const bool waylandDisplay = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const bool xDisplay = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // A Wayland session also has DISPLAY (XWayland), and an X11 session may keep a stray
    // WAYLAND_DISPLAY, so the session's own type decides when the login manager set it.
    if (type == QLatin1StringView("wayland") || (type != QLatin1StringView("x11") && waylandDisplay))
        session.server = Server::wayland;
    else if (xDisplay)
        session.server = Server::x11;
    // For X11 or no display the compositor keeps its default value.
    if (session.server == Server::wayland)
        session.compositor = compositorOf(environment, session.desktop);
    return session;
}

QString DesktopSession::name() const
{
    // The first two servers are named without regard to the compositor; only Wayland goes on to
    // the second switch.
    switch (server) {
    case Server::none:
        return QStringLiteral("no display");
    case Server::x11:
        return QStringLiteral("X11");
    case Server::wayland:
        break;
    }
    switch (compositor) {
    case Compositor::kwin:
        return QStringLiteral("Wayland (KWin)");
    case Compositor::gnomeShell:
        return QStringLiteral("Wayland (GNOME Shell)");
    case Compositor::wlroots:
        return QStringLiteral("Wayland (wlroots)");
    // Both values share the fallback text below, so a Wayland session has a name even when its
    // compositor was not identified.
    case Compositor::none:
    case Compositor::other:
        break;
    }
    return QStringLiteral("Wayland (unknown compositor)");
}
