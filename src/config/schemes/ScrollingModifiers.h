#pragma once

#include "config/coding/Coding.h"
#include "json/Decimal.h"

#include <QLatin1StringView>

#include <optional>

// What holding a modifier key does to a scroll, one action per key (the record that the
// scrolling section holds per axis under "modifiers"). An unset key changes nothing.
//
// JSON: an object with the keys "command", "shift", "option" and "control" in this order,
// each an action object; unset keys are left out (null reads as unset); other keys are
// ignored; the empty record is {}.
struct ScrollingModifiers {
    // One action: {"type": "none" | "alterOrientation" | "changeSpeed" | "zoom"}, with
    // "scale" (a number) for changeSpeed only. The scale is neither read nor written for the
    // other types, whatever the file holds there.
    class Action {
    public:
        enum class ActionType { none, alterOrientation, changeSpeed, zoom };

        // Written out: while ScrollingModifiers is still being defined (its optional members),
        // clang cannot yet tell that a defaulted constructor of a nested class exists.
        Action() {}
        static Action none() { return Action(ActionType::none, {}); }
        static Action alterOrientation() { return Action(ActionType::alterOrientation, {}); }
        static Action changeSpeed(Decimal scale) { return Action(ActionType::changeSpeed, std::move(scale)); }
        static Action zoom() { return Action(ActionType::zoom, {}); }

        ActionType type() const { return m_type; }
        // The factor of a changeSpeed action (no range: zero and negatives are kept); zero
        // for the other types.
        const Decimal& scale() const { return m_scale; }

        static Action decode(Decoder& decoder);
        JsonValue toJson() const;

        // Same type and, for changeSpeed, numerically equal scales (2 equals 2.0).
        friend bool operator==(const Action& a, const Action& b)
        {
            return a.m_type == b.m_type && (a.m_type != ActionType::changeSpeed || a.m_scale == b.m_scale);
        }

    private:
        Action(ActionType type, Decimal scale) : m_type(type), m_scale(std::move(scale)) {}

        ActionType m_type = ActionType::none;
        Decimal m_scale;
    };

    // A record is read from an object and written as one; the per-axis pair relies on it.
    static constexpr bool codedAsObject = true;

    std::optional<Action> command;
    std::optional<Action> shift;
    std::optional<Action> option;
    std::optional<Action> control;

    static ScrollingModifiers decode(Decoder& decoder);
    JsonValue toJson() const;

    friend bool operator==(const ScrollingModifiers&, const ScrollingModifiers&) = default;
};

// "none", "alterOrientation", "changeSpeed", "zoom".
QLatin1StringView actionTypeText(ScrollingModifiers::Action::ActionType type);
std::optional<ScrollingModifiers::Action::ActionType> actionTypeFromText(QStringView text);

template <>
struct JsonCoding<ScrollingModifiers::Action::ActionType> {
    static ScrollingModifiers::Action::ActionType decode(Decoder& decoder);
    static JsonValue encode(ScrollingModifiers::Action::ActionType type)
    {
        return QString(actionTypeText(type));
    }
};
