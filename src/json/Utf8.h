#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 checks shared by the JSON readers. Both readers work on UTF-8 bytes and hand out
// positions in characters (code points), so they need the same notion of a valid sequence.
namespace utf8 {

// The byte offset of the first byte that does not begin a valid UTF-8 sequence (overlong
// forms, surrogates and values above U+10FFFF are invalid), or npos when all of text is valid.
std::size_t firstInvalid(std::string_view text) noexcept;

// The length of the valid sequence that starts at text[0], or 0 when it is not valid.
int sequenceLength(std::string_view text) noexcept;

// The code point of the valid sequence of `length` bytes at text[0].
char32_t decode(const char* text, int length) noexcept;

// The number of characters in text, which must be valid UTF-8.
std::size_t countCharacters(std::string_view text) noexcept;

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
template <class String>
void append(String& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

}  // namespace utf8
