/*
 * Finds the virtual key code of a window system's key event, from its scan code if it has one,
 * otherwise by searching a list of Qt keys. Both ways end in the evdev table, so a key absent
 * there has no code by either. Modifier keys are told apart by a separate test; they are not in
 * the Qt list, so without a scan code they yield no virtual key.
 */
#include "platform/evdev/KeyEventCodes.h"

#include "platform/evdev/EvdevKeyTable.h"

#include <Qt>

#include <linux/input.h>

namespace {

// X11 and Wayland report the evdev code plus 8.
constexpr quint32 kScanCodeOffset = 8;

// Several Qt keys may lead to one evdev code, as 1 and the exclamation mark do, but a Qt key
// should appear once: the search stops at the first match.
struct QtKeyPair {
    int qtKey;
    quint16 evdev;
};

// The keys of a US layout by what Qt reports for them, shifted symbols included.
constexpr QtKeyPair kQtKeys[] = {
    {Qt::Key_A, KEY_A},
    {Qt::Key_B, KEY_B},
    {Qt::Key_C, KEY_C},
    {Qt::Key_D, KEY_D},
    {Qt::Key_E, KEY_E},
    {Qt::Key_F, KEY_F},
    {Qt::Key_G, KEY_G},
    {Qt::Key_H, KEY_H},
    {Qt::Key_I, KEY_I},
    {Qt::Key_J, KEY_J},
    {Qt::Key_K, KEY_K},
    {Qt::Key_L, KEY_L},
    {Qt::Key_M, KEY_M},
    {Qt::Key_N, KEY_N},
    {Qt::Key_O, KEY_O},
    {Qt::Key_P, KEY_P},
    {Qt::Key_Q, KEY_Q},
    {Qt::Key_R, KEY_R},
    {Qt::Key_S, KEY_S},
    {Qt::Key_T, KEY_T},
    {Qt::Key_U, KEY_U},
    {Qt::Key_V, KEY_V},
    {Qt::Key_W, KEY_W},
    {Qt::Key_X, KEY_X},
    {Qt::Key_Y, KEY_Y},
    {Qt::Key_Z, KEY_Z},
    {Qt::Key_0, KEY_0},
    {Qt::Key_1, KEY_1},
    {Qt::Key_2, KEY_2},
    {Qt::Key_3, KEY_3},
    {Qt::Key_4, KEY_4},
    {Qt::Key_5, KEY_5},
    {Qt::Key_6, KEY_6},
    {Qt::Key_7, KEY_7},
    {Qt::Key_8, KEY_8},
    {Qt::Key_9, KEY_9},
    {Qt::Key_ParenRight, KEY_0},
    {Qt::Key_Exclam, KEY_1},
    {Qt::Key_At, KEY_2},
    {Qt::Key_NumberSign, KEY_3},
    {Qt::Key_Dollar, KEY_4},
    {Qt::Key_Percent, KEY_5},
    {Qt::Key_AsciiCircum, KEY_6},
    {Qt::Key_Ampersand, KEY_7},
    {Qt::Key_Asterisk, KEY_8},
    {Qt::Key_ParenLeft, KEY_9},
    {Qt::Key_Minus, KEY_MINUS},
    {Qt::Key_Underscore, KEY_MINUS},
    {Qt::Key_Equal, KEY_EQUAL},
    {Qt::Key_Plus, KEY_EQUAL},
    {Qt::Key_BracketLeft, KEY_LEFTBRACE},
    {Qt::Key_BraceLeft, KEY_LEFTBRACE},
    {Qt::Key_BracketRight, KEY_RIGHTBRACE},
    {Qt::Key_BraceRight, KEY_RIGHTBRACE},
    {Qt::Key_Backslash, KEY_BACKSLASH},
    {Qt::Key_Bar, KEY_BACKSLASH},
    {Qt::Key_Semicolon, KEY_SEMICOLON},
    {Qt::Key_Colon, KEY_SEMICOLON},
    {Qt::Key_Apostrophe, KEY_APOSTROPHE},
    {Qt::Key_QuoteDbl, KEY_APOSTROPHE},
    {Qt::Key_Comma, KEY_COMMA},
    {Qt::Key_Less, KEY_COMMA},
    {Qt::Key_Period, KEY_DOT},
    {Qt::Key_Greater, KEY_DOT},
    {Qt::Key_Slash, KEY_SLASH},
    {Qt::Key_Question, KEY_SLASH},
    {Qt::Key_QuoteLeft, KEY_GRAVE},
    {Qt::Key_AsciiTilde, KEY_GRAVE},
    {Qt::Key_Return, KEY_ENTER},
    {Qt::Key_Enter, KEY_KPENTER},
    {Qt::Key_Tab, KEY_TAB},
    {Qt::Key_Backtab, KEY_TAB},
    {Qt::Key_Space, KEY_SPACE},
    {Qt::Key_Backspace, KEY_BACKSPACE},
    {Qt::Key_Escape, KEY_ESC},
    {Qt::Key_Delete, KEY_DELETE},
    {Qt::Key_Insert, KEY_INSERT},
    {Qt::Key_Home, KEY_HOME},
    {Qt::Key_End, KEY_END},
    {Qt::Key_PageUp, KEY_PAGEUP},
    {Qt::Key_PageDown, KEY_PAGEDOWN},
    {Qt::Key_Left, KEY_LEFT},
    {Qt::Key_Right, KEY_RIGHT},
    {Qt::Key_Up, KEY_UP},
    {Qt::Key_Down, KEY_DOWN},
    {Qt::Key_F1, KEY_F1},
    {Qt::Key_F2, KEY_F2},
    {Qt::Key_F3, KEY_F3},
    {Qt::Key_F4, KEY_F4},
    {Qt::Key_F5, KEY_F5},
    {Qt::Key_F6, KEY_F6},
    {Qt::Key_F7, KEY_F7},
    {Qt::Key_F8, KEY_F8},
    {Qt::Key_F9, KEY_F9},
    {Qt::Key_F10, KEY_F10},
    {Qt::Key_F11, KEY_F11},
    {Qt::Key_F12, KEY_F12},
    {Qt::Key_F13, KEY_F13},
    {Qt::Key_F14, KEY_F14},
    {Qt::Key_F15, KEY_F15},
    {Qt::Key_F16, KEY_F16},
    {Qt::Key_F17, KEY_F17},
    {Qt::Key_F18, KEY_F18},
    {Qt::Key_F19, KEY_F19},
    {Qt::Key_F20, KEY_F20},
    {Qt::Key_VolumeUp, KEY_VOLUMEUP},
    {Qt::Key_VolumeDown, KEY_VOLUMEDOWN},
    {Qt::Key_VolumeMute, KEY_MUTE},
    {Qt::Key_NumLock, KEY_NUMLOCK},
};

}  // namespace

// A scan code of 38 gives 38 - 8 = 30, which is KEY_A, and so KeyCode::ansiA.
std::optional<quint16> virtualKeyForKeyEvent(quint32 nativeScanCode, int qtKey)
{
    // Values from 0 to 8 count as no scan code. This also keeps the unsigned subtraction below
    // from wrapping round.
    if (nativeScanCode > kScanCodeOffset) {
        // Without this test the cast would drop the high bits: 65574 - 8 = 65566 would shrink to
        // 30 and pass for KEY_A.
        if (nativeScanCode - kScanCodeOffset > 0xFFFF)
            return std::nullopt;
        // The answer is final even when empty: a scan code that the table does not know does not
        // fall back to the Qt key.
        return virtualKeyForEvdevKey(quint16(nativeScanCode - kScanCodeOffset));
    }
    // Qt::Key_Question, for example, finds KEY_SLASH and from there KeyCode::ansiSlash.
    for (const QtKeyPair& pair : kQtKeys)
        if (pair.qtKey == qtKey)
            return virtualKeyForEvdevKey(pair.evdev);
    return std::nullopt;
}

bool isModifierKey(int qtKey)
{
    // Num Lock is not among these cases, so it counts as an ordinary key and has its own entry in
    // the list above.
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}
