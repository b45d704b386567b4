#pragma once

#include <QtGlobal>

#include <cstddef>
#include <string_view>

// A half-open range of positions in a text: start included, end excluded. Positions count
// characters (Unicode code points) from the start of the text, so "\r\n" is two positions
// and "é" is one, whatever its encoded length.
struct TextRange {
    qsizetype start = 0;
    qsizetype end = 0;

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// A forward-only cursor over UTF-8 text, counted in characters.
//
// The text must be valid UTF-8 (Notewright checks it before it creates a Scanner); the text
// is viewed, never copied. advance, peek and lookahead throw ParsingError::unexpectedEOF (an
// empty range at the end of the text) when too few characters are left, and do not move
// then. Only the package's own classes call them; Notewright turns the error into a value.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    std::string_view string() const { return m_text; }
    // The position of the next character to read.
    qsizetype currentIndex() const { return qsizetype(m_byte - m_continuations); }
    std::size_t byteIndex() const { return m_byte; }
    bool atEnd() const { return m_byte == m_text.size(); }

    void advance(qsizetype count = 1);
    char32_t peek() const;
    std::string_view lookahead(qsizetype count) const;

    // The empty range at the end of the text, where unexpectedEOF points.
    TextRange endRange() const;

private:
    friend class JSONCScanner;

    // The byte length of the count characters from the cursor, or npos when fewer are left.
    std::size_t bytesFor(qsizetype count) const;
    [[noreturn]] void failAtEnd() const;

    std::string_view m_text;
    std::size_t m_byte = 0;
    // UTF-8 continuation bytes before m_byte: bytes minus these are characters.
    std::size_t m_continuations = 0;
};
