#include "platform/evdev/linux/X11TargetLookup.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

X11TargetLookup::X11TargetLookup()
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
    m_pidAtom = atom("_NET_WM_PID");
    m_activeAtom = atom("_NET_ACTIVE_WINDOW");
}

X11TargetLookup::~X11TargetLookup()
{
    if (m_connection) xcb_disconnect(m_connection);
}

quint32 X11TargetLookup::atom(const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name), nullptr);
    const quint32 value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

qint32 X11TargetLookup::windowPid(quint32 window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    qint32 pid = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        pid = *static_cast<const qint32*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

void X11TargetLookup::annotate(InputEvent& event)
{
    if (!m_connection || xcb_connection_has_error(m_connection)) return;
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
    if (!pointer) return;
    event.location = QPointF(pointer->root_x, pointer->root_y);
    quint32 child = pointer->child;
    std::free(pointer);

    const bool keyEvent = event.type == InputEventType::keyDown || event.type == InputEventType::keyUp
                          || event.type == InputEventType::flagsChanged;
    qint32 pid = 0;
    if (keyEvent) {
        xcb_get_property_reply_t* active = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, m_activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        if (active && active->format == 32 && xcb_get_property_value_length(active) >= 4)
            pid = windowPid(*static_cast<const quint32*>(xcb_get_property_value(active)));
        std::free(active);
    } else {
        // Down from the top-level window (a window manager's frame, usually) to the first
        // window that names its process.
        for (int depth = 0; child != XCB_NONE && pid <= 0 && depth < 8; ++depth) {
            pid = windowPid(child);
            if (pid > 0) break;
            xcb_query_pointer_reply_t* inner =
                xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, child), nullptr);
            child = inner ? inner->child : XCB_NONE;
            std::free(inner);
        }
    }
    if (pid > 0) event.setTargetProcessId(pid);
}
