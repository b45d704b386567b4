/*
 * Rounds on the decimal's plain text instead of in floating point, so that long values lose no
 * precision. The sign is set aside, the kept digits are carried as one run, then point and sign
 * are put back. The double overload converts to a decimal first and takes the same path.
 */
#include "ui/state/DecimalRounding.h"

#include <string>

Decimal roundedDecimal(const Decimal& value, int places)
{
    const std::string plain = value.toPlainString().toStdString();
    const bool negative = !plain.empty() && plain.front() == '-';
    std::string digits = negative ? plain.substr(1) : plain;
    const auto point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    // `places` must not be negative, since it is used as an index below.
    if (static_cast<int>(fraction.size()) <= places)
        return value;
    // The first dropped digit alone decides: 0.075 at one place looks at the 7. The sign plays no
    // part, which sends halves away from zero.
    const bool roundUp = fraction[static_cast<std::size_t>(places)] >= '5';
    // The kept digits as one number, carried by hand so no precision is lost.
    std::string kept = whole + fraction.substr(0, static_cast<std::size_t>(places));
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        // Every kept digit was a 9: 9.99 at one place goes from 99 to 00 to 100, and with
        // wholeSize counted from the end the result is 10.
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    const std::size_t wholeSize = kept.size() - static_cast<std::size_t>(places);
    std::string text = (negative ? "-" : "") + kept.substr(0, wholeSize);
    std::string fractionKept = kept.substr(wholeSize);
    while (!fractionKept.empty() && fractionKept.back() == '0')
        fractionKept.pop_back();
    if (!fractionKept.empty())
        text += "." + fractionKept;
    // -0.04 at one place leaves -0, which becomes plain 0.
    if (text == "-" || text == "-0" || text.empty())
        text = "0";
    // Built from digits of a valid decimal, so it reads back; the fallback only guards the
    // contract of fromString.
    return Decimal::fromString(text).value_or(value);
}

std::optional<Decimal> roundedDecimal(double value, int places)
{
    const std::optional<Decimal> exact = Decimal::fromDouble(value);
    if (!exact)
        return std::nullopt;
    return roundedDecimal(*exact, places);
}
