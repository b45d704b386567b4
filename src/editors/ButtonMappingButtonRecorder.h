#pragma once

#include "base/Scheduler.h"
#include "config/schemes/ButtonMapping.h"
#include "ui/kit/Binding.h"

#include <QPushButton>

#include <functional>
#include <optional>

class QHBoxLayout;
class QInputEvent;
class QKeyEvent;
class SettingsState;

// What a recorder keeps between the events of one recording: the button pressed or released
// last, which a key pressed within 0.1 s joins; the timer that ends a button recording 0.1 s
// after the last press or release; and, while recording, the handler that ends it.
class RecordingState {
public:
    static constexpr std::chrono::milliseconds kPendingKeyInterval{100};

    explicit RecordingState(Scheduler& scheduler) : pendingKeyTimer(scheduler) {}

    std::optional<qint64> pendingButton;
    Timer pendingKeyTimer;
    std::function<void()> stopRecordingHandler;

    // (Re)starts the 0.1-s timer.
    void startPendingKeyTimer();
    // The timer's work: forgets the pending button and asks the recording to stop.
    void pendingKeyTimerFired();
};

// A full-width button that records the trigger of a mapping by doing it: a mouse button
// (with a key pressed within 0.1 s of it), a key, or a wheel direction, each with the
// modifiers held. The mapping's action and indicator choice are left alone.
//
// Contract:
// - The label is the mapping's trigger description; while recording it shows the modifiers
//   held as soon as they are held ("Click a mouse button or scroll" before anything), in
//   orange; otherwise "Start recording" for a mapping without a trigger.
// - Recording starts by a click on the button, by being shown with autoStartRecording, or when
//   the settings' recording flag turns on; it ends by another click, by being hidden or
//   destroyed, when the flag turns off, or by the recorded event itself. The recorder and the
//   flag follow each other both ways.
// - Starting clears the mapping's button, key, repeat and scroll (four separate writes).
// - While recording, an application event filter handles the events addressed to a window
//   (mouse presses, double clicks and releases, key presses, modifier key presses and
//   releases, wheel turns) and swallows them, so the click on the recorder itself is
//   recorded. Moves and other key releases pass. The filter exists only while recording.
// - A button recording ends 0.1 s after the last press or release (scheduler time): the timer
//   asks for the flag to go off on a later turn of the main loop, and the recorder follows.
class ButtonMappingButtonRecorder : public QPushButton {
    Q_OBJECT

public:
    ButtonMappingButtonRecorder(Binding<ButtonMapping> mapping, bool autoStartRecording,
                                SettingsState& settingsState, Scheduler& scheduler,
                                QWidget* parent = nullptr);
    ~ButtonMappingButtonRecorder() override;

    bool recording() const { return m_recording; }
    void setRecording(bool recording);
    void toggleRecording() { setRecording(!m_recording); }
    bool isMonitorInstalled() const { return m_monitorInstalled; }
    const RecordingState& recordingState() const { return m_recordingState; }

    // Shows the bound mapping again (after a change made elsewhere).
    void refresh();
    // The texts of the label shown: the trigger's texts, or the fallback text.
    QStringList labelTexts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The mouse-button number of a Qt button: its bit position (left 0, right 1, middle 2,
    // back 3, forward 4, ExtraButtonN N + 2).
    static qint64 buttonNumber(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void recordingDidChange(bool old);
    void updateRecordingMonitor();
    void installMonitor();
    void removeMonitor();
    void handleRecordedEvent(QEvent* event);
    void copyModifiers(Qt::KeyboardModifiers modifiers);
    void recordMouseDown(qint64 button);
    void recordMouseUp(qint64 button);
    void recordKeyDown(quint16 key);
    void recordScroll(QPoint delta);
    void edit(const std::function<void(ButtonMapping&)>& change);
    void stopFromHandler();

    Binding<ButtonMapping> m_mapping;
    bool m_autoStartRecording;
    SettingsState* m_settingsState;
    RecordingState m_recordingState;
    bool m_recording = false;
    bool m_monitorInstalled = false;
    QHBoxLayout* m_labelLayout;
    QWidget* m_label = nullptr;
    bool m_labelStale = false;
    QString m_fallbackText;
};
