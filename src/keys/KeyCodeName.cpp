/*
 * Turns a key code into display text with a single lookup in a constant table. An entry marked as
 * a word is translated at each call, so a change of the installed translation shows at once, while
 * a character is returned unchanged; a code without an entry falls back to a translated pattern
 * filled with the number. The table is built on the first call and only read afterwards, so
 * callers need no lock.
 */
#include "keys/KeyCodeName.h"

#include "keys/KeyCodes.h"

#include <QCoreApplication>

#include <map>

namespace {

struct KeyName {
    // UTF-8. The table stores the bare pointer, so the text has to live as long as the program, as
    // string literals do.
    const char* text;
    bool isWord;  // words go through translation; characters and symbols are shown as they are
};

// Has to equal the context written out in each QT_TRANSLATE_NOOP below. The translation tools file
// the words under that literal, and a lookup under another context would find nothing and show the
// English word.
const char* const kContext = "KeyCodeName";

// Keys without an entry here (right Super, the keypad, forward delete, end and page down
// among them) are shown by their code.
const std::map<quint16, KeyName>& names()
{
    using namespace KeyCode;
    // The map sorts by code, so the order of the rows has no effect. Codes must be unique: of two
    // rows with one code the map keeps the first and silently drops the second.
    static const std::map<quint16, KeyName> table{
        {ansiA, {"A", false}},
        {ansiS, {"S", false}},
        {ansiD, {"D", false}},
        {ansiF, {"F", false}},
        {ansiH, {"H", false}},
        {ansiG, {"G", false}},
        {ansiZ, {"Z", false}},
        {ansiX, {"X", false}},
        {ansiC, {"C", false}},
        {ansiV, {"V", false}},
        {ansiB, {"B", false}},
        {ansiQ, {"Q", false}},
        {ansiW, {"W", false}},
        {ansiE, {"E", false}},
        {ansiR, {"R", false}},
        {ansiY, {"Y", false}},
        {ansiT, {"T", false}},
        {ansi1, {"1", false}},
        {ansi2, {"2", false}},
        {ansi3, {"3", false}},
        {ansi4, {"4", false}},
        {ansi6, {"6", false}},
        {ansi5, {"5", false}},
        {ansiEqual, {"=", false}},
        {ansi9, {"9", false}},
        {ansi7, {"7", false}},
        {ansiMinus, {"-", false}},
        {ansi8, {"8", false}},
        {ansi0, {"0", false}},
        {ansiRightBracket, {"]", false}},
        {ansiO, {"O", false}},
        {ansiU, {"U", false}},
        {ansiLeftBracket, {"[", false}},
        {ansiI, {"I", false}},
        {ansiP, {"P", false}},
        {returnKey, {QT_TRANSLATE_NOOP("KeyCodeName", "Return"), true}},
        {ansiL, {"L", false}},
        {ansiJ, {"J", false}},
        {ansiQuote, {"'", false}},
        {ansiK, {"K", false}},
        {ansiSemicolon, {";", false}},
        {ansiBackslash, {"\\", false}},
        {ansiComma, {",", false}},
        {ansiSlash, {"/", false}},
        {ansiN, {"N", false}},
        {ansiM, {"M", false}},
        {ansiPeriod, {".", false}},
        {tab, {QT_TRANSLATE_NOOP("KeyCodeName", "Tab"), true}},
        {space, {QT_TRANSLATE_NOOP("KeyCodeName", "Space"), true}},
        {ansiGrave, {"`", false}},
        {deleteKey, {QT_TRANSLATE_NOOP("KeyCodeName", "Backspace"), true}},
        {escape, {QT_TRANSLATE_NOOP("KeyCodeName", "Esc"), true}},
        {command, {QT_TRANSLATE_NOOP("KeyCodeName", "Super"), true}},
        {shift, {QT_TRANSLATE_NOOP("KeyCodeName", "Shift"), true}},
        {capsLock, {QT_TRANSLATE_NOOP("KeyCodeName", "Caps Lock"), true}},
        {option, {QT_TRANSLATE_NOOP("KeyCodeName", "Alt"), true}},
        {control, {QT_TRANSLATE_NOOP("KeyCodeName", "Ctrl"), true}},
        {rightShift, {QT_TRANSLATE_NOOP("KeyCodeName", "Shift"), true}},
        {rightOption, {QT_TRANSLATE_NOOP("KeyCodeName", "Alt"), true}},
        {rightControl, {QT_TRANSLATE_NOOP("KeyCodeName", "Ctrl"), true}},
        {function, {QT_TRANSLATE_NOOP("KeyCodeName", "Fn"), true}},
        {f17, {"F17", false}},
        {f5, {"F5", false}},
        {f6, {"F6", false}},
        {f7, {"F7", false}},
        {f3, {"F3", false}},
        {f8, {"F8", false}},
        {f9, {"F9", false}},
        {f11, {"F11", false}},
        {f13, {"F13", false}},
        {f16, {"F16", false}},
        {f14, {"F14", false}},
        {f10, {"F10", false}},
        {f12, {"F12", false}},
        {f15, {"F15", false}},
        {help, {QT_TRANSLATE_NOOP("KeyCodeName", "Insert"), true}},
        {home, {QT_TRANSLATE_NOOP("KeyCodeName", "Home"), true}},
        {pageUp, {QT_TRANSLATE_NOOP("KeyCodeName", "Page Up"), true}},
        {f4, {"F4", false}},
        {f2, {"F2", false}},
        {f1, {"F1", false}},
        {leftArrow, {"\u2190", false}},
        {rightArrow, {"\u2192", false}},
        {downArrow, {"\u2193", false}},
        {upArrow, {"\u2191", false}},
    };
    return table;
}

}  // namespace

// The left and right Shift, Alt and Ctrl keys give the same word, so the text can't be turned back
// into a code.
QString keyCodeName(quint16 keyCode)
{
    const auto& table = names();
    const auto it = table.find(keyCode);
    // The pattern is translated before the number goes in, which lets a translation move the
    // placeholder. Code 200, were it without an entry, would give "Key 200".
    if (it == table.end())
        return QCoreApplication::translate(kContext, "Key %1").arg(keyCode);
    const KeyName& name = it->second;
    // The arrows need fromUtf8: U+2190 is the three bytes E2 86 90, which would come out as three
    // characters if read as Latin-1.
    return name.isWord ? QCoreApplication::translate(kContext, name.text) : QString::fromUtf8(name.text);
}
