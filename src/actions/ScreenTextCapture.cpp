/*
 * Captures an area of the screen, recognises its text and shows the result in a popover. A run
 * goes from captureTextFromScreen() through finishCapture(), startRecognition() and deliver() to
 * complete(), with a shared Run carried along by the callbacks. The gate admits one run at a time,
 * so a stage that stops a run early must end its token. Callbacks reach the object through a weak
 * pointer to m_self and find nothing there once it is destroyed.
 */
#include "actions/ScreenTextCapture.h"

#include "actions/ActionShell.h"
#include "actions/CaptureFiles.h"
#include "actions/imagework/ImageFiles.h"
#include "actions/imagework/ImageWork.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "events/BundleIdentifierLookup.h"
#include "platform/Platform.h"
#include "platform/paths/Paths.h"
#include "platform/screencapture/ScreenCapture.h"
#include "platform/workspace/WorkspaceApplications.h"

#include <QFile>
#include <QFileInfo>

using namespace std::chrono_literals;

// Answers no token while another run holds the gate, unless that run is over 120 seconds old and
// so presumed lost. At exactly 120 seconds a request is still refused; at 121 the old run is
// logged as stale and the new one takes over.
std::optional<TextCaptureGate::Token> TextCaptureGate::tryBegin(const QString& tag)
{
    std::lock_guard lock(m_mutex);
    // A monotonic clock keeps the age right when the system time is changed.
    const MonotonicTime now = m_clock.monotonicNow();
    if (m_startedAt) {
        const auto age = now - *m_startedAt;
        if (age <= 120s)
            return std::nullopt;
        m_debugLog.logLine(
            DebugLogCategory::err,
            tag + QStringLiteral(" reset a stale capture gate age=") +
                QString::number(std::chrono::duration_cast<std::chrono::seconds>(age).count()) + u's',
            true);
    }
    m_startedAt = now;
    m_recognizing = false;
    // A fresh number for each holder is what shuts out a replaced run: if run 7 goes stale and run
    // 8 takes over, a late end(7) no longer matches and leaves run 8 in place.
    m_holder = ++m_lastToken;
    return m_holder;
}

// The token check keeps a replaced run from marking its successor as recognising.
void TextCaptureGate::setRecognizing(Token token)
{
    std::lock_guard lock(m_mutex);
    if (m_holder == token && m_startedAt)
        m_recognizing = true;
}

// Answers whether the gate is held, then whether its holder is recognising. Both are read under
// one lock, so they belong to the same moment.
std::pair<bool, bool> TextCaptureGate::state() const
{
    std::lock_guard lock(m_mutex);
    return {m_startedAt.has_value(), m_recognizing};
}

// Does nothing for a token that isn't the current holder, so a late call from a replaced run has
// no effect.
void TextCaptureGate::end(Token token)
{
    std::lock_guard lock(m_mutex);
    if (m_holder != token)
        return;
    m_startedAt.reset();
    m_holder = 0;
    m_recognizing = false;
}

// The state of one capture, shared by its callbacks and freed when the last of them is gone.
struct ScreenTextCapture::Run {
    TextCaptureGate::Token token;
    Purpose purpose;
    QString label;
    // Empty until the temporary file has been created.
    QString path;
    MonotonicTime start;
    // A copy, because the callbacks run after the caller's reference may have ended.
    EventLog log;
    // Set by deliver(). It blocks a second delivery and stops the delayed popover from appearing
    // after the result.
    bool done = false;
};

ScreenTextCapture::ScreenTextCapture(const Platform& platform, PreferenceStore& preferences,
                                     DebugLog& debugLog, ActionShell& shell, ScreenTextRecognizer& recognizer,
                                     ImageWorkQueue& imageWork)
    : m_platform(platform), m_preferences(preferences), m_debugLog(debugLog), m_shell(shell),
      m_recognizer(recognizer), m_imageWork(imageWork), m_gate(platform.system.scheduler, debugLog),
      m_self(std::make_shared<ScreenTextCapture*>(this))
{}

