/*
 * Turns the input events of the whole application into edits of one bound mapping while recording
 * is on. An event passes from eventFilter to handleRecordedEvent, which writes the modifiers first
 * and then calls the record method for its kind; each change goes through edit, which writes the
 * binding and redraws the label. setRecording is the common switch: a real change updates the
 * settings flag, installs or removes the filter and refreshes. A key or wheel turn ends the
 * recording at once, while a mouse button waits for RecordingState's timer so that a key can still
 * join it.
 */
#include "editors/ButtonMappingButtonRecorder.h"

#include "platform/evdev/KeyEventCodes.h"
#include "ui/kit/MappingDescriptions.h"
#include "ui/state/SettingsState.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>

#include <bit>

namespace {

// The orange of a recorder that listens.
const QColor kRecordingColor(0xFF, 0x95, 0x00);

// The modifier a modifier key stands for; none for AltGr and Caps Lock, which set no flag the
// mapping knows.
Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    // The logo key can arrive as Meta, Super or Hyper; all of them count as Meta, which
    // copyModifiers stores as `command`.
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

// The modifiers held once a modifier key's press or release has taken effect. Window systems
// differ in whether the event's own modifiers include the key, so its bit is set from the
// event's type.
Qt::KeyboardModifiers modifiersAfter(const QKeyEvent& event)
{
    Qt::KeyboardModifiers modifiers = event.modifiers();
    // A Shift press whose event lists no modifiers gives Shift; a Shift release that still lists
    // Shift gives none. Keys without a flag here leave the event's modifiers as they are.
    const Qt::KeyboardModifier own = modifierOfKey(event.key());
    if (own != Qt::NoModifier)
        modifiers.setFlag(own, event.type() == QEvent::KeyPress);
    return modifiers;
}

}  // namespace

// RecordingState

void RecordingState::startPendingKeyTimer()
{
    pendingKeyTimer.start(kPendingKeyInterval, false, [this] { pendingKeyTimerFired(); });
}

void RecordingState::pendingKeyTimerFired()
{
    // Dropped before the stop is asked for: the stop runs on a later turn, and a key arriving in
    // between no longer joins this button.
    pendingButton.reset();
    if (stopRecordingHandler)
        stopRecordingHandler();
}

// ButtonMappingButtonRecorder

ButtonMappingButtonRecorder::ButtonMappingButtonRecorder(Binding<ButtonMapping> mapping,
                                                         bool autoStartRecording,
                                                         SettingsState& settingsState, Scheduler& scheduler,
                                                         QWidget* parent)
    : QPushButton(parent), m_mapping(std::move(mapping)), m_autoStartRecording(autoStartRecording),
      m_settingsState(&settingsState), m_recordingState(scheduler), m_labelLayout(new QHBoxLayout(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_labelLayout->setContentsMargins(12, 4, 12, 4);
    connect(this, &QPushButton::clicked, this, &ButtonMappingButtonRecorder::toggleRecording);
    // The comparison ends the loop between the two sides: setRecording changes the flag, the
    // flag's signal comes back here, and by then the values agree.
    connect(m_settingsState, &SettingsState::recordingChanged, this, [this] {
        if (m_settingsState->recording() != m_recording)
            setRecording(m_settingsState->recording());
    });
    refresh();
}

ButtonMappingButtonRecorder::~ButtonMappingButtonRecorder()
{
    // Disconnected first, so that switching the flag off below does not call back into a recorder
    // being destroyed. The settings object must still exist at this point.
    disconnect(m_settingsState, nullptr, this, nullptr);
    removeMonitor();
    m_recordingState.pendingKeyTimer.stop();
    // Set directly instead of through setRecording, which would also rebuild the label.
    if (m_recording) {
        m_recording = false;
        m_settingsState->setRecording(false);
    }
}

void ButtonMappingButtonRecorder::setRecording(bool recording)
{
    const bool old = m_recording;
    // Stored before anything is notified, so that the settings signal raised by recordingDidChange
    // already sees the new value.
    m_recording = recording;
    recordingDidChange(old);
}

void ButtonMappingButtonRecorder::recordingDidChange(bool old)
{
    if (old == m_recording)
        return;
    m_settingsState->setRecording(m_recording);
    updateRecordingMonitor();
    refresh();
}

void ButtonMappingButtonRecorder::updateRecordingMonitor()
{
    // Both directions start from a clean state: the filter is not installed twice, and no button
    // or timer of an earlier recording carries over.
    removeMonitor();
    m_recordingState.pendingButton.reset();
    m_recordingState.pendingKeyTimer.stop();
    if (!m_recording) {
        m_recordingState.stopRecordingHandler = nullptr;
        return;
    }
    // Queued, because stopping clears this very handler, which must not happen while it runs. It
    // holds the settings rather than the recorder, and the queued call is dropped if the settings
    // are destroyed first.
    m_recordingState.stopRecordingHandler = [settings = QPointer<SettingsState>(m_settingsState)] {
        QMetaObject::invokeMethod(
            settings, [settings] { settings->setRecording(false); }, Qt::QueuedConnection);
    };
    // The modifier flags are not cleared here; copyModifiers overwrites them at the first recorded
    // event.
    edit([](ButtonMapping& m) { m.button.reset(); });
    edit([](ButtonMapping& m) { m.key.reset(); });
    edit([](ButtonMapping& m) { m.repeat.reset(); });
    edit([](ButtonMapping& m) { m.scroll.reset(); });
    installMonitor();
}

void ButtonMappingButtonRecorder::installMonitor()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        m_monitorInstalled = true;
    }
}

