#pragma once

#include "platform/applications/InstalledApplications.h"

#include <QString>

#include <vector>

// The one identifier an application goes by everywhere: the desktop-file id that the
// installed entries give it (and the application picker lists), whether a window names its
// application by a Wayland app id or an X11 class, or only its process is known (the desktop
// file it was launched from, else its executable's name). A window's name is looked up first:
// an entry with that id, then one whose StartupWMClass it is, then one whose id it is
// regardless of case or as the last part of a reverse-DNS id; then the process's name: an
// entry with that id, then the one entry whose Exec runs that program, then the same loose
// id match. Without a match the window's name stays, else the process's. `entries` in search
// order: the first of several matches wins.
QString applicationIdentity(const std::vector<DesktopApplication>& entries, const QString& windowApplication,
                            const QString& processName);
