/*
 * Builds the scrolling page and keeps it in step with a shared state object that answers for one
 * scrolling direction at a time. Controls call the state's setters, and its changed signal leads
 * through a coalescing helper to refresh(), which reads everything back and shows the rows that
 * fit the current mode. The four modifier rows work the same way: a row only reports the action
 * chosen, the page stores it, and the row changes when refresh() hands it the stored action.
 * Several lists are matched by position alone, so their orders must stay in step.
 */
#include "settings/pages/ScrollingSettings.h"

#include "ui/state/DecimalRounding.h"
#include "ui/kit/PageControls.h"
#include "settings/pages/ScrollingSettingsState.h"
#include "ui/kit/PageKit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include <cmath>

namespace {

using Action = ScrollingModifiers::Action;
using Direction = ScrollingSettingsState::Direction;
using Mode = ScrollingSettingsState::ScrollingMode;

// The modifier rows' choices, in menu order.
const char* const kActionTypes[] = {QT_TRANSLATE_NOOP("ScrollingSettings", "No action"),
                                    QT_TRANSLATE_NOOP("ScrollingSettings", "Alter orientation"),
                                    QT_TRANSLATE_NOOP("ScrollingSettings", "Change speed"),
                                    QT_TRANSLATE_NOOP("ScrollingSettings", "Zoom")};

// Gives the position in kActionTypes for an action, and must agree with that list and with
// actionForIndex(). An unset action and an explicit "none" both give 0, so the picker cannot tell
// them apart.
int actionIndex(const std::optional<Action>& action)
{
    if (!action)
        return 0;
    switch (action->type()) {
    case Action::ActionType::none:
        return 0;
    case Action::ActionType::alterOrientation:
        return 1;
    case Action::ActionType::changeSpeed:
        return 2;
    case Action::ActionType::zoom:
        return 3;
    }
    return 0;
}

// The reverse of actionIndex(), except that index 0 gives an explicit "none" and never an unset
// action. "Change speed" starts at a scale of 1, which leaves the choice of factor to the slider.
Action actionForIndex(int index)
{
    switch (index) {
    case 1:
        return Action::alterOrientation();
    case 2:
        return Action::changeSpeed(Decimal(1));
    case 3:
        return Action::zoom();
    default:
        return Action::none();
    }
}

// Returns a reference into the caller's object so that chooseModifier() can assign through it. The
// order 0 to 3 is the order of the key labels in the page's constructor and of the show() calls in
// refresh(); an index outside 0 to 2 lands on control.
std::optional<Action>& modifierOf(ScrollingModifiers& modifiers, int index)
{
    switch (index) {
    case 0:
        return modifiers.command;
    case 1:
        return modifiers.shift;
    case 2:
        return modifiers.option;
    default:
        return modifiers.control;
    }
}

}  // namespace

// Rounds by scaling the value up so that one step becomes 1, rounding to a whole number and
// scaling back. The branch is chosen by the value before rounding, so a result may land on the
// border of the next range: 0.97 becomes 1.0.
std::optional<Decimal> modifierScale(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Twentieths are steps of 0.05: 0.07 becomes 1.4, rounds to 1 and gives 0.05. A value under
    // 0.025 would round to 0, which the slider's minimum of 0.05 keeps from happening.
    if (value < 0.1) {
        const std::optional<Decimal> twentieths = roundedDecimal(value * 20, 0);
        return twentieths ? Decimal::fromDouble(twentieths->toDouble() / 20) : std::nullopt;
    }
    if (value < 1)
        return roundedDecimal(value, 1);
    // Halves are steps of 0.5: 1.3 becomes 2.6, rounds to 3 and gives 1.5.
    const std::optional<Decimal> halves = roundedDecimal(value * 2, 0);
    return halves ? Decimal::fromDouble(halves->toDouble() / 2) : std::nullopt;
}

