/*
 * Turns clipboard changes into item files. A poll compares the monitor's change count with the
 * last one handled and starts one read at a time; the read classifies the content, drops a repeat
 * of the last item of its kind and hands the bytes to the save runner, which writes the file,
 * schedules a prune and has the main runner post the refresh notification. The change count and
 * read flags belong to the main thread, the last items to the read runner. Queued jobs reach the
 * tracker through a weak pointer, which turns null as soon as destruction begins.
 */
#include "clipboard/ClipboardHistoryTracker.h"

#include "actions/imagework/ImageFiles.h"
#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "base/SerialQueue.h"
#include "platform/clipboardmonitor/ClipboardMonitor.h"
#include "platform/systemlog/SystemLog.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kCategory = QStringLiteral("ClipboardHistoryTracker");
const QString kUriList = QStringLiteral("text/uri-list");
const QString kCopiedFiles = QStringLiteral("x-special/gnome-copied-files");
const QString kText = QStringLiteral("UTF8_STRING");
const QString kPng = QStringLiteral("image/png");
const QString kPasswordHint = QStringLiteral("x-kde-passwordManagerHint");

// Types whose mere presence among the offered ones keeps the content out of the history; their
// data is not read.
const QStringList& ignoredTypes()
{
    static const QStringList types = {QStringLiteral("com.apple.coredevice.dtpasteboardd.sync"),
                                      QStringLiteral("org.nspasteboard.TransientType"),
                                      QStringLiteral("org.nspasteboard.ConcealedType")};
    return types;
}

// Those of `paths` that exist, in order.
QStringList existingFiles(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        if (QFileInfo::exists(path))
            files.append(path);
    }
    return files;
}

}  // namespace

// Sorts a copy, so that copying b then a gives the same key as a then b, while the caller's list
// keeps its order.
QByteArray fileListKey(const QStringList& paths)
{
    QStringList sorted = paths;
    std::sort(sorted.begin(), sorted.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& path : sorted) {
        hash.addData(path.toUtf8());
        // The NUL ends each path: without it {"ab", "c"} and {"a", "bc"} would both hash as "abc".
        // The explicit length 1 is needed because a view made from the bare literal would stop at
        // the NUL and be empty.
        hash.addData(QByteArrayView("\0", 1));
    }
    return hash.result();
}

QByteArray imageKey(const QImage& image)
{
    // One fixed format makes equal pixels hash alike however the source stored them, and
    // guarantees the 4 bytes per pixel that the loop below counts on.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The size goes in first, because pixels alone can't tell shapes apart: a 2 × 8 and a 4 × 4
    // image of one colour both come to the same 64 bytes.
    const qint32 size[2] = {pixels.width(), pixels.height()};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
    // Takes width × 4 bytes from the start of each row, 400 for a width of 100, so padding at a
    // row's end could not change the key.
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4));
    return hash.result();
}