void ButtonMappingButtonRecorder::removeMonitor()
{
    if (!m_monitorInstalled)
        return;
    // A recorded event ends the recording from inside eventFilter, so this can run during the
    // filter's own call; Qt permits that.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    m_monitorInstalled = false;
}

bool ButtonMappingButtonRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_monitorInstalled)
        return false;
    // A key that a shortcut of the window would take is claimed, so that it reaches the window
    // as a key press and is recorded.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // Events are looked at once, where they enter: at their window, before any widget.
    if (!qobject_cast<QWindow*>(watched))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        break;
    case QEvent::KeyRelease:
        // A modifier's release has to be seen so that its flag is taken back; the release of
        // another key carries nothing to record.
        if (!isModifierKey(static_cast<QKeyEvent*>(event)->key()))
            return false;
        break;
    default:
        return false;
    }
    // The event is swallowed even when it records nothing, such as a key without a code, or when
    // handling it has just removed the filter.
    handleRecordedEvent(event);
    return true;
}

void ButtonMappingButtonRecorder::handleRecordedEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a fast pair arrives as a double click instead of a press, so it is
    // handled alike.
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        copyModifiers(mouse->modifiers());
        recordMouseDown(buttonNumber(mouse->button()));
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        copyModifiers(mouse->modifiers());
        recordMouseUp(buttonNumber(mouse->button()));
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A modifier alone neither ends the recording nor touches the pending button or its timer.
        // eventFilter lets only modifier releases through, so the code below sees presses only.
        if (isModifierKey(key->key())) {
            copyModifiers(modifiersAfter(*key));
            break;
        }
        copyModifiers(key->modifiers());
        if (const std::optional<quint16> code = virtualKeyForKeyEvent(key->nativeScanCode(), key->key()))
            recordKeyDown(*code);
        break;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        copyModifiers(wheel->modifiers());
        // Some devices report pixels only, so the pixel delta is used when both angle axes are
        // zero.
        recordScroll(wheel->angleDelta().isNull() ? wheel->pixelDelta() : wheel->angleDelta());
        break;
    }
    default:
        break;
    }
}

qint64 ButtonMappingButtonRecorder::buttonNumber(Qt::MouseButton button)
{
    const auto bits = static_cast<quint32>(button);
    // Back is 0x08, so three trailing zeros give 3. Zero has no set bit and countr_zero would
    // answer 32, so it is mapped to 0.
    return bits == 0 ? 0 : std::countr_zero(bits);
}

void ButtonMappingButtonRecorder::copyModifiers(Qt::KeyboardModifiers modifiers)
{
    // Each flag is assigned, not just set, so a released modifier disappears: Shift with Alt gives
    // `shift` and `option` true, `command` and `control` false.
    edit([&](ButtonMapping& m) {
        m.command = modifiers.testFlag(Qt::MetaModifier);
        m.shift = modifiers.testFlag(Qt::ShiftModifier);
        m.option = modifiers.testFlag(Qt::AltModifier);
        m.control = modifiers.testFlag(Qt::ControlModifier);
    });
}

void ButtonMappingButtonRecorder::recordMouseDown(qint64 button)
{
    edit([&](ButtonMapping& m) { m.button = button; });
    m_recordingState.pendingButton = button;
    // The mapping already holds the button, so the timer only has to end the recording. A press at
    // 0 ms and a release at 80 ms end it at about 180 ms, because the release starts the wait
    // again.
    m_recordingState.startPendingKeyTimer();
}

void ButtonMappingButtonRecorder::recordMouseUp(qint64 button)
{
    edit([&](ButtonMapping& m) { m.button = button; });
    // Without a key the release waits for one; with a key already in the mapping the pair is
    // complete and recording ends here.
    if (!m_mapping.value().key) {
        m_recordingState.pendingButton = button;
        m_recordingState.startPendingKeyTimer();
        return;
    }
    m_recordingState.pendingButton.reset();
    m_recordingState.pendingKeyTimer.stop();
    setRecording(false);
}

