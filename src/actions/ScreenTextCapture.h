#pragma once

#include "base/Scheduler.h"
#include "events/EventLog.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class ImageWorkQueue;
class ActionShell;
class DebugLog;
class PreferenceStore;
class ScreenTextRecognizer;
struct CaptureOutcome;
struct Platform;

// Admits one screen-text capture at a time. A capture held for more than 120 s is taken to
// have been lost: the next one resets it (with a notable line) and takes over. Each admitted
// capture holds a token, and only its own token frees the gate, so a capture reset as stale
// that ends late cannot free its successor's hold. Safe from any thread.
class TextCaptureGate {
public:
    using Token = quint64;
    TextCaptureGate(const Scheduler& clock, DebugLog& debugLog) : m_clock(clock), m_debugLog(debugLog) {}

    // `tag` names the caller in the reset line. None: another capture is active.
    std::optional<Token> tryBegin(const QString& tag);
    void setRecognizing(Token token);
    // Whether a capture is held, and whether it is recognising.
    std::pair<bool, bool> state() const;
    // Frees the gate when `token` still holds it; otherwise does nothing.
    void end(Token token);

private:
    const Scheduler& m_clock;
    DebugLog& m_debugLog;
    mutable std::mutex m_mutex;
    std::optional<MonotonicTime> m_startedAt;
    Token m_holder = 0;
    Token m_lastToken = 0;
    bool m_recognizing = false;
};

// The two screen-text actions: the user chooses an area, its text is recognised and goes to
// the clipboard and the text popover ("DetectText") or to the translation popover
// ("Translate").
//
// Contract:
// - One capture at a time (the gate); a refused action shows the recognizing popover again
//   when the held capture is recognising, and nothing otherwise.
// - The capture goes to a file created exclusively in the private temporary folder; that
//   file is removed whichever way the capture ends, and the gate released exactly once.
// - The recognizing popover shows when no result has come 0.6 s after recognition started.
// - Main thread only; scheduled steps are dropped once the object is gone.
class ScreenTextCapture {
public:
    enum class Purpose { detectText, translate };
    // The capture is read as the image job named by the label and " load".
    ScreenTextCapture(const Platform& platform, PreferenceStore& preferences, DebugLog& debugLog,
                      ActionShell& shell, ScreenTextRecognizer& recognizer, ImageWorkQueue& imageWork);
    ~ScreenTextCapture();

    void captureTextFromScreen(Purpose purpose, const EventLog& log);
    TextCaptureGate& gate() { return m_gate; }

private:
    struct Run;
    void finishCapture(const std::shared_ptr<Run>& run, const CaptureOutcome& outcome);
    void startRecognition(const std::shared_ptr<Run>& run, const std::optional<QImage>& image, qint64 bytes);
    void deliver(const std::shared_ptr<Run>& run, std::optional<QString> text);
    void complete(Purpose purpose, const std::optional<QString>& text);
    qint64 elapsedMs(const Run& run) const;

    const Platform& m_platform;
    PreferenceStore& m_preferences;
    DebugLog& m_debugLog;
    ActionShell& m_shell;
    ScreenTextRecognizer& m_recognizer;
    ImageWorkQueue& m_imageWork;
    TextCaptureGate m_gate;
    std::shared_ptr<ScreenTextCapture*> m_self;
};
