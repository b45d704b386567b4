/*
 * Translates between evdev and virtual key codes in both directions from one list of pairs. The
 * first lookup spreads the list into two arrays indexed by code, and later lookups only read them.
 * A code without a partner holds -1 there, which the two public functions turn into an empty
 * optional. The arrays do not change once built, so lookups need no lock.
 */
#include "platform/evdev/EvdevKeyTable.h"

#include "keys/KeyCodes.h"

#include <array>

#include <linux/input.h>

namespace {

// Both codes serve as array indexes as well as values, once in each direction.
struct KeyPair {
    quint16 evdev;
    quint16 virtualKey;
};

// Each key the configuration can name, by its position on the keyboard.
constexpr KeyPair kKeys[] = {
    {KEY_A, KeyCode::ansiA},
    {KEY_S, KeyCode::ansiS},
    {KEY_D, KeyCode::ansiD},
    {KEY_F, KeyCode::ansiF},
    {KEY_H, KeyCode::ansiH},
    {KEY_G, KeyCode::ansiG},
    {KEY_Z, KeyCode::ansiZ},
    {KEY_X, KeyCode::ansiX},
    {KEY_C, KeyCode::ansiC},
    {KEY_V, KeyCode::ansiV},
    {KEY_102ND, KeyCode::isoSection},
    {KEY_B, KeyCode::ansiB},
    {KEY_Q, KeyCode::ansiQ},
    {KEY_W, KeyCode::ansiW},
    {KEY_E, KeyCode::ansiE},
    {KEY_R, KeyCode::ansiR},
    {KEY_Y, KeyCode::ansiY},
    {KEY_T, KeyCode::ansiT},
    {KEY_1, KeyCode::ansi1},
    {KEY_2, KeyCode::ansi2},
    {KEY_3, KeyCode::ansi3},
    {KEY_4, KeyCode::ansi4},
    {KEY_6, KeyCode::ansi6},
    {KEY_5, KeyCode::ansi5},
    {KEY_EQUAL, KeyCode::ansiEqual},
    {KEY_9, KeyCode::ansi9},
    {KEY_7, KeyCode::ansi7},
    {KEY_MINUS, KeyCode::ansiMinus},
    {KEY_8, KeyCode::ansi8},
    {KEY_0, KeyCode::ansi0},
    {KEY_RIGHTBRACE, KeyCode::ansiRightBracket},
    {KEY_O, KeyCode::ansiO},
    {KEY_U, KeyCode::ansiU},
    {KEY_LEFTBRACE, KeyCode::ansiLeftBracket},
    {KEY_I, KeyCode::ansiI},
    {KEY_P, KeyCode::ansiP},
    {KEY_ENTER, KeyCode::returnKey},
    {KEY_L, KeyCode::ansiL},
    {KEY_J, KeyCode::ansiJ},
    {KEY_APOSTROPHE, KeyCode::ansiQuote},
    {KEY_K, KeyCode::ansiK},
    {KEY_SEMICOLON, KeyCode::ansiSemicolon},
    {KEY_BACKSLASH, KeyCode::ansiBackslash},
    {KEY_COMMA, KeyCode::ansiComma},
    {KEY_SLASH, KeyCode::ansiSlash},
    {KEY_N, KeyCode::ansiN},
    {KEY_M, KeyCode::ansiM},
    {KEY_DOT, KeyCode::ansiPeriod},
    {KEY_TAB, KeyCode::tab},
    {KEY_SPACE, KeyCode::space},
    {KEY_GRAVE, KeyCode::ansiGrave},
    {KEY_BACKSPACE, KeyCode::deleteKey},
    {KEY_ESC, KeyCode::escape},
    {KEY_RIGHTMETA, KeyCode::rightCommand},
    {KEY_LEFTMETA, KeyCode::command},
    {KEY_LEFTSHIFT, KeyCode::shift},
    {KEY_CAPSLOCK, KeyCode::capsLock},
    {KEY_LEFTALT, KeyCode::option},
    {KEY_LEFTCTRL, KeyCode::control},
    {KEY_RIGHTSHIFT, KeyCode::rightShift},
    {KEY_RIGHTALT, KeyCode::rightOption},
    {KEY_RIGHTCTRL, KeyCode::rightControl},
    {KEY_FN, KeyCode::function},
    {KEY_F17, KeyCode::f17},
    {KEY_KPDOT, KeyCode::keypadDecimal},
    {KEY_KPASTERISK, KeyCode::keypadMultiply},
    {KEY_KPPLUS, KeyCode::keypadPlus},
    {KEY_NUMLOCK, KeyCode::keypadClear},
    {KEY_VOLUMEUP, KeyCode::volumeUp},
    {KEY_VOLUMEDOWN, KeyCode::volumeDown},
    {KEY_MUTE, KeyCode::mute},
    {KEY_KPSLASH, KeyCode::keypadDivide},
    {KEY_KPENTER, KeyCode::keypadEnter},
    {KEY_KPMINUS, KeyCode::keypadMinus},
    {KEY_F18, KeyCode::f18},
    {KEY_F19, KeyCode::f19},
    {KEY_KPEQUAL, KeyCode::keypadEquals},
    {KEY_KP0, KeyCode::keypad0},
    {KEY_KP1, KeyCode::keypad1},
    {KEY_KP2, KeyCode::keypad2},
    {KEY_KP3, KeyCode::keypad3},
    {KEY_KP4, KeyCode::keypad4},
    {KEY_KP5, KeyCode::keypad5},
    {KEY_KP6, KeyCode::keypad6},
    {KEY_KP7, KeyCode::keypad7},
    {KEY_F20, KeyCode::f20},
    {KEY_KP8, KeyCode::keypad8},
    {KEY_KP9, KeyCode::keypad9},
    {KEY_F5, KeyCode::f5},
    {KEY_F6, KeyCode::f6},
    {KEY_F7, KeyCode::f7},
    {KEY_F3, KeyCode::f3},
    {KEY_F8, KeyCode::f8},
    {KEY_F9, KeyCode::f9},
    {KEY_F11, KeyCode::f11},
    {KEY_F13, KeyCode::f13},
    {KEY_F16, KeyCode::f16},
    {KEY_F14, KeyCode::f14},
    {KEY_F10, KeyCode::f10},
    {KEY_F12, KeyCode::f12},
    {KEY_F15, KeyCode::f15},
    {KEY_INSERT, KeyCode::help},
    {KEY_HOME, KeyCode::home},
    {KEY_PAGEUP, KeyCode::pageUp},
    {KEY_DELETE, KeyCode::forwardDelete},
    {KEY_F4, KeyCode::f4},
    {KEY_END, KeyCode::end},
    {KEY_F2, KeyCode::f2},
    {KEY_PAGEDOWN, KeyCode::pageDown},
    {KEY_F1, KeyCode::f1},
    {KEY_LEFT, KeyCode::leftArrow},
    {KEY_RIGHT, KeyCode::rightArrow},
    {KEY_DOWN, KeyCode::downArrow},
    {KEY_UP, KeyCode::upArrow},
};

// The constructor writes without a bounds check, so a pair added to kKeys must have an evdev code
// of at most KEY_MAX and a virtual key below 128.
struct KeyTables {
    // Wider and signed, unlike the 16-bit codes, so that -1 cannot be mistaken for a real code, 0
    // included.
    std::array<qint32, KEY_MAX + 1> toVirtual;
    std::array<qint32, 128> toEvdev;

