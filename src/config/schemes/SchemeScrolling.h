#pragma once

#include "config/coding/Coding.h"
#include "config/coding/ImplicitOptional.h"
#include "config/schemes/ScrollingModifiers.h"
#include "json/Decimal.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

// The scrolling section of a scheme (the "scrolling" object): per-axis scroll settings that
// the event pipeline applies to the scroll events of the devices and applications the scheme
// matches. Every setting is optional and the section holds no defaults of its own: whatever
// is absent or unset is left to the event pipeline. No ranges are checked.
struct SchemeScrolling {
    // One axis of a pair, as the settings pages name it.
    enum class BidirectionalDirection { vertical, horizontal };
    static constexpr std::array<BidirectionalDirection, 2> allDirections{BidirectionalDirection::vertical,
                                                                         BidirectionalDirection::horizontal};

    // A setting held separately for the vertical and the horizontal axis.
    //
    // JSON reading, of one value:
    // - An object with the key "vertical" or "horizontal" (null counts as having it) is the
    //   per-axis form: each axis is read from its key, a missing or null key leaving it unset.
    // - Anything else is the bare form: null leaves both axes unset, any other value is read
    //   as one T for both axes.
    // - When T is itself coded as an object (a modifiers record), an object with an axis key
    //   can only be the per-axis form, and its errors are the pair's errors. For the other
    //   types a per-axis object that fails with a type mismatch or a null value is read once
    //   more as a bare value, whose error (at the setting's own path) is then the one
    //   reported; other errors, such as an unreadable distance text, are reported at once.
    // JSON writing: null when both axes are unset; the bare value when both are set and
    // equal; otherwise an object with the keys of the set axes.
    template <class T>
    struct Bidirectional {
        std::optional<T> vertical;
        std::optional<T> horizontal;

        static Bidirectional decode(Decoder& decoder)
        {
            const JsonObject* object = decoder.json().object();
            if (object && (object->contains("vertical") || object->contains("horizontal"))) {
                DecodeResult<Bidirectional> perAxis = decoder.attempt([](Decoder& trial) {
                    KeyedDecoder axes = trial.keyed();
                    Bidirectional pair;
                    pair.vertical = axes.decodeIfPresent<T>("vertical");
                    pair.horizontal = axes.decodeIfPresent<T>("horizontal");
                    return pair;
                });
                if (perAxis)
                    return std::move(perAxis).value();
                if (!retriesAsBareValue(perAxis.error())) {
                    decoder.fail(perAxis.error());
                    return {};
                }
            }
            if (decoder.isNull())
                return {};
            T value = decoder.decode<T>();
            if (decoder.failed())
                return {};
            return Bidirectional{value, value};
        }

        JsonValue toJson() const
        {
            if (!vertical && !horizontal)
                return JsonValue();
            if (vertical && horizontal && *vertical == *horizontal)
                return encodeJson(*vertical);
            ObjectEncoder object;
            object.encodeIfPresent("vertical", vertical);
            object.encodeIfPresent("horizontal", horizontal);
            return object.take();
        }

        friend bool operator==(const Bidirectional&, const Bidirectional&) = default;

    private:
        static bool retriesAsBareValue(const DecodingError& error)
        {
            if constexpr (requires { T::codedAsObject; })
                return !T::codedAsObject;
            return error.kind() == DecodingError::Kind::typeMismatch ||
                   error.kind() == DecodingError::Kind::valueNotFound;
        }
    };

    // The distance of one scroll step: the system's own (auto), a number of lines, or a
    // number of pixels.
    //
    // JSON reading, of one value: a whole number within the signed 64-bit range is a line
    // count; otherwise the value must be a string (a type mismatch for String if not):
    // "auto" exactly, a line count in plain digits ("3"), or a pixel count as digits with at
    // most one point followed by "px" ("12px", "2.5px"). Signs, spaces, other units and
    // "PX" are not accepted; such a text fails with a CustomDecodingError whose underlying
    // text is invalidValueText().
    // JSON writing: a line count as a number, a pixel count as its digits followed by "px",
    // auto as "auto". description() is the same text (a line count in decimal digits).
    class Distance {
        Q_DECLARE_TR_FUNCTIONS(Distance)

    public:
        // auto is a C++ keyword, hence the underscore.
        enum class Kind { auto_, line, pixel };

        // Written out rather than defaulted: inside SchemeScrolling, a defaulted constructor
        // of a class with member initialisers does not count as a default constructor for
        // Clang until SchemeScrolling is complete, and the decoder requires one.
        Distance() {}
        static Distance auto_() { return Distance(); }
        static Distance line(qint64 count)
        {
            Distance distance;
            distance.m_kind = Kind::line;
            distance.m_line = count;
            return distance;
        }
        static Distance pixel(Decimal count)
        {
            Distance distance;
            distance.m_kind = Kind::pixel;
            distance.m_pixel = std::move(count);
            return distance;
        }

        Kind kind() const { return m_kind; }
        // The line count of a line distance, zero otherwise.
        qint64 lineCount() const { return m_line; }
        // The pixel count of a pixel distance, zero otherwise.
        const Decimal& pixelCount() const { return m_pixel; }

        // The text of an unreadable distance, localised.
        static QString invalidValueText();

        static Distance decode(Decoder& decoder);
        JsonValue toJson() const;
        QString description() const;

        friend bool operator==(const Distance& a, const Distance& b)
        {
            return a.m_kind == b.m_kind && a.m_line == b.m_line && a.m_pixel == b.m_pixel;
        }
        friend std::size_t qHash(const Distance& distance, std::size_t seed = 0)
        {
            return qHashMulti(seed, int(distance.m_kind), distance.m_line, distance.m_pixel);
        }

    private:
        Kind m_kind = Kind::auto_;
        qint64 m_line = 0;
        Decimal m_pixel;
    };

    using Modifiers = ScrollingModifiers;

    ImplicitOptional<Bidirectional<bool>> reverse;
    ImplicitOptional<Bidirectional<Distance>> distance;
    ImplicitOptional<Bidirectional<Decimal>> acceleration;
    ImplicitOptional<Bidirectional<Decimal>> speed;
    ImplicitOptional<Bidirectional<Modifiers>> modifiers;
    ImplicitOptional<Bidirectional<bool>> smooth;
    ImplicitOptional<Bidirectional<Decimal>> smoothDuration;
    ImplicitOptional<Bidirectional<Decimal>> smoothStep;
    ImplicitOptional<Bidirectional<Decimal>> smoothSpeed;

    // JSON: the keys "reverse", "distance", "acceleration", "speed", "modifiers", "smooth",
    // "smoothDuration", "smoothStep", "smoothSpeed" in this order, each a pair. An absent
    // field (missing key or null) writes no key; a present field with both axes unset writes
    // null, and so reads back absent. Other keys are ignored; the first error ends the
    // reading.
    static SchemeScrolling decode(Decoder& decoder);
    JsonValue toJson() const;

    // Folds a later section over this one, field by field: an absent later field changes
    // nothing; a present one makes this field present and replaces each axis it sets. A
    // modifiers record replaces the earlier record of its axis whole.
    void merge(const SchemeScrolling& later);

    friend bool operator==(const SchemeScrolling&, const SchemeScrolling&) = default;
};

// "Vertical", "Horizontal".
QString bidirectionalDirectionText(SchemeScrolling::BidirectionalDirection direction);
std::optional<SchemeScrolling::BidirectionalDirection> bidirectionalDirectionFromText(QStringView text);
