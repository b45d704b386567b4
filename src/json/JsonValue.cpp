/*
 * Implements the JSON data model: a variant for one value, and a vector of named members for an
 * object. Numbers stay text, and the converting functions work from that text on request, giving
 * an empty optional when the type is wrong or the result does not fit. Lookups that find nothing
 * end in one shared null value, so they can be chained without checks. There are two kinds of
 * equality: operator== compares numbers by value, while sameText and textHash go by the stored
 * text and have to be changed together.
 */
#include "json/JsonValue.h"

#include <QHashFunctions>
#include <QUtf8StringView>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Compares across encodings without first turning the stored UTF-8 name into a QString. Case
// matters.
bool sameName(const std::string& name, QAnyStringView other)
{
    return QAnyStringView::equal(QUtf8StringView(name.data(), qsizetype(name.size())), other);
}

// Expects the text of a valid JSON number; without a point or exponent, that leaves digits and
// perhaps a minus.
bool isPlainInteger(std::string_view text)
{
    return text.find_first_of(".eE") == std::string_view::npos;
}

}  // namespace

JsonObject::JsonObject() = default;
JsonObject::~JsonObject() = default;
JsonObject::JsonObject(const JsonObject& other) = default;
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) = default;
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;

// Scanning from the back is what makes the last duplicate win: in {"a":1,"a":2} the name "a" gives
// 2. The pointer leads into m_members, so adding or removing members can invalidate it.
const JsonValue* JsonObject::find(QAnyStringView name) const
{
    for (auto it = m_members.rbegin(); it != m_members.rend(); ++it) {
        if (sameName(it->name, name))
            return &it->value;
    }
    return nullptr;
}

JsonValue* JsonObject::find(QAnyStringView name)
{
    // as_const selects the const overload; without it this function would call itself. Casting the
    // const away is allowed because this object is not const here.
    return const_cast<JsonValue*>(std::as_const(*this).find(name));
}

const JsonValue& JsonObject::value(QAnyStringView name) const
{
    const JsonValue* found = find(name);
    return found ? *found : JsonValue::null();
}

QStringList JsonObject::keys() const
{
    QStringList keys;
    keys.reserve(size());
    // A duplicated name is listed once for each member that bears it.
    for (const Member& member : m_members)
        keys.append(member.key());
    return keys;
}

void JsonObject::insert(QAnyStringView name, JsonValue value)
{
    // Overwriting in place keeps the member's position, and earlier duplicates stay as they are.
    if (JsonValue* existing = find(name)) {
        *existing = std::move(value);
        return;
    }
    m_members.push_back(Member{name.toString().toStdString(), std::move(value)});
}

void JsonObject::append(std::string nameUtf8, JsonValue value)
{
    // No lookup is made, so building an object member by member does not rescan it for each
    // addition.
    m_members.push_back(Member{std::move(nameUtf8), std::move(value)});
}

qsizetype JsonObject::remove(QAnyStringView name)
{
    // Removing only the last duplicate would let an earlier one surface in the next lookup, so all
    // of them go.
    const auto removed =
        std::erase_if(m_members, [&](const Member& member) { return sameName(member.name, name); });
    return qsizetype(removed);
}

bool operator==(const JsonObject& a, const JsonObject& b)
{
    return a.m_members == b.m_members;
}

// The bytes are stored unchecked. Invalid ones would go unnoticed here and be replaced only when
// toString() decodes them.
JsonValue JsonValue::fromUtf8(std::string utf8)
{
    JsonValue value;
    value.m_data = std::move(utf8);
    return value;
}

std::optional<JsonValue> JsonValue::fromNumberText(std::string_view text)
{
    // Decimal's reader checks the strict grammar as a side effect: it keeps the text only
    // when the text is a JSON number. Numbers beyond Decimal's bounds are still numbers, so
    // the grammar is checked on its own here.
    std::size_t i = 0;
    const std::size_t n = text.size();
    // False at the end of the text too, so the steps below need no bounds check of their own
    // before asking for a digit.
    auto digit = [&](std::size_t at) { return at < n && text[at] >= '0' && text[at] <= '9'; };
    if (i < n && text[i] == '-')
        ++i;
    if (!digit(i))
        return std::nullopt;
    if (text[i] == '0')
        ++i;
    else
        while (digit(i))
            ++i;
    if (i < n && text[i] == '.') {
        // The increment steps over the point before the test, so "1." fails for want of a digit.
        if (!digit(++i))
            return std::nullopt;
        while (digit(i))
            ++i;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digit(i))
            return std::nullopt;
        while (digit(i))
            ++i;
    }
    // Whatever is left over spoils the number: "012" stops after the zero with i at 1 and n at 3.
    if (i != n)
        return std::nullopt;
    JsonValue value;
    value.m_data = Number{std::string(text)};
    return value;
}

std::optional<bool> JsonValue::toBool() const
{
    if (const bool* b = std::get_if<bool>(&m_data))
        return *b;
    return std::nullopt;
}

std::optional<qint64> JsonValue::toInt64() const
{
    const Number* number = std::get_if<Number>(&m_data);
    if (!number)
        return std::nullopt;
    const std::string& text = number->text;
    // Plain digits convert exactly without Decimal. 9223372036854775808, one above the largest
    // qint64, sets ec and gives no value.
    if (isPlainInteger(text)) {
        qint64 value = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || ptr != text.data() + text.size())
            return std::nullopt;
        return value;
    }
    // Texts such as "3.0" and "1e2" may still be whole numbers, which from_chars would not see: it
    // would stop at the point or the e.
    if (auto decimal = Decimal::fromString(text))
        return decimal->toInt64();
    return std::nullopt;
}

