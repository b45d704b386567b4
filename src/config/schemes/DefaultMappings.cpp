/*
 * Builds the default mapping lists anew on each call. The mouse and trackpad lists are put
 * together by small helpers that set just the fields an entry needs, and then go through
 * sortMappings. The keyboard list is returned in the order written, from a shared object that
 * holds no data.
 */
#include "config/schemes/DefaultMappings.h"

#include "keys/KeyCodes.h"
#include "platform/events/InputEvent.h"

namespace {

using SimpleAction = MappingAction::SimpleAction;

// A default button entry has at most one modifier, so a single value is enough to choose it.
enum class Modifier { none, option, control };

// Sets the chosen modifier and leaves the other fields untouched, because an unset field is absent
// and not false. Button 1 with control gives button = 1 and control = true, with option and scroll
// still unset.
ButtonMapping buttonMapping(qint64 button, Modifier modifier, SimpleAction action)
{
    ButtonMapping mapping;
    mapping.button = button;
    if (modifier == Modifier::option)
        mapping.option = true;
    else if (modifier == Modifier::control)
        mapping.control = true;
    mapping.action = MappingAction(action);
    return mapping;
}

// The wheel counterpart of buttonMapping: the direction takes the place of the button, and control
// is part of each entry.
ButtonMapping controlScrollMapping(ButtonMapping::ScrollDirection direction, SimpleAction action)
{
    ButtonMapping mapping;
    mapping.scroll = direction;
    mapping.control = true;
    mapping.action = MappingAction(action);
    return mapping;
}

}  // namespace

// Button 0 appears only with control or option, so these defaults leave its plain press unmapped.
// Button 1 has three entries, told apart by their modifier.
QList<ButtonMapping> DefaultMouseMappings::defaultMouseMappings()
{
    // Built in this order and then sorted, so that the list reads as the editors show it.
    QList<ButtonMapping> mappings{
        buttonMapping(2, Modifier::none, SimpleAction::middleButtonGesture),
        buttonMapping(3, Modifier::none, SimpleAction::windowManagementGesture),
        buttonMapping(4, Modifier::none, SimpleAction::sideTopButtonGesture),
        buttonMapping(1, Modifier::none, SimpleAction::fourDirectionScrollGesture),
        buttonMapping(1, Modifier::control, SimpleAction::clipboardManager),
        buttonMapping(1, Modifier::option, SimpleAction::emojiPicker),
        buttonMapping(0, Modifier::control, SimpleAction::snapWindowGesture),
        buttonMapping(0, Modifier::option, SimpleAction::windowMaximizeMinimizeGesture),
    };
    // Without this step the list would start with button 2, the first entry above.
    sortMappings(mappings);
    return mappings;
}

QList<ButtonMapping> DefaultTrackpadMappings::defaultTrackpadMappings()
{
    using Direction = ButtonMapping::ScrollDirection;
    // Left and right both raise the volume; that is the shipped behaviour, not a slip.
    QList<ButtonMapping> mappings{
        controlScrollMapping(Direction::up, SimpleAction::showDesktop),
        controlScrollMapping(Direction::down, SimpleAction::openDownloadsFolder),
        controlScrollMapping(Direction::left, SimpleAction::mediaVolumeUp),
        controlScrollMapping(Direction::right, SimpleAction::mediaVolumeUp),
    };
    sortMappings(mappings);
    return mappings;
}

const DefaultKeyboardMappings& DefaultKeyboardMappings::shared()
{
    static const DefaultKeyboardMappings instance;
    return instance;
}

QList<KeyboardShortcut> DefaultKeyboardMappings::defaultKeyboardShortcuts() const
{
    // Each mask joins two flags with a bitwise or into one number, so the first shortcut carries
    // both command and option.
    return {
        KeyboardShortcut{KeyCode::ansiX, EventFlags::command | EventFlags::option,
                         MappingAction(SimpleAction::emojiPicker)},
        KeyboardShortcut{KeyCode::ansiV, EventFlags::command | EventFlags::shift,
                         MappingAction(SimpleAction::clipboardManager)},
    };
}