// Tries the kinds in a fixed order and returns at the first that yields something, so content
// offered in several forms becomes one item. The skip markers are checked before any content is
// fetched. A form that is offered but can't be read doesn't end the search; the next one is tried.
ClipboardReading readClipboard(ClipboardMonitor& monitor, const std::function<void(const QString&)>& log)
{
    ClipboardReading reading;
    // Without a list of offered types the reading stays at its default kind, nothing.
    const std::optional<QStringList> offered = monitor.targets();
    if (!offered)
        return reading;
    const QStringList& types = *offered;

    // Password managers and transient owners: never recorded.
    QStringList skipped;
    for (const QString& type : ignoredTypes()) {
        if (types.contains(type))
            skipped << type;
    }
    // Unlike the types above, this one counts by its value: only "secret", with surrounding
    // whitespace ignored, causes a skip. A hint that can't be read or says something else lets the
    // content through.
    if (types.contains(kPasswordHint)) {
        const std::optional<QByteArray> hint = monitor.data(kPasswordHint);
        if (hint && hint->trimmed() == "secret")
            skipped << kPasswordHint;
    }
    if (!skipped.isEmpty()) {
        // Sorted so that the log line reads the same whatever order the markers were found in.
        std::sort(skipped.begin(), skipped.end());
        reading.kind = ClipboardReading::Kind::skipped;
        reading.skippedTypes = skipped;
        return reading;
    }

    if (types.contains(kUriList)) {
        if (const std::optional<QByteArray> list = monitor.data(kUriList))
            reading.files = existingFiles(ClipboardFiles::uriListPaths(*list));
    }
    // Also reached when the URI list was offered but could not be read or named no file that
    // exists.
    if (reading.files.isEmpty() && types.contains(kCopiedFiles)) {
        if (const std::optional<QByteArray> list = monitor.data(kCopiedFiles))
            reading.files = existingFiles(ClipboardFiles::copiedFilesPaths(*list));
    }
    // One existing file is enough. If every path is gone, the list is empty and the content may
    // still be kept as text or image.
    if (!reading.files.isEmpty()) {
        reading.kind = ClipboardReading::Kind::files;
        return reading;
    }

    // Text comes before images, so a copy that offers both is stored as text. Empty or unreadable
    // text falls through to the image formats.
    if (types.contains(kText)) {
        const std::optional<QByteArray> text = monitor.data(kText);
        if (!text && log)
            log(QStringLiteral("text skipped: unreadable or over the size limit"));
        if (text && !text->isEmpty()) {
            reading.kind = ClipboardReading::Kind::text;
            reading.text = QString::fromUtf8(*text);
            return reading;
        }
    }

    // PNG is preferred wherever it stands in the list; otherwise the first offered type that
    // starts with "image/" is taken, and only that one is tried.
    QString imageType = types.contains(kPng) ? kPng : QString();
    if (imageType.isEmpty()) {
        const auto found = std::find_if(types.begin(), types.end(), [](const QString& type) {
            return type.startsWith(QLatin1StringView("image/"));
        });
        if (found != types.end())
            imageType = *found;
    }
    if (!imageType.isEmpty()) {
        const std::optional<QByteArray> bytes = monitor.data(imageType);
        // Missing bytes and undecodable bytes both end without an image; the log line below tells
        // them apart by looking at `bytes` again.
        const std::optional<QImage> image = bytes ? decodeImageData(*bytes) : std::nullopt;
        if (image) {
            reading.kind = ClipboardReading::Kind::image;
            reading.image = *image;
        } else if (log) {
            log(QStringLiteral("image skipped type=") + imageType +
                (bytes ? QStringLiteral(": undecodable")
                       : QStringLiteral(": unreadable or over the size limit")));
        }
    }
    return reading;
}

// The last item of each kind, kept apart: after text A, an image and text A again, the second A is
// still a repeat. The keys start empty, which equals no hash, so the first image and file list
// always count as new. An empty lastText serves the same end, since empty text never gets this
// far.
struct ClipboardHistoryTracker::ReadState {
    QString lastText;
    std::optional<QByteArray> lastImageKey;
    std::optional<QByteArray> lastFilesKey;
};

// Delegates with empty runners first, because the real ones need the queues, which are made in the
// body. Each runner holds a bare pointer to its queue and must not be called once that queue is
// gone.
ClipboardHistoryTracker::ClipboardHistoryTracker(Services services, const QString& bundleIdentifier)
    : ClipboardHistoryTracker(std::move(services), Runners{})
{
    m_readQueue = std::make_unique<SerialQueue>(bundleIdentifier + QStringLiteral(".clipboardHistory"));
    m_saveQueue = std::make_unique<SerialQueue>(bundleIdentifier + QStringLiteral(".clipboardSave"));
    m_pruneQueue = std::make_unique<SerialQueue>(bundleIdentifier + QStringLiteral(".clipboardPrune"));
    const auto on = [](SerialQueue* queue) {
        return [queue](std::function<void()> work) { queue->async(std::move(work)); };
    };
    m_runners = Runners{.read = on(m_readQueue.get()),
                        .save = on(m_saveQueue.get()),
                        .prune = on(m_pruneQueue.get()),
                        .main = [](std::function<void()> work) { MainQueue::async(std::move(work)); }};
}

