#include "platform/runningapps/linux/LinuxRunningApplications.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::optional<QString> LinuxRunningApplications::applicationIdentifier(pid_t pid) const
{
    const QString base = m_proc + QLatin1Char('/') + QString::number(pid);
    QFile environment(base + QStringLiteral("/environ"));
    if (environment.open(QIODevice::ReadOnly)) {
        // Children inherit the variable; it names this process's application only when the
        // launcher's pid entry beside it is this process.
        const QByteArray filePrefix = "GIO_LAUNCHED_DESKTOP_FILE=";
        const QByteArray pidPrefix = "GIO_LAUNCHED_DESKTOP_FILE_PID=";
        QByteArray desktopFile;
        bool launchedAsThisProcess = false;
        for (const QByteArray& entry : environment.readAll().split('\0')) {
            if (entry.startsWith(filePrefix))
                desktopFile = entry.mid(filePrefix.size());
            else if (entry.startsWith(pidPrefix))
                launchedAsThisProcess = entry.mid(pidPrefix.size()) == QByteArray::number(pid);
        }
        if (launchedAsThisProcess) {
            QString name = QFileInfo(QString::fromUtf8(desktopFile)).fileName();
            if (name.endsWith(QLatin1String(".desktop")))
                name.chop(8);
            if (!name.isEmpty())
                return name;
        }
    }
    const QString executable = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
    if (executable.isEmpty())
        return std::nullopt;
    // A replaced executable reads as "/path/name (deleted)".
    QString name = QFileInfo(executable).fileName();
    if (name.endsWith(QLatin1String(" (deleted)")))
        name.chop(10);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<std::pair<pid_t, pid_t>> LinuxRunningApplications::parentAndGroup(pid_t pid) const
{
    QFile stat(m_proc + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // "pid (comm) state ppid pgrp ...": the command may itself hold ") ", so cut at the last.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 3)
        return std::nullopt;
    bool okParent = false, okGroup = false;
    const pid_t parent = fields[1].toInt(&okParent);
    const pid_t group = fields[2].toInt(&okGroup);
    if (!okParent || !okGroup)
        return std::nullopt;
    return std::make_pair(parent, group);
}

std::optional<pid_t> LinuxRunningApplications::parentProcess(pid_t pid) const
{
    if (auto both = parentAndGroup(pid))
        return both->first;
    return std::nullopt;
}

std::optional<pid_t> LinuxRunningApplications::processGroup(pid_t pid) const
{
    if (auto both = parentAndGroup(pid))
        return both->second;
    return std::nullopt;
}

QStringList LinuxRunningApplications::runningApplicationIdentifiers() const
{
    // Processes of other users are unreadable and simply have no identifier here.
    QList<pid_t> pids;
    for (const QString& entry : QDir(m_proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const int pid = entry.toInt(&isNumber);
        if (isNumber && pid > 0)
            pids.append(pid_t(pid));
    }
    std::sort(pids.begin(), pids.end());
    QStringList identifiers;
    for (pid_t pid : pids) {
        if (std::optional<QString> identifier = applicationIdentifier(pid))
            identifiers.append(*identifier);
    }
    return identifiers;
}