// A callback that has already locked the weak pointer keeps the shared cell alive, so the pointer
// inside is cleared too. That is why callbacks test both the lock and the value in it.
ScreenTextCapture::~ScreenTextCapture()
{
    *m_self = nullptr;
}

qint64 ScreenTextCapture::elapsedMs(const Run& run) const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_platform.system.scheduler.monotonicNow() -
                                                                 run.start)
        .count();
}

// Takes the gate first, then creates the file and starts the capture. The rest happens in
// callbacks, so returning from here doesn't mean that the text is ready.
void ScreenTextCapture::captureTextFromScreen(Purpose purpose, const EventLog& log)
{
    const QString label =
        purpose == Purpose::detectText ? QStringLiteral("DetectText") : QStringLiteral("Translate");
    const std::optional<TextCaptureGate::Token> token = m_gate.tryBegin(label);
    if (!token) {
        m_debugLog.logLine(DebugLogCategory::ocr,
                           label + QStringLiteral(" ignored: another capture is still running"));
        const auto [held, recognizing] = m_gate.state();
        // A refused request shows the popover only if the running capture has reached recognition.
        // While the area is still being captured, the refusal is just logged.
        if (held && recognizing) {
            std::weak_ptr<ScreenTextCapture*> self = m_self;
            m_platform.system.scheduler.schedule(0ms, [self, label] {
                if (auto alive = self.lock(); alive && *alive)
                    (*alive)->m_shell.showRecognizingPopover(label);
            });
        }
        return;
    }
    auto run = std::make_shared<Run>(
        Run{*token, purpose, label, {}, m_platform.system.scheduler.monotonicNow(), log});
    const Result<QString> folder = m_platform.system.paths.temporaryFolder();
    // A missing folder is turned into a failed path, so the single check below handles both
    // errors.
    const Result<QString> path = folder ? CaptureFiles::createTemporaryCapture(
                                              *folder, label.toLower(), m_platform.system.scheduler.now())
                                        : Result<QString>(folder.error());
    if (!path) {
        m_debugLog.logLine(DebugLogCategory::err,
                           label + QStringLiteral(" could not capture error=") + path.message(), true);
        log.error([&] {
            return QStringLiteral("%1: failed to capture the screen: %2").arg(label, path.message());
        });
        // From here on the gate is held, so leaving without this call would block new captures
        // until the 120 seconds had passed.
        m_gate.end(*token);
        return;
    }
    run->path = *path;
    const std::optional<WorkspaceApplication> front =
        m_platform.desktop.workspaceApplications.frontmostApplication();
    // The question mark covers both having no frontmost application and having one without a known
    // identifier.
    const QString frontApp =
        (front ? bundleIdentifierForPid(front->pid) : std::nullopt).value_or(QStringLiteral("?"));
    m_debugLog.logLine(DebugLogCategory::ocr,
                       label + QStringLiteral(" start ") + m_debugLog.permissionsSummary() +
                           QStringLiteral(" frontApp=") + frontApp + QStringLiteral(" mouse=") +
                           m_debugLog.displayUnderPointerDescription());
    log.info([&] { return QStringLiteral("%1: taking area screenshot to %2").arg(label, run->path); });
    std::weak_ptr<ScreenTextCapture*> self = m_self;
    m_platform.desktop.screenCapture.capture(CaptureKind::area, run->path,
                                             [self, run](const CaptureOutcome& outcome) {
                                                 // If the object went away during the capture, nobody
                                                 // is left to read the file, so the callback deletes
                                                 // it itself.
                                                 if (auto alive = self.lock(); alive && *alive) {
                                                     (*alive)->finishCapture(run, outcome);
                                                 } else {
                                                     CaptureFiles::removeCapture(run->path);
                                                 }
                                             });
}

