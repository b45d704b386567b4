#pragma once

#include "base/Scheduler.h"
#include "diagnostics/DebugLog.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SerialQueue;

// Writes one debug-log line: category, text, whether it is notable.
using LogSink = std::function<void(DebugLogCategory category, const QString& message, bool notable)>;
LogSink logSinkFor(DebugLog& log);

// What a preview was decoded from: the file's modification time and size. A preview is only
// good while its file still has both.
struct FileStamp {
    qint64 modifiedMs = 0;
    qint64 bytes = -1;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
    // The file's stamp now; none when the file cannot be read.
    static std::optional<FileStamp> of(const QString& path);
    static FileStamp of(const QFileInfo& info);
};

// A finished decode: the preview (none when the file is unreadable, no image or over the
// decoding limits), the file's size (-1 when unreadable) and its stamp when it was read.
struct ThumbnailDecode {
    std::optional<QImage> image;
    qint64 bytes = -1;
    std::optional<FileStamp> stamp;
};

// Previews of at most 200 pixels on the longer side, turned upright, from an embedded
// thumbnail where the file has one. Any thread.
ThumbnailDecode decodeThumbnail(const QString& path);

// Decodes small previews of image files off the main thread, one at a time per loader, with a
// shared cost-limited cache, at most one decode per file at a time, a 60-second pause after a
// failed decode, and statistics of each burst of decoding in the debug log (tag THUMB).
//
// Contract:
// - load(), forget() and the completions run on the main thread; a completion runs before
//   load() returns (cached, or failed less than 60 s ago) or later on the main thread.
// - cached() may be called from any thread.
// - Times come from the scheduler's monotonic clock.
class ThumbnailLoader {
public:
    using Runner = std::function<void(std::function<void()>)>;
    using Decoder = std::function<ThumbnailDecode(const QString& path)>;
    using Completion = std::function<void(const std::optional<QImage>& image)>;

    // The program's loader: a serial queue "<bundleIdentifier>.thumbnails.<name>"
    // (user-initiated), completions on the main queue.
    ThumbnailLoader(QString name, const QString& bundleIdentifier, const Scheduler& clock, LogSink log);
    // A loader whose decodes run through `queue` and finish through `main`.
    ThumbnailLoader(QString name, const Scheduler& clock, LogSink log, Runner queue, Runner main,
                    Decoder decode = decodeThumbnail);
    ~ThumbnailLoader();
    ThumbnailLoader(const ThumbnailLoader&) = delete;
    ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

    const QString& name() const { return m_name; }
    QString queueLabel() const;

    void load(const QString& path, Completion completion);
    // The cached preview of the file, while the file is as it was decoded; none otherwise.
    std::optional<QImage> cached(const QString& path) const;
    // After files were deleted: their cache entries, failure times and decode counts go.
    void forget(const QList<QString>& paths);

    static constexpr qint64 kCacheCost = 64 * 1024 * 1024;

private:
    struct Burst {
        MonotonicTime startedAt;
        MonotonicTime lastLineAt;
        int decoded = 0;
        int failed = 0;
        int repeats = 0;
        int slow = 0;
        double decodeSeconds = 0;
        bool reportedStorm = false;
    };
    struct CacheEntry {
        QImage image;
        std::optional<FileStamp> stamp;
    };

    void finishDecode(const QString& path, const ThumbnailDecode& result, double seconds);
    void logBurst(bool final);
    Burst freshBurst() const;

    QString m_name;
    const Scheduler& m_clock;
    LogSink m_log;
    std::unique_ptr<SerialQueue> m_serial;
    Runner m_queue;
    Runner m_main;
    Decoder m_decode;

    mutable QMutex m_cacheMutex;
    QCache<QString, CacheEntry> m_cache;

    QHash<QString, QList<Completion>> m_waiting;
    QHash<QString, MonotonicTime> m_failedAt;
    QHash<QString, int> m_decodeCounts;
    std::optional<Burst> m_burst;
    std::shared_ptr<ThumbnailLoader*> m_self;
};
