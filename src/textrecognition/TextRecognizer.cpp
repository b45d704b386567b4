/*
 * Races an accurate recognition against a fast one that starts later, and hands over the first
 * acceptable text. recognize() puts the accurate run on a serial queue and, after kFastDelay, the
 * fast run on a thread pool. Both share one Delivery, whose flag lets a single answer through.
 * Each run writes its own temporary PNG, has a child process read it and removes the file
 * afterwards. A failed or doubtful fast run delivers nothing and leaves the answer to the accurate
 * one, which may also deliver none.
 */
#include "textrecognition/TextRecognizer.h"

#include "base/WriteAll.h"
#include "diagnostics/DebugLog.h"
#include "platform/paths/Paths.h"
#include "textrecognition/LanguageGuess.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QThreadPool>
#include <QUuid>

#include <cmath>
#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The languages whose fast results are trusted; others wait for the accurate run.
const QStringList kFastRecognizerLanguages = {QStringLiteral("en"), QStringLiteral("fr"),
                                              QStringLiteral("it"), QStringLiteral("de"),
                                              QStringLiteral("es"), QStringLiteral("pt")};

QString twoDecimals(double value)
{
    return QString::asprintf("%.2f", value);
}

QString pixels(const QImage& image)
{
    return QString::number(image.width()) + u'x' + QString::number(image.height());
}

void removeTemporaryFile(const QString& path)
{
    QFile::remove(path);
}

}  // namespace

// The flag is set under the lock, so of two runs finishing together exactly one gets true. The
// completion is called after the lock is released, so it may call isDelivered() without a
// deadlock.
bool TextRecognizer::Delivery::deliver(std::optional<QString> text)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_delivered)
            return false;
        m_delivered = true;
    }
    if (m_completion)
        m_completion(std::move(text));
    return true;
}

// A false answer can be outdated at once. It serves to save work; deliver() alone decides who
// wins.
bool TextRecognizer::Delivery::isDelivered() const
{
    std::lock_guard lock(m_mutex);
    return m_delivered;
}

// The helper is built from m_services, not from the moved-from parameter, so m_services must be
// declared before m_helper in the class.
TextRecognizer::TextRecognizer(Services services)
    : m_services(std::move(services)),
      m_helper({.launcher = m_services.launcher,
                .clock = m_services.scheduler,
                .after =
                    [toMain = m_services.toMain, scheduler = &m_services.scheduler](
                        std::chrono::milliseconds delay, std::function<void()> work) {
                        // The helper asks for its watchdog on a worker thread, so the scheduling
                        // itself is passed to the main thread. The closures hold copies and the
                        // scheduler's address rather than this object.
                        toMain(
                            [scheduler, delay, work = std::move(work)] { scheduler->schedule(delay, work); });
                    },
                .executable = m_services.executable,
                .watchdog = m_services.watchdog}),
      m_fastPool(std::make_unique<QThreadPool>()), m_self(std::make_shared<TextRecognizer*>(this)),
      m_queue(std::make_unique<SerialQueue>(m_services.bundleIdentifier + QStringLiteral(".vision"),
                                            SerialQueue::Priority::UserInitiated))
{
    // Up to four fast runs may overlap, while accurate runs go through the serial queue; further
    // fast runs wait for a free thread.
    m_fastPool->setMaxThreadCount(4);
}

TextRecognizer::~TextRecognizer()
{
    *m_self = nullptr;
    // Work on the queue and in the pool holds a plain pointer to this object, so it must be over
    // before the members it uses are destroyed. The self pointer is cleared first so that a
    // delayed start finds nothing to start.
    m_queue.reset();
    m_fastPool->waitForDone();
}

// The answer always travels through toMain, whichever run wins. The wrapper calls done without
// testing it, so it must be set.
void TextRecognizer::recognize(const QImage& image, const QString& tag, Completion done)
{
    auto delivery = std::make_shared<Delivery>(
        [toMain = m_services.toMain, done = std::move(done)](std::optional<QString> text) {
            toMain([done, text = std::move(text)] { done(text); });
        });
    runAccurateIfUndelivered(delivery, image, tag, true, true);
    std::weak_ptr<TextRecognizer*> self = m_self;
    // The delay counts from this call, not from the start of the accurate run. When earlier images
    // hold up the queue, the fast run can therefore begin first.
    m_services.scheduler.schedule(kFastDelay, [self, delivery, image, tag] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        TextRecognizer* recognizer = *alive;
        recognizer->m_fastPool->start([recognizer, delivery, image, tag] {
            // Asked again here because the task may have waited for a free pool thread while the
            // accurate run finished.
            if (!delivery->isDelivered())
                recognizer->fastWork(delivery, image, tag, true);
        });
    });
}

