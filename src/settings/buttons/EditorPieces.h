#pragma once

#include "editors/picker/ActionSelectionView.h"
#include "settings/buttons/ButtonsPageServices.h"

class Scheduler;

// Fills the factories that `services` leaves empty with the editors' own pieces: the action
// chooser's sheet (with its gesture section), the action menu and the trigger recorder (on
// `scheduler`'s clock).
void useEditorPieces(ButtonsPageServices& services, Scheduler& scheduler,
                     std::optional<ActionSelectionServices> actionSelection = std::nullopt);
