#pragma once

#include "platform/clipboardmonitor/ClipboardMonitor.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class WaylandConnection;
struct wl_seat;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;

// The Wayland clipboard of compositors that let a privileged client watch it (wlroots ones and
// KWin: the data-control protocol), over a connection of its own. Its thread takes each new
// selection and its types and raises the change count; a read asks the selection's owner for
// one type through a pipe, which the owner has 30 s to answer and then to send each further
// piece, capped at 64 MiB. The types keep the names X11 owners give them where the history
// reads those: UTF-8 text is also offered as UTF8_STRING.
class WlrDataControlClipboardMonitor final : public ClipboardMonitor {
public:
    // Starts watching the compositor $WAYLAND_DISPLAY names; none when there is none, or it
    // offers no data control or no seat.
    static std::unique_ptr<WlrDataControlClipboardMonitor> start(int readTimeoutMs = kReadTimeoutMs);
    ~WlrDataControlClipboardMonitor() override;
    WlrDataControlClipboardMonitor(const WlrDataControlClipboardMonitor&) = delete;
    WlrDataControlClipboardMonitor& operator=(const WlrDataControlClipboardMonitor&) = delete;

    bool available() const override { return true; }
    qint64 changeCount() const override { return m_changeCount.load(); }
    std::optional<QStringList> targets() override;
    std::optional<QByteArray> data(const QString& type) override;
    bool notifiesChanges() const override { return true; }
    Subscription observeChanges(std::function<void()> changed) override;

    static constexpr int kReadTimeoutMs = 30000;

    struct Offer {
        zwlr_data_control_offer_v1* offer = nullptr;
        QStringList types;
    };

private:
    friend struct DataControlEvents;
    explicit WlrDataControlClipboardMonitor(int readTimeoutMs);
    // The selection became `offer` (none: the clipboard is empty).
    void select(zwlr_data_control_offer_v1* offer);

    int m_readTimeoutMs;
    std::unique_ptr<WaylandConnection> m_connection;
    wl_seat* m_seat = nullptr;
    zwlr_data_control_manager_v1* m_manager = nullptr;
    zwlr_data_control_device_v1* m_device = nullptr;
    std::atomic<qint64> m_changeCount{0};
    std::mutex m_changedMutex;
    std::function<void()> m_changed;
    // The offers announced and not yet selected or let go; the watching thread's alone.
    std::vector<Offer> m_announced;
    // The selection, guarded: reads ask its owner while the watching thread may replace it.
    std::mutex m_selectionMutex;
    Offer m_selection;
    std::thread m_thread;
};
