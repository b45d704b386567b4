#pragma once

#include <QByteArray>

#include <sys/types.h>

// The session bus the program (and every library in it) may use: the one the environment
// names, else the user's bus socket in the runtime folder ($XDG_RUNTIME_DIR/bus, else
// /run/user/UID/bus) whether or not it exists. Naming it keeps the D-Bus libraries from
// starting a bus daemon of their own (dbus-launch), which would outlive the program.
QByteArray sessionBusAddress(const QByteArray& named, const QByteArray& runtimeFolder, uid_t user);

// Puts sessionBusAddress() into DBUS_SESSION_BUS_ADDRESS; before anything connects to a bus.
void connectOnlyToAnExistingSessionBus();