// Starts from the monitor's current count, so what is already on the clipboard at launch isn't
// recorded; only a later change is. m_services must stay declared before m_changeCount, whose
// initializer reads it.
ClipboardHistoryTracker::ClipboardHistoryTracker(Services services, Runners runners)
    : m_services(std::move(services)), m_runners(std::move(runners)),
      m_changeCount(m_services.monitor.changeCount()), m_last(std::make_unique<ReadState>()),
      m_self(std::make_shared<ClipboardHistoryTracker*>(this))
{}

ClipboardHistoryTracker::~ClipboardHistoryTracker()
{
    // Stops the polls first, then empties the shared cell, so that jobs which have not yet locked
    // their weak pointer find no tracker.
    m_timer.reset();
    m_self.reset();
    // Work already queued runs to its end without a tracker.
    m_readQueue.reset();
    // The queues go in the order work passes through them: reads feed saves, and saves feed
    // prunes.
    m_saveQueue.reset();
    m_pruneQueue.reset();
}

bool ClipboardHistoryTracker::isTracking() const
{
    // With change notices the timer rests between reads, so m_notified must answer; without them
    // the running timer does.
    return m_notified || (m_timer && m_timer->isActive());
}

// Replaces any timer already there, so calling it again leaves one timer and restarts its
// interval.
void ClipboardHistoryTracker::startPolling()
{
    m_timer = std::make_unique<Timer>(m_services.scheduler);
    std::weak_ptr<ClipboardHistoryTracker*> weak = m_self;
    m_timer->start(kPollInterval, true, [weak] {
        if (std::shared_ptr<ClipboardHistoryTracker*> self = weak.lock())
            (*self)->pollPasteboard();
    });
}

void ClipboardHistoryTracker::startTracking()
{
    // Without a clipboard to watch, nothing starts and isTracking stays false. The flag keeps
    // repeated attempts to one log line.
    if (!m_services.monitor.available()) {
        if (!m_reportedUnavailable) {
            m_reportedUnavailable = true;
            m_services.log(DebugLogCategory::clipboard,
                           QStringLiteral("clipboard history unavailable: no X display to watch"), true);
        }
        return;
    }
    if (m_services.monitor.notifiesChanges()) {
        // Nothing runs while the clipboard rests: each new owner is told, on the main queue.
        m_notified = true;
        std::weak_ptr<ClipboardHistoryTracker*> weak = m_self;
        // The notice goes through the main runner before it touches the tracker. m_notified is
        // tested when the job runs, not when it is queued, so a notice still waiting when
        // stopTracking is called does nothing.
        m_changes = m_services.monitor.observeChanges([weak, main = m_runners.main] {
            main([weak] {
                if (std::shared_ptr<ClipboardHistoryTracker*> self = weak.lock(); self && (*self)->m_notified)
                    (*self)->pollPasteboard();
            });
        });
    } else {
        startPolling();
    }
    m_services.systemLog.write(m_services.subsystem, kCategory, SystemLogLevel::Info,
                               QStringLiteral("Clipboard tracking started"));
    // Prunes once at the start too, so a folder already over the limit shrinks without waiting for
    // a new copy.
    schedulePrune(QStringLiteral("start"));
}

// A read under way is not cancelled: its item can still be saved, and its end clears
// m_readStartedAt. The change count is kept, so when polling starts again a copy made in between
// is seen as a change.
void ClipboardHistoryTracker::stopTracking()
{
    m_timer.reset();
    m_changes.reset();
    m_notified = false;
}

