#pragma once

// A dbus-daemon of a test's own, ended with its QProcess and with the test process.
#include <QProcess>
#include <QString>

// Starts `daemon` as a bus of `type` ("session" or "system") listening at `socket`, its
// configuration written to `config`. With `anonymous`, clients need no account on the machine
// (a compositor run under a user id of the tests' own); only the test's processes reach the
// socket's folder. The bus's address, or empty with `error` set.
QString startPrivateBus(QProcess& daemon, const QString& type, const QString& socket, const QString& config,
                        bool anonymous, QString& error);