// The scale row is created before the slider and label because it is their parent; this relies on
// the order in which the members are declared.
ModifierKeyActionPicker::ModifierKeyActionPicker(const QString& label, QWidget* parent)
    : QWidget(parent), m_picker(new QComboBox(this)), m_scaleRow(new QWidget(this)),
      m_scale(new NumberSlider({}, 0.05, 10, std::nullopt, {}, {}, m_scaleRow)),
      m_scaleText(new QLabel(m_scaleRow))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pickerRow = new QHBoxLayout;
    pickerRow->addWidget(new QLabel(label, this));
    pickerRow->addStretch(1);
    for (const char* type : kActionTypes)
        m_picker->addItem(QCoreApplication::translate("ScrollingSettings", type));
    pickerRow->addWidget(PickerViewModifier::apply(m_picker));
    layout->addLayout(pickerRow);

    auto* scaleLayout = new QHBoxLayout(m_scaleRow);
    scaleLayout->setContentsMargins(0, 0, 0, 0);
    scaleLayout->setSpacing(5);
    scaleLayout->addWidget(m_scale, 1);
    m_scaleText->setFixedWidth(60);
    m_scaleText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scaleLayout->addWidget(m_scaleText);
    layout->addWidget(m_scaleRow);

    // activated is sent only for a choice by the user, not when show() sets the index. It is also
    // sent when the current entry is picked again, so choosing "Change speed" once more puts the
    // scale back to 1.
    connect(m_picker, &QComboBox::activated, this,
            [this](int index) { emit actionChosen(actionForIndex(index)); });
    // The raw slider position is snapped to a step before it is reported, and a position that
    // gives no scale is dropped.
    connect(m_scale, &NumberSlider::valueChanged, this, [this](double value) {
        if (const std::optional<Decimal> scale = modifierScale(value))
            emit actionChosen(Action::changeSpeed(*scale));
    });
}

// Displays an action without reporting it as a choice. The name hides QWidget::show() for calls
// made through this class.
void ModifierKeyActionPicker::show(const std::optional<Action>& action)
{
    {
        const QSignalBlocker blocker(m_picker);
        m_picker->setCurrentIndex(actionIndex(action));
    }
    const bool changeSpeed = action && action->type() == Action::ActionType::changeSpeed;
    m_scaleRow->setVisible(changeSpeed);
    // Other actions have no scale to show, so the hidden slider rests at 1, the same scale that
    // choosing "Change speed" starts with.
    const double scale = changeSpeed ? action->scale().toDouble() : 1;
    m_scale->setValue(scale);
    m_scaleText->setText(QString::asprintf("%0.2f \u00d7", scale));
}

