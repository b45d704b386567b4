/*
 * Names the present and the former report folder and moves one program's reports from the latter
 * to the former. The move goes file by file and carries on past a failure, then prunes the old
 * folders from the innermost outwards.
 */
#include "platform/crashreports/CrashReports.h"

#include "base/RegularFile.h"
#include "platform/paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QString crashReportsFolder(const Paths& paths)
{
    return paths.stateFolder() + QStringLiteral("/tervalin/crash-reports");
}

QString oldCrashReportsFolder(const Paths& paths)
{
    return paths.home() + QStringLiteral("/Library/Logs/DiagnosticReports");
}

Status moveReportsFromOldFolder(const Paths& paths, const QString& processName)
{
    const QString old = oldCrashReportsFolder(paths);
    const QStringList names = QDir(old).entryList({processName + QStringLiteral("-*.ips")},
                                                  QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    // A missing old folder also lists as empty. Returning here means that the new folder is not
    // created and the old ones are not pruned.
    if (names.isEmpty())
        return Status::success();
    const QString folder = crashReportsFolder(paths);
    if (!makePrivateFolder(folder))
        return Status::failure(QStringLiteral("Cannot create %1").arg(folder));
    Status result = Status::success();
    for (const QString& name : names) {
        const QByteArray from = QFile::encodeName(old + QLatin1Char('/') + name);
        const QByteArray to = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat info {};
        // Only real reports move; a FIFO or a link with a report's name is left alone.
        if (::lstat(from.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // rename() would silently replace a report of the same name, so a taken name is skipped.
        if (::access(to.constData(), F_OK) == 0)
            continue;
        // The rename is tried for each remaining report; `result` only decides whether its error
        // is kept, so the first one stands.
        if (::rename(from.constData(), to.constData()) != 0 && result) {
            result = Status::failure(QStringLiteral("Cannot move the crash report %1 to %2: %3")
                                         .arg(QString::fromLocal8Bit(from), folder, errnoText(errno)));
        }
    }
    // The folders the old place needed, removed when nothing else is in them.
    const QString logs = QFileInfo(old).path();
    // Tries DiagnosticReports, then Logs, then Library. rmdir() refuses a folder with content, and
    // its parents then cannot be empty either, so the loop stops.
    for (const QString& emptied : {old, logs, QFileInfo(logs).path()}) {
        if (::rmdir(QFile::encodeName(emptied).constData()) != 0)
            break;
    }
    return result;
}
