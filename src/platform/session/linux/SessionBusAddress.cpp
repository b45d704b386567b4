/*
 * Works out a session bus address and puts it in the process's environment, where D-Bus libraries
 * look for it. With nothing named and no runtime folder, user 1000 gets
 * "unix:path=/run/user/1000/bus".
 */
#include "platform/session/linux/SessionBusAddress.h"

#include <unistd.h>

QByteArray sessionBusAddress(const QByteArray& named, const QByteArray& runtimeFolder, uid_t user)
{
    if (!named.trimmed().isEmpty())
        return named;
    // An empty or relative runtime folder falls back to the per-user default.
    const QByteArray folder =
        runtimeFolder.startsWith('/') ? runtimeFolder : QByteArray("/run/user/") + QByteArray::number(user);
    // The address syntax escapes bytes outside its plain set as %XX.
    QByteArray escaped;
    for (const char c : folder + "/bus") {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '/' || c == '.';
        if (plain)
            escaped += c;
        else
            escaped += '%' + QByteArray::number(byte, 16).rightJustified(2, '0');
    }
    return "unix:path=" + escaped;
}

void connectOnlyToAnExistingSessionBus()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            sessionBusAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR"), ::getuid()));
}
