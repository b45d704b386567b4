/*
 * Builds and runs the form that edits one button mapping held behind a binding. Changes from the
 * recorder, the action picker and the repeat box go through write(), which stores the mapping and
 * then calls refresh() to derive the visible rows, the state of the confirm button and the sheet's
 * size from it. canSave() is the one test behind both the confirm button and save(). Closing goes
 * through done(), which sets m_closing first and then removes the recorder; from then on refresh()
 * does nothing.
 */
#include "settings/buttons/ButtonMappingEditSheet.h"

#include "editors/ButtonsSettingsState.h"
#include "editors/picker/ButtonMappingActionPicker.h"
#include "settings/buttons/AssignedMappings.h"
#include "settings/buttons/ControlAlignment.h"
#include "ui/kit/MappingDescriptions.h"
#include "ui/kit/PageKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kSheetWidth = 400;

// The text wraps, so the label's height depends on the sheet's width; refresh() allows for that
// when it sizes the sheet.
QLabel* warning(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    setTextColor(label, alertRedColor());
    return label;
}

}  // namespace

ButtonMappingEditSheet::ButtonMappingEditSheet(const ButtonsPageServices& services,
                                               Binding<ButtonMapping> mapping, Mode mode,
                                               std::function<void(const ButtonMapping&)> completion,
                                               QWidget* parent)
    : Sheet(parent, QSize(kSheetWidth, 0)), m_services(services), m_mapping(std::move(mapping)), m_mode(mode),
      m_completion(std::move(completion))
{
    setWindowTitle(mode == Mode::create ? tr("New Button Mapping") : tr("Edit Button Mapping"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(20);

    auto* formHost = new QWidget(this);
    m_form = new ControlAlignment(formHost);
    m_form->setContentsMargins(0, 0, 0, 0);
    if (m_mode == Mode::create && m_services.recorder) {
        // The recorder writes through the sheet, which shows the rows that follow from it.
        m_trigger = m_services.recorder(Binding<ButtonMapping>{[this] { return m_mapping.value(); },
                                                               [this](const ButtonMapping& v) { write(v); }},
                                        formHost);
    } else {
        // An existing mapping keeps its trigger, so it is only described; the same goes for a new
        // one when the host supplies no recorder.
        m_trigger = new ButtonMappingButtonDescription(m_mapping.value(), false, {}, formHost);
    }
    m_form->addControlRow(tr("Mouse button"), m_trigger);
    m_duplicate = warning(tr("The mouse button is already assigned."), formHost);
    m_form->addSpanningRow(m_duplicate, true);
    m_leftButton = warning(
        tr("Assigning an action to the left button without any modifier keys is not allowed."), formHost);
    m_form->addSpanningRow(m_leftButton, true);
    if (m_services.actionPicker)
        m_picker = m_services.actionPicker(actionBinding(), formHost);
    else
        m_picker = new QWidget(formHost);
    // The menu carries its own "Action" label; it sits in the control column with the trigger.
    m_form->addControlRow({}, m_picker);
    m_repeat = new QCheckBox(tr("Repeat on hold"), formHost);
    m_form->addControlRow({}, m_repeat);
    outer->addWidget(formHost);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_cancel = new QPushButton(tr("Cancel"), this);
    // Push buttons in a dialog are auto-default, so a focused Cancel would otherwise take the
    // Enter key from the confirm button.
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    m_confirm = new QPushButton(m_mode == Mode::create ? tr("Create") : tr("OK"), this);
    m_confirm->setDefault(true);
    buttons->addWidget(m_confirm);
    outer->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_confirm, &QPushButton::clicked, this, [this] { save(); });
    // Connected to clicked, which setChecked() does not emit, so refresh() can set the box without
    // causing another write.
    connect(m_repeat, &QCheckBox::clicked, this, [this](bool on) {
        ButtonMapping changed = m_mapping.value();
        changed.repeat = on;
        write(changed);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { reject(); });
    refresh();
}

ButtonMappingEditSheet::~ButtonMappingEditSheet()
{
    // Runs while the members still exist, since the recorder's binding calls back into this sheet.
    // After done() the trigger is already null and nothing happens.
    endRecording();
}

// Asks a mapping that holds nothing but the action, so the trigger has no part in the answer.
bool ButtonMappingEditSheet::defaultRepeat(const std::optional<MappingAction>& action)
{
    ButtonMapping probe;
    probe.action = action;
    return probe.repeatsByDefault();
}

bool ButtonMappingEditSheet::isAlreadyAssigned() const
{
    // An existing mapping is itself among the stored ones and would be reported as its own
    // duplicate.
    if (m_mode == Mode::edit)
        return false;
    const ButtonMapping mapping = m_mapping.value();
    const QList<ButtonMapping> own = m_services.state.mappings();
    return std::any_of(own.begin(), own.end(), [&](const ButtonMapping& existing) {
        return sameTriggerAndModifiers(existing, mapping);
    });
}

bool ButtonMappingEditSheet::canSave() const
{
    const ButtonMapping mapping = m_mapping.value();
    if (!mapping.button && !mapping.key && !mapping.scroll)
        return false;
    // An empty button does not equal 0, so a key or scroll mapping passes here without modifiers;
    // button 0 needs at least one.
    if (mapping.button == 0 && mapping.modifierFlags() == 0)
        return false;
    return !isAlreadyAssigned();
}

Binding<MappingAction> ButtonMappingEditSheet::actionBinding()
{
    return Binding<MappingAction>{[this] {
                                      return m_mapping.value().action.value_or(
                                          MappingAction(MappingAction::SimpleAction::auto_));
                                  },
                                  [this](const MappingAction& action) {
                                      ButtonMapping changed = m_mapping.value();
                                      changed.action = action;
                                      // Action and repeat change in one write. A repeat box ticked
                                      // for the previous action does not carry over: the new
                                      // action's default replaces it.
                                      changed.repeat = defaultRepeat(changed.action);
                                      write(changed);
                                  }};
}

void ButtonMappingEditSheet::write(const ButtonMapping& mapping)
{
    m_mapping.setValue(mapping);
    refresh();
}

void ButtonMappingEditSheet::refresh()
{
    if (m_closing)
        return;
    const ButtonMapping mapping = m_mapping.value();
    const bool assigned = isAlreadyAssigned();
    const bool leftAlone = mapping.button == 0 && mapping.modifierFlags() == 0;
    const bool saveable = canSave();
    m_form->setRowVisible(m_duplicate, assigned);
    m_form->setRowVisible(m_leftButton, leftAlone);
    // The action can be chosen only once the trigger is acceptable; until then a warning, or just
    // the trigger row, is shown.
    m_form->setRowVisible(m_picker, saveable);
    m_form->setRowVisible(m_repeat, saveable && mapping.button.has_value());
    // An unset repeat shows the action's default without storing it in the mapping.
    m_repeat->setChecked(mapping.repeat.value_or(defaultRepeat(mapping.action)));
    if (auto* picker = qobject_cast<ButtonMappingActionPicker*>(m_picker))
        picker->refresh();
    m_confirm->setEnabled(saveable);
    // The content 400 wide, as high as the rows shown; the sheet's frame around it.
    layout()->activate();
    const int width = kSheetWidth + contentsMargins().left() + contentsMargins().right();
    // Wrapped warnings make the height depend on the width, so it is asked for at the final width:
    // with side margins of 10 each, that is 420.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalSizeHint().height();
    setFixedSize(width, height);
}

void ButtonMappingEditSheet::save()
{
    if (!canSave())
        return;
    // A local copy keeps the function alive for the call, whatever the host does with the sheet
    // meanwhile.
    const auto completion = m_completion;
    // Once the host stores the mapping, create mode would find it there and call it a duplicate.
    m_mode = Mode::edit;
    done(QDialog::Accepted);
    if (completion)
        completion(m_mapping.value());
}

void ButtonMappingEditSheet::endRecording()
{
    // save() has already switched the mode to edit when it closes the sheet, so m_closing is what
    // lets a new mapping's recorder be removed then.
    if (m_mode == Mode::create || m_closing) {
        // Destroying the recorder ends its recording and clears the recording flag.
        if (m_trigger && m_services.recorder) {
            delete m_trigger;
            m_trigger = nullptr;
        }
    }
}

void ButtonMappingEditSheet::done(int result)
{
    if (m_closing)
        return;
    // Set before the recorder goes, so that a last write from it cannot refresh a form that is
    // being taken apart, and a nested call to done() returns at once.
    m_closing = true;
    endRecording();
    Sheet::done(result);
}
