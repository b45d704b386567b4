/*
 * Tests turning JSON values into text: compact, indented and key-sorted output, escaping, and
 * scalars without a container. Inputs are mostly parsed from text and the output is often parsed
 * again, so the parser and the writer check each other. Number text and duplicate names must come
 * through unchanged in every format.
 */
#include "json/JsonWriter.h"
#include "json/JsonParser.h"

#include <gtest/gtest.h>

namespace {

JsonValue jsonWriterParsed(const QByteArray& text)
{
    Result<JsonValue> value = JsonParser::parse(text);
    EXPECT_TRUE(value.ok()) << text.toStdString();
    return value.ok() ? std::move(value).value() : JsonValue();
}

// Holds what is easily lost in writing: keys out of order on two levels, a repeated "b", empty
// containers, 1.50 and -0. It is already in compact form, so it doubles as the expected compact
// output.
const QByteArray document = R"({"b":{"z":1.50,"y":[],"x":{}},"a":[true,null,"s"],"b":-0})";

TEST(JsonWriter, WritesEachFormat)
{
    // Sorting reaches nested objects but leaves array elements in place. Empty containers stay on
    // one line even in the indented form.
    const struct {
        const char* name;
        JsonWriter::Options options;
        QByteArray expected;
    } cases[] = {
        {"compact", JsonWriter::Compact, document},
        {"sorted", JsonWriter::SortedKeys, R"({"a":[true,null,"s"],"b":{"x":{},"y":[],"z":1.50},"b":-0})"},
        {"pretty", JsonWriter::Pretty,
         "{\n"
         "  \"b\" : {\n"
         "    \"z\" : 1.50,\n"
         "    \"y\" : [],\n"
         "    \"x\" : {}\n"
         "  },\n"
         "  \"a\" : [\n"
         "    true,\n"
         "    null,\n"
         "    \"s\"\n"
         "  ],\n"
         "  \"b\" : -0\n"
         "}"},
        {"pretty and sorted", JsonWriter::Pretty | JsonWriter::SortedKeys,
         "{\n"
         "  \"a\" : [\n"
         "    true,\n"
         "    null,\n"
         "    \"s\"\n"
         "  ],\n"
         "  \"b\" : {\n"
         "    \"x\" : {},\n"
         "    \"y\" : [],\n"
         "    \"z\" : 1.50\n"
         "  },\n"
         "  \"b\" : -0\n"
         "}"},
    };
    const JsonValue value = jsonWriterParsed(document);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray written = JsonWriter::write(value, c.options);
        EXPECT_EQ(written, c.expected) << written.toStdString();
        // Object equality depends on member order, so sorted output is compared with the sorted
        // text, not with the input value. This takes the row at index 1, which must remain the
        // sorted one.
        EXPECT_EQ(jsonWriterParsed(written),
                  c.options.testFlag(JsonWriter::SortedKeys) ? jsonWriterParsed(cases[1].expected) : value);
    }
}

TEST(JsonWriter, SortsByCodePointAndKeepsTheOrderOfEqualNames)
{
    // Capital B sorts before a, and é after every ASCII name. The two "b" members keep 1 before 4,
    // which calls for a stable sort; swapping them would change which one a lookup finds.
    const JsonValue value = jsonWriterParsed(R"({"é":0,"b":1,"B":2,"a":3,"b":4,"ab":5})");
    EXPECT_EQ(JsonWriter::write(value, JsonWriter::SortedKeys), R"({"B":2,"a":3,"ab":5,"b":1,"b":4,"é":0})");
}

TEST(JsonWriter, EscapesOnlyWhatJsonRequires)
{
    static const char raw[] = "q\" b\\ / é😀 \b\f\n\r\t \x01\x1f \x7f";
    // The size is given explicitly, with one taken off for the terminating zero of the array.
    const JsonValue value = JsonValue::fromUtf8(std::string(raw, sizeof raw - 1));
    // Quotes, backslashes and characters below 0x20 are escaped, with the short form where JSON
    // has one. The slash, 0x7f and everything outside ASCII go out as they are.
    EXPECT_EQ(JsonWriter::write(value),
              QByteArray("\"q\\\" b\\\\ / é😀 \\b\\f\\n\\r\\t \\u0001\\u001f \x7f\""));
    EXPECT_EQ(jsonWriterParsed(JsonWriter::write(value)), value);
}

// A scalar is a complete document by itself, and the indented format adds no line break or space
// around it.
TEST(JsonWriter, WritesScalarsAtTheTop)
{
    EXPECT_EQ(JsonWriter::write(JsonValue()), "null");
    EXPECT_EQ(JsonWriter::write(JsonValue(false), JsonWriter::Pretty), "false");
    EXPECT_EQ(JsonWriter::write(JsonValue(QStringLiteral("x"))), "\"x\"");
    EXPECT_EQ(JsonWriter::write(JsonValue(42)), "42");
}

}  // namespace