std::optional<double> JsonValue::toDouble() const
{
    const Number* number = std::get_if<Number>(&m_data);
    if (!number)
        return std::nullopt;
    const std::string& text = number->text;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars uses the same code for too large and too small and leaves value untouched, so the
    // two must be told apart here.
    if (ec == std::errc::result_out_of_range) {
        // Underflow is a value (zero); overflow is not.
        const auto decimal = Decimal::fromString(text);
        if (decimal && std::isfinite(decimal->toDouble()))
            return decimal->toDouble();
        // The search for the minus starts at the e, so the number's own sign is not taken for the
        // exponent's. That sign is kept in the zero returned.
        const auto e = text.find_first_of("eE");
        if (e != std::string::npos && text.find('-', e) != std::string::npos)
            return text.front() == '-' ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Decimal> JsonValue::toDecimal() const
{
    if (const Number* number = std::get_if<Number>(&m_data))
        return Decimal::fromString(number->text);
    return std::nullopt;
}

std::optional<QString> JsonValue::toString() const
{
    if (const std::string* s = std::get_if<std::string>(&m_data))
        return QString::fromUtf8(s->data(), qsizetype(s->size()));
    return std::nullopt;
}

// The view points into this value, so it must not be used after the value is changed or destroyed.
std::string_view JsonValue::numberText() const
{
    if (const Number* number = std::get_if<Number>(&m_data))
        return number->text;
    return {};
}

// An empty view is also what an empty string gives; isString() tells the two cases apart. The view
// lasts only as long as the stored string.
std::string_view JsonValue::stringUtf8() const
{
    if (const std::string* s = std::get_if<std::string>(&m_data))
        return *s;
    return {};
}

const JsonValue& JsonValue::operator[](QAnyStringView name) const
{
    if (const JsonObject* o = object())
        return o->value(name);
    return null();
}

const JsonValue& JsonValue::null()
{
    // Created on first use and kept until the program exits, so references to it can be handed out
    // freely.
    static const JsonValue value;
    return value;
}

bool operator==(const JsonValue& a, const JsonValue& b)
{
    if (a.type() != b.type())
        return false;
    if (a.isNumber()) {
        const auto& ta = std::get<JsonValue::Number>(a.m_data).text;
        const auto& tb = std::get<JsonValue::Number>(b.m_data).text;
        // Equal text settles the matter without building two Decimals.
        if (ta == tb)
            return true;
        const auto da = Decimal::fromString(ta);
        const auto db = Decimal::fromString(tb);
        // Beyond Decimal's bounds only the same text is the same number.
        return da && db && *da == *db;
    }
    // The types were found equal above, so std::get cannot throw. For arrays and objects, == comes
    // back to this operator for each contained value.
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return true;
            else if constexpr (std::is_same_v<T, JsonValue::Number>)
                return true;  // handled above
            else
                return x == std::get<T>(b.m_data);
        },
        a.m_data);
}

bool sameText(const JsonValue& a, const JsonValue& b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case JsonValue::Type::Null:
        return true;
    case JsonValue::Type::Bool:
        return a.toBool() == b.toBool();
    case JsonValue::Type::Number:
        return a.numberText() == b.numberText();
    case JsonValue::Type::String:
        return a.stringUtf8() == b.stringUtf8();
    case JsonValue::Type::Array:
        // The form with both end iterators returns false when the lengths differ, rather than
        // reading past the shorter array.
        return std::equal(a.array()->begin(), a.array()->end(), b.array()->begin(), b.array()->end(), sameText);
    case JsonValue::Type::Object:
        // Member's own == would compare numbers by value and take {"a":1.5} and {"a":1.50} as
        // alike, so names and values are compared separately.
        return std::equal(a.object()->begin(), a.object()->end(), b.object()->begin(), b.object()->end(),
                          [](const JsonObject::Member& x, const JsonObject::Member& y) {
                              return x.name == y.name && sameText(x.value, y.value);
                          });
    }
    return false;
}

std::size_t textHash(const JsonValue& value, std::size_t seed)
{
    // The type goes in first, so the number 1 and the string "1" are hashed from different seeds
    // although their bytes agree.
    seed = qHashMulti(seed, int(value.type()));
    switch (value.type()) {
    case JsonValue::Type::Null:
        return seed;
    case JsonValue::Type::Bool:
        return qHashMulti(seed, *value.toBool());
    case JsonValue::Type::Number:
        return qHash(QByteArrayView(value.numberText().data(), qsizetype(value.numberText().size())), seed);
    case JsonValue::Type::String:
        return qHash(QByteArrayView(value.stringUtf8().data(), qsizetype(value.stringUtf8().size())), seed);
    case JsonValue::Type::Array:
        // Each element's hash seeds the next, so the order of elements counts, as it does in
        // sameText.
        for (const JsonValue& element : *value.array())
            seed = textHash(element, seed);
        return seed;
    case JsonValue::Type::Object:
        for (const JsonObject::Member& member : *value.object())
            seed = textHash(member.value, qHash(QByteArrayView(member.name.data(), qsizetype(member.name.size())), seed));
        return seed;
    }
    return seed;
}
