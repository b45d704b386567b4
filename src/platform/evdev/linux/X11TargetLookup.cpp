/*
 * Fills an input event's location and target process by asking the X server where the pointer is
 * and which window lies there or has the focus. The pointer query comes first because its reply
 * also brings in pending notices, which then drop stale cache entries before a cached process is
 * read. Pointer events use a small table of top-level windows, key events a single remembered
 * focus process.
 */
#include "platform/evdev/linux/X11TargetLookup.h"

#include <xcb/xcb.h>

#include <cstdlib>

X11TargetLookup::X11TargetLookup() : m_display(X11Display::open())
{
    if (!m_display)
        return;
    m_pidAtom = m_display->atom("_NET_WM_PID");
    m_activeAtom = m_display->atom("_NET_ACTIVE_WINDOW");
    // The focus's moves and the top-level windows' comings and goings, as notices.
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The notices selected here on the root keep both caches true: property changes tell of the
    // focus, and substructure changes cover the root's direct children, the same windows that
    // processUnder() gets as keys.
    xcb_change_window_attributes(m_display->connection(), m_display->root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_display->connection());
}

void X11TargetLookup::forget(quint32 window)
{
    for (Known& known : m_known)
        if (known.window == window)
            known = {};
}

void X11TargetLookup::takeNotices()
{
    xcb_connection_t* connection = m_display->connection();
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        // The top bit only marks events that a client sent through SendEvent; with it masked off,
        // those match the same cases.
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            if (reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == m_activeAtom)
                m_focusKnown = false;
            break;
        case XCB_DESTROY_NOTIFY:
            forget(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
            break;
        case XCB_UNMAP_NOTIFY:
            forget(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
            break;
        case XCB_REPARENT_NOTIFY:
            forget(reinterpret_cast<xcb_reparent_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
        std::free(event);
    }
}

qint32 X11TargetLookup::processUnder(quint32 topLevel)
{
    // Entries emptied by forget() hold window 0, so 0 must not count as a hit.
    for (const Known& known : m_known)
        if (known.window == topLevel && known.window != 0)
            return known.pid;
    xcb_connection_t* connection = m_display->connection();
    // Down from the top-level window (a window manager's frame, usually) to the first window
    // that names its process.
    qint32 pid = 0;
    quint32 child = topLevel;
    // Each pass asks for the child under the pointer one level deeper; the limit of eight bounds
    // the round trips spent on a window that names no process.
    for (int depth = 0; child != XCB_NONE && depth < 8; ++depth) {
        pid = qint32(m_display->property32(child, m_pidAtom, XCB_ATOM_CARDINAL).value_or(0));
        if (pid > 0)
            break;
        xcb_query_pointer_reply_t* inner =
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, child), nullptr);
        child = inner ? inner->child : XCB_NONE;
        std::free(inner);
    }
    // Only a found process is kept: over a frame's border the walk may end before the window
    // that names it.
    if (pid > 0) {
        // Entries are replaced in turn, so with all 32 in use the next window found overwrites the
        // oldest.
        m_known[m_nextKnown] = {topLevel, pid};
        m_nextKnown = (m_nextKnown + 1) % m_known.size();
    }
    return pid;
}

void X11TargetLookup::annotate(InputEvent& event)
{
    if (!m_display || !m_display->isUsable())
        return;
    xcb_connection_t* connection = m_display->connection();
    const bool keyEvent = event.type == InputEventType::keyDown || event.type == InputEventType::keyUp ||
                          event.type == InputEventType::flagsChanged;
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, m_display->root()), nullptr);
    if (!pointer)
        return;
    event.location = QPointF(pointer->root_x, pointer->root_y);
    const quint32 child = pointer->child;
    std::free(pointer);
    // Every notice the display sent before it answered has come with the answer.
    takeNotices();
    qint32 pid = 0;
    if (keyEvent) {
        if (!m_focusKnown) {
            const std::optional<quint32> active =
                m_display->property32(m_display->root(), m_activeAtom, XCB_ATOM_WINDOW);
            m_focusPid =
                active ? qint32(m_display->property32(*active, m_pidAtom, XCB_ATOM_CARDINAL).value_or(0)) : 0;
            // Set even when no process was found, so a focused window without one costs no further
            // lookups until the active-window property changes.
            m_focusKnown = true;
        }
        pid = m_focusPid;
    } else if (child != XCB_NONE) {
        pid = processUnder(child);
    }
    if (pid > 0)
        event.setTargetProcessId(pid);
}
