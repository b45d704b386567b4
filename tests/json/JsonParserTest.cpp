/*
 * Tests a strict JSON parser by what it accepts and where it reports an error. Accepted text is
 * written back in compact form and compared, so these tests depend on JsonWriter as well. Rejected
 * text must fail with a message that contains the line and column. Further tests cover extreme
 * nesting and input given as a QString.
 */
#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonParser, ReadsEveryKindOfValue)
{
    // The second column is what the writer returns, which shows what parsing keeps: number
    // spelling, member order and duplicate names. Escapes are resolved, so \/ comes back as a bare
    // slash and a surrogate pair as one character, while a control character is escaped again. The
    // last row is the deepest nesting allowed, 512.
    const struct {
        QByteArray text;
        QByteArray compact;
    } cases[] = {
        {" { \"b\" : 1 , \"a\" : [ true , false, null ] } ", R"({"b":1,"a":[true,false,null]})"},
        {"\t\r\n[]\n", "[]"},
        {"{}", "{}"},
        {"-0", "-0"},
        {"12.50e+07", "12.50e+07"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"1e999999", "1e999999"},  // a number is its text; Decimal decides what it can hold
        {"\"plain\"", "\"plain\""},
        {R"("\"\\\/\b\f\n\r\t")", R"("\"\\/\b\f\n\r\t")"},
        {R"("\u00e9\u20AC\ud83d\ude00\u0001")", "\"é€😀\\u0001\""},
        {"\"é€😀\"", "\"é€😀\""},
        {R"({"a":1,"a":2})", R"({"a":1,"a":2})"},
        {QByteArray(512, '[') + QByteArray(512, ']'), QByteArray(512, '[') + QByteArray(512, ']')},
    };
    for (const auto& c : cases) {
        // Cut to 60 bytes because the nesting row would flood the failure output.
        SCOPED_TRACE(c.text.left(60).toStdString());
        const Result<JsonValue> value = JsonParser::parse(c.text);
        // Must end the test on failure, since the next line dereferences the value.
        ASSERT_TRUE(value.ok()) << value.message().toStdString();
        EXPECT_EQ(JsonWriter::write(*value), c.compact);
    }
}

TEST(JsonParser, RejectsWhatStrictJsonDoesNotAllow)
{
    // Columns start at 1 and count characters, not bytes: the two-byte é takes column 3, so the
    // bad byte after it is at 4. An unclosed string is reported at its opening quote, a lone
    // surrogate at its backslash. In the pair with a non-low second half, the first escape fills
    // columns 2 to 7, so the error is at 8.
    const struct {
        const char* name;
        QByteArray text;
        const char* where;
    } cases[] = {
        {"empty", "", "line 1, column 1"},
        {"only space", "  \n ", "line 2, column 2"},
        {"comment", "// c\n{}", "line 1, column 1"},
        {"trailing comma in object", "{\"a\":1,}", "line 1, column 8"},
        {"trailing comma in array", "[1,\n]", "line 2, column 1"},
        {"single quotes", "['a']", "line 1, column 2"},
        {"unquoted name", "{a:1}", "line 1, column 2"},
        {"missing colon", "{\"a\" 1}", "line 1, column 6"},
        {"leading zero", "01", "line 1, column 2"},
        {"point without digits", "1.", "line 1, column 3"},
        {"exponent without digits", "1e+", "line 1, column 4"},
        {"bare minus", "-", "line 1, column 2"},
        {"plus sign", "+1", "line 1, column 1"},
        {"cut keyword", "nul", "line 1, column 1"},
        {"second value", "{} {}", "line 1, column 4"},
        {"raw control character", "\"a\tb\"", "line 1, column 3"},
        {"string not closed", "[\"abc", "line 1, column 2"},
        {"bad escape", R"("\x")", "line 1, column 3"},
        {"short unicode escape", R"("\u12")", "line 1, column 6"},
        {"non-hex unicode escape", R"("\uZZZZ")", "line 1, column 4"},
        {"lone low surrogate", R"("\udc00")", "line 1, column 2"},
        {"high surrogate alone", R"("\ud800x")", "line 1, column 2"},
        {"high surrogate and non-low", R"("\ud800\u0041")", "line 1, column 8"},
        {"invalid UTF-8 in string", "[\"é\xff\"]", "line 1, column 4"},
        {"overlong UTF-8 in string", "\"\xc0\xaf\"", "line 1, column 2"},
        {"encoded surrogate in string", "\"\xed\xa0\x80\"", "line 1, column 2"},
        {"invalid UTF-8 outside strings", "\xff", "line 1, column 1"},
        {"nesting beyond the limit", QByteArray(513, '[') + QByteArray(513, ']'), "line 1, column 513"},
        {"open array", "[1", "line 1, column 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<JsonValue> value = JsonParser::parse(c.text);
        ASSERT_FALSE(value.ok());
        // Only the position is compared, which leaves the wording of messages free to change.
        EXPECT_TRUE(value.message().contains(QLatin1String(c.where))) << value.message().toStdString();
    }
}

// Both inputs are also unclosed and would fail anyway; the point is that parse returns at all
// instead of recursing until the stack runs out. Objects get their own input because they nest
// through member values rather than elements.
TEST(JsonParser, HostileNestingFailsWithoutExhaustingTheStack)
{
    const QByteArray deep = QByteArray(1'000'000, '[');
    EXPECT_FALSE(JsonParser::parse(deep).ok());
    QByteArray objects;
    for (int i = 0; i < 100'000; ++i)
        objects += "{\"a\":";
    EXPECT_FALSE(JsonParser::parse(objects).ok());
}

TEST(JsonParser, ReadsQStringText)
{
    const Result<JsonValue> value = JsonParser::parse(QStringLiteral("{\"name\":\"Zoë\"}"));
    ASSERT_TRUE(value.ok());
    EXPECT_EQ((*value)["name"].toString(), QStringLiteral("Zoë"));
}

}  // namespace
