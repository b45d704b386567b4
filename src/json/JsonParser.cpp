/*
 * Turns UTF-8 text into a JsonValue by recursive descent, in one forward pass over the caller's
 * bytes. A Reader moves a single cursor, m_p: the methods that read a value start with it on the
 * value's first byte and leave it just past the last, so their callers only deal with the white
 * space and punctuation between. A fault is thrown as a Failure with a byte offset, which unwinds
 * the whole recursion and becomes a JsonParseError in parseLocated. parse builds on that and turns
 * the offset into a line and column. With a sink, the elements of the chosen arrays go to
 * callbacks instead of into the result.
 */
#include "json/JsonParser.h"

#include "json/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Bytes a string's fast loop must stop at: the quote, the backslash, control characters and
// the start of multi-byte sequences.
constexpr auto stringStops = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[std::size_t(c)] = true;
    // Continuation bytes (0x80 to 0xBF) stop the loop as well as lead bytes, so a stray one
    // reaches the UTF-8 check instead of being copied along with the ASCII run.
    for (int c = 0x80; c < 0x100; ++c)
        table[std::size_t(c)] = true;
    table['"'] = true;
    table['\\'] = true;
    return table;
}();

// Thrown by Reader and caught in parseLocated. The reason is a bare pointer that is read only
// after the stack has unwound, so it must be a string literal or something else that lives as
// long.
struct Failure {
    const char* reason;
    std::size_t offset;
};

// Keeps pointers into the text and to the sink, copying neither, so both must outlive the reader.
// The cursor is never set back to the start, so one reader serves one text.
class Reader {
public:
    explicit Reader(std::string_view text, const JsonParser::ElementSink* sink = nullptr)
        : m_begin(text.data()), m_p(text.data()), m_end(text.data() + text.size()), m_sink(sink)
    {}

    JsonValue document()
    {
        skipSpace();
        // Depth 0 is outside any container. readValue adds one on entering an array or object,
        // which is how a top-level object comes to have depth 1.
        JsonValue value = readValue(0);
        skipSpace();
        if (m_p != m_end)
            fail("unexpected text after the value");
        return value;
    }

private:
    // Reports the fault at the cursor, so a caller must not step over the offending byte first.
    // failAt serves faults that began somewhere else.
    [[noreturn]] void fail(const char* reason) const { throw Failure{reason, std::size_t(m_p - m_begin)}; }
    [[noreturn]] void failAt(const char* at, const char* reason) const
    {
        throw Failure{reason, std::size_t(at - m_begin)};
    }

