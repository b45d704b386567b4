#pragma once

#include "platform/events/InputEvent.h"

#include <optional>

// A press or release of a media, volume, brightness or keyboard-light key, as the program
// posts it: an event of type systemDefined whose fields carry the subtype (8, auxiliary
// control buttons), data1 = (key type << 16) | key state word, and data2 = -1. The key type is
// the NX key-type number of the key (0 sound up ... 23 keyboard light toggle).
namespace SystemDefinedField {
inline constexpr quint32 subtype = 0x10001;
inline constexpr quint32 data1 = 0x10002;
inline constexpr quint32 data2 = 0x10003;
}  // namespace SystemDefinedField

inline constexpr qint64 kAuxControlButtonsSubtype = 8;
// The flags and low word of a press and of a release.
inline constexpr quint64 kSystemKeyDownWord = 0xa00;
inline constexpr quint64 kSystemKeyUpWord = 0xb00;

InputEvent makeSystemDefinedKeyEvent(int keyType, bool keyDown);

// The key type of a system-defined key event, and whether it is a press; none for any other
// event.
struct SystemDefinedKeyPress {
    int keyType = 0;
    bool keyDown = false;
};
std::optional<SystemDefinedKeyPress> systemDefinedKeyPress(const InputEvent& event);

// The Linux input key code (KEY_*) that desktops bind to the function of a key type; none
// for a key type with no such key.
std::optional<quint16> evdevKeyForSystemDefinedKey(int keyType);
