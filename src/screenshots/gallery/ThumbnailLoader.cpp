/*
 * Answers a request for a preview from the cache, refuses it during the pause after a failure,
 * joins it to a decode under way, or queues a new decode. A decode runs through m_queue and
 * returns through m_main to finishDecode(), which stores the result, answers the waiting
 * completions and keeps the burst statistics. The mutex is there for m_cache, which cached() reads
 * from any thread; the waiting lists, failure times and counts rely on staying on the main thread.
 * A burst lasts from the first queued decode until nothing is waiting.
 */
#include "screenshots/gallery/ThumbnailLoader.h"

#include "actions/imagework/ImageFiles.h"
#include "base/MainQueue.h"
#include "base/SerialQueue.h"

#include <QFileInfo>
#include <QMutexLocker>

using namespace std::chrono_literals;

namespace {

constexpr int kPreviewSide = 200;
constexpr auto kRetryAfter = 60s;
constexpr auto kLineEvery = 60s;
// Either limit makes a burst a storm, but they are tested only when a burst line is written, not
// after each decode.
constexpr auto kStormAfter = 30s;
constexpr int kStormDecodes = 300;
constexpr double kSlowSeconds = 0.5;

double secondsBetween(MonotonicTime from, MonotonicTime to)
{
    return std::chrono::duration<double>(to - from).count();
}

QString quotedName(const QString& path)
{
    return u'"' + QFileInfo(path).fileName() + u'"';
}

}  // namespace

LogSink logSinkFor(DebugLog& log)
{
    // The sink holds a reference, so the log must outlive every copy of it.
    return [&log](DebugLogCategory category, const QString& message, bool notable) {
        log.logLine(category, message, notable);
    };
}

FileStamp FileStamp::of(const QFileInfo& info)
{
    return FileStamp{info.lastModified().toMSecsSinceEpoch(), info.size()};
}

std::optional<FileStamp> FileStamp::of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return FileStamp::of(info);
}

ThumbnailDecode decodeThumbnail(const QString& path)
{
    ThumbnailDecode result;
    // The stamp is taken before the decode. If the file is overwritten meanwhile, the older stamp
    // no longer matches and cached() turns the preview down.
    result.stamp = FileStamp::of(path);
    result.bytes = result.stamp ? result.stamp->bytes : -1;
    result.image = decodeImageFile(path, QSize(kPreviewSide, kPreviewSide));
    return result;
}

// The queue runner is passed empty and set in the body, because the serial queue's label needs
// m_name, which the other constructor has to fill first.
ThumbnailLoader::ThumbnailLoader(QString name, const QString& bundleIdentifier, const Scheduler& clock,
                                 LogSink log)
    : ThumbnailLoader(std::move(name), clock, std::move(log), {},
                      [](std::function<void()> work) { MainQueue::async(std::move(work)); })
{
    m_serial = std::make_unique<SerialQueue>(bundleIdentifier + QStringLiteral(".thumbnails.") + m_name,
                                             SerialQueue::Priority::UserInitiated);
    SerialQueue* serial = m_serial.get();
    m_queue = [serial](std::function<void()> work) { serial->async(std::move(work)); };
}

ThumbnailLoader::ThumbnailLoader(QString name, const Scheduler& clock, LogSink log, Runner queue, Runner main,
                                 Decoder decode)
    : m_name(std::move(name)), m_clock(clock), m_log(std::move(log)), m_queue(std::move(queue)),
      m_main(std::move(main)), m_decode(std::move(decode)), m_cache(kCacheCost),
      m_self(std::make_shared<ThumbnailLoader*>(this))
{}

ThumbnailLoader::~ThumbnailLoader()
{
    // Decodes still queued finish without a loader to hand their result to.
    m_self.reset();
    // Goes after the handle, so a result delivered from here on finds the loader gone.
    m_serial.reset();
}

QString ThumbnailLoader::queueLabel() const
{
    return m_serial ? m_serial->label() : QString();
}

ThumbnailLoader::Burst ThumbnailLoader::freshBurst() const
{
    // The last line's time begins at the start, so the first progress line comes no sooner than 60
    // s into the burst.
    Burst burst;
    burst.startedAt = m_clock.monotonicNow();
    burst.lastLineAt = burst.startedAt;
    return burst;
}

void ThumbnailLoader::load(const QString& path, Completion completion)
{
    if (std::optional<QImage> image = cached(path)) {
        completion(image);
        return;
    }
    const auto failed = m_failedAt.constFind(path);
    // The pause goes by path alone: after a failure at 0 s a request at 59 s gets no image, even
    // if the file has changed, and one at 60 s decodes again. forget() ends it early.
    if (failed != m_failedAt.constEnd() && m_clock.monotonicNow() - *failed < kRetryAfter) {
        completion(std::nullopt);
        return;
    }
    const auto waiting = m_waiting.find(path);
    if (waiting != m_waiting.end()) {
        waiting->append(std::move(completion));
        return;
    }
    // The waiting list and the burst must exist before the work is handed over, as a runner may
    // run it at once and reach finishDecode() inside this call.
    m_waiting.insert(path, QList<Completion>{std::move(completion)});
    if (!m_burst)
        m_burst = freshBurst();

    std::weak_ptr<ThumbnailLoader*> weak = m_self;
    const Scheduler* clock = &m_clock;
    // The work carries its own copies of the decoder and the main runner, so it needs no member of
    // a loader that may be gone. The clock is a bare pointer and must outlive queued decodes.
    m_queue([weak, clock, path, decode = m_decode, main = m_main] {
        const MonotonicTime start = clock->monotonicNow();
        ThumbnailDecode result = decode(path);
        // Time spent waiting in the queue is not counted.
        const double seconds = secondsBetween(start, clock->monotonicNow());
        main([weak, path, result = std::move(result), seconds] {
            if (std::shared_ptr<ThumbnailLoader*> self = weak.lock())
                (*self)->finishDecode(path, result, seconds);
        });
    });
}