    void skipSpace()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    JsonValue readValue(int depth)
    {
        // The view need not end in a zero byte, so the end has to be ruled out before the byte is
        // read.
        if (m_p == m_end)
            fail("a value was expected, the text ended");
        switch (*m_p) {
        case '{':
            return readObject(depth + 1);
        case '[':
            return readArray(depth + 1);
        case '"':
            return JsonValue::fromUtf8(readString());
        case 't':
            literal("true");
            return JsonValue(true);
        case 'f':
            literal("false");
            return JsonValue(false);
        case 'n':
            literal("null");
            return JsonValue();
        default:
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))
                return readNumber();
            fail("a value was expected");
        }
    }

    void literal(std::string_view word)
    {
        // The length is compared first so that memcmp cannot read past the end, as it would for
        // "tr". What follows the word is left to the caller: in "truex" the word is accepted and
        // the "x" is then refused as unexpected text.
        if (std::size_t(m_end - m_p) < word.size() || std::memcmp(m_p, word.data(), word.size()) != 0)
            fail("invalid literal");
        m_p += word.size();
    }

    JsonValue readObject(int depth)
    {
        // 512 nested containers pass and the 513th fails. The cursor is still on the bracket, so
        // the message points at it.
        if (depth > JsonParser::MaxDepth)
            fail("nesting is too deep");
        ++m_p;  // {
        JsonObject object;
        skipSpace();
        if (m_p != m_end && *m_p == '}') {
            ++m_p;
            return JsonValue(std::move(object));
        }
        for (;;) {
            // This also runs after a comma, where only a quote will do: {"a":1,} fails here
            // because '}' is not the start of a name.
            if (m_p == m_end || *m_p != '"')
                fail(m_p == m_end ? "the text ended inside an object" : "a member name was expected");
            std::string name = readString();
            skipSpace();
            if (m_p == m_end || *m_p != ':')
                fail("':' was expected after the member name");
            ++m_p;
            skipSpace();
            // The top-level object is at depth 1.
            if (m_sink && depth == 1 && m_p != m_end && *m_p == '[' && name == m_sink->member) {
                readSunkArray(depth + 1);
                // The empty array keeps the member's place in the object, so a lookup still finds
                // an array under that name.
                object.append(std::move(name), JsonValue(JsonArray()));
            } else {
                object.append(std::move(name), readValue(depth));
            }
            skipSpace();
            if (m_p == m_end)
                fail("the text ended inside an object");
            if (*m_p == ',') {
                ++m_p;
                skipSpace();
                continue;
            }
            if (*m_p == '}') {
                ++m_p;
                return JsonValue(std::move(object));
            }
            fail("',' or '}' was expected");
        }
    }

    JsonValue readArray(int depth)
    {
        JsonArray array;
        // The depth check and the brackets are handled in readElements.
        readElements(depth, [&](JsonValue value, std::size_t) { array.push_back(std::move(value)); });
        return JsonValue(std::move(array));
    }

    // An array whose elements go to the sink, as readArray reads one.
    void readSunkArray(int depth)
    {
        if (depth > JsonParser::MaxDepth)
            fail("nesting is too deep");
        // Called before the first element, and for an empty array too, so the receiver can drop
        // what an earlier array of the same name delivered.
        m_sink->arrayStarted();
        readElements(depth, [&](JsonValue value, std::size_t position) { m_sink->element(std::move(value), position); });
    }

    // Reads an array at m_p, handing each element and its position to `take`.
    template<typename Take>
    void readElements(int depth, Take take)
    {
        if (depth > JsonParser::MaxDepth)
            fail("nesting is too deep");
        ++m_p;  // [
        skipSpace();
        // This is the one place where ']' may come without an element before it. In [1,] the comma
        // leads back to readValue, which refuses the bracket.
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            return;
        }
        for (std::size_t position = 0;; ++position) {
            take(readValue(depth), position);
            skipSpace();
            if (m_p == m_end)
                fail("the text ended inside an array");
            if (*m_p == ',') {
                ++m_p;
                skipSpace();
                continue;
            }
            if (*m_p == ']') {
                ++m_p;
                return;
            }
            fail("',' or ']' was expected");
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Only finds where the number ends, then hands the text over unconverted.
    // JsonValue::fromNumberText checks the grammar again and its result is dereferenced without a
    // test, so it must accept whatever passes here; change the two together.
    JsonValue readNumber()
    {
        const char* start = m_p;
        if (*m_p == '-')
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            fail("a digit was expected");
        // A leading zero ends the integer part. In "012" the number is just "0", and the caller
        // then refuses the "1".
        if (*m_p == '0') {
            ++m_p;
        } else {
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p != m_end && *m_p == '.') {
            ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                fail("a digit was expected after the decimal point");
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                fail("a digit was expected in the exponent");
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        }
        // The text was checked above, so this cannot fail.
        return *JsonValue::fromNumberText(std::string_view(start, std::size_t(m_p - start)));
    }

    int hexDigit(char c) const
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Reads the four hex digits after "\u".
    char32_t readHex4()
    {
        char32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // The cursor stays put until all four digits are known to be good, so the fault can be
            // reported at the exact digit by index.
            if (m_p + i == m_end)
                failAt(m_end, "the text ended inside a \\u escape");
            const int d = hexDigit(m_p[i]);
            if (d < 0)
                failAt(m_p + i, "a hexadecimal digit was expected in a \\u escape");
            // Each digit shifts the earlier ones up by four bits: "00e9" gives 0, 0, 0xE and then
            // 0xE9.
            value = value << 4 | char32_t(d);
        }
        m_p += 4;
        return value;
    }

    std::string readString()
    {
        // Kept for the message: an unclosed string is noticed only at the end of the text, but the
        // opening quote is the useful place to point at.
        const char* open = m_p;
        ++m_p;  // opening quote
        std::string out;
        for (;;) {
            const char* run = m_p;
            // The cast is needed because char may be signed, and a byte such as 0xC3 would then
            // not give an index from 0 to 255.
            while (m_p != m_end && !stringStops[static_cast<unsigned char>(*m_p)])
                ++m_p;
            out.append(run, std::size_t(m_p - run));
            if (m_p == m_end)
                failAt(open, "a string is not closed");
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return out;
            }
            if (c == '\\') {
                readEscape(out);
                continue;
            }
            if (c < 0x20)
                fail("a control character stands in a string");
            // Only bytes from 0x80 up get this far. The whole remaining text is passed so that a
            // sequence cut off by the end can be recognised; the length includes the byte at m_p.
            const int length = utf8::sequenceLength(std::string_view(m_p, std::size_t(m_end - m_p)));
            if (length == 0)
                fail("invalid UTF-8");
            out.append(m_p, std::size_t(length));
            m_p += length;
        }
    }

    void readEscape(std::string& out)
    {
        const char* backslash = m_p;
        ++m_p;
        if (m_p == m_end)
            fail("the text ended inside an escape");
        // The cursor is now past the escape letter, which is why the default case reports m_p - 1.
        const char e = *m_p++;
        switch (e) {
        case '"':
            out += '"';
            return;
        case '\\':
            out += '\\';
            return;
        case '/':
            out += '/';
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'u':
            break;
        default:
            failAt(m_p - 1, "invalid escape");
        }
        char32_t c = readHex4();
        if (c >= 0xDC00 && c <= 0xDFFF)
            failAt(backslash, "a low surrogate without a high surrogate");
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                failAt(backslash, "a high surrogate without a low surrogate");
            const char* second = m_p;
            m_p += 2;
            const char32_t low = readHex4();
            if (low < 0xDC00 || low > 0xDFFF)
                failAt(second, "a high surrogate without a low surrogate");
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8::append(out, c);
    }

    // m_begin serves only to turn pointers into offsets. m_begin <= m_p <= m_end holds throughout.
    const char* m_begin;
    const char* m_p;
    const char* m_end;
    // Null when the whole document is to be kept.
    const JsonParser::ElementSink* m_sink;
};

}  // namespace

