/*
 * Measures, checks and decodes UTF-8 byte strings without keeping any state. sequenceLength alone
 * decides what counts as a valid sequence, and firstInvalid walks a text by its answers. decode
 * and countCharacters check nothing themselves, so their input must have passed one of those two
 * first.
 */
#include "json/Utf8.h"

#include <cstdint>
#include <cstring>

namespace utf8 {

int sequenceLength(std::string_view text) noexcept
{
    if (text.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80)
        return 1;
    // The bounds test comes first, so a sequence cut off by the end of the text counts as invalid
    // and is not read past its end.
    auto cont = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    // 0xC0 and 0xC1 are no lead bytes: C1 BF would give 0x7F, which fits in one byte.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        const auto b1 = static_cast<unsigned char>(text[1]);
        if (b0 == 0xE0 && b1 < 0xA0)
            return 0;  // overlong
        if (b0 == 0xED && b1 >= 0xA0)
            return 0;  // surrogate
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        const auto b1 = static_cast<unsigned char>(text[1]);
        if (b0 == 0xF0 && b1 < 0x90)
            return 0;  // overlong
        if (b0 == 0xF4 && b1 >= 0x90)
            return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

char32_t decode(const char* text, int length) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    switch (length) {
    case 1:
        return p[0];
    case 2:
        // C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
        return char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
    case 3:
        return char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    default:
        return char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 |
               (p[3] & 0x3F);
    }
}

std::size_t firstInvalid(std::string_view text) noexcept
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // Configuration text is almost all ASCII: skip it eight bytes at a time.
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            // A set high bit in any of the eight bytes ends the fast path, whatever the machine's
            // byte order; the code below then steps to the exact byte.
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const int length = sequenceLength(text.substr(i));
        if (length == 0)
            return i;
        i += std::size_t(length);
    }
    return std::string_view::npos;
}

std::size_t countCharacters(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace utf8
