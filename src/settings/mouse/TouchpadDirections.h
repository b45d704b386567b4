#pragma once

#include "config/schemes/ButtonMapping.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

// The modifier keys a two-finger scroll on the touchpad page is held with.
enum class ModifierKey { control, command, option, shift };

namespace ModifierKeys {
inline constexpr std::array<ModifierKey, 4> all{ModifierKey::control, ModifierKey::command,
                                                ModifierKey::option, ModifierKey::shift};
// The key's identity: "Control", "Command", "Option", "Shift".
QString rawValue(ModifierKey key);
// The key's name on the page and in its texts: "Ctrl", "Super", "Alt", "Shift".
QString displayName(ModifierKey key);
// The key's image: "control", "command", "option", "shift".
QString imageName(ModifierKey key);
// The modifier an event carries while the key is held.
Qt::KeyboardModifier eventModifier(ModifierKey key);
// The mapping switch the key sets.
std::optional<bool> ButtonMapping::*mappingSwitch(ModifierKey key);
}  // namespace ModifierKeys

using ScrollDirection = ButtonMapping::ScrollDirection;

// "Up", "Down", "Left", "Right", shown unchanged.
QString directionName(ScrollDirection direction);
// "arrow.up", ...
QString directionImage(ScrollDirection direction);

// The direction of one wheel event with `key` held; none when the key is not among the
// event's modifiers (others may be held as well) or the event does not move. The deltas are
// the pixel delta unless it is null, else the angle delta, positive x left and positive y up.
// The vertical wins only when larger; equal movements are horizontal. `altSwapsAxes`: the
// window system delivered the axes swapped because Alt is held, so they are swapped back.
std::optional<ScrollDirection> detectDirection(ModifierKey key, Qt::KeyboardModifiers modifiers,
                                               QPoint pixelDelta, QPoint angleDelta, bool altSwapsAxes);
// Whether this process's window system swaps a wheel event's axes while Alt is held (Qt's X11
// backend does, to scroll sideways with Alt and a plain wheel).
bool windowSystemSwapsAxesUnderAlt();
