#pragma once

#include "base/Scheduler.h"
#include "base/SerialQueue.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class DebugLog;
class Pasteboard;

// How writing a file ended.
struct WriteOutcome {
    enum class Kind { written, failed, noData };
    Kind kind = Kind::noData;
    QString error;  // the reason, for failed

    static WriteOutcome written() { return {Kind::written, {}}; }
    static WriteOutcome failed(QString error) { return {Kind::failed, std::move(error)}; }
    static WriteOutcome noData() { return {Kind::noData, {}}; }
};

// The one serial queue for encoding and writing screenshots and reading image files, so that
// none of it stalls the main thread. Each job is timed; one that takes 200 ms or more leaves
// the UI line "image work slow name=… ms=…" in the debug log. Its result goes to its
// completion on the main thread.
//
// Contract:
// - Jobs run one at a time in the order they were queued; a completion runs on the main
//   thread after its own work, never alongside another completion.
// - A job's work receives copies of all it needs and touches no shared state.
// - Destroying the queue runs the work already queued; completions still to come are
//   delivered if the main thread runs.
class ImageWorkQueue {
public:
    using Runner = std::function<void(std::function<void()>)>;

    // The program's queue: "<bundleIdentifier>.imageWork", user-initiated, completions on the
    // main queue.
    ImageWorkQueue(const Scheduler& clock, DebugLog& log, const QString& bundleIdentifier);
    // A queue whose work runs through `queue` and whose completions go through `main`.
    ImageWorkQueue(const Scheduler& clock, DebugLog& log, Runner queue, Runner main);
    ~ImageWorkQueue();
    ImageWorkQueue(const ImageWorkQueue&) = delete;
    ImageWorkQueue& operator=(const ImageWorkQueue&) = delete;

    // The serial queue's label (empty with runners of the caller's).
    QString label() const;

    // Queues the job and returns at once.
    template <class Work, class Completion>
    void run(const QString& name, Work work, Completion completion)
    {
        using Result = std::invoke_result_t<Work>;
        enqueue(name, [work = std::move(work), completion = std::move(completion)]() mutable {
            auto result = std::make_shared<Result>(work());
            return std::function<void()>(
                [completion = std::move(completion), result]() mutable { completion(std::move(*result)); });
        });
    }

private:
    // `job` runs on the queue and answers what the main thread runs afterwards.
    void enqueue(const QString& name, std::function<std::function<void()>()> job);

    const Scheduler& m_clock;
    DebugLog& m_log;
    std::unique_ptr<SerialQueue> m_serial;
    Runner m_queue;
    Runner m_main;
};

// Queues `work` on the image-work queue and hands its result to `completion` on the main thread.
template <class Work, class Completion>
void runImageWork(ImageWorkQueue& queue, const QString& name, Work work, Completion completion)
{
    queue.run(name, std::move(work), std::move(completion));
}

// The file's bytes unchanged when they begin like a PNG file (no decoding, no check),
// otherwise its image (EXIF turn applied, within the decoding limits) encoded as PNG; none
// when the file cannot be read or decoded. Any thread.
std::optional<QByteArray> pngDataFromImageFile(const QString& path);
// The same for the bytes of an image file.
std::optional<QByteArray> pngDataFromImageData(const QByteArray& data);

// With data: clears the pasteboard, puts the data on it as "image/png" and reports true. With
// none: writes the notable ERR line `tag` + " could not read image file=" + the quoted file
// name, leaves the pasteboard alone and reports false. Main thread.
void copyPNGToPasteboard(Pasteboard& pasteboard, DebugLog& log, const std::optional<QByteArray>& png,
                         const QString& tag, const QString& path,
                         const std::function<void(bool)>& completion = {});
