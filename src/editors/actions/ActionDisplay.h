#pragma once

#include "config/preferences/ActionDisplayText.h"
#include "config/schemes/CustomGesture.h"
#include "config/schemes/MappingAction.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class Preferences;

// The words and pictures every editor shows for an action. Nothing here changes anything;
// results depend on the arguments, the current translation and, for custom gestures, the
// stored gestures. Icon names are keys of the icon catalogue (IconCatalogue), never shown.

// One action as a list or grid shows it.
struct ActionItem {
    // Unique within one list: "simpleAction.<configuration text>", "customGesture.<id>",
    // "keystroke.<code>.<flags>", the two placeholders' fixed ids, or a kind and the decimal
    // hash of its payload's text (stable while the program runs).
    QString id;
    MappingAction action;
    QString iconName;
    // Already translated.
    QString title;
    // The item opens the keystroke sheet instead of choosing `action`.
    bool isKeystrokePlaceholder = false;
    // The item opens the file picker instead of choosing `action`.
    bool isFilePickerPlaceholder = false;

    friend bool operator==(const ActionItem&, const ActionItem&) = default;
};

// What a gesture preview shows: the gesture's name and description and its five actions.
struct GestureInfo {
    QString name;
    QString description;
    std::optional<MappingAction> clickAction;
    std::optional<MappingAction> topAction;
    std::optional<MappingAction> bottomAction;
    std::optional<MappingAction> leftAction;
    std::optional<MappingAction> rightAction;

    friend bool operator==(const GestureInfo&, const GestureInfo&) = default;
};

// The icon name of a simple action.
QString simpleActionIconName(MappingAction::SimpleAction action);
// The icon name of any action; never empty. The window-stack rotations with a distance take
// "Stask Up" and "Stack Down" here, unlike actionDisplayInfo.
QString actionIconName(const MappingAction& action);
// The icon of actionIconName() drawn `size` pixels high, black on clear; the gesture indicator
// tints it.
QImage actionIconImage(const MappingAction& action, int size);

// The item of an action. A custom gesture's title is the name of the first of
// `storedGestures` with its id, else "Custom Gesture: <id>". The placeholder flags are copied
// into the item; they turn a keystroke into "Key Stroke" and a file into "Open File or App".
ActionItem actionDisplayInfo(const MappingAction& action, const QList<CustomGestureConfig>& storedGestures,
                             bool isKeystrokePlaceholder = false, bool isFilePickerPlaceholder = false);
// The same, looking a custom gesture up in the stored gestures at the moment of the call.
ActionItem actionDisplayInfo(const MappingAction& action, const Preferences& preferences,
                             bool isKeystrokePlaceholder = false, bool isFilePickerPlaceholder = false);

// The gesture a built-in gesture action or a stored custom gesture stands for; none for every
// other action and for a custom gesture that is no longer stored.
std::optional<GestureInfo> gestureInfoForAction(const MappingAction& action, const Preferences& preferences);

// keyCombinationText (modifiers in the order Ctrl, Alt, Shift, Super, then the key, joined
// with "+") and keyCodeName come from the configuration's action texts and the key codes.
