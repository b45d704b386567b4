#pragma once

#include "platform/screencapture/linux/WlrScreencopy.h"

#include <QDBusConnection>
#include <QString>

#include <optional>

// The whole screen as GNOME Shell shows it, through the program's shell extension: the shell
// writes it as PNG into a file of the program's (0600, in the runtime folder, gone once read)
// handed over open. None, with the reason in `error`, when the extension does not answer or
// refuses (it answers the owner of the program's bus name only) or the shell cannot take it.
std::optional<FrozenScreens>
gnomeShellScreens(QString* error, QDBusConnection bus = QDBusConnection::sessionBus(), int timeoutMs = 10000);
