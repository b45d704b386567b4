#pragma once

#include "base/Result.h"
#include "config/coding/CodingPath.h"
#include "config/coding/DecodingError.h"
#include "json/Decimal.h"
#include "json/JsonParser.h"
#include "json/JsonValue.h"
#include "json/JsonWriter.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

// Reading configuration records from the JSON value model and writing them back.
//
// A record takes part by two members:
//     static Record decode(Decoder& decoder);
//     JsonValue toJson() const;
// and a value type that cannot have members (a number, a list) by a specialisation of
// JsonCoding<T> with the same two functions as statics (decode, encode). Both forms are found
// by Decoder::decode<T>() and encodeJson().
//
// Errors: a Decoder keeps the first failure of the whole reading (a DecodingError with its
// coding path) and from then on every decode gives an empty value and does nothing, so a
// record's decode reads straight through its keys and the caller looks at the outcome once:
//     static Pointer decode(Decoder& decoder) {
//         KeyedDecoder object = decoder.keyed();
//         Pointer pointer;
//         pointer.speed = object.decodeIfPresent<Decimal>("speed");
//         ...
//         return pointer;   // meaningless when decoder.failed()
//     }
// Decoder::attempt() and tryDecode() read on trial, without touching the outer reading, for
// the readers that try one form and then another.
//
// Type names that errors report (DecodingError::expectedType):
//     "Bool"        true or false
//     "Int"         a whole number within the signed 64-bit range
//     "Decimal"     any JSON number (held exactly, in base 10)
//     "String"      a JSON string
//     "Array"       a JSON array
//     "Dictionary"  a JSON object
namespace CodingTypeName {
inline constexpr QLatin1StringView Bool("Bool");
inline constexpr QLatin1StringView Int("Int");
inline constexpr QLatin1StringView Decimal("Decimal");
inline constexpr QLatin1StringView String("String");
inline constexpr QLatin1StringView Array("Array");
inline constexpr QLatin1StringView Dictionary("Dictionary");
}  // namespace CodingTypeName

// The coding of a value type that is not a record; specialised below for the primitives.
template <class T>
struct JsonCoding;

// A decoded value, or the error that stopped the reading.
template <class T>
using DecodeResult = Result<T, DecodingError>;

// The outcome of one reading, shared by every decoder of that reading.
struct DecodingState {
    std::optional<DecodingError> error;
};

class KeyedDecoder;

// One JSON value being read, and where it stands in the document.
class Decoder {
public:
    // The value and the state must outlive the decoder.
    Decoder(const JsonValue& value, CodingPath path, DecodingState& state)
        : m_value(&value), m_path(std::move(path)), m_state(&state)
    {}

    const JsonValue& json() const { return *m_value; }
    const CodingPath& codingPath() const { return m_path; }
    bool isNull() const { return m_value->isNull(); }

    bool failed() const { return m_state->error.has_value(); }
    const std::optional<DecodingError>& error() const { return m_state->error; }

    // Records a failure; only the first one of a reading is kept.
    void fail(DecodingError error);
    void failTypeMismatch(QString expectedType);
    void failDataCorrupted(QString detail);
    // A CustomDecodingError at this value's path.
    void failCustom(QString underlyingDescription);

    // This value as T.
    template <class T>
    T decode();

    // This value as an object. A value of another type fails the reading (type mismatch, or
    // value not found for null) and gives a keyed decoder that finds nothing.
    KeyedDecoder keyed();

    // Reads a text that must equal one of texts exactly (case-sensitive); gives its position
    // in texts, or -1 after failing the reading (data corrupted for another text).
    qsizetype decodeOneOf(std::span<const QLatin1StringView> texts);

    // Checks this value's JSON type; fails the reading and answers false when it differs.
    bool expect(JsonValue::Type type, QLatin1StringView typeName);

    // Runs body over this value on trial: its failure is returned, not recorded here.
    template <class F>
    auto attempt(F&& body) const -> DecodeResult<std::invoke_result_t<F, Decoder&>>;

    template <class T>
    DecodeResult<T> tryDecode() const
    {
        return attempt([](Decoder& trial) { return trial.template decode<T>(); });
    }

    // A decoder of a value inside this one, sharing this reading's state.
    Decoder child(CodingKey key, const JsonValue& value) const
    {
        return Decoder(value, appended(m_path, std::move(key)), *m_state);
    }

private:
    const JsonValue* m_value;
    CodingPath m_path;
    DecodingState* m_state;
};

// The members of one JSON object being read.
class KeyedDecoder {
public:
    const CodingPath& codingPath() const { return m_decoder.codingPath(); }
    bool failed() const { return m_decoder.failed(); }

    // Whether the key is there; a key holding null counts.
    bool contains(QAnyStringView key) const { return m_object && m_object->contains(key); }
    // Whether the key is there with a value other than null.
    bool hasValue(QAnyStringView key) const;

    // The value under the key (null when the key is missing), at the key's path.
    Decoder nested(QAnyStringView key) const;
    // The JSON value of a key, or null when absent or when this is not an object.
    const JsonValue& value(QAnyStringView key) const;

    // A required value: a missing key fails the reading (key not found, at this object's
    // path); null is handed to T, which for every type here means value not found.
    template <class T>
    T decode(QAnyStringView key);

    // An optional value: a missing key or null gives nothing.
    template <class T>
    std::optional<T> decodeIfPresent(QAnyStringView key);

private:
    friend class Decoder;
    KeyedDecoder(Decoder decoder, const JsonObject* object) : m_decoder(std::move(decoder)), m_object(object)
    {}

