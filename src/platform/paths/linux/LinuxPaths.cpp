#include "platform/paths/linux/LinuxPaths.h"

#include <QDir>

#include <unistd.h>

namespace {

QString absoluteOr(const QString& value, const QString& fallback)
{
    return (!value.isEmpty() && QDir::isAbsolutePath(value)) ? QDir::cleanPath(value) : fallback;
}

}  // namespace

LinuxPaths::LinuxPaths(QProcessEnvironment env)
{
    m_home = absoluteOr(env.value(QStringLiteral("HOME")), QDir::homePath());
    m_data = absoluteOr(env.value(QStringLiteral("XDG_DATA_HOME")), m_home + QStringLiteral("/.local/share"));
    m_config = absoluteOr(env.value(QStringLiteral("XDG_CONFIG_HOME")), m_home + QStringLiteral("/.config"));
    m_state =
        absoluteOr(env.value(QStringLiteral("XDG_STATE_HOME")), m_home + QStringLiteral("/.local/state"));
    m_runtime = absoluteOr(env.value(QStringLiteral("XDG_RUNTIME_DIR")), QString());
    m_tmp = absoluteOr(env.value(QStringLiteral("TMPDIR")), QStringLiteral("/tmp"));
}

Result<QString> LinuxPaths::temporaryFolder() const
{
    // The runtime folder is already private to the user; below a shared /tmp the folder name
    // is predictable, so it must prove to be ours before anything is written into it.
    if (!m_runtime.isEmpty() && QDir(m_runtime).exists()) {
        const QString folder = m_runtime + QStringLiteral("/tervalin");
        Status status = ensurePrivateFolder(folder);
        if (status)
            return folder;
    }
    const QString folder = m_tmp + QStringLiteral("/tervalin-") + QString::number(geteuid());
    Status status = ensurePrivateFolder(folder);
    if (status)
        return folder;
    // Someone else holds that name (another user made it first, or it is not private): the
    // user's own state folder, which nobody else can write to, has a private one instead.
    const QString own = m_state + QStringLiteral("/tervalin");
    QDir().mkpath(own);
    const QString fallback = own + QStringLiteral("/runtime");
    if (Status ownStatus = ensurePrivateFolder(fallback); !ownStatus) {
        return Result<QString>::failure(
            QStringLiteral("%1; %2").arg(status.message(), ownStatus.message()));
    }
    return fallback;
}
