#pragma once

#include "json/Decimal.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JsonValue;
using JsonArray = std::vector<JsonValue>;

// The members of a JSON object in the order they were read or inserted.
//
// Contract:
// - Order is kept: iteration, writing and equality follow it.
// - Duplicate names are kept as they were read. Lookup (find, value, contains) gives the
//   last member of a name, as common decoders do; insert() replaces that last one.
// - Lookup is a linear scan; configuration objects are small.
// - Names are held as UTF-8; name() gives the QString form.
class JsonObject {
public:
    struct Member;
    using Members = std::vector<Member>;

    // Out of line: Member holds a JsonValue, which holds a JsonObject, so these cannot be
    // defined before both are complete.
    JsonObject();
    ~JsonObject();
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;
    JsonObject(std::initializer_list<Member> members);

    bool isEmpty() const;
    qsizetype size() const;
    const Members& members() const { return m_members; }
    Members::const_iterator begin() const;
    Members::const_iterator end() const;

    const JsonValue* find(QAnyStringView name) const;
    JsonValue* find(QAnyStringView name);
    bool contains(QAnyStringView name) const { return find(name) != nullptr; }
    // The value of a name, or null when there is no such member.
    const JsonValue& value(QAnyStringView name) const;
    const JsonValue& operator[](QAnyStringView name) const { return value(name); }
    QStringList keys() const;

    // Sets the value of the last member of that name, or appends a member.
    void insert(QAnyStringView name, JsonValue value);
    // Appends a member even when the name is already there.
    void append(std::string nameUtf8, JsonValue value);
    // Removes every member of that name; returns how many there were.
    qsizetype remove(QAnyStringView name);

    void reserve(std::size_t count);

    friend bool operator==(const JsonObject& a, const JsonObject& b);

private:
    Members m_members;
};

// One JSON value: null, Boolean, number, string, array or object.
//
// Contract:
// - A number keeps the text it was read or built from, so 64-bit integers stay exact and
//   decimals keep their digits; the writer writes that text. toInt64, toDouble and toDecimal
//   convert it and fail rather than round where the result would not be exact (toDouble
//   rounds to nearest, and fails only outside double's range).
// - Strings are held as UTF-8; toString() gives a QString, stringUtf8() the bytes.
// - Equality: same type and equal content. Numbers compare by value (1.5 == 1.50), strings
//   by their characters, arrays element by element, objects member by member in order (a
//   different order is a different value, as it writes differently).
class JsonValue {
public:
    enum class Type : quint8 { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : m_data(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value) : m_data(Number{Decimal(value).text()}) {}
    JsonValue(const Decimal& value) : m_data(Number{value.text()}) {}
    JsonValue(const QString& value) : m_data(value.toStdString()) {}
    JsonValue(QStringView value) : m_data(value.toString().toStdString()) {}
    JsonValue(const char* utf8) : m_data(std::string(utf8)) {}
    JsonValue(JsonArray value) : m_data(std::move(value)) {}
    JsonValue(JsonObject value) : m_data(std::move(value)) {}

    // A string from UTF-8 bytes, which the caller guarantees are valid.
    static JsonValue fromUtf8(std::string utf8);
    // A number from its JSON text; fails when the text is not a JSON number.
    static std::optional<JsonValue> fromNumberText(std::string_view text);

    Type type() const { return Type(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    std::optional<bool> toBool() const;
    // Whole numbers within the signed 64-bit range ("3", "-2", "3.0", "1e2"), nothing else.
    std::optional<qint64> toInt64() const;
    // Finite doubles only: "1e400" fails instead of becoming infinity.
    std::optional<double> toDouble() const;
    // Fails outside Decimal's bounds.
    std::optional<Decimal> toDecimal() const;
    std::optional<QString> toString() const;

    // The number's own text, or empty when this is not a number.
    std::string_view numberText() const;
    // The string's UTF-8 bytes, or empty when this is not a string.
    std::string_view stringUtf8() const;

    const JsonArray* array() const { return std::get_if<JsonArray>(&m_data); }
    JsonArray* array() { return std::get_if<JsonArray>(&m_data); }
    const JsonObject* object() const { return std::get_if<JsonObject>(&m_data); }
    JsonObject* object() { return std::get_if<JsonObject>(&m_data); }

    // Object member lookup; null when this is not an object or has no such member.
    const JsonValue& operator[](QAnyStringView name) const;

    friend bool operator==(const JsonValue& a, const JsonValue& b);

    // A shared null for lookups that find nothing.
    static const JsonValue& null();

private:
    struct Number {
        std::string text;
    };
    std::variant<std::monostate, bool, Number, std::string, JsonArray, JsonObject> m_data;
};

// Whether two values are written alike: as ==, except that numbers compare by their text
// (1.5 and 1.50 are different here).
bool sameText(const JsonValue& a, const JsonValue& b);
// A hash that agrees with sameText.
std::size_t textHash(const JsonValue& value, std::size_t seed = 0);

struct JsonObject::Member {
    std::string name;  // UTF-8
    JsonValue value;

    QString key() const { return QString::fromUtf8(name.data(), qsizetype(name.size())); }
    friend bool operator==(const Member& a, const Member& b) = default;
};

// Member is complete only here, so JsonObject's inline functions that touch members follow.
inline JsonObject::JsonObject(std::initializer_list<Member> members) : m_members(members) {}
inline bool JsonObject::isEmpty() const
{
    return m_members.empty();
}
inline qsizetype JsonObject::size() const
{
    return qsizetype(m_members.size());
}
inline JsonObject::Members::const_iterator JsonObject::begin() const
{
    return m_members.begin();
}
inline JsonObject::Members::const_iterator JsonObject::end() const
{
    return m_members.end();
}
inline void JsonObject::reserve(std::size_t count)
{
    m_members.reserve(count);
}
