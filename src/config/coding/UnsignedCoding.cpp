/*
 * Reads the decoder's current JSON number as an unsigned integer no greater than a given bound. A
 * failure also returns 0, so the result alone doesn't tell it from a real zero.
 */
#include "config/coding/UnsignedCoding.h"

#include "json/Decimal.h"

namespace {

std::optional<quint64> unsignedValue(const Decimal& number)
{
    if (number.isNegative())
        return std::nullopt;
    if (const std::optional<qint64> value = number.toInt64())
        return quint64(*value);
    // Above the signed range: only the unsigned 64-bit type can still hold it.
    bool ok = false;
    // 18446744073709551615 is past qint64 and is read here; 18446744073709551616 clears ok.
    const quint64 value = number.toPlainString().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace

quint64 decodeUnsigned(Decoder& decoder, quint64 max, QLatin1StringView typeName)
{
    if (!decoder.expect(JsonValue::Type::Number, typeName))
        return 0;
    const std::optional<Decimal> number = decoder.json().toDecimal();
    if (number && !number->isInteger()) {
        decoder.failTypeMismatch(typeName);
        return 0;
    }
    if (number) {
        if (const std::optional<quint64> value = unsignedValue(*number); value && *value <= max)
            return *value;
    }
    // Also reached when toDecimal() gave nothing, so the message uses numberText(), which needs no
    // Decimal.
    const std::string_view text = decoder.json().numberText();
    decoder.failDataCorrupted(
        DecodingError::tr("Number %1 does not fit in %2")
            .arg(QString::fromLatin1(text.data(), qsizetype(text.size())), QString(typeName)));
    return 0;
}
