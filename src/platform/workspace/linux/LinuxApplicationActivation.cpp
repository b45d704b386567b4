#include "platform/workspace/linux/LinuxApplicationActivation.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

quint32 internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name), nullptr);
    const quint32 atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// The first 32-bit value of a window's property, or none.
std::optional<quint32> property32(xcb_connection_t* connection, quint32 window, quint32 property, quint32 type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1), nullptr);
    std::optional<quint32> value;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const quint32*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

}  // namespace

LinuxApplicationActivation::LinuxApplicationActivation()
    : m_handlers(std::make_shared<std::map<int, std::function<void()>>>())
{
    if (!std::getenv("DISPLAY")) return;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = screens.data->root;
    m_pidAtom = internAtom(connection, "_NET_WM_PID");
    m_activeAtom = internAtom(connection, "_NET_ACTIVE_WINDOW");
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    m_last = frontmostProcess();
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

LinuxApplicationActivation::~LinuxApplicationActivation()
{
    m_notifier.reset();
    if (m_connection) xcb_disconnect(m_connection);
}

std::optional<pid_t> LinuxApplicationActivation::frontmostProcess() const
{
    if (!m_connection || xcb_connection_has_error(m_connection)) return std::nullopt;
    const std::optional<quint32> window = property32(m_connection, m_root, m_activeAtom, XCB_ATOM_WINDOW);
    if (!window || *window == XCB_NONE) return std::nullopt;
    const std::optional<quint32> pid = property32(m_connection, *window, m_pidAtom, XCB_ATOM_CARDINAL);
    if (!pid || qint32(*pid) <= 0) return std::nullopt;
    return pid_t(*pid);
}

Subscription LinuxApplicationActivation::observeActivation(std::function<void()> handler)
{
    const int id = m_nextHandler++;
    (*m_handlers)[id] = std::move(handler);
    return Subscription([handlers = std::weak_ptr(m_handlers), id] {
        if (auto live = handlers.lock()) live->erase(id);
    });
}

void LinuxApplicationActivation::readEvents()
{
    bool activeChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == m_activeAtom)
            activeChanged = true;
        std::free(event);
    }
    if (!activeChanged) return;
    const std::optional<pid_t> now = frontmostProcess();
    if (now == m_last) return;
    m_last = now;
    // A copy: a handler may end its own or another's subscription.
    const auto handlers = *m_handlers;
    for (const auto& [id, handler] : handlers)
        if (m_handlers->count(id)) handler();
}
