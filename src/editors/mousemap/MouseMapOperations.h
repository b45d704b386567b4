#pragma once

#include "config/schemes/ButtonMapping.h"
#include "editors/mousemap/MouseMapGeometry.h"

#include <QList>
#include <QString>

#include <optional>

class ButtonsSettingsState;
class ConfigurationState;
class DeviceState;

// One row of the left button's card: a modifier combination of the left button and what it
// does, if anything.
struct LeftClickModifierSlot {
    QString id;
    // The modifier's key as its badge shows it ("Ctrl").
    QString glyph;
    QString name;
    quint64 modifierFlags = 0;
    std::optional<MappingAction> action;

    friend bool operator==(const LeftClickModifierSlot&, const LeftClickModifierSlot&) = default;
};

// The left button's combinations the card offers, in order: Ctrl, then Alt.
struct ModifierSlotDefinition {
    QString glyph;
    QString name;
    quint64 modifierFlags = 0;
};
const QList<ModifierSlotDefinition>& modifierSlotDefinitions();

// What the mouse map shows and does, apart from drawing: which picture and button locations,
// which mapping each card shows, and what a tap on a hot-spot, card or slot opens and writes.
// The view keeps one and presents the sheets its state asks for.
//
// Contract:
// - Every read goes to the current state; nothing is cached. Reads of the edited mappings go
//   through ButtonsSettingsState::mappings(), which may create the edited scheme (and publish).
// - A plain mapping of a button has that button number and no modifier switch set.
// - A tap on a button without a plain mapping (in the edited scheme, else the effective one)
//   selects the button for the modifier-combination sheet; with one, it opens the action
//   choice on a copy with the button set and all four switches false. The left button's
//   hot-spot does nothing.
// - A chosen action is written with "repeat" set to whether the action repeats while held,
//   through ButtonsSettingsState::updateMapping, and closes the choice.
// - Main thread only.
class MouseMapOperations {
public:
    MouseMapOperations(ButtonsSettingsState& state, DeviceState& deviceState,
                       const ConfigurationState& configuration);

    // The sheets' states: the button the modifier-combination sheet edits, and the action
    // choice with the mapping it edits.
    std::optional<MouseButton> selectedButton;
    bool showActionSelection = false;
    ButtonMapping mappingToEdit;
    bool presentingForLeftClickModifier = false;

    // The current device's picture, "mouse image example" without a device.
    QString pictureName() const;
    // The current device's button locations; none without a device.
    MouseMapGeometry::ButtonLocations buttonLocations() const;

    std::optional<ButtonMapping> currentMapping(MouseButton button) const;
    void handleButtonTap(MouseButton button);

    QList<ButtonMapping> globalMappings() const;
    QList<ButtonMapping> appSpecificMappings() const;
    std::optional<ButtonMapping> displayedMapping(MouseButton button) const;
    bool isUsingGlobal(MouseButton button) const;

    QList<LeftClickModifierSlot> leftClickSlots() const;
    std::optional<MappingAction> leftClickAction(quint64 modifierFlags) const;
    void editLeftClickMapping(quint64 modifierFlags);

    // The action choice's binding: the edited mapping's action (Default when it has none), and
    // the write of a choice.
    MappingAction selectedAction() const;
    void applySelectedAction(const MappingAction& action);

private:
    QList<ButtonMapping> effectiveMappings() const;

    ButtonsSettingsState* m_state;
    DeviceState* m_deviceState;
    const ConfigurationState* m_configuration;
};
