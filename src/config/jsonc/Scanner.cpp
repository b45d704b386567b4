/*
 * Moves a cursor over UTF-8 text in steps of whole characters while storing byte offsets.
 * bytesFor() turns a character count into bytes for advance() and lookahead(), and peek() decodes
 * the one character at the cursor. A read past the end throws through failAtEnd() before the
 * cursor changes.
 */
#include "config/jsonc/Scanner.h"

#include "config/jsonc/ParsingError.h"
#include "json/Utf8.h"

namespace {

std::size_t sequenceLength(unsigned char lead)
{
    // The text is known to be valid, so the lead byte alone gives the length.
    if (lead < 0x80)
        return 1;
    // Continuation bytes (0x80 to 0xBF) would land here too, but the cursor stops only on lead
    // bytes.
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

}  // namespace

std::size_t Scanner::bytesFor(qsizetype count) const
{
    std::size_t at = m_byte;
    for (qsizetype i = 0; i < count; ++i) {
        // Ending exactly at the end is allowed: for "é", two bytes, a count of 1 gives 2 and a
        // count of 2 gives npos.
        if (at >= m_text.size())
            return std::string_view::npos;
        at += sequenceLength(static_cast<unsigned char>(m_text[at]));
    }
    return at - m_byte;
}

void Scanner::advance(qsizetype count)
{
    const std::size_t bytes = bytesFor(count);
    if (bytes == std::string_view::npos)
        failAtEnd();
    m_byte += bytes;
    // Each character has one lead byte, so the bytes beyond count are continuations. Advancing 2
    // over "é1" adds 3 bytes and 1 continuation, and currentIndex() grows by 2.
    m_continuations += bytes - std::size_t(count);
}

char32_t Scanner::peek() const
{
    if (atEnd())
        failAtEnd();
    const auto length = sequenceLength(static_cast<unsigned char>(m_text[m_byte]));
    return utf8::decode(m_text.data() + m_byte, int(length));
}

std::string_view Scanner::lookahead(qsizetype count) const
{
    const std::size_t bytes = bytesFor(count);
    if (bytes == std::string_view::npos)
        failAtEnd();
    return m_text.substr(m_byte, bytes);
}

TextRange Scanner::endRange() const
{
    // Only the text after the cursor is counted; m_continuations covers the part before it. For
    // "aé" with the cursor at 0 this is 3 - 0 - 2 = 1, so the end is 3 - 0 - 1 = 2.
    const std::size_t restContinuations =
        m_text.size() - m_byte - utf8::countCharacters(m_text.substr(m_byte));
    const auto end = qsizetype(m_text.size() - m_continuations - restContinuations);
    return {end, end};
}

void Scanner::failAtEnd() const
{
    throw ParsingError::unexpectedEOF(endRange());
}