    // The fill must come before the pairs: an index that no pair names would otherwise hold no
    // defined value. If a code stood in two pairs, the later one would win in that code's
    // direction.
    KeyTables()
    {
        toVirtual.fill(-1);
        toEvdev.fill(-1);
        for (const KeyPair& pair : kKeys) {
            toVirtual[pair.evdev] = pair.virtualKey;
            toEvdev[pair.virtualKey] = pair.evdev;
        }
    }
};

// The tables are built on the first call; the language makes that initialization happen once even
// if several threads arrive together.
const KeyTables& keyTables()
{
    static const KeyTables tables;
    return tables;
}

}  // namespace

// A quint16 reaches 65535 but the array ends at KEY_MAX, so the range test has to stand before the
// array read.
std::optional<quint16> virtualKeyForEvdevKey(quint16 code)
{
    if (code > KEY_MAX || keyTables().toVirtual[code] < 0)
        return std::nullopt;
    return quint16(keyTables().toVirtual[code]);
}

// The reverse lookup, with the same order of tests. KeyCode::tab finds KEY_TAB, while a key of 128
// is refused by the size test before the array is touched.
std::optional<quint16> evdevKeyForVirtualKey(quint16 key)
{
    if (key >= keyTables().toEvdev.size() || keyTables().toEvdev[key] < 0)
        return std::nullopt;
    return quint16(keyTables().toEvdev[key]);
}
