#pragma once

#include "editors/actions/ActionDisplay.h"

#include <QList>
#include <QString>

class Preferences;

// One titled group of the action chooser's grid.
struct ActionSection {
    // Fixed: "other", "windowsManagement", "system", "screenshot", "display", "media",
    // "keyboard", "mouseWheel", "mouseButton".
    QString id;
    // Translated.
    QString title;
    QList<ActionItem> actions;

    friend bool operator==(const ActionSection&, const ActionSection&) = default;
};

// What the chooser offers, in display order. The gesture section ("other": the built-in
// gestures, then one item per gesture of `customGestures`, the chooser's own copy of the list)
// comes first unless `hideGestureSection`; with `gesturesOnly` it is all there is (nothing when
// both are set). Otherwise the eight fixed sections follow; the "system" section ends with
// the file currently chosen (when `selectedAction` is a file or application with a path) and the
// "Open File or App" placeholder. Custom gestures are titled from the stored gestures, read
// once per call, so one that is no longer stored reads "Custom Gesture: <id>".
QList<ActionSection> buildActionSections(bool hideGestureSection, bool gesturesOnly,
                                         const QList<CustomGestureConfig>& customGestures,
                                         const MappingAction& selectedAction, const Preferences& preferences);