    Decoder m_decoder;
    const JsonObject* m_object;  // null when the value was not an object
};

template <class T>
concept DecodableRecord = requires(Decoder& decoder)
{
    {
        T::decode(decoder)
        } -> std::same_as<T>;
};

template <class T>
concept EncodableRecord = requires(const T& value)
{
    {
        value.toJson()
        } -> std::convertible_to<JsonValue>;
};

template <class T>
T Decoder::decode()
{
    static_assert(std::is_default_constructible_v<T>, "a failed reading gives the empty value");
    if (failed())
        return T{};
    if constexpr (DecodableRecord<T>)
        return T::decode(*this);
    else
        return JsonCoding<T>::decode(*this);
}

template <class F>
auto Decoder::attempt(F&& body) const -> DecodeResult<std::invoke_result_t<F, Decoder&>>
{
    DecodingState state;
    Decoder trial(*m_value, m_path, state);
    auto value = std::forward<F>(body)(trial);
    if (state.error)
        return *std::move(state.error);
    return value;
}

template <class T>
T KeyedDecoder::decode(QAnyStringView key)
{
    if (failed())
        return T{};
    if (!contains(key)) {
        // A decoder that is not over an object has already failed; this is a real absence.
        m_decoder.fail(DecodingError::keyNotFound(key.toString(), codingPath()));
        return T{};
    }
    Decoder value = nested(key);
    return value.decode<T>();
}

template <class T>
std::optional<T> KeyedDecoder::decodeIfPresent(QAnyStringView key)
{
    if (failed() || !hasValue(key))
        return std::nullopt;
    Decoder value = nested(key);
    T decoded = value.decode<T>();
    if (failed())
        return std::nullopt;
    return decoded;
}

// Reads a whole value; path is where value stands when it is part of a larger document.
template <class T>
DecodeResult<T> decodeJson(const JsonValue& value, CodingPath path = {})
{
    DecodingState state;
    Decoder decoder(value, std::move(path), state);
    T decoded = decoder.decode<T>();
    if (state.error)
        return *std::move(state.error);
    return decoded;
}

// A record kept as one string (in the preferences): its compact JSON text, and back; the
// reading gives nothing when the text is not JSON or not that record's JSON.
template <class T>
QString compactJsonText(const T& value);

template <class T>
std::optional<T> fromCompactJsonText(const QString& text)
{
    const Result<JsonValue> json = JsonParser::parse(QStringView(text));
    if (!json.ok())
        return std::nullopt;
    DecodeResult<T> decoded = decodeJson<T>(*json);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

// Writing.

template <class T>
JsonValue encodeJson(const T& value)
{
    if constexpr (EncodableRecord<T>)
        return value.toJson();
    else
        return JsonCoding<T>::encode(value);
}

template <class T>
QString compactJsonText(const T& value)
{
    return QString::fromUtf8(JsonWriter::write(encodeJson(value)));
}

// Builds a JSON object with its members in the order they are encoded.
class ObjectEncoder {
public:
    template <class T>
    void encode(QAnyStringView key, const T& value)
    {
        m_object.insert(key, encodeJson(value));
    }

    // Writes nothing, not even null, when the value is absent.
    template <class T>
    void encodeIfPresent(QAnyStringView key, const std::optional<T>& value)
    {
        if (value)
            encode(key, *value);
    }
    template <class T>
    void encodeIfPresent(QAnyStringView key, const T* value)
    {
        if (value)
            encode(key, *value);
    }

    const JsonObject& object() const { return m_object; }
    JsonObject take() { return std::move(m_object); }

private:
    JsonObject m_object;
};

// The primitives.

template <>
struct JsonCoding<bool> {
    static bool decode(Decoder& decoder);
    static JsonValue encode(bool value) { return value; }
};

template <>
struct JsonCoding<qint64> {
    static qint64 decode(Decoder& decoder);
    static JsonValue encode(qint64 value) { return value; }
};

template <>
struct JsonCoding<Decimal> {
    static Decimal decode(Decoder& decoder);
    static JsonValue encode(const Decimal& value) { return value; }
};

template <>
struct JsonCoding<QString> {
    static QString decode(Decoder& decoder);
    static JsonValue encode(const QString& value) { return value; }
};

template <class T>
struct JsonCoding<QList<T>> {
    static QList<T> decode(Decoder& decoder)
    {
        if (!decoder.expect(JsonValue::Type::Array, CodingTypeName::Array))
            return {};
        const JsonArray& elements = *decoder.json().array();
        QList<T> list;
        list.reserve(qsizetype(elements.size()));
        for (std::size_t i = 0; i < elements.size(); ++i) {
            Decoder element = decoder.child(CodingKey::index(qsizetype(i)), elements[i]);
            T value = element.decode<T>();
            if (decoder.failed())
                return {};
            list.append(std::move(value));
        }
        return list;
    }

    static JsonValue encode(const QList<T>& list)
    {
        JsonArray elements;
        elements.reserve(std::size_t(list.size()));
        for (const T& value : list)
            elements.push_back(encodeJson(value));
        return elements;
    }
};

// null is absent; anything else is read as T.
template <class T>
struct JsonCoding<std::optional<T>> {
    static std::optional<T> decode(Decoder& decoder)
    {
        if (decoder.isNull())
            return std::nullopt;
        T value = decoder.decode<T>();
        if (decoder.failed())
            return std::nullopt;
        return value;
    }

    static JsonValue encode(const std::optional<T>& value)
    {
        return value ? encodeJson(*value) : JsonValue();
    }
};
