#pragma once

#include <QtGlobal>

#include <optional>

// The one table between the kernel's evdev key codes and the program's virtual key codes, by
// the key's position on the keyboard (whatever the layout prints on it).

// The virtual key code for an evdev key code, or none for a key the configuration cannot name.
std::optional<quint16> virtualKeyForEvdevKey(quint16 code);
// The evdev key code for a virtual key code, or none.
std::optional<quint16> evdevKeyForVirtualKey(quint16 key);