void ButtonMappingButtonRecorder::recordKeyDown(quint16 key)
{
    if (const std::optional<qint64> pending = m_recordingState.pendingButton) {
        // Button and key go into one edit, so the binding receives the pair in a single write.
        edit([&](ButtonMapping& m) {
            m.button = *pending;
            m.key = key;
        });
    } else {
        // No button is pending, so one left in the mapping by an earlier press is removed and the
        // key stands alone.
        edit([&](ButtonMapping& m) {
            m.key = key;
            m.button.reset();
        });
    }
    m_recordingState.pendingButton.reset();
    m_recordingState.pendingKeyTimer.stop();
    setRecording(false);
}

void ButtonMappingButtonRecorder::recordScroll(QPoint delta)
{
    edit([](ButtonMapping& m) { m.scroll.reset(); });
    edit([](ButtonMapping& m) { m.button.reset(); });
    edit([](ButtonMapping& m) { m.key.reset(); });
    using Direction = ButtonMapping::ScrollDirection;
    std::optional<Direction> direction;
    // The vertical axis wins: a delta of (30, -120) records down, and x counts only when y is
    // zero.
    if (delta.y() > 0)
        direction = Direction::up;
    else if (delta.y() < 0)
        direction = Direction::down;
    else if (delta.x() > 0)
        direction = Direction::left;
    else if (delta.x() < 0)
        direction = Direction::right;
    if (direction)
        edit([&](ButtonMapping& m) { m.scroll = direction; });
    m_recordingState.pendingButton.reset();
    m_recordingState.pendingKeyTimer.stop();
    setRecording(false);
}

void ButtonMappingButtonRecorder::edit(const std::function<void(ButtonMapping&)>& change)
{
    // Changes a fresh copy and writes it back whole, so fields the change does not touch keep
    // their bound values.
    ButtonMapping mapping = m_mapping.value();
    change(mapping);
    m_mapping.setValue(mapping);
    refresh();
}

void ButtonMappingButtonRecorder::refresh()
{
    // A hidden recorder (its window may be closing in its destructor) builds its label when it
    // is shown again.
    if (m_label && !isVisible()) {
        m_labelStale = true;
        return;
    }
    m_labelStale = false;
    if (m_label) {
        m_labelLayout->removeWidget(m_label);
        delete m_label;
    }
    m_fallbackText = m_recording ? tr("Click a mouse button or scroll") : tr("Start recording");
    // The factory gets its own copy of the text and does not depend on the member, which the next
    // refresh replaces.
    const QString fallback = m_fallbackText;
    m_label = new ButtonMappingButtonDescription(
        m_mapping.value(), m_recording, [fallback] { return new QLabel(fallback); }, this);
    // Lets clicks on the text reach the button beneath it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_recording) {
        // The texts draw in the button's text role, which they take from the button.
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, kRecordingColor);
        palette.setColor(QPalette::ButtonText, kRecordingColor);
        m_label->setPalette(palette);
    }
    m_labelLayout->addWidget(m_label, 0, Qt::AlignCenter);
    updateGeometry();
}

QStringList ButtonMappingButtonRecorder::labelTexts() const
{
    // The cast holds because refresh is the only place that sets m_label, with this type, and the
    // constructor's call builds the first one even while hidden.
    const auto* description = static_cast<ButtonMappingButtonDescription*>(m_label);
    const QStringList texts = description->texts();
    return texts.isEmpty() ? QStringList{m_fallbackText} : texts;
}

QSize ButtonMappingButtonRecorder::sizeHint() const
{
    const QSize label = m_labelLayout->sizeHint();
    // The layout's hint includes the 4-pixel margins above and below: a label 16 high gives 24,
    // raised to 28, while one 22 high gives 30.
    return {label.width(), std::max(label.height(), 28)};
}

QSize ButtonMappingButtonRecorder::minimumSizeHint() const
{
    return sizeHint();
}

void ButtonMappingButtonRecorder::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    if (m_labelStale)
        refresh();
    // A spontaneous show comes from the window system, such as a window restored from minimized,
    // and must not start a new recording.
    if (m_autoStartRecording && !event->spontaneous())
        setRecording(true);
}

void ButtonMappingButtonRecorder::hideEvent(QHideEvent* event)
{
    QPushButton::hideEvent(event);
    // Does nothing when no recording is on, since recordingDidChange returns on an unchanged
    // value.
    setRecording(false);
}
