/*
 * Exercises the reader for JSON with comments from three sides: the errors it gives, the tree and
 * comments it keeps, and the plain JSON value it leads to. Notewright::read yields a reader that
 * holds the original text, the parsed tree and the comment tokens; contentWithoutComments derives
 * the cut text from it. Notewright::readJson goes on to a JsonValue, and its errors still point
 * into the text as written. Locations throughout are half-open ranges counted in characters, not
 * bytes, which is why many inputs contain non-ASCII text.
 */
#include "config/jsonc/Notewright.h"
#include "support/TempRoot.h"
#include "json/JsonWriter.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using Kind = JSONCScanner::Token::Kind;
using Case = ParsingError::Case;

QByteArray fixture(const char* name)
{
    return readAll(QStringLiteral(TERVALIN_TEST_DATA "/jsonc/") + QLatin1String(name));
}

// If the text is accepted after all, the expectation fails and a default error is returned, so the
// remaining cases of the table still run.
ParsingError errorOf(const QByteArray& text)
{
    const Result<Notewright, ParsingError> reader = Notewright::read(text);
    EXPECT_FALSE(reader.ok()) << text.toStdString();
    return reader.ok() ? ParsingError() : reader.error();
}

struct SyntaxCase {
    const char* name;
    QByteArray text;
    ParsingError expected;
};

// Errors about a single character span exactly that character: 'x' in "nullx" is at {4, 5}.
ParsingError charError(Case kind, char32_t c, qsizetype at)
{
    ParsingError e;
    e.kind = kind;
    e.character = c;
    e.loc = {at, at + 1};
    return e;
}

// An empty wanted means that the error names no particular token it was waiting for, as with the
// "]" after the comma in "[1,]". After "[1 true]" it is a comma instead.
ParsingError tokenError(Case kind, Kind got, std::optional<Kind> wanted, TextRange loc)
{
    ParsingError e;
    e.kind = kind;
    e.got = got;
    e.wanted = wanted;
    e.loc = loc;
    return e;
}

// The end of the text has an empty range whose start is the number of characters read: "tru" ends
// at {3, 3}.
ParsingError eofAt(qsizetype at)
{
    return ParsingError::unexpectedEOF({at, at});
}

// One bracket more than the reader accepts. The bracket at index 512 is the 513th, so the error
// covers {512, 513}; 512 nested arrays are accepted in the test of valid values below.
const QByteArray deepArray = QByteArray(513, '[');

