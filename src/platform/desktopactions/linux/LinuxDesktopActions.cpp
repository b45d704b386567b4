/*
 * Performs each action by the first means that applies: the compositor route if one was given and
 * it answers, else the mechanism that the route table names. EWMH actions read the window
 * manager's state from the root window and send a client message back to it, over a connection
 * fetched once and kept. Shell actions look up a session-bus call by action and desktop name. Each
 * path ends in success or in a failure built by desktopActionUnavailable.
 */
#include "platform/desktopactions/linux/LinuxDesktopActions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace {

// The two ways out of perform(): messages to the X11 root window, or a call on the session bus.
enum class Mechanism { ewmh, desktopShell };

struct Route {
    DesktopAction action;
    Mechanism mechanism;
};

// How each function is reached.
constexpr Route kRoutes[] = {
    {DesktopAction::overview, Mechanism::desktopShell},
    {DesktopAction::applicationWindows, Mechanism::desktopShell},
    {DesktopAction::applicationGrid, Mechanism::desktopShell},
    {DesktopAction::showDesktop, Mechanism::ewmh},
    {DesktopAction::desktopLeft, Mechanism::ewmh},
    {DesktopAction::desktopRight, Mechanism::ewmh},
};

// A session-bus call that performs a function on one desktop: a method call, or a property
// set when `property` is given.
struct ShellCall {
    const char* desktop;  // as XDG_CURRENT_DESKTOP names it, matched case-insensitively
    DesktopAction action;
    const char* service;
    const char* path;
    const char* interface;
    // Null in rows that set a property, where it is not read.
    const char* method;
    const char* argument;  // one text argument, or null
    const char* property;  // a Boolean property set to true, or null
};

// The first row matching both action and desktop is used. A pair without a row, such as GNOME with
// applicationWindows, ends in a failure.
constexpr ShellCall kShellCalls[] = {
    {"GNOME", DesktopAction::overview, "org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", nullptr,
     nullptr, "OverviewActive"},
    {"GNOME", DesktopAction::applicationGrid, "org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
     "ShowApplications", nullptr, nullptr},
    {"KDE", DesktopAction::overview, "org.kde.kglobalaccel", "/component/kwin",
     "org.kde.kglobalaccel.Component", "invokeShortcut", "Overview", nullptr},
    {"KDE", DesktopAction::applicationWindows, "org.kde.kglobalaccel", "/component/kwin",
     "org.kde.kglobalaccel.Component", "invokeShortcut", "ExposeClass", nullptr},
    {"KDE", DesktopAction::applicationGrid, "org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell",
     "activateLauncherMenu", nullptr, nullptr},
};

// A request to the window manager about the root window. The event names the root window
// itself: a window manager ignores a root request whose window field is empty.
void sendRootRequest(xcb_ewmh_connection_t& ewmh, xcb_atom_t type, uint32_t value)
{
    // Only the first screen is addressed; the property reads below also ask about screen 0.
    const xcb_window_t root = ewmh.screens[0]->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    // The data is sent as 32-bit items, matching the data32 fields filled in below.
    event.format = 32;
    event.window = root;
    event.type = type;
    event.data.data32[0] = value;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // A window manager selects substructure redirect on the root window, so these masks are what
    // make the server deliver the event to it.
    xcb_send_event(ewmh.connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // xcb buffers requests, so without a flush the message could sit unsent until some later call.
    xcb_flush(ewmh.connection);
}

}  // namespace

// The connection with its EWMH atoms. The connection is borrowed from the source: the destructor
// frees only what the EWMH state holds and does not disconnect.
struct LinuxDesktopActions::X11 {
    xcb_connection_t* connection = nullptr;
    xcb_ewmh_connection_t ewmh{};
    ~X11() { xcb_ewmh_connection_wipe(&ewmh); }
};

LinuxDesktopActions::LinuxDesktopActions(ConnectionSource source, QString desktop, CompositorDesktopRoute compositor)
    : m_source(std::move(source)), m_desktop(std::move(desktop)), m_compositor(std::move(compositor))
{}

// Defined here, where X11 is a complete type, as the unique_ptr member needs that to delete it.
LinuxDesktopActions::~LinuxDesktopActions() = default;

LinuxDesktopActions::X11* LinuxDesktopActions::x11()
{
    // Set before the attempt, so a failure is remembered as well: later calls return null without
    // asking the source again.
    if (!m_tried) {
        m_tried = true;
        xcb_connection_t* connection = m_source ? m_source() : nullptr;
        if (connection && !xcb_connection_has_error(connection)) {
            auto state = std::make_unique<X11>();
            state->connection = connection;
            // Waits for the atom replies. m_x11 is filled only on success, so a non-null result
            // always has usable atoms.
            if (xcb_ewmh_init_atoms_replies(&state->ewmh, xcb_ewmh_init_atoms(connection, &state->ewmh),
                                            nullptr)) {
                m_x11 = std::move(state);
            }
        }
    }
    return m_x11.get();
}

