#pragma once

#include "platform/screencapture/linux/WlrScreencopy.h"

#include <QDBusConnection>
#include <QString>

#include <optional>

// KWin's screenshot interface on the session bus (org.kde.KWin.ScreenShot2), which KWin offers
// while it composites with OpenGL. KWin answers only programs whose desktop entry lists the
// interface under X-KDE-DBUS-Restricted-Interfaces and whose Exec names the running executable.

// Whether KWin offers the interface on `bus`; asks KWin, waiting at most `timeoutMs`.
bool kwinScreenShotAvailable(const QDBusConnection& bus, int timeoutMs = 2000);

// The whole workspace, every screen as it lies, read through the interface, waiting at most
// `timeoutMs` in all for KWin's answer and its pixels; none, with the reason in `error`, when
// KWin cannot be reached, refuses the program or sends an image it cannot read.
std::optional<FrozenScreens> kwinScreenShotScreens(const QDBusConnection& bus, QString* error,
                                                   int timeoutMs = 5000);
