/*
 * Reads button mappings from JSON and writes them back, tests them against input events, and gives
 * them a sort order and a hash. An event has to pass the check of each trigger that is set and
 * then the comparison with modifierFlags(). That function and orderKey() treat an absent and a
 * false modifier alike, while the JSON and the hash keep them apart. One text table serves both
 * directions of the scroll-direction conversion, and its positions stand for the enum values.
 * Nothing here keeps state between calls.
 */
#include "config/schemes/ButtonMapping.h"

#include "base/Hashing.h"
#include "events/MouseEventView.h"
#include "events/ScrollWheelEventView.h"
#include "platform/events/InputEvent.h"

#include <algorithm>

namespace {

using ScrollDirection = ButtonMapping::ScrollDirection;
using SimpleAction = MappingAction::SimpleAction;

// Indexed by the numeric value of ScrollDirection, so the order must follow the enum: left is 2
// and finds the third text. Reordering one without the other would change the meaning of stored
// mappings.
constexpr std::array<QLatin1StringView, 4> directionTexts{
    QLatin1StringView("up"),
    QLatin1StringView("down"),
    QLatin1StringView("left"),
    QLatin1StringView("right"),
};

bool isTrue(const std::optional<bool>& flag)
{
    return flag.value_or(false);
}

// A direction of 0 on the tested axis equals neither 1 nor -1, so an event without movement there
// matches neither of its two directions.
bool scrollMatches(ScrollDirection direction, const InputEvent& event)
{
    switch (direction) {
    case ScrollDirection::up:
        return ScrollWheelEventView::verticalDirection(event) == 1;
    case ScrollDirection::down:
        return ScrollWheelEventView::verticalDirection(event) == -1;
    case ScrollDirection::left:
        return ScrollWheelEventView::horizontalDirection(event) == 1;
    case ScrollDirection::right:
        return ScrollWheelEventView::horizontalDirection(event) == -1;
    }
    return false;
}

// The simple actions that step a level and so repeat with every wheel event by default.
bool simpleActionRepeatsByDefault(SimpleAction action)
{
    const int index = int(action);
    // Both tests are ranges over the declaration order of SimpleAction, ends included. An
    // enumerator inserted between the ends starts repeating by default, and one moved out of them
    // stops.
    return (index >= int(SimpleAction::displayBrightnessUp) && index <= int(SimpleAction::mediaVolumeDown)) ||
           (index >= int(SimpleAction::mediaFastForward) &&
            index <= int(SimpleAction::mouseWheelScrollRight));
}

}  // namespace

QLatin1StringView ButtonMapping::scrollDirectionText(ScrollDirection direction)
{
    return directionTexts[std::size_t(direction)];
}

std::optional<ScrollDirection> ButtonMapping::scrollDirectionFromText(QStringView text)
{
    for (std::size_t i = 0; i < directionTexts.size(); ++i) {
        if (text == directionTexts[i])
            return ScrollDirection(i);
    }
    return std::nullopt;
}

ScrollDirection JsonCoding<ScrollDirection>::decode(Decoder& decoder)
{
    const qsizetype index = decoder.decodeOneOf(directionTexts);
    // A negative index means no text matched. A direction must still be returned, so this up does
    // not mean that "up" was read; the reading counts as failed.
    return index < 0 ? ScrollDirection::up : ScrollDirection(index);
}

ButtonMapping ButtonMapping::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    ButtonMapping mapping;
    mapping.button = object.decodeIfPresent<qint64>("button");
    mapping.key = object.decodeIfPresent<qint64>("key");
    mapping.repeat = object.decodeIfPresent<bool>("repeat");
    mapping.scroll = object.decodeIfPresent<ScrollDirection>("scroll");
    mapping.command = object.decodeIfPresent<bool>("command");
    mapping.shift = object.decodeIfPresent<bool>("shift");
    mapping.option = object.decodeIfPresent<bool>("option");
    mapping.control = object.decodeIfPresent<bool>("control");
    mapping.action = object.decodeIfPresent<Action>("action");
    mapping.showIndicatorInstantly = object.decodeIfPresent<bool>("showIndicatorInstantly");
    return mapping;
}

