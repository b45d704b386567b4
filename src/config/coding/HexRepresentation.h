#pragma once

#include "config/coding/Coding.h"

#include <QHashFunctions>
#include <QString>

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

// The JSON form of a device identifier: written as hexadecimal text ("0x46d"); read from
// such a text or from a plain JSON number.
//
// Reading a string: one leading "0x" (lower-case x only) is dropped, and the rest must be an
// optional "+" or "-" and one or more hexadecimal digits of either case, nothing else, within
// T's range (leading zeros do not count against it). So "0x46d", "46D" and "+46d" give 1133,
// "1133" gives 4403 (hexadecimal), and "0x-1a" and "-1a" give -26. A string that does not
// parse, and any other value, is read as a plain integer instead; that reading's error (a
// type mismatch for a string) is the error.
//
// Writing: "0x" and the value in lower-case hexadecimal without leading zeros; a negative
// value as "0x", a minus sign and the magnitude ("0x-1a"), which reads back. Absent is null.
template <std::signed_integral T = qint64>
struct HexRepresentation {
    std::optional<T> wrappedValue;

    HexRepresentation() = default;
    HexRepresentation(std::optional<T> value) : wrappedValue(value) {}

    static std::optional<T> parse(QStringView text)
    {
        if (text.startsWith(u"0x"))
            text = text.mid(2);
        bool negative = false;
        if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
            negative = text.front() == u'-';
            text = text.mid(1);
        }
        if (text.isEmpty())
            return std::nullopt;
        using Magnitude = std::make_unsigned_t<T>;
        const Magnitude limit = negative ? Magnitude(std::numeric_limits<T>::max()) + 1u
                                         : Magnitude(std::numeric_limits<T>::max());
        Magnitude magnitude = 0;
        for (QChar c : text) {
            int digit;
            if (c >= u'0' && c <= u'9')
                digit = c.unicode() - u'0';
            else if (c >= u'a' && c <= u'f')
                digit = c.unicode() - u'a' + 10;
            else if (c >= u'A' && c <= u'F')
                digit = c.unicode() - u'A' + 10;
            else
                return std::nullopt;
            if (magnitude > (limit - Magnitude(digit)) / 16u)
                return std::nullopt;
            magnitude = magnitude * 16u + Magnitude(digit);
        }
        // Negating through the unsigned type keeps the smallest value of T defined.
        return negative ? T(Magnitude(0) - magnitude) : T(magnitude);
    }

    static QString format(T value)
    {
        using Magnitude = std::make_unsigned_t<T>;
        const bool negative = value < 0;
        const Magnitude magnitude = negative ? Magnitude(0) - Magnitude(value) : Magnitude(value);
        return (negative ? QStringLiteral("0x-") : QStringLiteral("0x")) +
               QString::number(quint64(magnitude), 16);
    }

    static HexRepresentation decode(Decoder& decoder)
    {
        if (decoder.json().isString()) {
            if (const std::optional<T> value = parse(*decoder.json().toString()))
                return HexRepresentation(value);
        }
        const qint64 value = decoder.decode<qint64>();
        if (decoder.failed())
            return {};
        if (value < qint64(std::numeric_limits<T>::min()) || value > qint64(std::numeric_limits<T>::max())) {
            decoder.failDataCorrupted(DecodingError::tr("Number %1 does not fit in %2")
                                          .arg(QString::number(value), QString(CodingTypeName::Int)));
            return {};
        }
        return HexRepresentation(T(value));
    }

    JsonValue toJson() const { return wrappedValue ? JsonValue(format(*wrappedValue)) : JsonValue(); }

    // The value in decimal, or "nil" when absent.
    QString description() const
    {
        return wrappedValue ? QString::number(*wrappedValue) : QStringLiteral("nil");
    }

    friend bool operator==(const HexRepresentation&, const HexRepresentation&) = default;

    friend std::size_t qHash(const HexRepresentation& value, std::size_t seed = 0)
    {
        return value.wrappedValue ? qHashMulti(seed, true, *value.wrappedValue) : qHash(false, seed);
    }
};