// Without a fast run there is no hop to the main thread: the completion is called on the queue's
// thread, and it may be empty.
void TextRecognizer::recognizeAccurate(const QImage& image, const QString& tag, bool barcodes, bool verbose,
                                       Completion completion)
{
    runAccurateIfUndelivered(std::make_shared<Delivery>(std::move(completion)), image, tag, barcodes,
                             verbose);
}

void TextRecognizer::runAccurateIfUndelivered(std::shared_ptr<Delivery> delivery, const QImage& image,
                                              const QString& tag, bool barcodes, bool verbose)
{
    // The image is captured by value, which shares its pixels and keeps them alive until the queue
    // gets to it.
    m_queue->async([this, delivery = std::move(delivery), image, tag, barcodes, verbose] {
        accurateWork(delivery, image, tag, barcodes, verbose);
    });
}

void TextRecognizer::accurateWork(const std::shared_ptr<Delivery>& delivery, const QImage& image,
                                  const QString& tag, bool barcodes, bool verbose)
{
    // The fast run won while this waited in the queue.
    if (delivery->isDelivered())
        return;
    // A failure is delivered too, as no text, so the caller is not left waiting. If the fast run
    // has answered in the meantime, this result is dropped.
    delivery->deliver(recognizeWithHelper(image, tag, barcodes, verbose, *delivery));
}

std::optional<QString> TextRecognizer::recognizeWithHelper(const QImage& image, const QString& tag,
                                                           bool barcodes, bool verbose,
                                                           const Delivery& delivery)
{
    DebugLog& log = m_services.debugLog;
    const std::optional<QString> file = writeTemporaryPNG(image);
    if (!file) {
        log.logLine(DebugLogCategory::err,
                    tag + QStringLiteral(" could not write the image for the recognizer helper"), true);
        return std::nullopt;
    }
    HelperOutcome outcome = m_helper.run(*file, barcodes, false);
    // Only an error reported by the engine is tried again; a crash, a timeout or a failed start is
    // not. The second outcome replaces the first, so the switch below judges the last try alone.
    if (outcome.kind == HelperOutcome::Kind::recognitionError) {
        // Nothing to clear between the two tries: the engine keeps no compiled models.
        log.logLine(DebugLogCategory::err,
                    tag + QStringLiteral(" helper recognizer failed, trying once more error=") +
                        outcome.message,
                    true);
        outcome = m_helper.run(*file, barcodes, false);
    }
    std::optional<QString> text;
    switch (outcome.kind) {
    case HelperOutcome::Kind::done: {
        const HelperResult& r = outcome.result;
        // A run that is not verbose leaves no line at 900 ms but does at 1000 ms.
        if (r.recognizerMs >= 1000 || verbose) {
            const std::optional<LanguageGuess> language = dominantLanguage(r.text);
            QString line = tag +
                           QStringLiteral(" recognizer helper totalMs=%1 recognizerMs=%2 cpuMs=%3 px=%4 "
                                          "barcodes=%5 payloads=%6 textLines=%7 chars=%8 minConf=%9")
                               .arg(r.totalMs)
                               .arg(r.recognizerMs)
                               .arg(r.cpuMs)
                               .arg(pixels(image))
                               .arg(r.barcodes)
                               .arg(r.payloads)
                               .arg(r.textLines)
                               .arg(r.chars)
                               .arg(twoDecimals(r.minConf)) +
                           QStringLiteral(" lang=") + (language ? language->code : QStringLiteral("?")) +
                           QStringLiteral(" rev=") + QString::number(r.rev);
            // The fast answer went out while this child was running; the line is still written,
            // though its text will not be used.
            if (delivery.isDelivered())
                line += QStringLiteral(" fastUsed=1");
            log.logLine(DebugLogCategory::ocr, line, r.recognizerMs > 2000);
        }
        // An empty text becomes no value, so the completion never sees an empty string from this
        // path.
        if (!r.text.isEmpty())
            text = r.text;
        break;
    }
    case HelperOutcome::Kind::recognitionError:
        log.logLine(DebugLogCategory::err,
                    tag + QStringLiteral(" helper recognizer failed twice totalMs=") +
                        QString::number(outcome.ms) + QStringLiteral(" px=") + pixels(image) +
                        QStringLiteral(" error=") + outcome.message,
                    true);
        break;
    case HelperOutcome::Kind::failed:
        log.logLine(DebugLogCategory::err, tag + QStringLiteral(" helper failed ") + outcome.message, true);
        break;
    }
    // The cases above break instead of returning so that every outcome reaches this removal.
    removeTemporaryFile(*file);
    return text;
}

