/*
 * Keeps launch at login as one desktop entry on disk: the file's existence is the state, so
 * nothing is cached here. setEnabled writes or removes the file, reads the result back and passes
 * it to the handlers that observe stored.
 */
#include "platform/loginitem/linux/XdgAutostart.h"

#include "base/AtomicFile.h"
#include "platform/preferences/Preferences.h"

#include <QDir>
#include <QFile>

XdgAutostart::XdgAutostart(QString configFolder, QString identifier, QString appName, QString executablePath,
                           Preferences& preferences)
    : m_configFolder(std::move(configFolder)), m_identifier(std::move(identifier)),
      m_appName(std::move(appName)), m_executablePath(std::move(executablePath)), m_preferences(preferences)
{}

QString XdgAutostart::entryPath() const
{
    return m_configFolder + QStringLiteral("/autostart/") + m_identifier + QStringLiteral(".desktop");
}

QByteArray XdgAutostart::entryText(const QString& appName, const QString& path)
{
    // Inside the quotes of an Exec argument, ", `, $ and \ take a backslash; the key file's
    // own escaping then doubles every backslash. A percent sign is written twice.
    QString quoted;
    // A dollar sign leaves this loop as \$ and the doubling below makes it \\$; a backslash in the
    // path ends up as four. The doubling must come after the loop, or the backslashes added here
    // would stay single.
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    QString line = appName;
    // A line break in the name would end the Name line and start a stray one.
    line.replace(u'\n', u' ');
    // One arg call fills both places, so a %2 inside the name is not replaced in turn.
    return QStringLiteral(
               "[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\"\nX-GNOME-Autostart-enabled=true\n")
        .arg(line, quoted)
        .toUtf8();
}

bool XdgAutostart::isEnabled() const
{
    return QFile::exists(entryPath());
}

Status XdgAutostart::setEnabled(bool enabled)
{
    const QString path = entryPath();
    if (enabled) {
        if (!QDir().mkpath(m_configFolder + QStringLiteral("/autostart")))
            return Status::failure(QStringLiteral("Could not create the autostart folder"));
        if (Status written = writeFileAtomically(path, entryText(m_appName, m_executablePath)); !written)
            return written;
    } else if (QFile::exists(path) && !QFile::remove(path)) {
        return Status::failure(QStringLiteral("Could not remove %1").arg(path));
    }
    const bool now = isEnabled();
    // Copied so that a handler may subscribe or unsubscribe without disturbing the loop.
    const auto handlers = m_handlers;
    for (const auto& [id, handler] : handlers)
        handler(now);
    return Status::success();
}

Subscription XdgAutostart::observe(std::function<void(bool)> handler)
{
    const int id = m_next++;
    // Called before it is stored: a setEnabled made inside this first call does not reach the
    // handler.
    handler(isEnabled());
    m_handlers[id] = std::move(handler);
    return Subscription([this, id] { m_handlers.erase(id); });
}

void XdgAutostart::migrateIfNeeded()
{
    // No older form of the registration exists here; the run is only recorded.
    const QString key = QString::fromLatin1(kMigratedKey);
    if (!m_preferences.boolValue(key))
        m_preferences.set(key, true);
}
