#pragma once

#include <QString>

// Turns a GNOME Shell extension of the user's on in the shell's settings, as the shell's own
// tools do while it is not running: its identifier joins `enabled-extensions` and leaves
// `disabled-extensions`. A running shell that already knows the extension turns it on at once;
// one that does not (it was installed after the shell started) loads it at the next login, where
// `gnome-extensions enable` refuses it as unknown on GNOME 45 and later. Returns why not, or
// nothing when the settings hold it.
QString enableGnomeShellExtension(const QString& uuid);
