/*
 * Shows the debouncing options and writes edits straight to the buttons state. A user's edit calls
 * a setter on the state, the state's changed signal requests a coalesced refresh, and refresh()
 * reads the values back into the controls. Since the display is filled from the state, setters are
 * reached from user input and must not be triggered by the refresh itself.
 */
#include "settings/buttons/ClickDebouncingSection.h"

#include "editors/ButtonsSettingsState.h"
#include "ui/kit/PageControls.h"
#include "ui/kit/PageKit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

ClickDebouncingSection::ClickDebouncingSection(ButtonsSettingsState& state, QWidget* parent)
    : QWidget(parent), m_state(&state), m_refresh(new CoalescedRefresh([this] { refresh(); }, this)),
      m_formatter(ButtonsSettingsState::clickDebouncingTimeoutFormatter(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* section = new SettingsSection(this);
    layout->addWidget(SectionViewModifier::apply(section));

    m_enabled = new SettingsToggle(tr("Debounce button clicks"),
                                   tr("Ignore rapid clicks within a certain time period."), section);
    section->addRow(m_enabled);

    m_details = new QWidget(section);
    auto* details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(10);

    auto* timeoutRow = new QHBoxLayout;
    timeoutRow->setSpacing(5);
    // The slider exchanges its own value with the state, through clickDebouncingSliderValue() and
    // setClickDebouncingTimeoutFromSlider(), while the field beside it exchanges milliseconds. The
    // conversion belongs to the state, so a slider value should not be passed to the millisecond
    // setter.
    m_slider = new NumberSlider({}, 5, 500, std::nullopt, {}, {}, m_details);
    timeoutRow->addWidget(m_slider, 1, Qt::AlignVCenter);
    m_field = new NumberField(0, 60, m_details);
    timeoutRow->addWidget(m_field, 0, Qt::AlignVCenter);
    timeoutRow->addWidget(new QLabel(tr("ms"), m_details), 0, Qt::AlignVCenter);
    details->addLayout(timeoutRow);

    m_reset = new SettingsToggle(tr("Reset timer on mouse up"), {}, m_details);
    details->addWidget(m_reset);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(8);
    const QString names[3] = {tr("Left button"), tr("Right button"), tr("Middle button")};
    for (int button = 0; button < 3; ++button) {
        m_buttons[button] = new QCheckBox(names[button], m_details);
        m_buttons[button]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        boxes->addWidget(m_buttons[button], 0, Qt::AlignVCenter);
        // The signal is clicked, not toggled: setChecked() in refresh() does not emit it, so
        // filling the boxes writes nothing back and needs no signal blocker. The loop index is
        // also the button number given to the state: 0 left, 1 right, 2 middle.
        connect(m_buttons[button], &QCheckBox::clicked, this,
                [this, button](bool on) { m_state->setDebouncedButton(button, on); });
    }
    boxes->addStretch(1);
    details->addLayout(boxes);
    section->addRow(m_details);

    connect(m_enabled, &SettingsToggle::toggled, this,
            [this](bool on) { m_state->setClickDebouncingEnabled(on); });
    connect(m_slider, &NumberSlider::valueChanged, this,
            [this](double value) { m_state->setClickDebouncingTimeoutFromSlider(value); });
    connect(m_field, &NumberField::committed, this, [this] { commitField(); });
    connect(m_reset, &SettingsToggle::toggled, this,
            [this](bool on) { m_state->setResetTimerOnMouseUp(on); });
    connect(m_state, &ButtonsSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    refresh();
}

void ClickDebouncingSection::commitField()
{
    // Text the formatter cannot turn into a number gives an empty optional, and the stored
    // time-out is then left as it was.
    const std::optional<qint64> milliseconds = m_formatter->value(m_field->text());
    if (milliseconds)
        m_state->setClickDebouncingTimeout(*milliseconds);
    // Shown again from the store: the value just written, or the one kept after a refusal.
    m_field->setValue(double(m_state->clickDebouncingTimeout()));
}

void ClickDebouncingSection::refresh()
{
    const bool enabled = m_state->isClickDebouncingEnabled();
    {
        // Without the blocker, showing the stored value could emit toggled and write it to the
        // state again in the middle of a refresh.
        const QSignalBlocker blocker(m_enabled);
        m_enabled->setChecked(enabled);
    }
    // While debouncing is off the detail controls are hidden and keep their old contents. They are
    // filled again by the refresh that follows switching it on.
    m_details->setVisible(enabled);
    if (!enabled)
        return;
    const qint64 timeout = m_state->clickDebouncingTimeout();
    m_slider->setValue(m_state->clickDebouncingSliderValue());
    m_field->setValue(double(timeout));
    {
        const QSignalBlocker blocker(m_reset);
        m_reset->setChecked(m_state->resetTimerOnMouseUp());
    }
    for (int button = 0; button < 3; ++button)
        m_buttons[button]->setChecked(m_state->isDebouncedButton(button));
}
