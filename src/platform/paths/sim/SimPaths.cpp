/*
 * The home folder is made at once and the temporary one when asked for; the other folders are only
 * named.
 */
#include "platform/paths/sim/SimPaths.h"

#include <QDir>

SimPaths::SimPaths(const QString& root) : m_root(QDir::cleanPath(root))
{
    QDir().mkpath(home());
}

Result<QString> SimPaths::temporaryFolder() const
{
    const QString folder = m_root + QStringLiteral("/tmp");
    Status status = ensurePrivateFolder(folder);
    if (!status)
        return status.error();
    return folder;
}