// Only a saved capture goes on. Failure and cancelling differ in what they log, but both remove
// the file and end the gate, and neither shows a popover.
void ScreenTextCapture::finishCapture(const std::shared_ptr<Run>& run, const CaptureOutcome& outcome)
{
    const qint64 elapsed = elapsedMs(*run);
    if (outcome.kind != CaptureOutcome::Kind::saved) {
        if (outcome.kind == CaptureOutcome::Kind::failed) {
            m_debugLog.logLine(DebugLogCategory::err,
                               run->label + QStringLiteral(" could not capture error=") + outcome.message,
                               true);
            run->log.error([&] {
                return QStringLiteral("%1: failed to capture the screen: %2")
                    .arg(run->label, outcome.message);
            });
        } else {
            m_debugLog.logLine(DebugLogCategory::ocr, run->label + QStringLiteral(" capture cancelled ms=") +
                                                          QString::number(elapsed));
            run->log.info(
                [&] { return QStringLiteral("%1: screenshot cancelled or failed").arg(run->label); });
        }
        CaptureFiles::removeCapture(run->path);
        m_gate.end(run->token);
        return;
    }
    m_debugLog.logLine(DebugLogCategory::ocr,
                       run->label + QStringLiteral(" capture done ms=") + QString::number(elapsed));
    std::weak_ptr<ScreenTextCapture*> self = m_self;
    m_platform.system.scheduler.schedule(300ms, [self, run] {
        auto alive = self.lock();
        // The object may also be destroyed during the delay, and the file would then be left
        // behind.
        if (!alive || !*alive) {
            CaptureFiles::removeCapture(run->path);
            return;
        }
        // Decoding stays off the main thread; the file goes in every case. No image: the file
        // was missing; a null image: it could not be decoded.
        const QString path = run->path;
        // The first function does the file work and captures only the path, so it doesn't depend
        // on this object being alive. The second receives its result and checks again that the
        // object still exists.
        runImageWork((*alive)->m_imageWork, run->label + QStringLiteral(" load"),
                     [path] {
                         // The size of -1 stands for a file that wasn't there. It goes with an
                         // empty image, a case in which startRecognition() doesn't log the size.
                         std::pair<std::optional<QImage>, qint64> loaded{std::nullopt, -1};
                         if (QFileInfo::exists(path)) {
                             loaded.second = QFileInfo(path).size();
                             loaded.first = decodeImageFile(path).value_or(QImage());
                         }
                         CaptureFiles::removeCapture(path);
                         return loaded;
                     },
                     [self, run](const std::pair<std::optional<QImage>, qint64>& loaded) {
                         if (auto alive = self.lock(); alive && *alive)
                             (*alive)->startRecognition(run, loaded.first, loaded.second);
                     });
    });
}

// Tells a missing file from an undecodable one for the log. Either way the run ends without a
// popover and the gate is released.
void ScreenTextCapture::startRecognition(const std::shared_ptr<Run>& run, const std::optional<QImage>& image,
                                         qint64 bytes)
{
    if (!image) {
        m_debugLog.logLine(
            DebugLogCategory::err,
            run->label + QStringLiteral(" screenshot file missing after capture path=") + run->path, true);
        run->log.error([&] { return QStringLiteral("%1: screenshot file not found").arg(run->label); });
        m_gate.end(run->token);
        return;
    }
    if (image->isNull()) {
        m_debugLog.logLine(DebugLogCategory::err,
                           run->label + QStringLiteral(" could not load the screenshot for OCR bytes=") +
                               QString::number(bytes),
                           true);
        run->log.error([&] { return QStringLiteral("%1: failed to load image for OCR").arg(run->label); });
        m_gate.end(run->token);
        return;
    }
    m_debugLog.logLine(DebugLogCategory::ocr, run->label + QStringLiteral(" image bytes=") +
                                                  QString::number(bytes) + u' ' +
                                                  DebugLog::imageDescription(*image));
    // From now on a refused second request brings up the popover instead of only a log line.
    m_gate.setRecognizing(run->token);
    std::weak_ptr<ScreenTextCapture*> self = m_self;
    // The delay spares quick runs the interim popover: text delivered after 400 ms sets `done` and
    // nothing is shown, while a run that takes 900 ms shows it at 600.
    m_platform.system.scheduler.schedule(600ms, [self, run] {
        if (auto alive = self.lock(); alive && *alive && !run->done)
            (*alive)->m_shell.showRecognizingPopover(run->label);
    });
    // The callback may run after the `image` reference has ended, so it keeps its own QImage. The
    // copy shares the pixels and costs little.
    const QImage picture = *image;
    m_recognizer.recognize(picture, run->label, [self, run, picture](std::optional<QString> text) {
        if (auto alive = self.lock(); alive && *alive) {
            // An empty string counts as no text, as it does in deliver(). The picture is kept for
            // diagnosis before the run is completed.
            if (!text || text->isEmpty()) {
                (*alive)->m_debugLog.saveFailedCapture(picture, run->label);
            }
            (*alive)->deliver(run, std::move(text));
        }
    });
}

