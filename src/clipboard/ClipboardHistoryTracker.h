#pragma once

#include "base/Scheduler.h"
#include "base/Subscription.h"
#include "clipboard/ClipboardFiles.h"
#include "screenshots/gallery/ThumbnailLoader.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ClipboardMonitor;
class NotificationCenter;
class SerialQueue;
class SystemLog;

namespace ClipboardNotifications {
// The clipboard folder changed (an item saved, items pruned).
inline QString refreshClipboardHistory()
{
    return QStringLiteral("RefreshClipboardHistory");
}
}  // namespace ClipboardNotifications

// What one read of the clipboard found, by the history's rules: a list of existing files
// first, then a non-empty text, then an image; or a skip (a password manager's or transient
// content), or nothing.
struct ClipboardReading {
    enum class Kind { nothing, skipped, files, text, image };
    Kind kind = Kind::nothing;
    QStringList skippedTypes;
    QStringList files;
    QString text;
    QImage image;
};

// Reads and classifies the monitor's current content. Blocking; the reading thread only.
ClipboardReading readClipboard(ClipboardMonitor& monitor,
                               const std::function<void(const QString&)>& log = {});

// The key that tells two file lists apart regardless of order: SHA-256 of the sorted paths,
// NUL-separated.
QByteArray fileListKey(const QStringList& paths);
// SHA-256 of the image's pixels (as 32-bit ARGB, row by row).
QByteArray imageKey(const QImage& image);

// Watches the clipboard and keeps every new copy as an item file: it compares the monitor's
// change count every 0.5 s on the main thread, reads a changed clipboard on a queue of its
// own, skips repeats of the last item of each kind, saves items one at a time on another
// queue and prunes the folder to the 500 newest items on a third. A read that hangs pauses
// the history (one notable line after 5 s), never the program.
class ClipboardHistoryTracker {
public:
    using Runner = std::function<void(std::function<void()>)>;

    struct Services {
        ClipboardMonitor& monitor;
        Scheduler& scheduler;
        NotificationCenter& notifications;
        SystemLog& systemLog;
        QString subsystem;
        // The clipboard folder now (the preference, else the default), made when missing.
        std::function<QString()> folder;
        LogSink log;
        ClipboardFiles::RemoveEntry remove = ClipboardFiles::removeEntry;
    };
    struct Runners {
        Runner read;
        Runner save;
        Runner prune;
        Runner main;
    };

    // The program's tracker: queues "<bundleIdentifier>.clipboardHistory", ".clipboardSave"
    // and ".clipboardPrune" (utility), results back on the main queue.
    ClipboardHistoryTracker(Services services, const QString& bundleIdentifier);
    ClipboardHistoryTracker(Services services, Runners runners);
    ~ClipboardHistoryTracker();
    ClipboardHistoryTracker(const ClipboardHistoryTracker&) = delete;
    ClipboardHistoryTracker& operator=(const ClipboardHistoryTracker&) = delete;

    // Main thread.
    void startTracking();
    void stopTracking();
    bool isTracking() const;
    void pollPasteboard();
    void schedulePrune(const QString& reason);

    static constexpr std::chrono::milliseconds kPollInterval{500};

private:
    struct ReadState;
    void readPasteboard(qint64 changeCount);
    void save(ClipboardFiles::Kind kind, QByteArray bytes, const QString& what, const QString& reason);

    Services m_services;
    std::unique_ptr<SerialQueue> m_readQueue;
    std::unique_ptr<SerialQueue> m_saveQueue;
    std::unique_ptr<SerialQueue> m_pruneQueue;
    Runners m_runners;
    // Polls the change count; where the monitor tells of changes, runs only while a read is
    // under way (to tell of one that hangs).
    std::unique_ptr<Timer> m_timer;
    Subscription m_changes;
    bool m_notified = false;  // tracking on the monitor's notices
    void startPolling();
    qint64 m_changeCount = 0;
    std::optional<MonotonicTime> m_readStartedAt;
    bool m_reportedStuckRead = false;
    bool m_reportedUnavailable = false;
    // The last items, owned by the read queue.
    std::unique_ptr<ReadState> m_last;
    std::shared_ptr<ClipboardHistoryTracker*> m_self;
};
