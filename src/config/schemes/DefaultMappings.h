#pragma once

#include "config/schemes/ButtonMapping.h"
#include "config/schemes/KeyboardShortcut.h"

#include <QList>

// The program's out-of-the-box mappings of mice, trackpads and keyboards, which the resets
// put back and a mouse scheme without mappings starts from. In every entry the fields the
// table does not name are absent, not false. Each call builds a new list; callers own it.

// Left with option: window hub gesture; left with control: snap window gesture; right:
// right-button gesture; right with option: emoji picker; right with control: clipboard
// manager; middle: middle-button gesture; back: desktop navigation gesture; forward: side
// top button gesture. Sorted in mapping order.
struct DefaultMouseMappings {
    static QList<ButtonMapping> defaultMouseMappings();
};

// Control with the wheel: up shows the desktop, down opens the downloads folder, left and
// right both raise the volume. In the order up, down, left, right.
struct DefaultTrackpadMappings {
    static QList<ButtonMapping> defaultTrackpadMappings();
};

// Super+Alt+X opens the emoji picker; Super+Shift+V the clipboard manager.
class DefaultKeyboardMappings {
public:
    static const DefaultKeyboardMappings& shared();

    // The two shortcuts, in that order, as the keyboard-shortcut reset stores them.
    QList<KeyboardShortcut> defaultKeyboardShortcuts() const;

private:
    DefaultKeyboardMappings() = default;
};
