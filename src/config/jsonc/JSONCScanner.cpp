/*
 * Splits the text into tokens with a byte cursor, while a running count of UTF-8 continuation
 * bytes lets positions be given in characters. The scan() method records where a token starts and
 * picks a helper by its first byte; the helper moves the cursor past the token and calls
 * setToken() last, which takes the stretch from start to cursor. Code that moves the byte cursor
 * directly must either step over ASCII or add the continuation bytes it passes, or later positions
 * drift. A scan that throws leaves the previous token in place.
 */
#include "config/jsonc/JSONCScanner.h"

#include "config/jsonc/ParsingError.h"

#include <array>
#include <cstring>

namespace {

// Bytes where the fast loop over a string's contents must stop: the closing quote, the
// backslash, and control characters (line breaks among them).
constexpr auto stringStops = [] {
    std::array<bool, 256> table{};
    // Bytes from 0x80 up stay false, so multi-byte characters pass through the fast loop.
    for (int c = 0; c < 0x20; ++c)
        table[std::size_t(c)] = true;
    table['"'] = true;
    table['\\'] = true;
    return table;
}();

// UTF-8 continuation bytes have the form 10xxxxxx. In é, bytes C3 A9, only A9 matches, so two
// bytes count as one character.
bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A non-ASCII byte passed as char converts to a value above '9' whether char is signed or not, so
// it is never taken for a digit.
bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

QString JSONCScanner::Token::describe(Kind kind)
{
    switch (kind) {
    case Kind::unknown:
        return QStringLiteral("an unknown token");
    case Kind::leftBrace:
        return QStringLiteral("'{'");
    case Kind::rightBrace:
        return QStringLiteral("'}'");
    case Kind::leftBracket:
        return QStringLiteral("'['");
    case Kind::rightBracket:
        return QStringLiteral("']'");
    case Kind::comma:
        return QStringLiteral("','");
    case Kind::colon:
        return QStringLiteral("':'");
    case Kind::nullLiteral:
        return QStringLiteral("null");
    case Kind::trueLiteral:
        return QStringLiteral("true");
    case Kind::falseLiteral:
        return QStringLiteral("false");
    case Kind::string:
        return QStringLiteral("a string");
    case Kind::numeric:
        return QStringLiteral("a number");
    case Kind::lineComment:
        return QStringLiteral("a line comment");
    case Kind::blockComment:
        return QStringLiteral("a block comment");
    case Kind::eof:
        return QStringLiteral("the end of the text");
    }
    // Reached only for a value outside the enum. With no default case, a compiler can warn when a
    // new kind has no wording.
    return {};
}

// These four characters are one byte each, so the continuation count needs no change. Other
// blanks, such as a form feed, are left for scan() to reject.
void JSONCScanner::skipWhiteSpace()
{
    const std::string_view text = m_scanner.m_text;
    std::size_t at = m_scanner.m_byte;
    while (at < text.size()) {
        const char c = text[at];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            break;
        ++at;
    }
    m_scanner.m_byte = at;
}

// Relies on the start that scan() recorded and on the cursor being just past the token. The value
// is cut in bytes, while loc is in characters.
void JSONCScanner::setToken(Token::Kind kind)
{
    const std::string_view text = m_scanner.m_text;
    m_token.kind = kind;
    m_token.value = text.substr(m_startByte, m_scanner.m_byte - m_startByte);
    m_token.loc = {m_startIndex, m_scanner.currentIndex()};
}

char32_t JSONCScanner::take()
{
    const char32_t c = m_scanner.peek();
    m_scanner.advance(1);
    return c;
}

// Needs at least one consumed character. Subtracting 1 is right after a multi-byte character too,
// because the index counts characters.
TextRange JSONCScanner::lastCharacter() const
{
    const qsizetype end = m_scanner.currentIndex();
    return {end - 1, end};
}

const JSONCScanner::Token& JSONCScanner::scan()
{
    skipWhiteSpace();
    // Taken after the white space, so that the token's range doesn't include it.
    m_startIndex = m_scanner.currentIndex();
    m_startByte = m_scanner.m_byte;
    // The cursor stays at the end, so scanning again gives eof again.
    if (m_scanner.atEnd()) {
        setToken(Token::Kind::eof);
        return m_token;
    }
    // One raw byte is enough to choose, since every token starts with an ASCII character. A
    // multi-byte character falls to the default case, where peek() reads it whole for the error.
    const char c = m_scanner.m_text[m_scanner.m_byte];
    auto single = [&](Token::Kind kind) {
        ++m_scanner.m_byte;
        setToken(kind);
    };
    switch (c) {
    case '{':
        single(Token::Kind::leftBrace);
        break;
    case '}':
        single(Token::Kind::rightBrace);
        break;
    case '[':
        single(Token::Kind::leftBracket);
        break;
    case ']':
        single(Token::Kind::rightBracket);
        break;
    case ':':
        single(Token::Kind::colon);
        break;
    case ',':
        single(Token::Kind::comma);
        break;
    case 'n':
        scanKeyword("null", Token::Kind::nullLiteral);
        break;
    case 't':
        scanKeyword("true", Token::Kind::trueLiteral);
        break;
    case 'f':
        scanKeyword("false", Token::Kind::falseLiteral);
        break;
    case '"':
        scanString();
        break;
    case '/':
        scanComment();
        break;
    default:
        if (c == '-' || isDigit(char32_t(c))) {
            scanNumber();
            break;
        }
        // Not consumed: the error points at it.
        const qsizetype at = m_scanner.currentIndex();
        throw ParsingError::invalidCharacter(m_scanner.peek(), {at, at + 1});
    }
    // The token is already set, so this moves the cursor without changing the token's range.
    skipWhiteSpace();
    return m_token;
}

void JSONCScanner::scanKeyword(std::string_view word, Token::Kind kind)
{
    const std::string_view read = m_scanner.lookahead(qsizetype(word.size()));
    // Advancing before the comparison makes the error's range cover what was read: nul] is
    // reported as four characters.
    m_scanner.advance(qsizetype(word.size()));
    if (read != word) {
        throw ParsingError::unexpectedInput(QString::fromUtf8(read.data(), qsizetype(read.size())),
                                            QString::fromLatin1(word.data(), qsizetype(word.size())),
                                            {m_startIndex, m_scanner.currentIndex()});
    }
    // What follows the word isn't looked at: nullx gives a null token here, and the next scan()
    // fails at the x.
    setToken(kind);
}

void JSONCScanner::scanString()
{
    const std::string_view text = m_scanner.m_text;
    ++m_scanner.m_byte;  // the opening quote
    for (;;) {
        // The plain run of the string in one go; only continuation bytes change the count
        // of characters.
        std::size_t at = m_scanner.m_byte;
        std::size_t continuations = 0;
        while (at < text.size() && !stringStops[static_cast<unsigned char>(text[at])]) {
            continuations += isContinuation(text[at]);
            ++at;
        }
        m_scanner.m_byte = at;
        // The loop moved the byte cursor directly, so the count must catch up before a position is
        // computed, including the one in the error below.
        m_scanner.m_continuations += continuations;
        if (at == text.size())
            throw ParsingError::unexpectedEOF(m_scanner.endRange());

        const char c = text[at];
        ++m_scanner.m_byte;
        if (c == '"') {
            setToken(Token::Kind::string);
            return;
        }
        if (c == '\\') {
            // Taking the character after the backslash here keeps an escaped quote from ending the
            // string.
            const char32_t e = take();
            switch (e) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                break;
            case 'u':
                // The four digits are the strict reader's to check.
                m_scanner.advance(4);
                break;
            default:
                throw ParsingError::invalidEscapeCharacter(e, lastCharacter());
            }
            continue;
        }
        // A raw line break gets its own error, as it usually means that the closing quote is
        // missing.
        if (c == '\n' || c == '\r')
            throw ParsingError::unexpectedEndOfString(lastCharacter());
        // Only the other control characters get here, such as a raw tab, which JSON requires to be
        // escaped.
        throw ParsingError::invalidCharacter(char32_t(static_cast<unsigned char>(c)), lastCharacter());
    }
}