// Completes a run at most once; a repeated answer from the recogniser is dropped here.
void ScreenTextCapture::deliver(const std::shared_ptr<Run>& run, std::optional<QString> text)
{
    if (run->done)
        return;
    run->done = true;
    const qint64 total = elapsedMs(*run);
    if (text && !text->isEmpty()) {
        // Lines are counted as newlines plus one, so "a\nb" gives 2. The character count is in
        // UTF-16 units, so an emoji can count as two or more.
        m_debugLog.logLine(DebugLogCategory::ocr,
                           run->label + QStringLiteral(" text chars=") + QString::number(text->size()) +
                               QStringLiteral(" lines=") + QString::number(text->count(u'\n') + 1) +
                               QStringLiteral(" totalMs=") + QString::number(total));
        run->log.info(
            [&] { return QStringLiteral("%1: recognized %2 characters").arg(run->label).arg(text->size()); });
    } else {
        m_debugLog.logLine(DebugLogCategory::err,
                           run->label + QStringLiteral(" NO TEXT FOUND totalMs=") + QString::number(total) +
                               u' ' + m_debugLog.permissionsSummary(),
                           true);
        run->log.info([&] { return QStringLiteral("%1: no text recognized").arg(run->label); });
        // Turns an empty string into no text, so complete() has just two cases to tell apart.
        text.reset();
    }
    // The result is shown before the gate opens, so a new capture can't begin in between.
    complete(run->purpose, text);
    m_gate.end(run->token);
}

// Expects text that is either absent or not empty, as deliver() leaves it. Absent text still opens
// the popover for the purpose, so the user learns that the run has ended.
void ScreenTextCapture::complete(Purpose purpose, const std::optional<QString>& text)
{
    if (purpose == Purpose::detectText) {
        if (!text) {
            m_shell.showTextDetectedPopover(std::nullopt);
            return;
        }
        // A failed copy only shows in the debug log; the popover appears with the text all the
        // same.
        const bool copied = m_shell.copyTextToPasteboard(*text);
        m_debugLog.logLine(DebugLogCategory::ocr,
                           QStringLiteral("DetectText copied chars=") + QString::number(text->size()) +
                               QStringLiteral(" pasteboard=") +
                               (copied ? QStringLiteral("ok") : QStringLiteral("FAILED")));
        m_shell.showTextDetectedPopover(text);
        return;
    }
    if (!text) {
        m_shell.showTranslatePopover(std::nullopt);
        return;
    }
    // Nothing is translated here. The provider and target language are read just for this log
    // line, and the popover receives the recognised text.
    m_debugLog.logLine(DebugLogCategory::translate,
                       QStringLiteral("Translate start chars=") + QString::number(text->size()) +
                           QStringLiteral(" provider=") +
                           m_preferences.value(PreferenceKeys::translationProvider) +
                           QStringLiteral(" target=\"") +
                           m_preferences.value(PreferenceKeys::translationTargetLanguage) + u'"');
    m_shell.showTranslatePopover(text);
}
