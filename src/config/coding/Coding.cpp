/*
 * Reads typed values out of parsed JSON and records failures instead of throwing them. Each decode
 * first checks the JSON type through expect, then converts, and returns a placeholder such as 0 or
 * an empty string when either step fails. Decoding code can therefore run straight through, but
 * its results count only if no error was recorded by the end.
 */
#include "config/coding/Coding.h"

#include <QStringList>

void Decoder::fail(DecodingError error)
{
    // The first error wins: later ones are often only consequences of it and would hide the real
    // cause.
    if (!m_state->error)
        m_state->error = std::move(error);
}

void Decoder::failTypeMismatch(QString expectedType)
{
    fail(DecodingError::typeMismatch(std::move(expectedType), m_path));
}

void Decoder::failDataCorrupted(QString detail)
{
    fail(DecodingError::dataCorrupted(std::move(detail), m_path));
}

void Decoder::failCustom(QString underlyingDescription)
{
    fail(DecodingError::custom(CustomDecodingError{m_path, std::move(underlyingDescription)}));
}

bool Decoder::expect(JsonValue::Type type, QLatin1StringView typeName)
{
    // After a failure nothing more is examined, so callers fall through to their placeholders.
    if (failed())
        return false;
    if (m_value->type() == type)
        return true;
    // A null is reported as a missing value, while a wrong type, such as 5 where a string is
    // expected, is a mismatch.
    if (m_value->isNull())
        fail(DecodingError::valueNotFound(typeName, m_path));
    else
        failTypeMismatch(typeName);
    return false;
}

KeyedDecoder Decoder::keyed()
{
    // The null object makes later lookups act as if every key were absent, so callers need no
    // check of their own.
    if (!expect(JsonValue::Type::Object, CodingTypeName::Dictionary))
        return KeyedDecoder(*this, nullptr);
    return KeyedDecoder(*this, m_value->object());
}

qsizetype Decoder::decodeOneOf(std::span<const QLatin1StringView> texts)
{
    // -1 marks a failure, so callers must test for it before using the result as an index.
    if (!expect(JsonValue::Type::String, CodingTypeName::String))
        return -1;
    const QString text = *m_value->toString();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (text == texts[i])
            return qsizetype(i);
    }
    QStringList choices;
    for (QLatin1StringView choice : texts)
        choices.append(choice);
    // Both arguments go into one arg call, so a "%2" inside the quoted input is not replaced in
    // turn.
    failDataCorrupted(
        DecodingError::tr("\"%1\" is not one of %2").arg(text, choices.join(QStringLiteral(", "))));
    return -1;
}

bool KeyedDecoder::hasValue(QAnyStringView key) const
{
    if (!m_object)
        return false;
    // An absent key and an explicit null both count as no value.
    const JsonValue* value = m_object->find(key);
    return value && !value->isNull();
}

const JsonValue& KeyedDecoder::value(QAnyStringView key) const
{
    return m_object ? m_object->value(key) : JsonValue::null();
}

Decoder KeyedDecoder::nested(QAnyStringView key) const
{
    // An absent key still gives a child decoder, over null and with the key in its path, so a
    // required value that is missing is reported at its own place.
    const JsonValue* value = m_object ? m_object->find(key) : nullptr;
    return m_decoder.child(CodingKey::key(key.toString()), value ? *value : JsonValue::null());
}

bool JsonCoding<bool>::decode(Decoder& decoder)
{
    if (!decoder.expect(JsonValue::Type::Bool, CodingTypeName::Bool))
        return false;
    return *decoder.json().toBool();
}

qint64 JsonCoding<qint64>::decode(Decoder& decoder)
{
    if (!decoder.expect(JsonValue::Type::Number, CodingTypeName::Int))
        return 0;
    if (const std::optional<qint64> value = decoder.json().toInt64())
        return *value;
    // A fraction is a number of another type; a whole number that is too large is one of
    // this type that does not fit.
    const std::optional<Decimal> number = decoder.json().toDecimal();
    // 2.5 is a type mismatch, while 9223372036854775808, one above the largest qint64, does not
    // fit. A number that Decimal can't hold either also takes the else branch.
    if (number && !number->isInteger()) {
        decoder.failTypeMismatch(CodingTypeName::Int);
    } else {
        const std::string_view text = decoder.json().numberText();
        decoder.failDataCorrupted(
            DecodingError::tr("Number %1 does not fit in %2")
                .arg(QString::fromLatin1(text.data(), qsizetype(text.size())), QString(CodingTypeName::Int)));
    }
    return 0;
}

Decimal JsonCoding<Decimal>::decode(Decoder& decoder)
{
    if (!decoder.expect(JsonValue::Type::Number, CodingTypeName::Decimal))
        return {};
    if (const std::optional<Decimal> value = decoder.json().toDecimal())
        return *value;
    const std::string_view text = decoder.json().numberText();
    decoder.failDataCorrupted(
        DecodingError::tr("Number %1 does not fit in %2")
            .arg(QString::fromLatin1(text.data(), qsizetype(text.size())), QString(CodingTypeName::Decimal)));
    return {};
}

QString JsonCoding<QString>::decode(Decoder& decoder)
{
    if (!decoder.expect(JsonValue::Type::String, CodingTypeName::String))
        return {};
    // Dereferenced without a test because expect has just established that this is a string.
    return *decoder.json().toString();
}
