#pragma once

#include <QString>

// The text shown for a virtual key code: the key's character for letters, digits and
// symbols of the ANSI layout (letters in upper case), a word for named and modifier keys
// (the modifiers as "Super", "Shift", "Alt" and "Ctrl"), an arrow for the arrow keys, and
// "Key " with the decimal code for a key that has no entry. Words are translated; characters
// and symbols are not. Never fails.
QString keyCodeName(quint16 keyCode);