void JSONCScanner::scanComment()
{
    const std::string_view text = m_scanner.m_text;
    ++m_scanner.m_byte;  // the slash
    const char32_t c = take();
    if (c == '/') {
        // The token stops before the line feed, so cutting the comment keeps the line break. A
        // carriage return before the line feed belongs to the comment.
        const void* lineFeed =
            std::memchr(text.data() + m_scanner.m_byte, '\n', text.size() - m_scanner.m_byte);
        const std::size_t end =
            lineFeed ? std::size_t(static_cast<const char*>(lineFeed) - text.data()) : text.size();
        for (std::size_t i = m_scanner.m_byte; i < end; ++i)
            m_scanner.m_continuations += isContinuation(text[i]);
        m_scanner.m_byte = end;
        setToken(Token::Kind::lineComment);
        return;
    }
    if (c == '*') {
        // The first "*/" after the opening "/*" ends it; the opening star does not count.
        const std::size_t close = text.find("*/", m_scanner.m_byte);
        if (close == std::string_view::npos)
            throw ParsingError::unexpectedEOF(m_scanner.endRange());
        const std::size_t end = close + 2;
        // The cursor is about to jump over the comment, so its continuation bytes are counted
        // first; a comment with é in it would otherwise shift later positions.
        for (std::size_t i = m_scanner.m_byte; i < end; ++i)
            m_scanner.m_continuations += isContinuation(text[i]);
        m_scanner.m_byte = end;
        setToken(Token::Kind::blockComment);
        return;
    }
    throw ParsingError::invalidCommentStart(c, lastCharacter());
}

