/*
 * Tests the JSON value tree: number conversion, equality, lookup and editing of objects, and
 * numbers built in code. The parsed() helper turns literals into values through JsonParser, so
 * failures there surface here too. Numbers carry their text, and conversions give an empty result
 * when the target type cannot hold them.
 */
#include "json/JsonValue.h"
#include "json/JsonParser.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

JsonValue parsed(const char* text)
{
    // The view reads the literal in place, which is fine because the literal outlives the parse.
    Result<JsonValue> value = JsonParser::parse(QByteArrayView(text));
    EXPECT_TRUE(value.ok()) << text;
    return value.ok() ? std::move(value).value() : JsonValue();
}

TEST(JsonValue, NumbersConvertOnlyWhereExact)
{
    // The columns fail independently. 1e400 fits Decimal but overflows double, so the real value
    // is empty, whereas 1e-400 rounds to 0.0. 1e999999 is beyond Decimal too, yet its text is
    // still kept. 2^63 is exact as a double but one too large for qint64.
    const struct {
        const char* text;
        std::optional<qint64> integer;
        std::optional<double> real;
        bool decimal;
    } cases[] = {
        {"3", 3, 3.0, true},
        {"-2", -2, -2.0, true},
        {"3.0", 3, 3.0, true},
        {"1e2", 100, 100.0, true},
        {"2.5", std::nullopt, 2.5, true},
        {"9223372036854775807", std::numeric_limits<qint64>::max(), 9223372036854775807.0, true},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0, true},
        {"-9223372036854775808", std::numeric_limits<qint64>::min(), -9223372036854775808.0, true},
        {"1e400", std::nullopt, std::nullopt, true},
        {"1e-400", std::nullopt, 0.0, true},
        {"1e999999", std::nullopt, std::nullopt, false},
        {"1e-999999", std::nullopt, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonValue value = parsed(c.text);
        EXPECT_EQ(value.toInt64(), c.integer);
        EXPECT_EQ(value.toDouble(), c.real);
        EXPECT_EQ(value.toDecimal().has_value(), c.decimal);
        EXPECT_EQ(value.numberText(), c.text);
    }
    // A string of digits or a boolean is not converted to a number.
    EXPECT_FALSE(parsed("\"3\"").toInt64());
    EXPECT_FALSE(parsed("true").toDouble());
}

TEST(JsonValue, EqualityComparesNumbersByValueAndObjectsInOrder)
{
    EXPECT_EQ(parsed("[1.5, {\"a\": 2}]"), parsed("[1.50, {\"a\": 2.0}]"));
    EXPECT_EQ(parsed("1e999999"), parsed("1e999999"));
    // Neither number fits Decimal, and as doubles both would be infinite; they must still differ.
    EXPECT_NE(parsed("1e999999"), parsed("1e999998"));
    // Member order is part of equality, so reordering the keys of an object makes a different
    // value.
    EXPECT_NE(parsed("{\"a\":1,\"b\":2}"), parsed("{\"b\":2,\"a\":1}"));
    EXPECT_NE(parsed("1"), parsed("\"1\""));
    EXPECT_NE(parsed("[1]"), parsed("[1,1]"));
    EXPECT_NE(parsed("null"), parsed("false"));
}

TEST(JsonValue, ObjectLookupFindsTheLastOfDuplicateNames)
{
    JsonValue value = parsed(R"({"a": 1, "b": 2, "a": 3})");
    // A reference into value, not a copy, so value must stay alive while object is used.
    JsonObject& object = *value.object();
    EXPECT_EQ(object.size(), 3);
    EXPECT_EQ(object["a"].toInt64(), 3);
    EXPECT_EQ(value[QStringLiteral("b")].toInt64(), 2);
    // A missing name and a lookup on something that is not an object both give null, so callers
    // cannot tell these from a member that is null.
    EXPECT_TRUE(value["missing"].isNull());
    EXPECT_TRUE(parsed("[1]")["a"].isNull());

    // Replaces the value of the last "a", the one that lookup finds. The key list further down
    // confirms that no member was appended, while the new name "é" goes to the end.
    object.insert("a", JsonValue("x"));
    EXPECT_EQ(object.members()[0].value.toInt64(), 1);  // the first "a" is left as read
    EXPECT_EQ(object["a"].toString(), QStringLiteral("x"));
    object.insert(QStringLiteral("é"), JsonValue(true));
    EXPECT_EQ(object.keys(), (QStringList{"a", "b", "a", "é"}));
    // Unlike insert, remove takes every member of that name and returns how many there were.
    EXPECT_EQ(object.remove("a"), 2);
    EXPECT_EQ(object.keys(), (QStringList{"b", "é"}));
}

TEST(JsonValue, BuiltNumbersKeepExactText)
{
    EXPECT_EQ(JsonValue(std::numeric_limits<qint64>::min()).numberText(), "-9223372036854775808");
    EXPECT_EQ(JsonValue(*Decimal::fromString("0.6875")).numberText(), "0.6875");
    EXPECT_EQ(JsonValue(*Decimal::fromString("1.50")).numberText(), "1.50");
    // Text is held to the JSON number grammar, so a leading zero or a bare point gives an empty
    // result. Accepted text is kept as written, capital E included.
    EXPECT_FALSE(JsonValue::fromNumberText("01"));
    EXPECT_FALSE(JsonValue::fromNumberText("1."));
    EXPECT_EQ(JsonValue::fromNumberText("-1.5E-3")->numberText(), "-1.5E-3");
}

}  // namespace
