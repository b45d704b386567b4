#include "platform/paths/Paths.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString applicationSupportFolder(const Paths& paths, const QString& appName) {
    return paths.dataFolder() + QLatin1Char('/') + appName;
}

QString configurationFilePath(const Paths& paths) {
    return paths.home() + QStringLiteral("/.config/tervalin/tervalin.json");
}

Status ensurePrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return Status::failure(QStringLiteral("Cannot create %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    }
    struct stat info {};
    if (lstat(native.constData(), &info) != 0) {
        return Status::failure(QStringLiteral("Cannot inspect %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
        return Status::failure(QStringLiteral("%1 is not a private folder of this user").arg(path));
    }
    return Status::success();
}

namespace {

QString absoluteOr(const QString& value, const QString& fallback) {
    return (!value.isEmpty() && QDir::isAbsolutePath(value)) ? QDir::cleanPath(value) : fallback;
}

}  // namespace

LinuxPaths::LinuxPaths(QProcessEnvironment env) {
    m_home = absoluteOr(env.value(QStringLiteral("HOME")), QDir::homePath());
    m_data = absoluteOr(env.value(QStringLiteral("XDG_DATA_HOME")), m_home + QStringLiteral("/.local/share"));
    m_config = absoluteOr(env.value(QStringLiteral("XDG_CONFIG_HOME")), m_home + QStringLiteral("/.config"));
    m_runtime = absoluteOr(env.value(QStringLiteral("XDG_RUNTIME_DIR")), QString());
    m_tmp = absoluteOr(env.value(QStringLiteral("TMPDIR")), QStringLiteral("/tmp"));
}

Result<QString> LinuxPaths::temporaryFolder() const {
    // The runtime folder is already private to the user; below a shared /tmp the folder name
    // is predictable, so it must prove to be ours before anything is written into it.
    if (!m_runtime.isEmpty() && QDir(m_runtime).exists()) {
        const QString folder = m_runtime + QStringLiteral("/tervalin");
        Status status = ensurePrivateFolder(folder);
        if (status) return folder;
    }
    const QString folder = m_tmp + QStringLiteral("/tervalin-") + QString::number(geteuid());
    Status status = ensurePrivateFolder(folder);
    if (!status) return status.error();
    return folder;
}

SimPaths::SimPaths(const QString& root) : m_root(QDir::cleanPath(root)) {
    QDir().mkpath(home());
}

Result<QString> SimPaths::temporaryFolder() const {
    const QString folder = m_root + QStringLiteral("/tmp");
    Status status = ensurePrivateFolder(folder);
    if (!status) return status.error();
    return folder;
}