JsonValue ButtonMapping::toJson() const
{
    // The order of the calls is the order of the written keys. A modifier set to false is present
    // and is therefore written as false.
    ObjectEncoder object;
    object.encodeIfPresent("button", button);
    object.encodeIfPresent("key", key);
    object.encodeIfPresent("repeat", repeat);
    object.encodeIfPresent("scroll", scroll);
    object.encodeIfPresent("command", command);
    object.encodeIfPresent("shift", shift);
    object.encodeIfPresent("option", option);
    object.encodeIfPresent("control", control);
    object.encodeIfPresent("action", action);
    object.encodeIfPresent("showIndicatorInstantly", showIndicatorInstantly);
    return object.take();
}

quint64 ButtonMapping::modifierFlags() const
{
    quint64 flags = 0;
    if (isTrue(command))
        flags |= EventFlags::command;
    if (isTrue(shift))
        flags |= EventFlags::shift;
    if (isTrue(option))
        flags |= EventFlags::option;
    if (isTrue(control))
        flags |= EventFlags::control;
    return flags;
}

bool ButtonMapping::matches(const InputEvent& event) const
{
    if (button) {
        if (!isMouseButtonEventType(event.type))
            return false;
        const std::optional<qint64> number = MouseEventView::buttonNumber(event);
        if (!number || *number != *button)
            return false;
    }
    if (key) {
        if (event.type != InputEventType::keyDown && event.type != InputEventType::keyUp)
            return false;
        if (event.integerField(EventField::keyboardKeycode) != *key)
            return false;
    }
    // The key check accepts only key events and this one only wheel events, so a mapping with both
    // a key and a scroll direction fires for no event.
    if (scroll) {
        if (event.type != InputEventType::scrollWheel || !scrollMatches(*scroll, event))
            return false;
    }
    // Equality, not a subset test: a mapping with only command does not fire while command and
    // shift are both held.
    return (event.flags & EventFlags::modifierMask) == modifierFlags();
}

qint64 ButtonMapping::orderKey() const
{
    qint64 order = 0;
    // The cast to unsigned keeps the shift defined for negative numbers. Button 3 gives 0x300, and
    // the largest result, 0xFF00 plus 15 for all four modifiers, stays below the 0x10000 of wheel
    // mappings. The modifiers add at most 15, less than the 256 between neighbouring buttons.
    if (button)
        order = qint64(quint16(quint64(*button) << 8));
    else if (scroll)
        order = 0x10000;
    if (isTrue(command))
        order += 1;
    if (isTrue(shift))
        order += 2;
    if (isTrue(option))
        order += 4;
    if (isTrue(control))
        order += 8;
    return order;
}

bool ButtonMapping::repeatsByDefault() const
{
    if (!action)
        return false;
    switch (action->kind()) {
    case MappingAction::Kind::mouseWheelScrollUp:
    case MappingAction::Kind::mouseWheelScrollDown:
    case MappingAction::Kind::mouseWheelScrollLeft:
    case MappingAction::Kind::mouseWheelScrollRight:
        return true;
    case MappingAction::Kind::simpleAction:
        return simpleActionRepeatsByDefault(action->simpleActionValue());
    default:
        return false;
    }
}

std::size_t qHash(const ButtonMapping& mapping, std::size_t seed)
{
    // Each result seeds the next call. Equality is defaulted and picks up a new field by itself,
    // but this list must be extended by hand; a field left out only causes more collisions.
    seed = hashOptional(mapping.button, seed);
    seed = hashOptional(mapping.key, seed);
    seed = hashOptional(mapping.repeat, seed);
    seed = hashOptional(mapping.scroll, seed);
    seed = hashOptional(mapping.command, seed);
    seed = hashOptional(mapping.shift, seed);
    seed = hashOptional(mapping.option, seed);
    seed = hashOptional(mapping.control, seed);
    seed = hashOptional(mapping.action, seed);
    return hashOptional(mapping.showIndicatorInstantly, seed);
}

void sortMappings(QList<ButtonMapping>& mappings)
{
    // For example, scroll up, button 4, a plain key and button 3 with shift have the order keys
    // 0x10000, 0x400, 0 and 0x302, and end up as key, button 3, button 4, scroll.
    std::stable_sort(mappings.begin(), mappings.end(), [](const ButtonMapping& a, const ButtonMapping& b) {
        return a.orderKey() < b.orderKey();
    });
}
