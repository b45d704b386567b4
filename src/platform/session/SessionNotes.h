#pragma once

#include <QStringList>

// What the host found of the desktop session and what that session cannot give the program,
// one line each ("session: …"), for the program's log once it runs: filled when the host
// platform is made, empty under the simulated one unless a test fills it. Main thread.
QStringList& sessionNotes();
