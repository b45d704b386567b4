#pragma once

#include "config/coding/Coding.h"
#include "config/schemes/MappingAction.h"

#include <QHashFunctions>
#include <QLatin1StringView>
#include <QList>

#include <array>
#include <compare>
#include <functional>
#include <optional>

class InputEvent;

// One button mapping: a trigger (a mouse button, a keyboard key or a scroll-wheel direction,
// with the modifier keys that must be held) bound to an action.
//
// Contract:
// - Every field is optional and the record holds no defaults. Absent and false are
//   different values (written differently, unequal), but a modifier counts only when true.
// - JSON: an object with the keys "button", "key", "repeat", "scroll", "command", "shift",
//   "option", "control", "action", "showIndicatorInstantly", in this order; a missing key or
//   null leaves the field absent and an absent field writes no key; other keys are ignored.
//   A value of the wrong type fails the reading (type mismatch), a "scroll" text that names
//   no direction fails it as data corrupted; an unreadable "action" never fails, it becomes
//   simpleAction(auto).
// - Equality over all ten fields; qHash feeds each field in order, an absent one as absent
//   and a present one as present plus its value; equal mappings hash equally.
// - Order (<, <=, >, >=, <=>) compares orderKey() only, so it is coarser than equality:
//   mappings that differ only in key, repeat, action or showIndicatorInstantly are
//   equivalent and a stable sort keeps them in place.
// - matches(), modifierFlags(), orderKey() and repeatsByDefault() are pure and lock-free;
//   the event pipeline may call them from its own thread.
struct ButtonMapping {
    // A wheel direction that triggers a mapping: up and left are the positive movements of
    // their axis.
    enum class ScrollDirection : quint8 { up, down, left, right };
    static constexpr std::array<ScrollDirection, 4> allScrollDirections{
        ScrollDirection::up, ScrollDirection::down, ScrollDirection::left, ScrollDirection::right};
    // "up", "down", "left", "right".
    static QLatin1StringView scrollDirectionText(ScrollDirection direction);
    // Exact, case-sensitive; none for any other text.
    static std::optional<ScrollDirection> scrollDirectionFromText(QStringView text);

    using Action = MappingAction;

    std::optional<qint64> button;
    std::optional<qint64> key;
    std::optional<bool> repeat;
    std::optional<ScrollDirection> scroll;
    std::optional<bool> command;
    std::optional<bool> shift;
    std::optional<bool> option;
    std::optional<bool> control;
    std::optional<Action> action;
    std::optional<bool> showIndicatorInstantly;

    static ButtonMapping decode(Decoder& decoder);
    JsonValue toJson() const;

    // The event flags (EventFlags bits) of the modifiers set to true, and no other bits.
    quint64 modifierFlags() const;

    // Whether the event fires the mapping: every trigger that is set must match (the button
    // of a mouse-button event, the key code of a key down or up, the direction of a wheel
    // event; continuous wheel events by their point deltas, notched ones by their line
    // deltas) and the event's flags, reduced to command, shift, option and control, must
    // equal modifierFlags() exactly; caps lock, fn and the numeric pad are ignored. A mapping
    // with both a button and a key fires for no event; one with no trigger fires for every
    // event whose modifiers equal its own.
    bool matches(const InputEvent& event) const;

    // The sort key: button b gives (b << 8) cut to 16 bits, else a scroll direction 0x10000,
    // else 0; plus 1 for command, 2 shift, 4 option, 8 control. Buttons sort by number with
    // the plain button first; wheel mappings after all buttons; key-only mappings first.
    qint64 orderKey() const;

    // What an absent "repeat" means for a wheel trigger: true for the wheel actions with a
    // distance and for the simple actions that step a level (display brightness, volume up
    // and down, fast forward, rewind, keyboard brightness, the four simple wheel actions);
    // false for everything else, and for no action.
    bool repeatsByDefault() const;

    friend bool operator==(const ButtonMapping&, const ButtonMapping&) = default;
    friend std::strong_ordering operator<=>(const ButtonMapping& a, const ButtonMapping& b)
    {
        return a.orderKey() <=> b.orderKey();
    }
};

std::size_t qHash(const ButtonMapping& mapping, std::size_t seed = 0);

// Sorts ascending by orderKey(), keeping equivalent mappings in their order.
void sortMappings(QList<ButtonMapping>& mappings);

// A direction hashes by its text.
inline std::size_t qHash(ButtonMapping::ScrollDirection direction, std::size_t seed = 0)
{
    return qHash(ButtonMapping::scrollDirectionText(direction), seed);
}

template <>
struct JsonCoding<ButtonMapping::ScrollDirection> {
    static ButtonMapping::ScrollDirection decode(Decoder& decoder);
    static JsonValue encode(ButtonMapping::ScrollDirection direction)
    {
        return QString(ButtonMapping::scrollDirectionText(direction));
    }
};

template <>
struct std::hash<ButtonMapping> {
    std::size_t operator()(const ButtonMapping& mapping) const noexcept { return qHash(mapping); }
};
