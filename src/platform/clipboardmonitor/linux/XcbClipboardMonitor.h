#pragma once

#include "platform/clipboardmonitor/ClipboardMonitor.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The X11 clipboard (also XWayland's) over connections of its own, never Qt's: a read
// through Qt's clipboard would block the main thread, which carries the input tap, for as
// long as the owner takes. One connection on a thread of its own watches the CLIPBOARD owner
// through XFixes and raises the change count; another, used by the reading thread only,
// converts the selection (TARGETS, then the data, INCR included), capped at 64 MiB. X11 has no
// time-out of its own: a read ends when the owner leaves 30 s between its answer or two
// pieces of a large transfer, which otherwise takes as long as the owner needs.
class XcbClipboardMonitor final : public ClipboardMonitor {
public:
    // `readTimeoutMs`: the longest the owner may take to answer, and then to send each piece.
    explicit XcbClipboardMonitor(int readTimeoutMs = kReadTimeoutMs);
    ~XcbClipboardMonitor() override;

    bool available() const override { return m_available; }
    qint64 changeCount() const override { return m_changeCount.load(); }
    std::optional<QStringList> targets() override;
    std::optional<QByteArray> data(const QString& type) override;
    bool notifiesChanges() const override { return m_available; }
    Subscription observeChanges(std::function<void()> changed) override;

    static constexpr int kReadTimeoutMs = 30000;

private:
    struct Connection;
    void watch();
    std::optional<QByteArray> convert(const QString& type, bool* isAtomList);

    int m_readTimeoutMs;
    bool m_available = false;
    std::atomic<qint64> m_changeCount{0};
    std::mutex m_changedMutex;
    std::function<void()> m_changed;
    std::unique_ptr<Connection> m_watcher;
    std::unique_ptr<Connection> m_reader;
    int m_stopPipe[2] = {-1, -1};
    std::thread m_thread;
};