// Runs on the main thread, from the timer, from a change notice and from the end of a read. It
// never waits for the clipboard's content; the read runner does that.
void ClipboardHistoryTracker::pollPasteboard()
{
    // A set start time means a read is under way. Nothing new starts until it ends; this call only
    // checks how long it has lasted.
    if (m_readStartedAt) {
        const auto elapsed = m_services.scheduler.monotonicNow() - *m_readStartedAt;
        // A large copy arrives for as long as its owner keeps sending, each piece within the
        // reader's deadline: a long read is no error.
        if (!m_reportedStuckRead && elapsed > std::chrono::seconds(5)) {
            // Set once per read and cleared at its end, so a 60 s read logs one line here, not one
            // for each tick after the fifth second.
            m_reportedStuckRead = true;
            m_services.log(DebugLogCategory::clipboard,
                           QStringLiteral("clipboard read in progress for %1s, history paused until it ends")
                               .arg(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count()),
                           true);
        }
        return;
    }
    const qint64 count = m_services.monitor.changeCount();
    if (count == m_changeCount)
        return;
    // Noted before the read, so a change during it gives a different count and is picked up by the
    // next poll. Changes between two polls merge: going from 7 to 10 causes one read, of the
    // content then current.
    m_changeCount = count;
    m_readStartedAt = m_services.scheduler.monotonicNow();
    if (m_notified)
        startPolling();  // until the read returns: a hanging one is told
    std::weak_ptr<ClipboardHistoryTracker*> weak = m_self;
    // Copied out, because the read job needs it even when the tracker is already gone.
    Runner main = m_runners.main;
    m_runners.read([weak, count, main] {
        if (std::shared_ptr<ClipboardHistoryTracker*> self = weak.lock())
            (*self)->readPasteboard(count);
        // Sent after every read, including those that skipped or found nothing: without it
        // m_readStartedAt would stay set and no further read would start.
        main([weak] {
            std::shared_ptr<ClipboardHistoryTracker*> self = weak.lock();
            if (!self || !(*self)->m_readStartedAt)
                return;
            ClipboardHistoryTracker& tracker = **self;
            if (tracker.m_reportedStuckRead) {
                const auto elapsed = tracker.m_services.scheduler.monotonicNow() - *tracker.m_readStartedAt;
                tracker.m_services.log(
                    DebugLogCategory::clipboard,
                    QStringLiteral("long clipboard read ended after %1ms")
                        .arg(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()),
                    true);
            }
            // Must be cleared before the poll below, which would otherwise take the finished read
            // for a running one and return.
            tracker.m_readStartedAt.reset();
            tracker.m_reportedStuckRead = false;
            if (tracker.m_notified) {
                // A change told while reading is read now.
                tracker.m_timer.reset();
                tracker.pollPasteboard();
            }
        });
    });
}

// Runs on the read runner, the one place that touches m_last. The change count passed in serves
// only the log line of a skip.
void ClipboardHistoryTracker::readPasteboard(qint64 changeCount)
{
    LogSink log = m_services.log;
    ClipboardReading reading = readClipboard(
        m_services.monitor, [&log](const QString& line) { log(DebugLogCategory::clipboard, line, false); });
    ReadState& last = *m_last;
    switch (reading.kind) {
    case ClipboardReading::Kind::nothing:
        return;
    case ClipboardReading::Kind::skipped: {
        QStringList quoted;
        for (const QString& type : reading.skippedTypes)
            quoted << u'"' + type + u'"';
        log(DebugLogCategory::clipboard,
            QStringLiteral("skip changeCount=%1 types=[%2]")
                .arg(changeCount)
                .arg(quoted.join(QStringLiteral(", "))),
            false);
        return;
    }
    case ClipboardReading::Kind::files: {
        const QByteArray key = fileListKey(reading.files);
        // Compares with the last list only: copying A, B, then A again saves three items, while A
        // twice in a row saves one.
        if (last.lastFilesKey == key)
            return;
        last.lastFilesKey = key;
        save(ClipboardFiles::Kind::file,
             ClipboardFiles::fileListJson(reading.files, m_services.scheduler.now()), QStringLiteral("files"),
             QStringLiteral("newFiles"));
        return;
    }
    case ClipboardReading::Kind::text:
        // Canonically equivalent texts count as equal.
        if (reading.text.normalized(QString::NormalizationForm_C) ==
            last.lastText.normalized(QString::NormalizationForm_C))
            return;
        // Kept as read and normalized only for the comparison, so the saved bytes are the text as
        // it was copied.
        last.lastText = reading.text;
        save(ClipboardFiles::Kind::text, reading.text.toUtf8(), QStringLiteral("text"),
             QStringLiteral("newText"));
        return;
    case ClipboardReading::Kind::image: {
        const QByteArray key = imageKey(reading.image);
        if (last.lastImageKey == key)
            return;
        last.lastImageKey = key;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Images are stored as PNG whatever format they were offered in; the encoding happens
        // here, off the main thread.
        if (!reading.image.save(&buffer, "PNG")) {
            m_services.systemLog.write(m_services.subsystem, kCategory, SystemLogLevel::Error,
                                       QStringLiteral("Failed to convert image to PNG"));
            return;
        }
        save(ClipboardFiles::Kind::image, png, QStringLiteral("image"), QStringLiteral("newImage"));
        return;
    }
    }
}

