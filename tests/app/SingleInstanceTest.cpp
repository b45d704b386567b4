#include "app/SingleInstance.h"
#include "ProgramRun.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the program as a second launch; its exit code, or -1 when it did not end in time.
int launch(const PrivateBus& bus, const QStringList& arguments, qint64* milliseconds,
           QByteArray* output = nullptr, const QString& workingFolder = {}, QByteArray* errors = nullptr)
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    program.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        program.setWorkingDirectory(workingFolder);
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(TERVALIN_EXECUTABLE), arguments);
    // The first instance answers from this thread's event loop.
    while (program.state() != QProcess::NotRunning && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        program.waitForFinished(10);
    }
    *milliseconds = timer.elapsed();
    if (output)
        *output = program.readAllStandardOutput();
    if (errors)
        *errors = program.readAllStandardError();
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

TEST(SingleInstance, ASecondLaunchHandsOverAndEnds)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address, QStringLiteral("first"));
    ASSERT_TRUE(connection.isConnected());
    SingleInstance first(connection);
    int activations = 0;
    QList<QUrl> opened;
    first.onActivate = [&] { ++activations; };
    first.onOpen = [&](const QList<QUrl>& urls) {
        opened += urls;
        return QStringList();
    };
    ASSERT_EQ(first.claim({}, QString()), SingleInstance::Claim::first);

    qint64 ms = 0;
    // A second launch that waited for an answer it never gets would be killed at the deadline
    // and give -1.
    EXPECT_EQ(launch(bus, {}, &ms), 0) << "ended after " << ms << " ms";
    EXPECT_EQ(activations, 1);

    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/a picture.png");
    EXPECT_EQ(launch(bus, {file}, &ms), 0);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    EXPECT_EQ(activations, 1);

    // The text-recognition child never reaches the running instance.
    QByteArray output;
    EXPECT_EQ(launch(bus, {QStringLiteral("--ocr-helper"), file}, &ms, &output), 1);
    EXPECT_EQ(output, QStringLiteral("{\"error\":\"could not read %1\"}\n").arg(file).toUtf8());
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(opened.size(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("first"));
}

TEST(SingleInstance, WithoutABusTheLockDecides)
{
    QTemporaryDir folder;
    QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("none"));
    SingleInstance first(none);
    SingleInstance second(none);
    EXPECT_EQ(first.claim({}, folder.path()), SingleInstance::Claim::first);
    EXPECT_EQ(second.claim({}, folder.path()), SingleInstance::Claim::running);
}

// What a second launch's command line reaches in the running instance, and what the launch
// says and answers.
TEST(SingleInstance, ASecondLaunchHandsOverItsCommandLine)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address, QStringLiteral("first"));
    ASSERT_TRUE(connection.isConnected());
    SingleInstance first(connection);
    QStringList calls;
    first.onActivate = [&] { calls << QStringLiteral("activate"); };
    first.onShowSettings = [&] { calls << QStringLiteral("settings"); };
    first.onAction = [&](const QString& name) { calls << QStringLiteral("action ") + name; };
    // Files whose name starts with "missing" cannot be opened.
    first.onOpen = [&](const QList<QUrl>& urls) {
        QStringList failures;
        for (const QUrl& url : urls) {
            calls << QStringLiteral("open ") + url.toLocalFile();
            if (url.fileName().startsWith(QLatin1String("missing")))
                failures
                    << QStringLiteral("Could not open \"%1\": there is no such file.").arg(url.toLocalFile());
        }
        return failures;
    };
    ASSERT_EQ(first.claim({}, QString()), SingleInstance::Claim::first);

    QTemporaryDir folder;
    const QString cwd = folder.path();
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        QStringList calls;
        const char* error;  // a part of standard error; "" for none
    } cases[] = {
        {"the settings window", {"--show"}, 0, {"settings"}, ""},
        {"an action", {"--action", "clipboard.manager"}, 0, {"action clipboard.manager"}, ""},
        {"a name with a colon is a file", {"Notes:draft.png"}, 0, {"open " + cwd + "/Notes:draft.png"}, ""},
        {"names with a dash after --, also Qt's options",
         {"--", "-x.png", "-reverse", "-style=x"},
         0,
         {"open " + cwd + "/-x.png", "open " + cwd + "/-reverse", "open " + cwd + "/-style=x"},
         ""},
        {"all at once",
         {"--action=emoji.picker", "a.png", "--show"},
         0,
         {"settings", "open " + cwd + "/a.png", "action emoji.picker"},
         ""},
        {"a file that cannot be opened",
         {"a.png", "missing.png", "--action", "emoji.picker"},
         1,
         {"open " + cwd + "/a.png", "open " + cwd + "/missing.png", "action emoji.picker"},
         "missing.png\": there is no such file"},
        {"an unknown action reaches nothing",
         {"--action", "ocr.capture", "a.png"},
         2,
         {},
         "screenshot.detectText"},
        {"an unknown option reaches nothing", {"-x.png"}, 2, {}, "Unknown option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        qint64 ms = 0;
        QByteArray errors;
        EXPECT_EQ(launch(bus, c.arguments, &ms, nullptr, cwd, &errors), c.exitCode)
            << "ended after " << ms << " ms";
        EXPECT_EQ(calls, c.calls);
        if (*c.error) {
            EXPECT_TRUE(errors.contains(c.error)) << errors.toStdString();
        }
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("first"));
}

// The desktop (a shortcut, a launcher's action) runs an action by its name; a wrong name is an
// error that lists the names.
TEST(SingleInstance, ActivateActionRunsANamedActionOrSaysWhichNamesThereAre)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address, QStringLiteral("first"));
    SingleInstance first(connection);
    QStringList actions;
    first.onAction = [&](const QString& name) { actions << name; };
    ASSERT_EQ(first.claim({}, QString()), SingleInstance::Claim::first);

    QProcess gdbus;
    const auto call = [&](const QString& name) {
        gdbus.start(QStringLiteral("gdbus"),
                    {QStringLiteral("call"), QStringLiteral("--address"), bus.address,
                     QStringLiteral("--dest"), QString::fromLatin1(SingleInstance::kServiceName),
                     QStringLiteral("--object-path"), QString::fromLatin1(SingleInstance::kObjectPath),
                     QStringLiteral("--method"), QStringLiteral("org.freedesktop.Application.ActivateAction"),
                     name, QStringLiteral("[]"), QStringLiteral("{}")});
        while (gdbus.state() != QProcess::NotRunning) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            gdbus.waitForFinished(10);
        }
        return gdbus.exitCode();
    };
    EXPECT_EQ(call(QStringLiteral("screenshot.area")), 0);
    EXPECT_EQ(actions, QStringList{QStringLiteral("screenshot.area")});
    EXPECT_NE(call(QStringLiteral("screenshot")), 0);
    const QByteArray error = gdbus.readAllStandardError();
    EXPECT_TRUE(error.contains("org.freedesktop.DBus.Error.InvalidArgs")) << error.toStdString();
    EXPECT_TRUE(error.contains("screenshot.areaCopy")) << error.toStdString();
    EXPECT_EQ(actions.size(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("first"));
}

}  // namespace
