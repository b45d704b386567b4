/*
 * Runs a private Wayland connection whose event loop another thread can end. open() collects the
 * globals in one round trip on the calling thread; dispatchUntilStopped() then sleeps on both the
 * display's socket and an eventfd, which stop() writes to.
 */
#include "platform/session/linux/WaylandConnection.h"

#include <QDebug>
#include <QString>

#include <wayland-client.h>

#include <cerrno>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

std::unique_ptr<WaylandConnection> WaylandConnection::open(const Global& global)
{
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection);
    connection->m_stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    connection->m_display = wl_display_connect(nullptr);
    if (connection->m_stop < 0 || !connection->m_display)
        return nullptr;
    static const wl_registry_listener listener = {
        .global =
            [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
                static_cast<WaylandConnection*>(data)->m_global(registry, name, interface, version);
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    // Must be set before the round trip, during which the listener calls it.
    connection->m_global = global;
    connection->m_registry = wl_display_get_registry(connection->m_display);
    wl_registry_add_listener(connection->m_registry, &listener, connection.get());
    if (wl_display_roundtrip(connection->m_display) < 0)
        return nullptr;
    // Globals that come later are not taken up.
    connection->m_global = [](wl_registry*, uint32_t, const char*, uint32_t) {};
    return connection;
}

WaylandConnection::~WaylandConnection()
{
    // The registry belongs to the display, so it goes before the disconnect.
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
    if (m_stop >= 0)
        ::close(m_stop);
}

void WaylandConnection::stop()
{
    // Nothing reads the eventfd back, so it stays readable: a stop() made before the loop starts
    // still ends it, and the connection cannot be dispatched again afterwards.
    const uint64_t one = 1;
    (void)!::write(m_stop, &one, sizeof one);
}

bool WaylandConnection::dispatchUntilStopped(const char* what)
{
    const int connection = wl_display_get_fd(m_display);
    bool broken = false;
    while (!broken) {
        // prepare_read refuses while events are still queued, so those are dispatched first. Once
        // it succeeds, every path must either read or cancel.
        while (wl_display_prepare_read(m_display) != 0) {
            if (wl_display_dispatch_pending(m_display) < 0) {
                broken = true;
                break;
            }
        }
        if (broken)
            break;
        // Requests queued by handlers have to leave before the wait, or their answers would not
        // come.
        wl_display_flush(m_display);
        pollfd fds[] = {{connection, POLLIN, 0}, {m_stop, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
            wl_display_cancel_read(m_display);
            broken = true;
            break;
        }
        if (fds[1].revents) {
            wl_display_cancel_read(m_display);
            return true;
        }
        if (fds[0].revents & POLLIN) {
            broken = wl_display_read_events(m_display) < 0;
        } else {
            // Reached after a signal too, where no revents are set and the loop goes round again.
            wl_display_cancel_read(m_display);
            broken = fds[0].revents & (POLLHUP | POLLERR);
        }
        broken = broken || wl_display_dispatch_pending(m_display) < 0;
    }
    qWarning().noquote() << QStringLiteral("%1: the connection to the compositor broke").arg(QLatin1StringView(what));
    return false;
}