void ClipboardHistoryTracker::save(ClipboardFiles::Kind kind, QByteArray bytes, const QString& what,
                                   const QString& reason)
{
    std::weak_ptr<ClipboardHistoryTracker*> weak = m_self;
    // Taken before queueing, so the item's stamp tells when the content was read even if earlier
    // saves hold this one up.
    const TimePoint moment = m_services.scheduler.now();
    m_runners.save([weak, kind, bytes = std::move(bytes), what, reason, moment] {
        std::shared_ptr<ClipboardHistoryTracker*> self = weak.lock();
        if (!self)
            return;
        ClipboardHistoryTracker& tracker = **self;
        const Services& s = tracker.m_services;
        // The folder is asked for when the job runs, so a save that has waited goes to the folder
        // then in force.
        const Result<QString> name =
            ClipboardFiles::writeItem(s.folder(), kind, ClipboardFiles::stamp(moment), bytes);
        if (!name) {
            s.systemLog.write(
                s.subsystem, kCategory, SystemLogLevel::Error,
                QStringLiteral("Failed to save %1 to clipboard history: %2").arg(what, name.error().message));
            return;
        }
        s.systemLog.write(s.subsystem, kCategory, SystemLogLevel::Info,
                          QStringLiteral("Saved %1 to clipboard history: %2").arg(what, *name));
        // Only a successful write leads to a prune and a refresh; a failed one has left after its
        // log line.
        tracker.schedulePrune(reason);
        NotificationCenter* notifications = &s.notifications;
        tracker.m_runners.main([weak, notifications] {
            if (weak.lock())
                notifications->post(ClipboardNotifications::refreshClipboardHistory());
        });
    });
}

// Called on the main thread at the start and on the save runner after each save, so it only reads
// m_services and queues a job.
void ClipboardHistoryTracker::schedulePrune(const QString& reason)
{
    const QString folder = m_services.folder();
    std::weak_ptr<ClipboardHistoryTracker*> weak = m_self;
    // The job carries copies of what it needs and prunes even without a tracker; the weak pointer
    // decides only whether the refresh is posted. The scheduler and notification center are
    // captured by address and must outlive it.
    m_runners.prune([weak, folder, reason, clock = &m_services.scheduler, log = m_services.log,
                     remove = m_services.remove, main = m_runners.main,
                     notifications = &m_services.notifications] {
        const MonotonicTime start = clock->monotonicNow();
        const std::optional<ClipboardFiles::PruneOutcome> outcome = ClipboardFiles::prune(folder, remove);
        // At or below the limit it ends silently. With 500 kept, finding 503 items leads to the
        // log line and the refresh.
        if (!outcome || outcome->found <= ClipboardFiles::kKept)
            return;
        const qint64 ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock->monotonicNow() - start).count();
        // The last argument marks the line as notable: true for any failure or more than 10
        // removals, so the usual removal of one item after a save stays quiet.
        log(DebugLogCategory::clipboard,
            QStringLiteral("pruned items reason=%1 removed=%2 failed=%3 kept=%4 ms=%5")
                .arg(reason)
                .arg(outcome->removed)
                .arg(outcome->failed)
                .arg(ClipboardFiles::kKept)
                .arg(ms),
            outcome->failed > 0 || outcome->removed > 10);
        main([weak, notifications] {
            if (weak.lock())
                notifications->post(ClipboardNotifications::refreshClipboardHistory());
        });
    });
}
