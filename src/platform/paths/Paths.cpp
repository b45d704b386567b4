#include "platform/paths/Paths.h"

#include <QDir>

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
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return Status::failure(
            QStringLiteral("Cannot create %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    }
    struct stat info {};
    if (lstat(native.constData(), &info) != 0) {
        return Status::failure(
            QStringLiteral("Cannot inspect %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
        return Status::failure(QStringLiteral("%1 is not a private folder of this user").arg(path));
    }
    return Status::success();
}
