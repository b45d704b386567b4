#pragma once

#include "config/coding/Coding.h"
#include "config/coding/ImplicitOptional.h"
#include "config/schemes/ButtonMapping.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QList>

#include <optional>

// The buttons section of a scheme (the "buttons" object): the button, key and wheel
// mappings, universal back and forward, and click debouncing. Every setting is optional and
// the section holds no defaults of its own.
//
// Contract:
// - JSON: the keys "mappings", "universalBackForward", "clickDebouncing", in this order; a
//   missing key or null leaves the field absent and an absent field writes no key; other
//   keys are ignored; the first error ends the reading and is the section's error.
// - An absent mapping list and an empty one are different: they compare unequal, and only
//   a present list is written ("mappings": [] stays []).
// - merge() folds a later (more specific) section over this one: mappings are appended after
//   the earlier ones, universalBackForward is replaced when set, and click debouncing is
//   replaced whole.
struct SchemeButtons {
    using Mapping = ButtonMapping;

    // Which side buttons act as back (button 3) and forward (button 4).
    // JSON: none false, both true, backOnly "backOnly", forwardOnly "forwardOnly". A Boolean
    // reads as none or both; otherwise the value must be a string (a type mismatch for String
    // if not); any other text fails with a CustomDecodingError whose text is
    // invalidValueText().
    enum class UniversalBackForward : quint8 { none, both, backOnly, forwardOnly };

    // Ignoring presses of a button that follow its previous press too closely.
    // JSON: the keys "timeout" (milliseconds, an integer), "resetTimerOnMouseUp" (a Boolean;
    // absent counts as false), "buttons" (mouse-button numbers, 0 to 4294967295), in this
    // order, each optional. The record is written as an object even when all three fields are
    // absent ({}).
    struct ClickDebouncing {
        std::optional<qint64> timeout;
        std::optional<bool> resetTimerOnMouseUp;
        std::optional<QList<quint32>> buttons;

        // Debouncing is in force only with a timeout above 0 and at least one button.
        bool isInForce() const;
        // The debounce interval in seconds (timeout / 1000); 0 when no timeout is set.
        double timeoutSeconds() const;

        static ClickDebouncing decode(Decoder& decoder);
        JsonValue toJson() const;

        friend bool operator==(const ClickDebouncing&, const ClickDebouncing&) = default;
    };

    std::optional<QList<Mapping>> mappings;
    std::optional<UniversalBackForward> universalBackForward;
    ImplicitOptional<ClickDebouncing> clickDebouncing;

    // The localised text of an unreadable universal back and forward setting.
    static QString invalidUniversalBackForwardText();

    static SchemeButtons decode(Decoder& decoder);
    JsonValue toJson() const;

    // Folds a later section over this one (which becomes the merged section):
    // - a later non-empty mapping list is appended to this list (the empty list when absent),
    //   duplicates kept; an absent or empty later list changes nothing;
    // - a later universalBackForward replaces this one;
    // - a later clickDebouncing record replaces this one whole, never field by field.
    // A scheme without a buttons section is not merged at all (ImplicitOptional::merge).
    void merge(const SchemeButtons& later);

    friend bool operator==(const SchemeButtons&, const SchemeButtons&) = default;
};

// The mouse buttons that act as back and as forward under a setting (absent means none).
bool universalBackEnabled(std::optional<SchemeButtons::UniversalBackForward> setting);
bool universalForwardEnabled(std::optional<SchemeButtons::UniversalBackForward> setting);

inline std::size_t qHash(SchemeButtons::UniversalBackForward value, std::size_t seed = 0)
{
    return qHash(int(value), seed);
}

template <>
struct JsonCoding<SchemeButtons::UniversalBackForward> {
    static SchemeButtons::UniversalBackForward decode(Decoder& decoder);
    static JsonValue encode(SchemeButtons::UniversalBackForward value);
};