TEST(NotewrightSyntaxErrors, EachErrorIsReportedWithItsKindPositionAndPayload)
{
    // Keywords are compared over the length of the keyword their first letter suggests:
    // "{format:1}" starts like "false", so five characters, "forma", are reported at {1, 6}. A
    // full match followed by a letter, as in "nullx", is an invalid character instead. In the case
    // that counts characters, x is character 7 but byte 11, since é takes two bytes and the emoji
    // four.
    const SyntaxCase cases[] = {
        {"empty text needs a value", "", tokenError(Case::valueExpected, Kind::eof, {}, {0, 0})},
        {"only comments and space need a value", " // c\n/* b */ ",
         tokenError(Case::valueExpected, Kind::eof, {}, {14, 14})},
        {"trailing comma in object", R"({"a":1,})",
         tokenError(Case::memberNameExpected, Kind::rightBrace, {}, {7, 8})},
        {"trailing comma in array", "[1,]",
         tokenError(Case::unexpectedToken, Kind::rightBracket, std::nullopt, {3, 4})},
        {"comma opens object", "{,}", tokenError(Case::valueExpected, Kind::comma, {}, {1, 2})},
        {"comma opens array", "[,1]", tokenError(Case::valueExpected, Kind::comma, {}, {1, 2})},
        {"comma ends the text in array", "[1,", tokenError(Case::valueExpected, Kind::eof, {}, {3, 3})},
        {"elements without comma", "[1 true]",
         tokenError(Case::unexpectedToken, Kind::trueLiteral, Kind::comma, {3, 7})},
        {"members without comma", R"({"a":1 "b":2})",
         tokenError(Case::unexpectedToken, Kind::string, Kind::comma, {7, 10})},
        {"name without colon", R"({"a" 1})",
         tokenError(Case::unexpectedToken, Kind::numeric, Kind::colon, {5, 6})},
        {"number as member name", "{1:2}", tokenError(Case::memberNameExpected, Kind::numeric, {}, {1, 2})},
        {"second top-level value", "{} []",
         tokenError(Case::unexpectedToken, Kind::leftBracket, Kind::eof, {3, 4})},
        {"object left open", R"({"a":1)",
         tokenError(Case::unexpectedToken, Kind::eof, Kind::rightBrace, {6, 6})},
        {"array left open", "[1 ", tokenError(Case::unexpectedToken, Kind::eof, Kind::rightBracket, {3, 3})},
        {"closing bracket as value", "]",
         tokenError(Case::unexpectedToken, Kind::rightBracket, std::nullopt, {0, 1})},
        {"keyword cut by the end", "tru", eofAt(3)},
        {"misspelt keyword", "[trux]", ParsingError::unexpectedInput("trux", "true", {1, 5})},
        {"misspelt false", "fals3", ParsingError::unexpectedInput("fals3", "false", {0, 5})},
        {"letter after keyword", "nullx", charError(Case::invalidCharacter, 'x', 4)},
        {"minus then letter", "-a", charError(Case::invalidNumberDigit, 'a', 1)},
        {"point at the end", "1.", eofAt(2)},
        {"point then bracket", "[1.]", charError(Case::invalidNumberDigit, ']', 3)},
        {"exponent then bracket", "[1e]", charError(Case::invalidNumberDigit, ']', 3)},
        {"exponent sign at the end", "1e+", eofAt(3)},
        {"leading zero makes two numbers", "01",
         tokenError(Case::unexpectedToken, Kind::numeric, Kind::eof, {1, 2})},
        {"raw tab in string", "\"a\tb\"", charError(Case::invalidCharacter, '\t', 2)},
        {"line feed in string", "\"ab\ncd\"", ParsingError::unexpectedEndOfString({3, 4})},
        {"carriage return in string", "\"\r\"", ParsingError::unexpectedEndOfString({1, 2})},
        {"unknown escape", R"("\q")", charError(Case::invalidEscapeCharacter, 'q', 2)},
        {"string not closed", "\"abc", eofAt(4)},
        {"backslash-u cut short", R"("\u12")", eofAt(6)},
        {"slash then letter", "/x", charError(Case::invalidCommentStart, 'x', 1)},
        {"slash at the end", "1 /", eofAt(3)},
        {"star after a closed block comment", "1 /* c */* ", charError(Case::invalidCharacter, '*', 9)},
        {"block comment never closed", "1 /* open", eofAt(9)},
        {"character that starts nothing", " @", charError(Case::invalidCharacter, '@', 1)},
        {"single quotes", "['a']", charError(Case::invalidCharacter, '\'', 1)},
        {"unquoted name", "{a:1}", charError(Case::invalidCharacter, 'a', 1)},
        {"unquoted name that starts like a keyword", "{format:1}",
         ParsingError::unexpectedInput("forma", "false", {1, 6})},
        {"positions count characters, not bytes", "[\"é😀\", x]", charError(Case::invalidCharacter, 'x', 7)},
        {"non-ASCII character outside strings", "[é]", charError(Case::invalidCharacter, U'é', 1)},
        {"invalid UTF-8", "[\"é\xff\"]", ParsingError::invalidUTF8({3, 4})},
        {"nesting beyond the limit", deepArray, ParsingError::nestingTooDeep({512, 513})},
    };
    for (const SyntaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParsingError error = errorOf(c.text);
        // Line and column are only checked for being filled in, then cleared, because the table
        // states positions through loc alone and the whole errors are compared below.
        EXPECT_GT(error.line, 0);
        EXPECT_FALSE(error.message().isEmpty());
        error.line = error.column = 0;
        // Kind and location are compared on their own first, so that a mismatch shows which of
        // them differs before the comparison of the whole error fails.
        EXPECT_EQ(error.kind, c.expected.kind) << error.message().toStdString();
        EXPECT_EQ(error.loc, c.expected.loc) << error.loc.start << ".." << error.loc.end;
        EXPECT_EQ(error, c.expected) << error.message().toStdString();
    }
}

TEST(NotewrightSyntaxErrors, MessageNamesLineAndColumnInCharacters)
{
    const ParsingError error = errorOf("{\r\n  \"é\" : tru");
    EXPECT_EQ(error.kind, Case::unexpectedEOF);
    EXPECT_EQ(error.line, 2);
    // The carriage return and line feed together end one line. On the second line the two spaces,
    // "é" in quotes, space, colon, space and tru fill columns 1 to 11, with é counted once, so the
    // text ends at column 12.
    EXPECT_EQ(error.column, 12);
    EXPECT_TRUE(error.message().contains(QStringLiteral("line 2, column 12")))
        << error.message().toStdString();

    const ParsingError token = errorOf("[\n1,\n]");
    EXPECT_TRUE(token.message().contains(QStringLiteral("']'"))) << token.message().toStdString();
}

