/*
 * Builds the program's file locations from a Paths object and makes folders closed to other users.
 * The two folder functions differ in what they do with an existing one: ensurePrivateFolder()
 * refuses a folder that is open to others, while makePrivateFolder() closes it and follows the
 * user's link.
 */
#include "platform/paths/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString applicationSupportFolder(const Paths& paths, const QString& appName)
{
    return paths.dataFolder() + QLatin1Char('/') + appName;
}

QString configurationFilePath(const Paths& paths)
{
    return paths.home() + QStringLiteral("/.config/tervalin/tervalin.json");
}

Status ensurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Creating comes first and an existing entry is no error yet; the checks below then judge
    // whatever holds the name, whoever made it.
    if (mkdir(native.constData(), 0700) == 0) {
        // 0700 whatever the umask (one that takes the owner's bits would leave it unusable).
        (void)chmod(native.constData(), 0700);
    } else if (errno != EEXIST) {
        return Status::failure(
            QStringLiteral("Cannot create %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    }
    struct stat info {};
    if (lstat(native.constData(), &info) != 0) {
        return Status::failure(
            QStringLiteral("Cannot inspect %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    }
    // lstat() does not follow a link, so a link fails the folder test here. Mode 0750 fails too,
    // as 0750 & 077 is 050.
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
        return Status::failure(QStringLiteral("%1 is not a private folder of this user").arg(path));
    }
    return Status::success();
}

bool makePrivateFolder(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QFileInfo(parent).isDir() && !QDir().mkpath(parent))
        return false;
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // For a folder of this user, the mask below drops the bits of group and others and adds none:
    // 0755 becomes 0700, and 0550 becomes 0500.
    struct stat info {};
    if (lstat(native.constData(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode))
        return QFileInfo(path).isDir();  // the user's own choice of place: left as it is
    if (!S_ISDIR(info.st_mode))
        return false;
    // Closed to others; what the user allowed or denied themselves (a read-only folder) stays.
    if (info.st_uid == geteuid() && (info.st_mode & 077) != 0)
        (void)chmod(native.constData(), info.st_mode & 07700);
    return true;
}
