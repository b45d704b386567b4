#include "keys/KeyCodeName.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCodeName, NamesByKind)
{
    struct Case {
        quint16 code;
        const char* name;  // UTF-8
    };
    const Case cases[] = {
        // Letters follow key positions, not the alphabet.
        {0, "A"},
        {1, "S"},
        {6, "Z"},
        {7, "X"},
        {9, "V"},
        {11, "B"},
        {16, "Y"},
        {17, "T"},
        {31, "O"},
        {46, "M"},
        // Digits are out of order on the key-code line too.
        {18, "1"},
        {22, "6"},
        {23, "5"},
        {25, "9"},
        {26, "7"},
        {28, "8"},
        {29, "0"},
        // Symbols.
        {24, "="},
        {27, "-"},
        {30, "]"},
        {33, "["},
        {39, "'"},
        {41, ";"},
        {42, "\\"},
        {43, ","},
        {44, "/"},
        {47, "."},
        {50, "`"},
        // Named keys.
        {36, "Return"},
        {48, "Tab"},
        {49, "Space"},
        {51, "Backspace"},  // the code the backspace key is sent as
        {53, "Esc"},
        {57, "Caps Lock"},
        {63, "Fn"},
        {114, "Insert"},  // the code the insert key is sent as
        {115, "Home"},
        {116, "Page Up"},
        // Modifiers, left and right alike, by the names of the keys they are sent as.
        {55, "Super"},
        {56, "Shift"},
        {60, "Shift"},
        {58, "Alt"},
        {61, "Alt"},
        {59, "Ctrl"},
        {62, "Ctrl"},
        // Function keys, whose codes are scattered.
        {122, "F1"},
        {120, "F2"},
        {99, "F3"},
        {118, "F4"},
        {96, "F5"},
        {101, "F9"},
        {109, "F10"},
        {103, "F11"},
        {111, "F12"},
        {113, "F15"},
        {106, "F16"},
        {64, "F17"},
        // Arrows.
        {123, "\u2190"},
        {124, "\u2192"},
        {125, "\u2193"},
        {126, "\u2191"},
        // Codes with no entry show their number.
        {10, "Key 10"},
        {52, "Key 52"},
        {54, "Key 54"},
        {72, "Key 72"},
        {117, "Key 117"},
        {119, "Key 119"},
        {121, "Key 121"},
        {127, "Key 127"},
        {300, "Key 300"},
        {65535, "Key 65535"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyCodeName(c.code), QString::fromUtf8(c.name)) << c.code;
}

}  // namespace
