/*
 * Turns raw XInput2 button events into handler calls. The first observePresses opens a separate X
 * connection, a socket notifier on it wakes readEvents, and dropping the last subscription closes
 * it again. After a connection error the handlers stay stored, and the next observePresses opens a
 * new connection.
 */
#include "platform/mousemonitor/linux/XInputMouseMonitor.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>

XInputMouseMonitor::XInputMouseMonitor() = default;

XInputMouseMonitor::~XInputMouseMonitor()
{
    close();
}

bool XInputMouseMonitor::isAvailable() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

Subscription XInputMouseMonitor::observePresses(std::function<void()> handler)
{
    if (!isAvailable() || (!m_connection && !open()))
        return {};
    const int id = m_next++;
    m_handlers[id] = std::move(handler);
    return Subscription([this, id] {
        m_handlers.erase(id);
        if (m_handlers.empty())
            close();
    });
}

bool XInputMouseMonitor::open()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, and that too must be released with
    // xcb_disconnect.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    // This reply belongs to the connection and is not freed here, unlike the version reply below.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    if (!extension || !extension->present) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_input_xi_query_version_reply_t* version =
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 0), nullptr);
    const bool hasTwo = version && version->major_version >= 2;
    std::free(version);
    if (!hasTwo) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen the display name selects; rem reaches 0 when there are too few.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return false;
    }
    // The request reads its mask words straight after the header, so the mask must follow it; the
    // 1 is the mask's length in 32-bit words.
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
    xcb_input_xi_select_events(connection, screens.data->root, 1, &selection.head);
    // Requests wait in a buffer until flushed; without this the selection could stay unsent.
    xcb_flush(connection);

    m_connection = connection;
    m_opcode = extension->major_opcode;
    m_notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readEvents(); });
    return true;
}

void XInputMouseMonitor::close()
{
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(std::exchange(m_connection, nullptr));
}

void XInputMouseMonitor::readEvents()
{
    bool pressed = false;
    // Drains the queue, as one wake-up can bring several events; each one is ours to free.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            auto* generic = reinterpret_cast<xcb_ge_generic_event_t*>(event);
            if (generic->extension == m_opcode && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
                const auto* raw = reinterpret_cast<xcb_input_raw_button_press_event_t*>(event);
                // Buttons 4 to 7 are wheel steps, not presses.
                if (raw->detail < 4 || raw->detail > 7)
                    pressed = true;
            }
        }
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection)) {
        close();
        return;
    }
    if (!pressed)
        return;
    // A handler may end the last subscription and so close the connection: the loop runs on a
    // copy, and nothing after it touches m_connection.
    const auto handlers = m_handlers;
    for (const auto& [id, handler] : handlers)
        handler();
}
