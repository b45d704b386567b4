#include "editors/keyboard/KeyCombinationRecorder.h"

#include "config/preferences/ActionDisplayText.h"
#include "config/preferences/CustomGestureLookup.h"
#include "keys/KeyCodeName.h"
#include "keys/KeyCodes.h"
#include "platform/evdev/EvdevKeyTable.h"
#include "platform/events/InputEvent.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

#include <array>

namespace {

// X11 and Wayland report the evdev code plus 8.
constexpr quint32 kScanCodeOffset = 8;
constexpr quint16 kHighestRecordedKey = 127;

// The keys by symbol, for events that carry no position (synthesised ones).
std::optional<quint16> keyCodeForSymbol(int key)
{
    static constexpr std::array<quint16, 26> letters = {
        KeyCode::ansiA, KeyCode::ansiB, KeyCode::ansiC, KeyCode::ansiD, KeyCode::ansiE, KeyCode::ansiF,
        KeyCode::ansiG, KeyCode::ansiH, KeyCode::ansiI, KeyCode::ansiJ, KeyCode::ansiK, KeyCode::ansiL,
        KeyCode::ansiM, KeyCode::ansiN, KeyCode::ansiO, KeyCode::ansiP, KeyCode::ansiQ, KeyCode::ansiR,
        KeyCode::ansiS, KeyCode::ansiT, KeyCode::ansiU, KeyCode::ansiV, KeyCode::ansiW, KeyCode::ansiX,
        KeyCode::ansiY, KeyCode::ansiZ};
    static constexpr std::array<quint16, 10> digits = {
        KeyCode::ansi0, KeyCode::ansi1, KeyCode::ansi2, KeyCode::ansi3, KeyCode::ansi4,
        KeyCode::ansi5, KeyCode::ansi6, KeyCode::ansi7, KeyCode::ansi8, KeyCode::ansi9};
    static constexpr std::array<quint16, 12> functionKeys = {
        KeyCode::f1, KeyCode::f2, KeyCode::f3, KeyCode::f4,  KeyCode::f5,  KeyCode::f6,
        KeyCode::f7, KeyCode::f8, KeyCode::f9, KeyCode::f10, KeyCode::f11, KeyCode::f12};
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return letters[static_cast<std::size_t>(key - Qt::Key_A)];
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return digits[static_cast<std::size_t>(key - Qt::Key_0)];
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return functionKeys[static_cast<std::size_t>(key - Qt::Key_F1)];
    switch (key) {
    case Qt::Key_Space:
        return KeyCode::space;
    case Qt::Key_Return:
        return KeyCode::returnKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyCode::tab;
    case Qt::Key_Escape:
        return KeyCode::escape;
    case Qt::Key_Backspace:
        return KeyCode::deleteKey;
    case Qt::Key_Delete:
        return KeyCode::forwardDelete;
    case Qt::Key_Left:
        return KeyCode::leftArrow;
    case Qt::Key_Right:
        return KeyCode::rightArrow;
    case Qt::Key_Up:
        return KeyCode::upArrow;
    case Qt::Key_Down:
        return KeyCode::downArrow;
    case Qt::Key_Home:
        return KeyCode::home;
    case Qt::Key_End:
        return KeyCode::end;
    case Qt::Key_PageUp:
        return KeyCode::pageUp;
    case Qt::Key_PageDown:
        return KeyCode::pageDown;
    case Qt::Key_Minus:
        return KeyCode::ansiMinus;
    case Qt::Key_Equal:
        return KeyCode::ansiEqual;
    case Qt::Key_Comma:
        return KeyCode::ansiComma;
    case Qt::Key_Period:
        return KeyCode::ansiPeriod;
    case Qt::Key_Slash:
        return KeyCode::ansiSlash;
    case Qt::Key_Semicolon:
        return KeyCode::ansiSemicolon;
    case Qt::Key_Apostrophe:
        return KeyCode::ansiQuote;
    case Qt::Key_BracketLeft:
        return KeyCode::ansiLeftBracket;
    case Qt::Key_BracketRight:
        return KeyCode::ansiRightBracket;
    case Qt::Key_Backslash:
        return KeyCode::ansiBackslash;
    case Qt::Key_QuoteLeft:
        return KeyCode::ansiGrave;
    default:
        return std::nullopt;
    }
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::optional<quint16> recordedKeyCode(const QKeyEvent& event)
{
    if (event.nativeScanCode() > kScanCodeOffset)
        return virtualKeyForEvdevKey(static_cast<quint16>(event.nativeScanCode() - kScanCodeOffset));
    return keyCodeForSymbol(event.key());
}

quint64 recordedModifierFlags(Qt::KeyboardModifiers modifiers)
{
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
        if (!code || *code > kHighestRecordedKey)
            return true;
        const quint64 flags = recordedModifierFlags(key->modifiers());
        setRecording(false);
        if (m_onRecorded)
            m_onRecorded(*code, flags);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

QString combinationText(quint16 keyCode, quint64 modifierFlags)
{
    static constexpr std::array<std::pair<quint64, quint16>, 4> modifiers = {{
        {EventFlags::command, KeyCode::command},
        {EventFlags::shift, KeyCode::shift},
        {EventFlags::option, KeyCode::option},
        {EventFlags::control, KeyCode::control},
    }};
    QStringList parts;
    for (const auto& [flag, key] : modifiers) {
        if (modifierFlags & flag)
            parts.append(keyCodeName(key));
    }
    parts.append(keyCodeName(keyCode));
    return parts.join(QStringLiteral(" + "));
}

QString actionLabel(const MappingAction& action, const Preferences& preferences)
{
    switch (action.kind()) {
    case MappingAction::Kind::customGesture:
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