Status LinuxDesktopActions::perform(DesktopAction action)
{
    // A failure from the compositor is returned too; only an empty answer moves on to the table.
    if (m_compositor)
        if (std::optional<Status> answer = m_compositor(action))
            return *answer;
    for (const Route& route : kRoutes) {
        if (route.action != action)
            continue;
        if (route.mechanism == Mechanism::desktopShell)
            return callDesktopShell(action);
        if (action == DesktopAction::showDesktop)
            return toggleShowingDesktop();
        return switchDesktop(action == DesktopAction::desktopLeft ? -1 : +1);
    }
    return desktopActionUnavailable(action, QStringLiteral("unknown function"));
}

Status LinuxDesktopActions::switchDesktop(int step)
{
    // The step is turned back into its action just to name it in failures.
    const DesktopAction action = step < 0 ? DesktopAction::desktopLeft : DesktopAction::desktopRight;
    X11* x = x11();
    if (!x)
        return desktopActionUnavailable(action, QStringLiteral("no X11 display"));
    uint32_t current = 0;
    uint32_t count = 0;
    // Both values are needed: the current index to step from and the count as the upper bound.
    // Each reply call waits for the server.
    if (!xcb_ewmh_get_current_desktop_reply(&x->ewmh, xcb_ewmh_get_current_desktop(&x->ewmh, 0), &current,
                                            nullptr) ||
        !xcb_ewmh_get_number_of_desktops_reply(&x->ewmh, xcb_ewmh_get_number_of_desktops(&x->ewmh, 0), &count,
                                               nullptr)) {
        return desktopActionUnavailable(action, QStringLiteral("the window manager names no desktops"));
    }
    // Signed 64-bit arithmetic lets a step left from desktop 0 give -1, which the range check
    // catches; in uint32_t it would wrap to 4294967295.
    const qint64 target = qint64(current) + step;
    if (target < 0 || target >= qint64(count))
        return {};
    sendRootRequest(x->ewmh, x->ewmh._NET_CURRENT_DESKTOP, uint32_t(target));
    return {};
}

Status LinuxDesktopActions::toggleShowingDesktop()
{
    X11* x = x11();
    if (!x)
        return desktopActionUnavailable(DesktopAction::showDesktop, QStringLiteral("no X11 display"));
    uint32_t showing = 0;
    // A window manager that has not set the property yet is not showing the desktop.
    xcb_ewmh_get_showing_desktop_reply(&x->ewmh, xcb_ewmh_get_showing_desktop(&x->ewmh, 0), &showing,
                                       nullptr);
    // The message carries the wanted state, so the value just read is inverted: 0, or no reply,
    // sends 1.
    sendRootRequest(x->ewmh, x->ewmh._NET_SHOWING_DESKTOP, showing ? 0 : 1);
    return {};
}

Status LinuxDesktopActions::callDesktopShell(DesktopAction action)
{
    for (const ShellCall& call : kShellCalls) {
        // XDG_CURRENT_DESKTOP may list several names separated by colons. Whole entries are
        // compared, so "ubuntu:GNOME" matches the GNOME rows.
        if (call.action != action ||
            !m_desktop.split(u':').contains(QLatin1StringView(call.desktop), Qt::CaseInsensitive)) {
            continue;
        }
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return desktopActionUnavailable(action, QStringLiteral("no session bus"));
        QDBusMessage message;
        if (call.property) {
            message = QDBusMessage::createMethodCall(
                QLatin1StringView(call.service), QLatin1StringView(call.path),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
            // Set takes the interface, the property name and the value in this order, with the
            // value wrapped in a variant.
            message << QLatin1StringView(call.interface) << QLatin1StringView(call.property)
                    << QVariant::fromValue(QDBusVariant(true));
        } else {
            message = QDBusMessage::createMethodCall(
                QLatin1StringView(call.service), QLatin1StringView(call.path),
                QLatin1StringView(call.interface), QLatin1StringView(call.method));
            if (call.argument)
                message << QString::fromLatin1(call.argument);
        }
        // Blocks the calling thread for at most two seconds; a timeout comes back as an error
        // message and so as a failure.
        const QDBusMessage reply = bus.call(message, QDBus::Block, 2000);
        if (reply.type() == QDBusMessage::ErrorMessage)
            return desktopActionUnavailable(action, reply.errorMessage());
        return {};
    }
    // Reached when no row fits, so nothing has been sent.
    return desktopActionUnavailable(action,
                       QStringLiteral("the desktop \"%1\" offers no interface for it").arg(m_desktop));
}
