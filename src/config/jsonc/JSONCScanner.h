#pragma once

#include "config/jsonc/Scanner.h"

#include <QString>

#include <string_view>

// Turns JSON-with-comments text into tokens, one at a time. Each token's text is a view into
// the scanned text. Scanning errors are thrown as ParsingError (see Scanner).
class JSONCScanner {
public:
    struct Token {
        enum class Kind : quint8 {
            unknown,
            leftBrace,
            rightBrace,
            leftBracket,
            rightBracket,
            comma,
            colon,
            nullLiteral,
            trueLiteral,
            falseLiteral,
            string,
            numeric,
            lineComment,
            blockComment,
            eof,
        };

        Kind kind = Kind::unknown;
        // Exactly as in the source: a string keeps its quotes and escapes, a comment its
        // markers; empty for eof.
        std::string_view value;
        TextRange loc;

        QString text() const { return QString::fromUtf8(value.data(), qsizetype(value.size())); }
        // How messages name a kind: "'{'", "a string", "the end of the text", ...
        static QString describe(Kind kind);

        friend bool operator==(const Token& a, const Token& b)
        {
            return a.kind == b.kind && a.value == b.value && a.loc == b.loc;
        }
    };

    explicit JSONCScanner(std::string_view text) : m_scanner(text) {}

    const Scanner& scanner() const { return m_scanner; }
    const Token& token() const { return m_token; }
    qsizetype startIndex() const { return m_startIndex; }

    // Back to an unknown token with an empty range at startIndex.
    void resetToken() { m_token = Token{Token::Kind::unknown, {}, {m_startIndex, m_startIndex}}; }

    // Skips white space, scans one token into token() and skips the white space after it.
    const Token& scan();

private:
    friend class JSONCParser;
    // A scanner placed at a token that has been scanned before, to scan it again.
    JSONCScanner(std::string_view text, std::size_t byte, qsizetype character) : m_scanner(text)
    {
        m_scanner.m_byte = byte;
        m_scanner.m_continuations = byte - std::size_t(character);
    }

    void scanString();
    void scanComment();
    void scanNumber();
    void setToken(Token::Kind kind);
    void scanDigits();

    void skipWhiteSpace();
    void scanKeyword(std::string_view word, Token::Kind kind);
    // Consumes one character and returns it; unexpectedEOF at the end of the text.
    char32_t take();
    // The range of the character that ends at the cursor.
    TextRange lastCharacter() const;

    Scanner m_scanner;
    Token m_token;
    qsizetype m_startIndex = 0;
    std::size_t m_startByte = 0;
};