void JSONCScanner::scanDigits()
{
    // At least one digit is required, which rejects "1.]" and "1e]" at the bracket.
    const char32_t d = take();
    if (!isDigit(d))
        throw ParsingError::invalidNumberDigit(d, lastCharacter());
    const std::string_view text = m_scanner.m_text;
    while (m_scanner.m_byte < text.size() && isDigit(char32_t(text[m_scanner.m_byte])))
        ++m_scanner.m_byte;
}

// For -12.5e+3 the minus is stepped over, take() reads 1, and scanDigits() reads 2, then 5 after
// the point, then 3 after the exponent's sign.
void JSONCScanner::scanNumber()
{
    const std::string_view text = m_scanner.m_text;
    // The zero returned at the end of the text matches none of the tests below, so a number may be
    // the last thing in the text.
    auto next = [&]() -> char { return m_scanner.m_byte < text.size() ? text[m_scanner.m_byte] : '\0'; };
    if (next() == '-')
        ++m_scanner.m_byte;
    const char32_t d = take();
    if (!isDigit(d))
        throw ParsingError::invalidNumberDigit(d, lastCharacter());
    // A leading zero ends the integer part: "01" is two numbers, and the parser rejects them.
    if (d != '0' && isDigit(char32_t(next())))
        scanDigits();
    if (next() == '.') {
        ++m_scanner.m_byte;
        scanDigits();
    }
    if (next() == 'e' || next() == 'E') {
        ++m_scanner.m_byte;
        // The sign is optional but the digit after it is not, so "1e+]" fails in scanDigits().
        const char32_t sign = m_scanner.peek();
        if (sign == '+' || sign == '-')
            ++m_scanner.m_byte;
        scanDigits();
    }
    // The next character isn't checked: 12abc gives the number 12, and the next scan() fails at
    // the a.
    setToken(Token::Kind::numeric);
}
