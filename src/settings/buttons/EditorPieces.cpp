/*
 * Completes a services struct in place so that the page can open real editors. Factories already
 * set are kept, and the action sheet's stays empty when no action selection services are given.
 */
#include "settings/buttons/EditorPieces.h"

#include "editors/ButtonMappingButtonRecorder.h"
#include "editors/picker/ButtonMappingActionPicker.h"

void useEditorPieces(ButtonsPageServices& services, Scheduler& scheduler,
                     std::optional<ActionSelectionServices> actionSelection)
{
    if (!services.actionSheet && actionSelection) {
        services.actionSheet = [chooser = *actionSelection](QWidget* parent,
                                                            Binding<MappingAction> selected) -> QDialog* {
            return new ActionSelectionView(parent, std::move(selected), false, false, chooser);
        };
    }
    if (!services.recorder) {
        // The lambdas hold pointers to the long-lived objects, not to `services`, so copies of the
        // struct keep working after the original is gone. Settings, scheduler and preferences must
        // outlive the factories.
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