ScrollingSettings::ScrollingSettings(ScrollingSettingsState& state, QWidget* parent)
    : QWidget(parent), m_state(&state), m_refresh(new CoalescedRefresh([this] { refresh(); }, this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // Header: the direction picker, centred, 20 pixels under the indicator.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 20, 0, 0);
    header->setSpacing(0);
    header->addStretch(1);
    // The button ids are the meaning: 0 is vertical and 1 is horizontal, here, in the click
    // handler, in refresh() and in directionButton().
    m_direction = new QButtonGroup(this);
    m_direction->setExclusive(true);
    const QString directionTexts[] = {tr("Vertical"), tr("Horizontal")};
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(directionTexts[index], this);
        button->setCheckable(true);
        button->setMinimumWidth(90);
        m_direction->addButton(button, index);
        header->addWidget(button);
    }
    header->addStretch(1);
    outer->addLayout(header);
    connect(m_direction, &QButtonGroup::idClicked, this,
            [this](int id) { m_state->setDirection(id == 0 ? Direction::vertical : Direction::horizontal); });

    auto* form = new QWidget(this);
    auto* formLayout = new QVBoxLayout(form);

    // Reverse scrolling.
    auto* reverseSection = new SettingsSection(form);
    m_reverse = new SettingsToggle(tr("Reverse scrolling"),
                                   tr("Some gestures, such as swiping back and forward, may stop working."),
                                   reverseSection);
    reverseSection->addRow(m_reverse);
    connect(m_reverse, &SettingsToggle::toggled, this, [this](bool on) { m_state->setReverse(on); });
    formLayout->addWidget(SectionViewModifier::apply(reverseSection));

    // Scrolling mode.
    auto* modeSection = new SettingsSection(form);
    auto* modeRow = new QWidget(modeSection);
    auto* modeLayout = new QHBoxLayout(modeRow);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    modeLayout->addWidget(new QLabel(tr("Scrolling mode"), modeRow));
    modeLayout->addStretch(1);
    m_mode = new QComboBox(modeRow);
    // Entries are added in the order of allModes, so a chosen index can be used directly to look
    // up the mode.
    for (Mode mode : ScrollingSettingsState::allModes)
        m_mode->addItem(ScrollingSettingsState::title(mode));
    modeLayout->addWidget(PickerViewModifier::apply(m_mode));
    modeSection->addRow(modeRow);
    connect(m_mode, &QComboBox::activated, this,
            [this](int index) { m_state->setScrollingMode(ScrollingSettingsState::allModes[index]); });

    // These rows belong to the accelerated mode alone. The disabled message and the revert and
    // copy buttons are inside too, so they disappear with the container in the other modes.
    m_acceleratedRows = new QWidget(modeSection);
    auto* acceleratedLayout = new QVBoxLayout(m_acceleratedRows);
    acceleratedLayout->setContentsMargins(0, 0, 0, 0);
    m_acceleration = new NumberSlider(tr("Scrolling acceleration (0–10)"), 0, 10, std::nullopt, tr("Linear"),
                                      tr("Accelerated"), m_acceleratedRows);
    m_accelerationField = new NumberField(2, 60, m_acceleratedRows);
    acceleratedLayout->addWidget(numberRow(m_acceleration, m_accelerationField, m_acceleratedRows));
    m_speed = new NumberSlider(tr("Scrolling speed (0–128)"), 0, 128, std::nullopt, tr("Slow"), tr("Fast"),
                               m_acceleratedRows);
    m_speedField = new NumberField(2, 60, m_acceleratedRows);
    acceleratedLayout->addWidget(numberRow(m_speed, m_speedField, m_acceleratedRows));
    m_disabled =
        secondaryLabel(tr("Scrolling is disabled based on the current settings."), m_acceleratedRows);
    acceleratedLayout->addWidget(m_disabled);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    m_revert = new QPushButton(tr("Revert to system defaults"), m_acceleratedRows);
    m_copy = new QPushButton(tr("Copy settings from vertical"), m_acceleratedRows);
    buttons->addWidget(m_revert);
    buttons->addWidget(m_copy);
    buttons->addStretch(1);
    acceleratedLayout->addLayout(buttons);
    modeSection->addRow(m_acceleratedRows);

    m_lines = new NumberSlider(tr("Distance"), 0, 10, 1.0, tr("0"), tr("10"), modeSection);
    modeSection->addRow(m_lines);
    m_pixels = new NumberSlider(tr("Distance"), 0, 128, std::nullopt, tr("0px"), tr("128px"), modeSection);
    m_pixelsField = new NumberField(1, 60, modeSection);
    m_pixelsRow = numberRow(m_pixels, m_pixelsField, modeSection);
    modeSection->addRow(m_pixelsRow);
    formLayout->addWidget(SectionViewModifier::apply(modeSection));

    connect(m_acceleration, &NumberSlider::valueChanged, this,
            [this](double v) { m_state->setAcceleration(v); });
    connect(m_accelerationField, &NumberField::committed, this,
            [this](double v) { m_state->setAcceleration(v); });
    connect(m_speed, &NumberSlider::valueChanged, this, [this](double v) { m_state->setSpeed(v); });
    connect(m_speedField, &NumberField::committed, this, [this](double v) { m_state->setSpeed(v); });
    connect(m_lines, &NumberSlider::valueChanged, this, [this](double v) { m_state->setDistanceInLines(v); });
    connect(m_pixels, &NumberSlider::valueChanged, this,
            [this](double v) { m_state->setDistanceInPixels(v); });
    // A typed number is held to the slider's range before it is stored: 200 becomes 128 and -5
    // becomes 0.
    connect(m_pixelsField, &NumberField::committed, this,
            [this](double v) { m_state->setDistanceInPixels(std::clamp(v, 0.0, 128.0)); });
    connect(m_revert, &QPushButton::clicked, this, [this] { m_state->revertToSystemDefaults(); });
    connect(m_copy, &QPushButton::clicked, this, [this] { m_state->copySettingsFromVertical(); });

    // Modifier keys.
    auto* modifierSection = new SettingsSection(form);
    auto* heading = new QLabel(tr("Modifier Keys"), modifierSection);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    modifierSection->addRow(heading);
    // The labels must stay in the order modifierOf() uses, since only the index connects a row
    // with its stored modifier.
    const QString keys[] = {tr("Super"), tr("Shift"), tr("Alt"), tr("Ctrl")};
    for (int index = 0; index < 4; ++index) {
        m_modifierRows[index] = new ModifierKeyActionPicker(keys[index], modifierSection);
        modifierSection->addRow(m_modifierRows[index]);
        // The index is captured by value, so each row keeps its own number after the loop has
        // ended.
        connect(m_modifierRows[index], &ModifierKeyActionPicker::actionChosen, this,
                [this, index](const Action& action) { chooseModifier(index, action); });
    }
    formLayout->addWidget(SectionViewModifier::apply(modifierSection));

    outer->addWidget(FormViewModifier::apply(form), 1);

    connect(m_state, &ScrollingSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    // Fills the page at once, after every widget that refresh() touches has been created.
    refresh();
}

// Takes 0 for vertical and 1 for horizontal; QButtonGroup gives null for an id it does not hold.
QAbstractButton* ScrollingSettings::directionButton(int index) const
{
    return m_direction->button(index);
}

// The state stores the modifiers of a direction as one value, so the whole set is read, one entry
// replaced and the set written back. Writing just the new action would lose the other three keys.
void ScrollingSettings::chooseModifier(int index, const Action& action)
{
    ScrollingModifiers modifiers = m_state->modifiers();
    modifierOf(modifiers, index) = action;
    m_state->setModifiers(modifiers);
}

// Reads every value for the direction that is current in the state, so switching direction refills
// the whole page.
void ScrollingSettings::refresh()
{
    const bool horizontal = m_state->direction() == Direction::horizontal;
    {
        const QSignalBlocker blocker(m_direction);
        m_direction->button(horizontal ? 1 : 0)->setChecked(true);
    }
    {
        const QSignalBlocker blocker(m_reverse->toggle());
        m_reverse->setChecked(m_state->reverse());
    }
    // The note about swipe gestures is shown only for the horizontal direction.
    m_reverse->detail()->setVisible(horizontal);

    const Mode mode = m_state->scrollingMode();
    {
        const QSignalBlocker blocker(m_mode);
        // The mode's number serves as the picker index, which holds only while allModes lists the
        // modes in the order of their enum values.
        m_mode->setCurrentIndex(int(mode));
    }
    m_acceleratedRows->setVisible(mode == Mode::accelerated);
    m_lines->setVisible(mode == Mode::byLines);
    m_pixelsRow->setVisible(mode == Mode::byPixels);
    // Only the controls of the current mode are filled. The hidden ones keep old numbers, which
    // does no harm because a change of mode comes through here again.
    switch (mode) {
    case Mode::accelerated: {
        const double acceleration = m_state->acceleration();
        const double speed = m_state->speed();
        m_acceleration->setValue(acceleration);
        m_accelerationField->setValue(acceleration);
        m_speed->setValue(speed);
        m_speedField->setValue(speed);
        m_disabled->setVisible(m_state->isScrollingDisabled());
        // Copying from vertical makes sense only while the horizontal settings are being edited.
        m_copy->setVisible(horizontal);
        break;
    }
    case Mode::byLines:
        m_lines->setValue(m_state->distanceInLines());
        break;
    case Mode::byPixels:
        m_pixels->setValue(m_state->distanceInPixels());
        m_pixelsField->setValue(m_state->distanceInPixels());
        break;
    }

    const ScrollingModifiers modifiers = m_state->modifiers();
    m_modifierRows[0]->show(modifiers.command);
    m_modifierRows[1]->show(modifiers.shift);
    m_modifierRows[2]->show(modifiers.option);
    m_modifierRows[3]->show(modifiers.control);
}
