/*
 * Runs image jobs in two steps, the work through one runner and its completion through another,
 * and turns image bytes into PNG for the pasteboard. run() folds work and completion into one job;
 * enqueue() times it and passes on the completion it returns. The PNG functions use only their
 * arguments and locals, so they can serve as a job's work, and copyPNGToPasteboard() takes their
 * result.
 */
#include "actions/imagework/ImageWork.h"

#include "actions/imagework/ImageFiles.h"
#include "base/MainQueue.h"
#include "diagnostics/DebugLog.h"
#include "platform/pasteboard/Pasteboard.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace {
constexpr auto kSlowJob = std::chrono::milliseconds(200);
}

// The queue runner holds the bare pointer of m_serial, so m_serial must stay declared before
// m_queue: it is then built first and destroyed last.
ImageWorkQueue::ImageWorkQueue(const Scheduler& clock, DebugLog& log, const QString& bundleIdentifier)
    : m_clock(clock), m_log(log),
      m_serial(std::make_unique<SerialQueue>(bundleIdentifier + QStringLiteral(".imageWork"),
                                             SerialQueue::Priority::UserInitiated)),
      m_queue([serial = m_serial.get()](std::function<void()> work) { serial->async(std::move(work)); }),
      m_main([](std::function<void()> work) { MainQueue::async(std::move(work)); })
{}

// The runners given here decide threads and order; ones that call their argument directly run work
// and completion before enqueue() returns.
ImageWorkQueue::ImageWorkQueue(const Scheduler& clock, DebugLog& log, Runner queue, Runner main)
    : m_clock(clock), m_log(log), m_queue(std::move(queue)), m_main(std::move(main))
{}

ImageWorkQueue::~ImageWorkQueue() = default;

QString ImageWorkQueue::label() const
{
    return m_serial ? m_serial->label() : QString();
}

void ImageWorkQueue::enqueue(const QString& name, std::function<std::function<void()>()> job)
{
    // The job captures no `this` and has its own copy of the main runner, since m_main is
    // destroyed before m_serial. The clock and the log are held by pointer and must outlive the
    // queued jobs.
    m_queue([clock = &m_clock, log = &m_log, main = m_main, name, job = std::move(job)] {
        const MonotonicTime start = clock->monotonicNow();
        std::function<void()> completion = job();
        // Only the work is timed, not the completion. The cast cuts off fractions, so 199.9 ms
        // counts as 199 and is not logged.
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock->monotonicNow() - start);
        if (elapsed >= kSlowJob) {
            log->logLine(DebugLogCategory::ui, QStringLiteral("image work slow name=") + name +
                                                   QStringLiteral(" ms=") + QString::number(elapsed.count()));
        }
        main(std::move(completion));
    });
}

std::optional<QByteArray> pngDataFromImageFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    // readAll() returns what it got before a failure, so only the error state tells a cut-off read
    // from a whole file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return pngDataFromImageData(data);
}

std::optional<QByteArray> pngDataFromImageData(const QByteArray& data)
{
    static const QByteArray pngStart("\x89PNG", 4);
    if (data.startsWith(pngStart))
        return data;
    const std::optional<QImage> image = decodeImageData(data);
    if (!image)
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to take it from.
    QImageWriter writer(&buffer, "png");
    if (!writer.write(*image))
        return std::nullopt;
    return png;
}

void copyPNGToPasteboard(Pasteboard& pasteboard, DebugLog& log, const std::optional<QByteArray>& png,
                         const QString& tag, const QString& path, const std::function<void(bool)>& completion)
{
    // Only an absent value counts as a failure; an empty array would still be put on the
    // pasteboard.
    if (png) {
        pasteboard.clearContents();
        const bool copied = pasteboard.setData(*png, Pasteboard::pngType());
        if (completion)
            completion(copied);
        return;
    }
    log.logLine(DebugLogCategory::err,
                tag + QStringLiteral(" could not read image file=\"") + QFileInfo(path).fileName() + u'"',
                true);
    if (completion)
        completion(false);
}
