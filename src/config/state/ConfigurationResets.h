#pragma once

#include "config/schemes/DeviceMatcher.h"

class ConfigurationState;
class KeyboardShortcutsState;
struct Scheme;

// Putting parts of the user's setup back to the program's defaults. The home window's reset
// command runs all four, after the user confirmed, in the order resetButtonMappings,
// resetTrackpadMappings, resetKeyboardShortcuts, resetScrollingSettings.
//
// Every change is an assignment of the configuration in force, made at once for each scheme
// (observers see the steps; the save debounce makes the file follow once, 0.2 s after the
// last). Each reset writes one line to the configuration store's log. None can fail. Main
// thread only.

// At least one condition names an "app" (parentApp and groupApp do not count).
bool schemeNamesApp(const Scheme& scheme);

// The scheme has no "if", or a non-empty one with a condition that either has no "device" or
// has a device whose "category" list contains the category. A matcher without "category" does
// not count, whatever else it names.
bool schemeAppliesTo(const Scheme& scheme, DeviceMatcher::Category category);

// Removes every scheme that names an app, then gives every remaining mouse scheme the default
// mouse mappings (universal back/forward and click debouncing stay).
void resetButtonMappings(ConfigurationState& state);

// In every trackpad scheme (app schemes included) replaces the scroll mappings by the default
// trackpad mappings; other mappings stay; the list ends up in mapping order.
void resetTrackpadMappings(ConfigurationState& state);

// Empties the "scrolling" section of every mouse scheme (app schemes included), and of the
// first scheme whose "if" is absent or an empty list.
void resetScrollingSettings(ConfigurationState& state);

// Replaces the keyboard shortcuts by the two default ones; the line goes to `log`'s log.
void resetKeyboardShortcuts(KeyboardShortcutsState& shortcuts, const ConfigurationState& log);
