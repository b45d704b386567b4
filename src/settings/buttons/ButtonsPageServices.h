#pragma once

#include "config/schemes/ButtonMapping.h"
#include "ui/kit/Binding.h"
#include "settings/buttons/ActionSheet.h"

#include <functional>

class ButtonsSettingsState;
class ConfigurationState;
class DeviceState;
class Preferences;
class QWidget;
class SettingsState;

// What the Buttons page, its list and its sheets work with. The editors' pieces are made
// through factories so that a page can be shown with stand-ins; an empty factory makes the
// editors' own piece.
struct ButtonsPageServices {
    ButtonsSettingsState& state;
    DeviceState& deviceState;
    ConfigurationState& configuration;
    SettingsState& settingsState;
    const Preferences& preferences;
    // The action picker's sheet of a row and of the modifier combinations.
    ActionSheetFactory actionSheet;
    // The trigger recorder of the edit sheet, recording from the moment it is shown and
    // stopping when it is destroyed.
    std::function<QWidget*(Binding<ButtonMapping> mapping, QWidget* parent)> recorder;
    // The compact action menu of the edit sheet.
    std::function<QWidget*(Binding<MappingAction> action, QWidget* parent)> actionPicker;
};
