#include "platform/evdev/linux/X11TargetLookup.h"

#include <xcb/xcb.h>

#include <cstdlib>

X11TargetLookup::X11TargetLookup() : m_display(X11Display::open())
{
    if (!m_display)
        return;
    m_pidAtom = m_display->atom("_NET_WM_PID");
    m_activeAtom = m_display->atom("_NET_ACTIVE_WINDOW");
}

void X11TargetLookup::annotate(InputEvent& event)
{
    if (!m_display || !m_display->isUsable())
        return;
    xcb_connection_t* connection = m_display->connection();
    const auto pidOf = [&](quint32 window) {
        return qint32(m_display->property32(window, m_pidAtom, XCB_ATOM_CARDINAL).value_or(0));
    };
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, m_display->root()), nullptr);
    if (!pointer)
        return;
    event.location = QPointF(pointer->root_x, pointer->root_y);
    quint32 child = pointer->child;
    std::free(pointer);

    const bool keyEvent = event.type == InputEventType::keyDown || event.type == InputEventType::keyUp ||
                          event.type == InputEventType::flagsChanged;
    qint32 pid = 0;
    if (keyEvent) {
        if (const std::optional<quint32> active =
                m_display->property32(m_display->root(), m_activeAtom, XCB_ATOM_WINDOW))
            pid = pidOf(*active);
    } else {
        // Down from the top-level window (a window manager's frame, usually) to the first
        // window that names its process.
        for (int depth = 0; child != XCB_NONE && depth < 8; ++depth) {
            pid = pidOf(child);
            if (pid > 0)
                break;
            xcb_query_pointer_reply_t* inner =
                xcb_query_pointer_reply(connection, xcb_query_pointer(connection, child), nullptr);
            child = inner ? inner->child : XCB_NONE;
            std::free(inner);
        }
    }
    if (pid > 0)
        event.setTargetProcessId(pid);
}
