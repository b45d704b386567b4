/*
 * Turns the next suitable key press in the application into a key code and modifier flags. Every
 * start and stop goes through one setter, which keeps the application-wide event filter in step
 * with the recording state and then signals the change. The filter swallows key presses until one
 * qualifies, stops the recording and hands the result to the callback. A separate function words
 * an action for display.
 */
#include "editors/keyboard/KeyCombinationRecorder.h"

#include "config/preferences/ActionDisplayText.h"
#include "config/preferences/CustomGestureLookup.h"
#include "keys/KeyCodeName.h"
#include "keys/KeyCodes.h"
#include "platform/evdev/KeyEventCodes.h"
#include "platform/events/InputEvent.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

namespace {

constexpr quint16 kHighestRecordedKey = 127;

}  // namespace

std::optional<quint16> recordedKeyCode(const QKeyEvent& event)
{
    return virtualKeyForKeyEvent(event.nativeScanCode(), event.key());
}

quint64 recordedModifierFlags(Qt::KeyboardModifiers modifiers)
{
    // Other Qt modifiers, such as the keypad one, are dropped. Ctrl and Shift held together give
    // control | shift.
    quint64 flags = 0;
    if (modifiers.testFlag(Qt::MetaModifier))
        flags |= EventFlags::command;
    if (modifiers.testFlag(Qt::ShiftModifier))
        flags |= EventFlags::shift;
    if (modifiers.testFlag(Qt::AltModifier))
        flags |= EventFlags::option;
    if (modifiers.testFlag(Qt::ControlModifier))
        flags |= EventFlags::control;
    return flags;
}

KeyCombinationRecorder::KeyCombinationRecorder(Recorded onRecorded, QObject* parent)
    : QObject(parent), m_onRecorded(std::move(onRecorded))
{}

KeyCombinationRecorder::~KeyCombinationRecorder()
{
    if (m_monitorInstalled)
        QCoreApplication::instance()->removeEventFilter(this);
}

void KeyCombinationRecorder::toggleRecording()
{
    setRecording(!m_isRecording);
}

void KeyCombinationRecorder::stop()
{
    setRecording(false);
}

void KeyCombinationRecorder::setRecording(bool recording)
{
    const bool changed = recording != m_isRecording;
    m_isRecording = recording;
    // The filter is updated before the signal, so slots find both states already in agreement.
    updateRecordingMonitor();
    if (changed)
        emit recordingChanged(recording);
}

void KeyCombinationRecorder::updateRecordingMonitor()
{
    // Removing comes first, so at most one filter is ever installed.
    if (m_monitorInstalled) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_monitorInstalled = false;
    }
    // Without an application object no filter is installed, and m_monitorInstalled stays false
    // although recording is on.
    if (m_isRecording && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_monitorInstalled = true;
    }
}

bool KeyCombinationRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_isRecording)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken here so that no shortcut runs; the press itself follows.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isModifierKey(key->key()))
            return true;
        const std::optional<quint16> code = recordedKeyCode(*key);
        // Code 127 is still recorded, while 128 is swallowed like a key without a code, and
        // recording goes on.
        if (!code || *code > kHighestRecordedKey)
            return true;
        const quint64 flags = recordedModifierFlags(key->modifiers());
        // Recording ends before the callback runs, so the callback finds the recorder idle and may
        // start it again. Slots of recordingChanged therefore run before the new combination is
        // delivered.
        setRecording(false);
        if (m_onRecorded)
            m_onRecorded(*code, flags);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

QString actionLabel(const MappingAction& action, const Preferences& preferences)
{
    switch (action.kind()) {
    case MappingAction::Kind::customGesture:
        // The action holds a reference to the gesture, not its name; when the lookup finds
        // nothing, the general label stands in.
        if (const std::optional<CustomGestureConfig> gesture = findCustomGesture(preferences, action.text()))
            return gesture->name();
        return QCoreApplication::translate("KeyboardShortcuts", "Custom Gesture");
    case MappingAction::Kind::keystroke:
        return keyCombinationText(action.keyCode(), action.modifierFlags());
    default:
        // Simple actions, commands, files and the distance kinds read as their display text.
        return action.description(preferences);
    }
}
