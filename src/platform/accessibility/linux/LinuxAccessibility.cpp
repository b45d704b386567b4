#include "platform/accessibility/linux/LinuxAccessibility.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

bool LinuxAccessibility::isTrusted() const
{
    if (access(QFile::encodeName(m_devRoot + QStringLiteral("/uinput")).constData(), W_OK) != 0)
        return false;
    const QDir input(m_devRoot + QStringLiteral("/input"));
    for (const QString& name : input.entryList({QStringLiteral("event*")}, QDir::System | QDir::Files)) {
        if (access(QFile::encodeName(input.filePath(name)).constData(), R_OK) == 0)
            return true;
    }
    return false;
}
