#pragma once

#include <QtGlobal>

#include <optional>

// The virtual key code of a key event from the window system. The native scan code (the evdev
// code plus 8 on X11 and Wayland) goes through the evdev table, so the code names the key's
// position whatever the layout prints on it; without a scan code the Qt key stands for the
// key that carries it on a US layout. None for a key the configuration cannot name.
std::optional<quint16> virtualKeyForKeyEvent(quint32 nativeScanCode, int qtKey);

// Whether a Qt key is a modifier key (Shift, Control, Alt, Super or Meta, AltGr, Caps Lock):
// pressing or releasing it changes the modifier state and is no key press of its own.
bool isModifierKey(int qtKey);
