#pragma once

#include "config/schemes/ButtonMapping.h"
#include "ui/kit/Binding.h"
#include "settings/buttons/ButtonsPageServices.h"

#include "ui/kit/Sheet.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class ControlAlignment;
class QCheckBox;
class QLabel;
class QPushButton;

// The sheet that records the trigger of a new mapping (create) or shows the trigger of an
// existing one (edit), and chooses its action and whether it repeats while held. It writes only
// into its mapping binding; the host hears the finished mapping through `completion`, once,
// after the sheet has closed. Opened window-modal with open(); it closes on Cancel, Escape, the
// window manager's close, its window hidden and quitting, and the recorder goes with it.
class ButtonMappingEditSheet : public Sheet {
    Q_OBJECT
public:
    enum class Mode { create, edit };

    ButtonMappingEditSheet(const ButtonsPageServices& services, Binding<ButtonMapping> mapping, Mode mode,
                           std::function<void(const ButtonMapping&)> completion, QWidget* parent);
    ~ButtonMappingEditSheet() override;

    Mode mode() const { return m_mode; }
    bool canSave() const;
    bool isAlreadyAssigned() const;
    // What a change of action sets "repeat" to.
    static bool defaultRepeat(const std::optional<MappingAction>& action);

    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* duplicateMessage() const { return m_duplicate; }
    QLabel* leftButtonMessage() const { return m_leftButton; }
    QWidget* trigger() const { return m_trigger; }
    QWidget* actionPicker() const { return m_picker; }
    QCheckBox* repeatSwitch() const { return m_repeat; }

    // The action picker's binding: reads the action (Default when none), writes it and resets
    // "repeat" to the action's default.
    Binding<MappingAction> actionBinding();

    void save();
    // Shows the rows that depend on the mapping (after every change of it).
    void refresh();

    void done(int result) override;

private:
    void write(const ButtonMapping& mapping);
    void endRecording();

    ButtonsPageServices m_services;
    Binding<ButtonMapping> m_mapping;
    Mode m_mode;
    std::function<void(const ButtonMapping&)> m_completion;
    ControlAlignment* m_form;
    QWidget* m_trigger = nullptr;
    QLabel* m_duplicate;
    QLabel* m_leftButton;
    QWidget* m_picker = nullptr;
    QCheckBox* m_repeat;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
    bool m_closing = false;
};
