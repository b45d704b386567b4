/*
 * Parses, converts, compares and prints exact decimal numbers held as a digit string and a power
 * of ten. Each way of building a value strips the zeros at both ends of the digits, so one number
 * has one representation, and comparison, hashing and the integer test rely on that. Text input is
 * normalised in fromString, which fromDouble also goes through, while integers use setMagnitude.
 * The source text is kept beside the value for output only and takes no part in arithmetic or
 * comparison.
 */
#include "json/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The strict number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view s)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && s[i] == '-')
        ++i;
    if (i >= n || !isDigit(s[i]))
        return false;
    // A leading 0 stands alone: for "012" the scan stops after the 0 and the final length test
    // fails.
    if (s[i] == '0') {
        ++i;
    } else {
        while (i < n && isDigit(s[i]))
            ++i;
    }
    if (i < n && s[i] == '.') {
        ++i;
        if (i >= n || !isDigit(s[i]))
            return false;
        while (i < n && isDigit(s[i]))
            ++i;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (i >= n || !isDigit(s[i]))
            return false;
        while (i < n && isDigit(s[i]))
            ++i;
    }
    return i == n;
}

}  // namespace

// Moves trailing zeros into the exponent, so 1200 becomes digits "12" with exponent 2. The sign is
// left to the caller.
void Decimal::setMagnitude(unsigned long long magnitude)
{
    m_digits.clear();
    m_exponent = 0;
    // Zero must leave before the loop, which would never end because 0 % 10 is 0.
    if (magnitude == 0)
        return;
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        ++m_exponent;
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    m_digits.assign(buffer, end);
}

std::optional<Decimal> Decimal::fromString(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    Decimal result;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        result.m_negative = text[i] == '-';
        ++i;
    }
    const std::size_t intStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    const std::string_view intPart = text.substr(intStart, i - intStart);
    std::string_view fracPart;
    if (i < n && text[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        fracPart = text.substr(fracStart, i - fracStart);
    }
    // One side of the point may be empty, as in ".5" or "5.", but not both; this refuses "", "-"
    // and ".".
    if (intPart.empty() && fracPart.empty())
        return std::nullopt;

    // The exponent saturates: anything this large is out of bounds anyway, and saturating
    // keeps a long run of exponent digits from overflowing.
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i >= n || !isDigit(text[i]))
            return std::nullopt;
        while (i < n && isDigit(text[i])) {
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;

    // Coefficient = intPart followed by fracPart, without its leading and trailing zeros.
    auto firstNonZero = [](std::string_view s) {
        const auto p = s.find_first_not_of('0');
        return p == std::string_view::npos ? s.size() : p;
    };
    std::string_view head = intPart;
    std::string_view tail = fracPart;
    // The power of ten of the last digit written: for "12.50" it is -2.
    std::int64_t lowExponent = exponent - std::int64_t(fracPart.size());
    // Trailing zeros move into the exponent.
    std::size_t tailEnd = tail.find_last_not_of('0');
    // With no non-zero digit in the fraction, the zeros ending the integer part are trailing too.
    // "1200.0" starts at -1, goes to 0 when the fraction is dropped, then to 2 with the digits
    // "12".
    if (tailEnd == std::string_view::npos) {
        lowExponent += std::int64_t(tail.size());
        tail = {};
        const std::size_t headEnd = head.find_last_not_of('0');
        const std::size_t keep = headEnd == std::string_view::npos ? 0 : headEnd + 1;
        lowExponent += std::int64_t(head.size() - keep);
        head = head.substr(0, keep);
    } else {
        // For "12.50" one zero goes, so the exponent rises from -2 to -1 and the digits become
        // "125".
        lowExponent += std::int64_t(tail.size() - (tailEnd + 1));
        tail = tail.substr(0, tailEnd + 1);
    }
    // Leading zeros can be dropped without touching the exponent, which belongs to the last digit.
    // If the integer part is all zeros, those starting the fraction go as well: "0.005" keeps "5"
    // with exponent -3.
    if (const std::size_t skip = firstNonZero(head); skip < head.size()) {
        head = head.substr(skip);
    } else {
        head = {};
        tail = tail.substr(firstNonZero(tail));
    }
    const std::size_t digitCount = head.size() + tail.size();
    if (digitCount == 0) {
        result.m_exponent = 0;
    } else {
        // Both ends are checked in 64 bits before the exponent is narrowed to int. "1e1000" passes
        // and "1e1001" fails.
        const std::int64_t highExponent = lowExponent + std::int64_t(digitCount) - 1;
        if (lowExponent < -ExponentLimit || highExponent > ExponentLimit)
            return std::nullopt;
        result.m_digits.reserve(digitCount);
        result.m_digits.append(head);
        result.m_digits.append(tail);
        result.m_exponent = int(lowExponent);
    }
    // "+2", ".5" and "5." are accepted as values but are not JSON numbers, so they are printed
    // from their digits instead.
    if (isJsonNumber(text))
        result.m_source.assign(text);
    return result;
}

std::optional<Decimal> Decimal::fromString(QStringView text)
{
    // Anything outside ASCII cannot be part of a number; a lossy conversion cannot pass.
    return fromString(std::string_view(text.toLatin1().toStdString()));
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[64];
    // Without a precision argument, to_chars writes the shortest text that reads back as the same
    // double, so 0.1 gives "0.1".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    auto result = fromString(std::string_view(buffer, std::size_t(end - buffer)));
    // This text was generated, not written by a user, so it is dropped and text() uses the
    // canonical form.
    if (result)
        result->m_source.clear();
    return result;
}

