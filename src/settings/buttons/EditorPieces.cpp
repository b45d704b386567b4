#include "settings/buttons/EditorPieces.h"

#include "editors/actions/ButtonMappingActionPicker.h"

void useEditorPieces(ButtonsPageServices& services, Scheduler& scheduler)
{
    (void)scheduler;
    if (!services.actionPicker) {
        const Preferences* preferences = &services.preferences;
        services.actionPicker = [preferences](Binding<MappingAction> action, QWidget* parent) -> QWidget* {
            return new ButtonMappingActionPicker(std::move(action), *preferences, parent);
        };
    }
}
