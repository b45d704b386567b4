/*
 * Keeps the compositor's current clipboard offer up to date on a watching thread and reads from it
 * on the caller's thread. An offer is first announced, then its types arrive one by one, and a
 * selection event finally moves it from the announced list into the guarded selection. Each such
 * move raises the change count and runs the observer. Reads take the selection under its mutex,
 * send the request on the same Wayland connection and then wait on a pipe without the lock. The
 * first events are handled inside start(), before the thread exists, so the two never dispatch at
 * once.
 */
#include "platform/clipboardmonitor/linux/WlrDataControlClipboardMonitor.h"

#include "platform/clipboardmonitor/linux/ClipboardPipe.h"

#include "platform/session/linux/WaylandConnection.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <QDebug>

#include <wayland-client.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

using ClipboardPipe::wireType;

// The callbacks libwayland runs, with the monitor as their data pointer. They run on whichever
// thread dispatches: the caller of start() during its roundtrip, the watching thread after that.
struct DataControlEvents {
    static WlrDataControlClipboardMonitor* self(void* data) { return static_cast<WlrDataControlClipboardMonitor*>(data); }

    static void offerType(void* data, zwlr_data_control_offer_v1* offer, const char* type)
    {
        for (WlrDataControlClipboardMonitor::Offer& announced : self(data)->m_announced) {
            if (announced.offer == offer)
                announced.types << QString::fromUtf8(type);
        }
    }
    static void dataOffer(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
    {
        // Static because libwayland keeps the pointer to the listener and does not copy it.
        static const zwlr_data_control_offer_v1_listener listener = {.offer = offerType};
        self(data)->m_announced.push_back({offer, {}});
        zwlr_data_control_offer_v1_add_listener(offer, &listener, data);
    }
    static void selection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
    {
        self(data)->select(offer);
    }
    static void finished(void* data, zwlr_data_control_device_v1*)
    {
        qWarning().noquote() << QStringLiteral("the compositor ended the clipboard's watch");
        // Handled as an emptied clipboard: the kept offer is destroyed, reads return none and the
        // observer hears of a change.
        self(data)->select(nullptr);
    }
    static void primarySelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
    {
        // Only bound at version 1, which has no primary selection; let go of one all the same.
        auto& announced = self(data)->m_announced;
        // Taken off the list before it is destroyed, otherwise select() or the destructor would
        // destroy it a second time.
        std::erase_if(announced, [offer](const WlrDataControlClipboardMonitor::Offer& o) { return o.offer == offer; });
        if (offer)
            zwlr_data_control_offer_v1_destroy(offer);
    }
};

std::unique_ptr<WlrDataControlClipboardMonitor> WlrDataControlClipboardMonitor::start(int readTimeoutMs)
{
    std::unique_ptr<WlrDataControlClipboardMonitor> monitor(new WlrDataControlClipboardMonitor(readTimeoutMs));
    // The monitor sits on the heap, so this pointer stays valid when the unique_ptr is handed to
    // the caller.
    WlrDataControlClipboardMonitor* raw = monitor.get();
    monitor->m_connection = WaylandConnection::open(
        [raw](wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
            // The first global of each kind is taken and later ones are passed over, so with
            // several seats the first one announced is watched.
            if (!raw->m_manager && std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
                raw->m_manager = static_cast<zwlr_data_control_manager_v1*>(
                    wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
            else if (!raw->m_seat && std::strcmp(interface, wl_seat_interface.name) == 0)
                raw->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        });
    // Returning here destroys a half-built monitor, which is why the destructor checks each
    // pointer and whether the thread was started.
    if (!monitor->m_connection || !monitor->m_manager || !monitor->m_seat)
        return nullptr;
    static const zwlr_data_control_device_v1_listener listener = {
        .data_offer = DataControlEvents::dataOffer,
        .selection = DataControlEvents::selection,
        .finished = DataControlEvents::finished,
        .primary_selection = DataControlEvents::primarySelection,
    };
    monitor->m_device = zwlr_data_control_manager_v1_get_data_device(monitor->m_manager, monitor->m_seat);
    zwlr_data_control_device_v1_add_listener(monitor->m_device, &listener, raw);
    // The selection there already comes first.
    if (wl_display_roundtrip(monitor->m_connection->display()) < 0)
        return nullptr;
    // Started last, when the roundtrip is over and every member the callbacks touch is set.
    monitor->m_thread = std::thread([raw] {
        pthread_setname_np(pthread_self(), "wlr clipboard");
        raw->m_connection->dispatchUntilStopped("the clipboard");
    });
    return monitor;
}

WlrDataControlClipboardMonitor::WlrDataControlClipboardMonitor(int readTimeoutMs) : m_readTimeoutMs(readTimeoutMs) {}

WlrDataControlClipboardMonitor::~WlrDataControlClipboardMonitor()
{
    // The thread must be gone before any proxy is destroyed, since it could still be dispatching
    // events for them. The connection itself is a member and so outlives this body.
    if (m_thread.joinable()) {
        m_connection->stop();
        m_thread.join();
    }
    for (const Offer& offer : m_announced)
        zwlr_data_control_offer_v1_destroy(offer.offer);
    if (m_selection.offer)
        zwlr_data_control_offer_v1_destroy(m_selection.offer);
    if (m_device)
        zwlr_data_control_device_v1_destroy(m_device);
    if (m_manager)
        zwlr_data_control_manager_v1_destroy(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
}

// Makes one announced offer the selection and destroys the rest. With A and B announced, select(B)
// destroys A, keeps B with its types and destroys the previous selection, while select(nullptr)
// destroys them all.
void WlrDataControlClipboardMonitor::select(zwlr_data_control_offer_v1* offer)
{
    Offer chosen{offer, {}};
    // Offers announced before this one and never selected are let go.
    for (Offer& announced : m_announced) {
        if (announced.offer == offer)
            chosen = std::move(announced);
        else
            zwlr_data_control_offer_v1_destroy(announced.offer);
    }
    m_announced.clear();
    {
        // A read may be sending a request on the old offer, so it is destroyed only under the
        // lock.
        std::lock_guard lock(m_selectionMutex);
        if (m_selection.offer)
            zwlr_data_control_offer_v1_destroy(m_selection.offer);
        m_selection = std::move(chosen);
    }
    // Raised after the swap, so whoever sees the new count also reads the new selection. The
    // selection's lock is free again by now, which lets the observer call targets().
    m_changeCount.fetch_add(1);
    std::lock_guard lock(m_changedMutex);
    if (m_changed)
        m_changed();
}

std::optional<QStringList> WlrDataControlClipboardMonitor::targets()
{
    std::lock_guard lock(m_selectionMutex);
    if (!m_selection.offer)
        return std::nullopt;
    return ClipboardPipe::withX11Names(m_selection.types);
}

std::optional<QByteArray> WlrDataControlClipboardMonitor::data(const QString& type)
{
    int pipe[2];
    {
        // Held until the request has been sent, so the watching thread cannot destroy the offer
        // halfway.
        std::lock_guard lock(m_selectionMutex);
        if (!m_selection.offer)
            return std::nullopt;
        const QString wire = wireType(type, m_selection.types);
        // The type is checked first, so no pipe is opened for one that is not offered.
        if (!m_selection.types.contains(wire) || ::pipe2(pipe, O_CLOEXEC) != 0)
            return std::nullopt;
        zwlr_data_control_offer_v1_receive(m_selection.offer, wire.toUtf8().constData(), pipe[1]);
        // The request would otherwise stay in the connection's buffer, and the read below could
        // wait for an owner that was never asked.
        wl_display_flush(m_connection->display());
    }
    // The owner now holds its own copy of the writing end: the end of its data closes the pipe.
    ::close(pipe[1]);
    // The lock is released by now, so a slow owner does not hold up new selections. readAll() also
    // closes the reading end.
    return ClipboardPipe::readAll(pipe[0], m_readTimeoutMs);
}

Subscription WlrDataControlClipboardMonitor::observeChanges(std::function<void()> changed)
{
    {
        std::lock_guard lock(m_changedMutex);
        m_changed = std::move(changed);
    }
    // Ending the subscription waits for an observer that is running, as select() calls it with
    // this mutex held. For the same reason the observer must not end it itself.
    return Subscription([this] {
        std::lock_guard lock(m_changedMutex);
        m_changed = nullptr;
    });
}