bool TextRecognizer::isUsableFastResult(const HelperResult& result, QString* reason)
{
    // With a payload the text is the barcode's content, so the confidence and language of
    // recognised lines say nothing about it.
    if (result.payloads >= 1)
        return true;
    // A confidence that is not a number fails too.
    if (!(result.minConf >= kUsableConfidence))
        return false;
    if (containsUnassignedScalar(result.text))
        return false;
    const std::optional<LanguageGuess> language = dominantLanguage(result.text);
    // The language counts against a result only when the guess is confident: a sure "sv" is
    // refused, while "de", an unsure guess or no guess passes.
    return !language || language->probability < kUsableConfidence ||
           kFastRecognizerLanguages.contains(language->code);
}

void TextRecognizer::fastWork(const std::shared_ptr<Delivery>& delivery, const QImage& image,
                              const QString& tag, bool barcodes)
{
    DebugLog& log = m_services.debugLog;
    const std::optional<QString> file = writeTemporaryPNG(image);
    // Nothing is logged or delivered here; the accurate run writes a file of its own and reports
    // its own failure.
    if (!file)
        return;
    const HelperOutcome outcome = m_helper.run(*file, barcodes, true);
    const HelperResult& r = outcome.result;
    if (outcome.kind != HelperOutcome::Kind::done) {
        log.logLine(DebugLogCategory::err,
                    tag + QStringLiteral(" fast recognizer failed, still waiting for the accurate one"),
                    true);
    } else if (r.text.isEmpty()) {
        // Delivering the empty text would use up the only delivery and shut out the accurate
        // result.
        log.logLine(DebugLogCategory::ocr,
                    tag +
                        QStringLiteral(" fast recognizer found no text, still waiting for the accurate one"));
    } else if (!isUsableFastResult(r)) {
        const std::optional<LanguageGuess> language = dominantLanguage(r.text);
        log.logLine(
            DebugLogCategory::ocr,
            tag + QStringLiteral(" fast recognizer text looks garbled, still waiting for the accurate one") +
                QStringLiteral(" minConf=") + twoDecimals(r.minConf) + QStringLiteral(" lang=") +
                (language ? language->code : QStringLiteral("?")) + QStringLiteral(" p=") +
                twoDecimals(language ? language->probability : 0.0));
    } else if (delivery->deliver(r.text)) {
        // Reached only when this run won; if the accurate one was quicker, deliver() returned
        // false and nothing is logged.
        log.logLine(DebugLogCategory::ocr,
                    tag +
                        QStringLiteral(" accurate recognizer still busy after %1 ms, used the fast one")
                            .arg(kFastDelay.count()) +
                        QStringLiteral(" totalMs=%1 cpuMs=%2 px=%3 payloads=%4 textLines=%5 chars=%6")
                            .arg(r.totalMs)
                            .arg(r.cpuMs)
                            .arg(pixels(image))
                            .arg(r.payloads)
                            .arg(r.textLines)
                            .arg(r.chars),
                    true);
    }
    removeTemporaryFile(*file);
}

// The caller owns the file it gets and has to remove it. The PNG is encoded in memory first, so an
// encoding failure leaves nothing on disk.
std::optional<QString> TextRecognizer::writeTemporaryPNG(const QImage& image) const
{
    const Result<QString> folder = m_services.paths.temporaryFolder();
    if (!folder || image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(image))
        return std::nullopt;
    // Runs can overlap, even for the same image, so each file gets a random name.
    const QString path = *folder + QStringLiteral("/ocr-") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
                         QStringLiteral(".png");
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL fails if the name already exists, O_NOFOLLOW refuses a symbolic link, and mode 0600
    // limits access to the owner. O_CLOEXEC keeps the descriptor out of children that other
    // threads start meanwhile.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return std::nullopt;
    const bool written = writeAll(fd, png.constData(), std::size_t(png.size()));
    // Closed even after a failed write, and checked because some file systems report a write error
    // only here.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // A partly written file never reaches a child.
        ::unlink(name.constData());
        return std::nullopt;
    }
    return path;
}
