/*
 * Writes a bus configuration to disk, launches dbus-daemon on it and blocks until the daemon
 * prints its address, which is the result. A failed step fills `error` and returns an empty
 * string, so callers test the address. The caller owns the QProcess, and the bus lives as long as
 * that process does.
 */
#include "support/PrivateBus.h"

#include <QFile>

#include <signal.h>
#include <sys/prctl.h>

QString startPrivateBus(QProcess& daemon, const QString& type, const QString& socket, const QString& config,
                        bool anonymous, QString& error)
{
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write the %1 bus's configuration").arg(type);
        return {};
    }
    // Anonymous clients: the bus cannot look up a user without an account, and refuses it
    // otherwise.
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>%4</type>
  <listen>unix:path=%1</listen>
  <auth>%2</auth>
  %3
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                   .arg(socket, anonymous ? QStringLiteral("ANONYMOUS") : QStringLiteral("EXTERNAL"),
                        anonymous ? QStringLiteral("<allow_anonymous/>") : QString(), type)
                   .toUtf8());
    // Closing flushes the buffered text, so the daemon finds a complete configuration when it
    // starts.
    file.close();
    // Must be set before start(), since it runs in the child between fork and exec. --nofork below
    // keeps the daemon that same child, so the death signal and the QProcess still apply to it.
    daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=%1").arg(config),
                                                 QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(10000)) {
        error = QStringLiteral("dbus-daemon did not start: %1").arg(daemon.errorString());
        return {};
    }
    // Output may arrive in pieces, so this waits for a whole line; the 20 seconds apply to each
    // wait, not to the loop.
    while (!daemon.canReadLine())
        if (!daemon.waitForReadyRead(20000)) {
            error = QStringLiteral("dbus-daemon gave no address: %1")
                        .arg(QString::fromLocal8Bit(daemon.readAllStandardError()));
            return {};
        }
    return QString::fromUtf8(daemon.readLine().trimmed());
}
