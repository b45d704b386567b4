#pragma once

#include "config/coding/Coding.h"
#include "events/Clamp.h"
#include "json/Decimal.h"

#include <concepts>
#include <optional>

// A range type: an empty type that names one closed range of an ordered value type.
template <class R>
concept ClampRange = requires
{
    typename R::Value;
    {
        R::range()
        } -> std::convertible_to<const ClosedRange<typename R::Value>&>;
};

// Pointer acceleration given to a device: 0 to 20.
struct SchemeAcceleration {
    using Value = Decimal;
    static const ClosedRange<Decimal>& range();
};

// Pointer speed on a unitless scale: 0 (slowest) to 1 (fastest).
struct SchemeSpeed {
    using Value = Decimal;
    static const ClosedRange<Decimal>& range();
};

// An optional value that always lies in its range: every value that enters, by construction
// or assignment, is clamped into it, and a value inside the range is kept as it is (a decimal
// keeps its digits). Unset stays unset.
//
// JSON: a value that must be present (null is an error here; owners treat a null key as
// unset before they get this far), clamped on reading; written as the stored value.
template <ClampRange R>
class Clamp {
public:
    using Value = typename R::Value;

    Clamp() = default;
    Clamp(std::optional<Value> value) { set(std::move(value)); }
    Clamp(std::nullopt_t) {}
    Clamp& operator=(std::nullopt_t)
    {
        m_value.reset();
        return *this;
    }
    Clamp& operator=(std::optional<Value> value)
    {
        set(std::move(value));
        return *this;
    }

    const std::optional<Value>& value() const { return m_value; }
    bool hasValue() const { return m_value.has_value(); }
    const Value& operator*() const { return *m_value; }

    void set(std::optional<Value> value)
    {
        if (value)
            m_value = clamped(*value, R::range());
        else
            m_value.reset();
    }

    static Clamp decode(Decoder& decoder)
    {
        Value value = decoder.decode<Value>();
        if (decoder.failed())
            return {};
        return Clamp(std::move(value));
    }

    JsonValue toJson() const { return m_value ? encodeJson(*m_value) : JsonValue(); }

    friend bool operator==(const Clamp&, const Clamp&) = default;

private:
    std::optional<Value> m_value;
};

// The pointer section of a scheme (the "pointer" object): the pointer settings given to a
// mouse or trackpad. Every field is optional; an unset field asks for nothing and the device
// keeps or gets back its own setting. Set speed and acceleration lie in their ranges.
//
// JSON: "acceleration" and "speed" (numbers, clamped when read, so a value out of range takes
// effect as the nearest bound and is written as that bound) and "disableAcceleration" (true
// or false), in this order; null reads as unset; unset fields write no key; other keys are
// ignored.
struct SchemePointer {
    Clamp<SchemeAcceleration> acceleration;
    Clamp<SchemeSpeed> speed;
    std::optional<bool> disableAcceleration;

    SchemePointer() = default;
    SchemePointer(std::optional<Decimal> acceleration, std::optional<Decimal> speed,
                  std::optional<bool> disableAcceleration)
        : acceleration(std::move(acceleration)), speed(std::move(speed)),
          disableAcceleration(disableAcceleration)
    {}

    static SchemePointer decode(Decoder& decoder);
    JsonValue toJson() const;

    // Folds a later section over this one: each field the later section sets replaces this
    // one's (an explicit false for disableAcceleration included); unset fields keep this
    // one's.
    void merge(const SchemePointer& later);

    friend bool operator==(const SchemePointer&, const SchemePointer&) = default;
};