TEST(NotewrightAccepts, AnyJsonValueWithCommentsAround)
{
    const struct {
        QByteArray text;
        JSONCParser::Value::Case top;
    } cases[] = {
        {"{}", JSONCParser::Value::Case::object},
        {"[]", JSONCParser::Value::Case::array},
        {"-0.5e+3", JSONCParser::Value::Case::number},
        {"\"s\\u00e9\"", JSONCParser::Value::Case::string},
        {"true", JSONCParser::Value::Case::trueLiteral},
        {"false", JSONCParser::Value::Case::falseLiteral},
        {"/* before */ null // after", JSONCParser::Value::Case::nullLiteral},
        {"[true,false,null,0,{\"a\":[]}]", JSONCParser::Value::Case::array},
        {QByteArray(512, '[') + QByteArray(512, ']'), JSONCParser::Value::Case::array},
    };
    for (const auto& c : cases) {
        // Only the first 40 bytes go into the trace, because the deepest case is 1024 brackets
        // long.
        SCOPED_TRACE(c.text.left(40).toStdString());
        const auto reader = Notewright::read(c.text);
        ASSERT_TRUE(reader) << reader.error().message().toStdString();
        EXPECT_EQ(reader->originalValue().kind(), c.top);
    }
}

TEST(NotewrightTree, NodesKeepTheirTokensAndMembersTheirOrder)
{
    // Offsets in this text: the inner array runs from 6 to its closing bracket at 13, null covers
    // 32 to 35 and the outer brace is at 36. Token values keep their quotes, so a name is compared
    // as "\"b\"".
    const auto reader = Notewright::read(QByteArray(R"({"b": [1, "x"], "a": true, "b": null})"));
    ASSERT_TRUE(reader);
    const auto root = reader->originalValue();
    EXPECT_EQ(root.kind(), JSONCParser::Value::Case::object);
    EXPECT_EQ(root.leftBrace().loc, (TextRange{0, 1}));
    EXPECT_EQ(root.rightBrace().loc, (TextRange{36, 37}));
    const auto members = root.members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].name.token().value, "\"b\"");
    EXPECT_EQ(members[1].name.token().value, "\"a\"");
    EXPECT_EQ(members[2].name.token().value, "\"b\"");  // duplicates kept
    EXPECT_EQ(members[1].value.kind(), JSONCParser::Value::Case::trueLiteral);
    EXPECT_EQ(members[2].value.token().loc, (TextRange{32, 36}));
    const auto array = members[0].value;
    EXPECT_EQ(array.rightBracket().loc, (TextRange{13, 14}));
    const auto elements = array.elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].token().kind, Kind::numeric);
    EXPECT_EQ(elements[1].token().value, "\"x\"");
    EXPECT_EQ(elements[1].token().loc, (TextRange{10, 13}));
    // Asking a node for children it cannot have gives an empty list: a string has no elements and
    // an array has no members.
    EXPECT_TRUE(elements[1].elements().empty());
    EXPECT_TRUE(array.members().empty());

    // A copy of the reader carries its own tree.
    std::optional<Notewright> copy = *reader;
    const auto copiedMembers = copy->originalValue().members();
    ASSERT_EQ(copiedMembers.size(), 3u);
    EXPECT_EQ(copiedMembers[1].name.token().value, "\"a\"");
}

