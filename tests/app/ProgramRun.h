#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>

#include <chrono>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>

// Whether `pid` has a handler for `signal`, as the kernel reports it.
inline bool catchesSignal(pid_t pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// The CPU time `pid` has used, in clock ticks; -1 when it cannot be read.
inline qint64 cpuTicks(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold spaces, start behind its ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();  // utime + stime
}

// Waits until `pid` has used no CPU for `quiet` (its start-up work done, so that a signal
// sent next is taken up at once even on a loaded machine), or until `limit` has passed.
inline void waitUntilSettled(pid_t pid, std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
                             std::chrono::milliseconds limit = std::chrono::milliseconds(15000))
{
    QDeadlineTimer deadline(limit);
    qint64 last = cpuTicks(pid);
    QDeadlineTimer still(quiet);
    while (!deadline.hasExpired() && last >= 0) {
        QThread::msleep(20);
        const qint64 now = cpuTicks(pid);
        if (now != last) {
            last = now;
            still.setRemainingTime(quiet);
        } else if (still.hasExpired()) {
            return;
        }
    }
}

// The environment for running the program itself with its home (and every XDG folder under
// it) and its temporary files in folders of the test's own, on Qt's offscreen platform.
inline QProcessEnvironment programEnvironment(const QString& home, const QString& temporary)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), temporary);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR",
                             "DBUS_SESSION_BUS_ADDRESS"}) {
        env.remove(QString::fromLatin1(name));
    }
    return env;
}

// A session bus of the test's own.
struct PrivateBus {
    QProcess daemon;
    QString address;
    PrivateBus()
    {
        daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address=1")});
        if (daemon.waitForStarted() && daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        daemon.kill();
        daemon.waitForFinished();
    }
};
