#pragma once

#include "input/devices/KnownDevices.h"

#include <functional>

class QWidget;
class Sheet;

// Makes the sheet that assigns actions to the modifier combinations of one button, over
// `presenter`'s window. `close` ends it: the mouse map forgets the selected button. The
// settings pages register one through the composition root; the map only presents what it
// gets.
using ModifierMappingSheetFactory =
    std::function<Sheet*(MouseButton button, std::function<void()> close, QWidget* presenter)>;