Result<JsonValue, JsonParseError> JsonParser::parseLocated(std::string_view utf8)
{
    // Invalid UTF-8 outside strings is rejected by the grammar itself; inside strings the
    // reader checks each sequence as it copies it.
    try {
        return Reader(utf8).document();
    } catch (const Failure& failure) {
        return JsonParseError{QString::fromLatin1(failure.reason), failure.offset};
    }
}

Result<JsonValue, JsonParseError> JsonParser::parseLocated(std::string_view utf8, const ElementSink& sink)
{
    try {
        // Only Failure is caught here, so an exception thrown by one of the sink's callbacks ends
        // the parse and reaches the caller unchanged.
        return Reader(utf8, &sink).document();
    } catch (const Failure& failure) {
        return JsonParseError{QString::fromLatin1(failure.reason), failure.offset};
    }
}

Result<JsonValue> JsonParser::parse(QByteArrayView utf8)
{
    const std::string_view text(utf8.data(), std::size_t(utf8.size()));
    Result<JsonValue, JsonParseError> value = parseLocated(text);
    if (value)
        return std::move(value).value();
    // The position is worked out only on failure, since describePosition scans the text again from
    // its start.
    const JsonParseError& error = value.error();
    return Result<JsonValue>::failure(
        QStringLiteral("Invalid JSON at %1: %2").arg(describePosition(text, error.offset), error.reason));
}

Result<JsonValue> JsonParser::parse(QStringView text)
{
    // The temporary UTF-8 copy lives until the end of this return expression, which covers the
    // whole parse.
    return parse(QByteArrayView(text.toUtf8()));
}

QString JsonParser::describePosition(std::string_view utf8, std::size_t offset)
{
    // An offset past the end is treated as the end, which substr would otherwise answer with an
    // exception if it were the start position and which keeps the counts within the text.
    offset = std::min(offset, utf8.size());
    const std::string_view before = utf8.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line = std::size_t(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::string_view lineText =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    const std::size_t column = utf8::countCharacters(lineText) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}
