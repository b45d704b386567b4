/*
 * Watches the active window over an X11 connection of its own and calls the registered handlers
 * when the process behind it changes. The constructor resolves the atoms, asks for the root
 * window's property changes and notes the process in front. From then on a socket notifier runs
 * readEvents(), which asks frontmostProcess() again and compares the answer with m_last.
 */
#include "platform/workspace/linux/LinuxApplicationActivation.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>

LinuxApplicationActivation::LinuxApplicationActivation()
    : m_display(X11Display::open()), m_handlers(std::make_shared<std::map<int, std::function<void()>>>())
{
    // Without a display there is no notifier: handlers can still be registered, but nothing calls
    // them.
    if (!m_display)
        return;
    m_pidAtom = m_display->atom("_NET_WM_PID");
    m_activeAtom = m_display->atom("_NET_ACTIVE_WINDOW");
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_display->connection(), m_display->root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_display->connection());
    m_last = frontmostProcess();
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_display->connection()),
                                                   QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

LinuxApplicationActivation::~LinuxApplicationActivation()
{
    // The notifier goes before m_display closes the connection whose descriptor it watches.
    m_notifier.reset();
}

std::optional<pid_t> LinuxApplicationActivation::frontmostProcess() const
{
    if (!m_display || !m_display->isUsable())
        return std::nullopt;
    const std::optional<quint32> window =
        m_display->property32(m_display->root(), m_activeAtom, XCB_ATOM_WINDOW);
    if (!window || *window == XCB_NONE)
        return std::nullopt;
    const std::optional<quint32> pid = m_display->property32(*window, m_pidAtom, XCB_ATOM_CARDINAL);
    // Zero and values beyond the signed range are refused: 0xFFFFFFFF would turn into -1, which is
    // no process.
    if (!pid || qint32(*pid) <= 0)
        return std::nullopt;
    return pid_t(*pid);
}

Subscription LinuxApplicationActivation::observeActivation(std::function<void()> handler)
{
    const int id = m_nextHandler++;
    (*m_handlers)[id] = std::move(handler);
    // The weak pointer lets a subscription outlive this object; ending it then does nothing.
    return Subscription([handlers = std::weak_ptr(m_handlers), id] {
        if (auto live = handlers.lock())
            live->erase(id);
    });
}

void LinuxApplicationActivation::readEvents()
{
    bool activeChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_display->connection())) {
        // The mask drops the top bit, which marks events that a client sent with SendEvent.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == m_activeAtom)
            activeChanged = true;
        std::free(event);
    }
    if (!activeChanged)
        return;
    const std::optional<pid_t> now = frontmostProcess();
    // Moving between two windows of one process changes the property but not the process, so no
    // handler is called.
    if (now == m_last)
        return;
    m_last = now;
    // A copy: a handler may end its own or another's subscription.
    const auto handlers = *m_handlers;
    // The look into the live map skips a handler whose subscription ended earlier in this round.
    for (const auto& [id, handler] : handlers)
        if (m_handlers->count(id))
            handler();
}
