/*
 * Converts the per-key scroll actions to and from JSON. One text table serves both directions: the
 * enum value picks the text when writing, and the position of the text found becomes the enum
 * value when reading. Decoding the record hands each key that is present to the action's decode,
 * which reads the type first because the type decides whether a scale is looked for.
 */
#include "config/schemes/ScrollingModifiers.h"

#include <array>

namespace {

using ActionType = ScrollingModifiers::Action::ActionType;

// Indexed by ActionType, so the order must follow the enum's declaration: "changeSpeed" stands at
// index 2 and is ActionType(2). A new type needs its text at the matching position.
constexpr std::array<QLatin1StringView, 4> kActionTypeTexts{
    QLatin1StringView("none"), QLatin1StringView("alterOrientation"), QLatin1StringView("changeSpeed"),
    QLatin1StringView("zoom")};

}  // namespace

QLatin1StringView actionTypeText(ActionType type)
{
    return kActionTypeTexts[std::size_t(type)];
}

std::optional<ActionType> actionTypeFromText(QStringView text)
{
    for (std::size_t i = 0; i < kActionTypeTexts.size(); ++i) {
        if (text == kActionTypeTexts[i])
            return ActionType(i);
    }
    return std::nullopt;
}

ActionType JsonCoding<ActionType>::decode(Decoder& decoder)
{
    const qsizetype index = decoder.decodeOneOf(kActionTypeTexts);
    // A negative index is no table position, so none fills in; Action::decode checks
    // decoder.failed() before it acts on the type.
    return index < 0 ? ActionType::none : ActionType(index);
}

ScrollingModifiers::Action ScrollingModifiers::Action::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    const ActionType type = object.decode<ActionType>("type");
    if (decoder.failed())
        return {};
    switch (type) {
    case ActionType::changeSpeed: {
        Decimal scale = object.decode<Decimal>("scale");
        return changeSpeed(std::move(scale));
    }
    case ActionType::none:
    case ActionType::alterOrientation:
    case ActionType::zoom:
        break;
    }
    return Action(type, {});
}

JsonValue ScrollingModifiers::Action::toJson() const
{
    ObjectEncoder object;
    object.encode("type", m_type);
    if (m_type == ActionType::changeSpeed)
        object.encode("scale", m_scale);
    return object.take();
}

ScrollingModifiers ScrollingModifiers::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    ScrollingModifiers modifiers;
    modifiers.command = object.decodeIfPresent<Action>("command");
    modifiers.shift = object.decodeIfPresent<Action>("shift");
    modifiers.option = object.decodeIfPresent<Action>("option");
    modifiers.control = object.decodeIfPresent<Action>("control");
    return modifiers;
}

JsonValue ScrollingModifiers::toJson() const
{
    ObjectEncoder object;
    object.encodeIfPresent("command", command);
    object.encodeIfPresent("shift", shift);
    object.encodeIfPresent("option", option);
    object.encodeIfPresent("control", control);
    return object.take();
}