std::optional<QImage> ThumbnailLoader::cached(const QString& path) const
{
    std::optional<FileStamp> decodedFrom;
    QImage image;
    {
        // The entry is copied out under the lock, since an insert may delete it. The file is
        // checked after the lock is released, so a slow disk holds up no other caller.
        QMutexLocker lock(&m_cacheMutex);
        const CacheEntry* entry = m_cache.object(path);
        if (!entry)
            return std::nullopt;
        image = entry->image;
        decodedFrom = entry->stamp;
    }
    // A file overwritten since its preview was made is decoded again.
    if (!decodedFrom || FileStamp::of(path) != decodedFrom)
        return std::nullopt;
    return image;
}

void ThumbnailLoader::forget(const QList<QString>& paths)
{
    // A decode under way is not cancelled: its callers are still answered and its outcome is
    // recorded afresh, with the count starting again at 1.
    QMutexLocker lock(&m_cacheMutex);
    for (const QString& path : paths) {
        m_cache.remove(path);
        m_failedAt.remove(path);
        m_decodeCounts.remove(path);
    }
}

void ThumbnailLoader::finishDecode(const QString& path, const ThumbnailDecode& result, double seconds)
{
    // Counts run across bursts, so a file decoded in an earlier burst adds to this one's repeats.
    const int count = ++m_decodeCounts[path];
    if (!m_burst)
        m_burst = freshBurst();
    Burst& burst = *m_burst;
    burst.decoded += 1;
    burst.decodeSeconds += seconds;
    if (count > 1)
        burst.repeats += 1;

    const QString bytes = QString::number(result.bytes);
    if (result.image) {
        const QImage& image = *result.image;
        QMutexLocker lock(&m_cacheMutex);
        // The cache owns the entry and weighs it at 4 bytes a pixel: a 200 by 200 preview costs
        // 160,000, so about 419 fit in 64 MiB. The lock ends with this branch, before completions
        // run that may call cached().
        m_cache.insert(path, new CacheEntry{image, result.stamp}, qint64(image.width()) * image.height() * 4);
        m_failedAt.remove(path);
    } else {
        burst.failed += 1;
        m_failedAt.insert(path, m_clock.monotonicNow());
        m_log(DebugLogCategory::thumbnail,
              m_name + QStringLiteral(" failed file=") + quotedName(path) + QStringLiteral(" bytes=") + bytes,
              false);
    }
    // A failed decode can be slow too and then writes both lines.
    if (seconds >= kSlowSeconds) {
        burst.slow += 1;
        m_log(DebugLogCategory::thumbnail,
              m_name + QStringLiteral(" slow decode ms=") + QString::number(qint64(seconds * 1000)) +
                  QStringLiteral(" file=") + quotedName(path) + QStringLiteral(" bytes=") + bytes,
              false);
    }

    // The list is taken out before the calls, so a completion may call load() again without
    // changing the list being walked.
    const QList<Completion> completions = m_waiting.take(path);
    for (const Completion& completion : completions)
        completion(result.image);

    // Looked at only now because completions may have queued more work, which keeps the burst
    // going. With a runner that works at once, a nested finish may also have ended the burst,
    // hence the new tests of m_burst.
    if (!m_waiting.isEmpty()) {
        if (m_burst && m_clock.monotonicNow() - m_burst->lastLineAt >= kLineEvery) {
            logBurst(false);
            m_burst->lastLineAt = m_clock.monotonicNow();
        }
    } else if (m_burst) {
        logBurst(true);
        m_burst.reset();
    }
}

void ThumbnailLoader::logBurst(bool final)
{
    Burst& burst = *m_burst;
    const auto elapsed = m_clock.monotonicNow() - burst.startedAt;
    QString line = m_name + u' ' + (final ? QStringLiteral("done") : QStringLiteral("still decoding")) +
                   QStringLiteral(" after ") +
                   QString::number(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count()) +
                   QStringLiteral("s decoded=") + QString::number(burst.decoded) +
                   QStringLiteral(" repeats=") + QString::number(burst.repeats) + QStringLiteral(" failed=") +
                   QString::number(burst.failed) + QStringLiteral(" slow=") + QString::number(burst.slow) +
                   QStringLiteral(" decodeMs=") + QString::number(qint64(burst.decodeSeconds * 1000)) +
                   QStringLiteral(" queued=") + QString::number(m_waiting.size());
    // For example, 300 decodes in 5 s are a storm, while 299 in 29 s are not.
    const bool storm = elapsed >= kStormAfter || burst.decoded >= kStormDecodes;
    if (storm && !burst.reportedStorm) {
        burst.reportedStorm = true;
        m_log(DebugLogCategory::thumbnail, QStringLiteral("storm: ") + line, true);
        return;
    }
    // A storm is announced once; later progress lines are ordinary, and its closing line is
    // notable again.
    m_log(DebugLogCategory::thumbnail, line, final && burst.reportedStorm);
}