TEST(NotewrightComments, AreCutOutAndNothingElse)
{
    const struct {
        const char* name;
        QByteArray text;
        QByteArray cut;
        std::vector<std::string> comments;
    } cases[] = {
        {"line comment after brace, block between colon and number",
         "{ // note\n  \"a\": /* b */ 1\n}",
         "{ \n  \"a\":  1\n}",
         {"// note", "/* b */"}},
        {"comment markers inside strings are text",
         R"({"url": "http://x/*y*/", "c": "//"})",
         R"({"url": "http://x/*y*/", "c": "//"})",
         {}},
        {"line comment at the end of the text", "1 // end", "1 ", {"// end"}},
        {"block comments do not nest", "/* a /* b */ 1 /* c */", " 1 ", {"/* a /* b */", "/* c */"}},
        {"stars before the closing slash", "/**/1/***/", "1", {"/**/", "/***/"}},
        {"line comment takes the carriage return, not the line feed", "{ // x\r\n}", "{ \n}", {"// x\r"}},
        {"slash right after the opening star does not close", "/*/ still */[]", "[]", {"/*/ still */"}},
        {"non-ASCII in comments", "[1, /* é */ 2] // 😀", "[1,  2] ", {"/* é */", "// 😀"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reader = Notewright::read(c.text);
        ASSERT_TRUE(reader) << reader.error().message().toStdString();
        EXPECT_EQ(reader->contentWithoutComments(), c.cut);
        EXPECT_EQ(reader->original(), c.text);
        std::vector<std::string> comments;
        for (const auto& token : reader->comments())
            comments.emplace_back(token.value);
        EXPECT_EQ(comments, c.comments);
    }
}

TEST(NotewrightComments, LocationsAreInCharacters)
{
    const auto reader = Notewright::read(QByteArray("[\"é\", /* ü */ 1]"));
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->comments().size(), 1u);
    EXPECT_EQ(reader->comments()[0].kind, Kind::blockComment);
    // The comment starts at character 6 and is 7 characters long. In bytes it would be 7 to 15,
    // because é before it and ü inside it take two each.
    EXPECT_EQ(reader->comments()[0].loc, (TextRange{6, 13}));
}

TEST(NotewrightReadJson, ConfigurationFileKeepsOrderAndDigits)
{
    const QByteArray text = fixture("configuration.jsonc");
    ASSERT_FALSE(text.isEmpty());
    const auto reader = Notewright::read(text);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->contentWithoutComments(), fixture("configuration.json"));
    EXPECT_EQ(reader->comments().size(), 4u);

    const auto value = Notewright::readJson(text);
    ASSERT_TRUE(value.ok()) << value.message().toStdString();
    EXPECT_EQ(value->object()->keys(), (QStringList{"$schema", "schemes"}));
    const JsonValue& scrolling = (*(*value)["schemes"].array())[0]["scrolling"];
    EXPECT_EQ(scrolling.object()->keys(), (QStringList{"reverse", "speed", "acceleration", "distance"}));
    // The number keeps the digits it was written with, including the final zero, while its decimal
    // value equals 1.5.
    EXPECT_EQ(scrolling["speed"].numberText(), "1.50");
    EXPECT_EQ(scrolling["speed"].toDecimal(), Decimal::fromString("1.5"));
    // The largest 64-bit integer has more digits than a double can hold exactly, so this fails if
    // the number passes through floating point on its way.
    EXPECT_EQ((*(*value)["schemes"].array())[1]["serial"].toInt64(), std::numeric_limits<qint64>::max());

    EXPECT_EQ(JsonWriter::write(*value, JsonWriter::Pretty), fixture("configuration.pretty.json"));
    // What was written reads back as the same value.
    const auto again = Notewright::readJson(JsonWriter::write(*value, JsonWriter::Pretty));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *value);
}

TEST(NotewrightReadJson, CarriageReturnLineEndsReadLikeLineFeeds)
{
    const QByteArray lf = fixture("configuration.jsonc");
    QByteArray crlf = lf;
    // Line ends inside the comments change as well; there the carriage return belongs to the
    // comment and is cut with it, elsewhere it is plain white space between tokens.
    crlf.replace("\n", "\r\n");
    const auto a = Notewright::readJson(lf);
    const auto b = Notewright::readJson(crlf);
    ASSERT_TRUE(a.ok());
    ASSERT_TRUE(b.ok()) << b.message().toStdString();
    EXPECT_EQ(*a, *b);
}

TEST(NotewrightReadJson, ErrorsAreLocatedInTheTextAsWritten)
{
    const auto bad = Notewright::readJson("{\n  \"a\": 1,\n}");
    ASSERT_FALSE(bad.ok());
    ASSERT_TRUE(bad.error().syntaxError.has_value());
    EXPECT_EQ(bad.error().syntaxError->kind, Case::memberNameExpected);
    // The error is placed at the closing brace, where a member name was due, and not at the comma
    // on the line before.
    EXPECT_TRUE(bad.message().contains(QStringLiteral("line 3, column 1"))) << bad.message().toStdString();

    // A bad \u escape passes the reader; the strict parser rejects it, and the position
    // accounts for the multi-line comment that was cut before it.
    const auto escape = Notewright::readJson("/* one\ntwo\n */ [\"\\uZZZZ\"]");
    ASSERT_FALSE(escape.ok());
    EXPECT_TRUE(escape.message().contains(QStringLiteral("line 3, column 9")))
        << escape.message().toStdString();
    EXPECT_FALSE(escape.error().syntaxError.has_value()) << "not a syntax error of the commented text";
}

TEST(NotewrightRead, BorrowedBytesAreCopiedBeforeTheyAreViewed)
{
    QByteArray storage("[\"kept\"] // c");
    // fromRawData makes a byte array that refers to storage without copying it. Overwriting
    // storage afterwards shows whether the reader still looks at the caller's bytes: it would then
    // return x's instead of "kept".
    auto reader = Notewright::read(QByteArray::fromRawData(storage.constData(), storage.size()));
    ASSERT_TRUE(reader);
    storage.fill('x');
    EXPECT_EQ(reader->originalValue().elements()[0].token().value, "\"kept\"");
    EXPECT_EQ(reader->contentWithoutComments(), QByteArray("[\"kept\"] "));
}

}  // namespace
