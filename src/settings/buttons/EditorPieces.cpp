#include "settings/buttons/EditorPieces.h"

#include "editors/ButtonMappingButtonRecorder.h"
#include "editors/actions/ButtonMappingActionPicker.h"

void useEditorPieces(ButtonsPageServices& services, Scheduler& scheduler)
{
    if (!services.recorder) {
        SettingsState* settings = &services.settingsState;
        Scheduler* clock = &scheduler;
        services.recorder = [settings, clock](Binding<ButtonMapping> mapping, QWidget* parent) -> QWidget* {
            return new ButtonMappingButtonRecorder(std::move(mapping), true, *settings, *clock, parent);
        };
    }
    if (!services.actionPicker) {
        const Preferences* preferences = &services.preferences;
        services.actionPicker = [preferences](Binding<MappingAction> action, QWidget* parent) -> QWidget* {
            return new ButtonMappingActionPicker(std::move(action), *preferences, parent);
        };
    }
}
