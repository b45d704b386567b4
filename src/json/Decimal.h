#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <compare>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// An exact base-10 number: a sign, a whole coefficient and a power of ten. The configuration
// holds speeds, accelerations and scales this way so that 0.1 or 0.35 stay exactly what the
// user wrote and compare exactly when they are clamped.
//
// Contract:
// - Equality, ordering and hashing go by numeric value: 1.5 == 1.50 == 15e-1, 0 == -0, and
//   equal values hash alike (qHash and std::hash).
// - A decimal read from text keeps that text when it is a valid JSON number and toString()
//   gives it back unchanged ("1.50" stays "1.50"), so a value read and written again keeps the
//   user's digits. A decimal built any other way writes its shortest exact text.
// - Magnitudes are bounded: the most and the least significant non-zero digit must stand
//   within 10^ExponentLimit and 10^-ExponentLimit, so "1e999999" is rejected instead of
//   turning into a megabyte of digits when written in positional notation. Zero is always
//   accepted, whatever its exponent.
class Decimal {
public:
    static constexpr int ExponentLimit = 1000;

    // Zero.
    Decimal() = default;

    template <std::integral T>
    requires(!std::same_as<T, bool>) Decimal(T value)  // NOLINT: integers are decimals
    {
        if constexpr (std::is_signed_v<T>) {
            m_negative = value < 0;
            // Negating through unsigned keeps the smallest value of the type defined.
            const auto magnitude = m_negative ? 0ull - static_cast<unsigned long long>(value)
                                              : static_cast<unsigned long long>(value);
            setMagnitude(magnitude);
        } else {
            setMagnitude(static_cast<unsigned long long>(value));
        }
    }

    // Reads "-12.50", "3", "1e-3", "+2", ".5" or "5." (digits with at most one point, an
    // optional sign and an optional exponent; no spaces, no locale). The whole text must be
    // the number. Fails on anything else and on magnitudes beyond the limit.
    static std::optional<Decimal> fromString(std::string_view text);
    static std::optional<Decimal> fromString(QStringView text);

    // The shortest decimal that reads back as the same double; fails for NaN and infinities.
    static std::optional<Decimal> fromDouble(double value);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative && !isZero(); }
    bool isInteger() const { return m_exponent >= 0; }

    // The nearest double; values beyond double's range give an infinity or a signed zero.
    double toDouble() const;
    // The value when it is a whole number within the 64-bit signed range.
    std::optional<qint64> toInt64() const;

    // JSON number text: the text the decimal was read from, or the shortest exact form
    // (positional for moderate magnitudes, "1.5e30" style beyond them).
    std::string text() const;
    QString toString() const;
    // Positional notation, never an exponent: "2.5", "1200", "0.001", "-3".
    QString toPlainString() const;

    friend bool operator==(const Decimal& a, const Decimal& b)
    {
        return a.isNegative() == b.isNegative() && a.m_exponent == b.m_exponent && a.m_digits == b.m_digits;
    }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    std::size_t hash(std::size_t seed = 0) const noexcept;
    friend std::size_t qHash(const Decimal& value, std::size_t seed = 0) noexcept { return value.hash(seed); }

private:
    void setMagnitude(unsigned long long magnitude);
    std::string canonicalText() const;
    std::string plainText() const;

    // Coefficient digits without leading or trailing zeros; empty for zero.
    std::string m_digits;
    int m_exponent = 0;
    bool m_negative = false;
    // The JSON number text this value was read from; empty when built otherwise.
    std::string m_source;
};

template <>
struct std::hash<Decimal> {
    std::size_t operator()(const Decimal& value) const noexcept { return value.hash(); }
};