double Decimal::toDouble() const
{
    if (isZero())
        return m_negative ? -0.0 : 0.0;
    // Builds text such as "125e-1" for from_chars, which rounds to the nearest double and ignores
    // the locale.
    std::string text = m_digits;
    text += 'e';
    text += std::to_string(m_exponent);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value unset here for both overflow and underflow, so the position of
    // the leading digit tells them apart: 1e400 gives infinity and 1e-400 gives zero.
    if (ec == std::errc::result_out_of_range) {
        const bool large = m_exponent + int(m_digits.size()) > 0;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return m_negative ? -value : value;
}

std::optional<qint64> Decimal::toInt64() const
{
    if (isZero())
        return 0;
    // Trailing zeros are stripped, so a negative exponent always means a fractional part. The
    // largest signed 64-bit value has 19 digits, so longer numbers cannot fit.
    if (m_exponent < 0 || m_digits.size() + std::size_t(m_exponent) > 19)
        return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [ptr, ec] = std::from_chars(m_digits.data(), m_digits.data() + m_digits.size(), magnitude);
    if (ec != std::errc())
        return std::nullopt;
    for (int i = 0; i < m_exponent; ++i) {
        if (magnitude > std::numeric_limits<unsigned long long>::max() / 10)
            return std::nullopt;
        magnitude *= 10;
    }
    constexpr auto maxMagnitude = static_cast<unsigned long long>(std::numeric_limits<qint64>::max());
    if (m_negative) {
        // The negative range reaches one further than the positive one, so -9223372036854775808 is
        // accepted.
        if (magnitude > maxMagnitude + 1)
            return std::nullopt;
        // Negating in unsigned arithmetic avoids overflow for that smallest value.
        return static_cast<qint64>(0ull - magnitude);
    }
    if (magnitude > maxMagnitude)
        return std::nullopt;
    return static_cast<qint64>(magnitude);
}

std::string Decimal::plainText() const
{
    if (isZero())
        return "0";
    std::string out;
    if (m_negative)
        out += '-';
    const int count = int(m_digits.size());
    if (m_exponent >= 0) {
        out += m_digits;
        out.append(std::size_t(m_exponent), '0');
    } else if (-m_exponent < count) {
        // The point falls inside the digits: "125" with exponent -1 has 2 digits before it, giving
        // "12.5".
        const int point = count + m_exponent;
        out.append(m_digits, 0, std::size_t(point));
        out += '.';
        out.append(m_digits, std::size_t(point));
    } else {
        out += "0.";
        // Zeros fill the gap between the point and the first digit: "5" with exponent -3 needs
        // two, giving "0.005".
        out.append(std::size_t(-m_exponent - count), '0');
        out += m_digits;
    }
    return out;
}

std::string Decimal::canonicalText() const
{
    if (isZero())
        return "0";
    const int count = int(m_digits.size());
    // The exponent in scientific form. 1e20 has 20 and is written out in full, while 1e21 becomes
    // "1e21".
    const int highExponent = m_exponent + count - 1;
    // Positional while it stays short, as people write numbers; scientific beyond that.
    if (highExponent >= -7 && highExponent < 21)
        return plainText();
    std::string out;
    if (m_negative)
        out += '-';
    // Digits "15" with exponent 29 have a high exponent of 30 and give "1.5e30".
    out += m_digits[0];
    if (count > 1) {
        out += '.';
        out.append(m_digits, 1);
    }
    out += 'e';
    out += std::to_string(highExponent);
    return out;
}

std::string Decimal::text() const
{
    return m_source.empty() ? canonicalText() : m_source;
}

QString Decimal::toString() const
{
    const std::string t = text();
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}

QString Decimal::toPlainString() const
{
    // The user's own digits, when they were written without an exponent.
    const bool sourceIsPlain = !m_source.empty() && m_source.find_first_of("eE") == std::string::npos;
    // A source with an exponent is expanded from the digits, so "1e3" prints as "1000".
    const std::string t = sourceIsPlain ? m_source : plainText();
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // The sign comes from the value, not the flag alone, so -0 and 0 compare equal.
    const int signA = a.isZero() ? 0 : (a.m_negative ? -1 : 1);
    const int signB = b.isZero() ? 0 : (b.m_negative ? -1 : 1);
    if (signA != signB)
        return signA <=> signB;
    if (signA == 0)
        return std::strong_ordering::equal;
    // Same sign: compare magnitudes, then flip for negatives.
    std::strong_ordering magnitude = std::strong_ordering::equal;
    // Counts the places from the leading digit to the point: 12.5 gives 2 and 9 gives 1, which
    // settles the order without looking at the digits.
    const int highA = a.m_exponent + int(a.m_digits.size());
    const int highB = b.m_exponent + int(b.m_digits.size());
    if (highA != highB) {
        magnitude = highA <=> highB;
    } else {
        // Same position of the leading digit: the digit strings compare lexicographically,
        // a shorter one being padded with zeros.
        const int c = a.m_digits.compare(b.m_digits);
        magnitude = c < 0 ? std::strong_ordering::less
                          : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    // Of two negative numbers the one with the larger magnitude is the smaller.
    if (signA < 0)
        return 0 <=> magnitude;
    return magnitude;
}

std::size_t Decimal::hash(std::size_t seed) const noexcept
{
    std::size_t h = std::hash<std::string_view>()(m_digits);
    h ^= std::hash<int>()(m_exponent) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= std::size_t(isNegative()) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ (seed + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}
