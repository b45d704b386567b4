#pragma once

#include "config/schemes/MappingAction.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Preferences;
class QKeyEvent;

// Records one key combination: while recording, an application-wide event filter takes every
// key press before any window sees it. A press of a modifier key alone changes nothing and
// recording goes on; so does a key without a virtual key code up to 127. Any other key press,
// Escape, Return and Tab included, is recorded with the held Super, Shift, Alt and Ctrl and
// ends the recording. The filter exists only while recording; key releases pass.
class KeyCombinationRecorder : public QObject {
    Q_OBJECT
public:
    using Recorded = std::function<void(quint16 keyCode, quint64 modifierFlags)>;

    explicit KeyCombinationRecorder(Recorded onRecorded, QObject* parent = nullptr);
    ~KeyCombinationRecorder() override;

    bool isRecording() const { return m_isRecording; }
    bool isMonitorInstalled() const { return m_monitorInstalled; }
    // Starts when idle, stops (keeping the previous combination) when recording.
    void toggleRecording();
    // Stops without recording, as when the sheet goes away.
    void stop();

signals:
    void recordingChanged(bool recording);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setRecording(bool recording);
    void updateRecordingMonitor();

    Recorded m_onRecorded;
    bool m_isRecording = false;
    bool m_monitorInstalled = false;
};

// The virtual key code of a key press: from the key's position when the display server gives
// it, else from the key's symbol; none for a key without one.
std::optional<quint16> recordedKeyCode(const QKeyEvent& event);
// The four modifier flags (command for Super, shift, option for Alt, control for Ctrl).
quint64 recordedModifierFlags(Qt::KeyboardModifiers modifiers);

// The action as the shortcut list and the shortcut sheet name it.
QString actionLabel(const MappingAction& action, const Preferences& preferences);
