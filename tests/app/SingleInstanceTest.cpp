/*
 * Starts the built program as a second launch against a SingleInstance that lives in the test
 * process, and checks which callbacks it reaches and how the launch ends. A test with a bus starts
 * its own PrivateBus, connects to it, sets the callbacks, claims the name and only then calls
 * launch(), which passes the bus address on to the child. The instance and the test share one
 * thread, so the child gets its answer only while the event loop is being run. For a holder that
 * never answers, the test binary starts itself as a child that takes the name and stops.
 */
#include "app/SingleInstance.h"
#include "ProgramRun.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// Runs the program as a second launch; its exit code, or -1 when it did not end in time.
int launch(const PrivateBus& bus, const QStringList& arguments, qint64* milliseconds,
           QByteArray* output = nullptr, const QString& workingFolder = {}, QByteArray* errors = nullptr)
{
    // A fresh home for each call, so no settings carry over from one launch to the next. It is
    // removed on return, and by then the child has ended on both paths.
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
        // Both calls are needed: processEvents lets the instance in this process answer, while
        // waitForFinished notices the child's end but does not run this thread's event loop. One
        // long waitForFinished would leave the launch without an answer.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        program.waitForFinished(10);
    }
    *milliseconds = timer.elapsed();
    // Read before the kill below, so the caller also gets what a launch that hung had written
    // until then.
    if (output)
        *output = program.readAllStandardOutput();
    if (errors)
        *errors = program.readAllStandardError();
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    // A crash gives -1 like a timeout, so it cannot pass for one of the program's own exit codes.
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

TEST(SingleInstance, ASecondLaunchHandsOverAndEnds)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    // Qt keeps connections by name for the whole process, and asking for a name in use returns the
    // old connection. The disconnect at the end of the test frees "first" for the next test, which
    // has another bus.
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
    // The file is never created. The running copy's onOpen decides whether a file opens, and here
    // it reports no failure, so the launch still ends with 0. The space in the name shows that the
    // path arrives whole.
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

// Run only by the next test, as a copy that holds the bus name and is stopped: takes the name,
// says so and stops itself.
TEST(SingleInstance, DISABLED_HoldsTheBusNameStopped)
{
    // Only the parent test sets this variable, so running this test by itself fails here instead
    // of stopping the whole test process.
    const QString address = qEnvironmentVariable("TERVALIN_TEST_HOLDER_BUS");
    ASSERT_FALSE(address.isEmpty());
    QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("holder"));
    SingleInstance holder(connection);
    ASSERT_EQ(holder.claim({}, QString()), SingleInstance::Claim::first);
    std::puts("held");
    // Standard output is a pipe here and therefore buffered; without the flush "held" would stay
    // in the stopped process and the parent would wait in vain.
    std::fflush(stdout);
    ::raise(SIGSTOP);
}

// A holder of the bus name that does not answer (a stopped copy, or a program that holds the
// name without serving it) is named at once: the launch ends within the answer time with
// status 1, saying which process holds the name. It used to wait 25 s for each request.
TEST(SingleInstance, AHolderThatDoesNotAnswerIsNamedAtOnce)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    // Serves twice: as the program to start for the stopped holder, and as the path expected in
    // the error, since both holders run this same binary.
    const QString self = QCoreApplication::applicationFilePath();

    QProcess stopped;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TERVALIN_TEST_HOLDER_BUS"), bus.address);
    stopped.setProcessEnvironment(env);
    // SIGKILL ends even a stopped process, so the holder does not outlive a test process that dies
    // early.
    stopped.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    stopped.start(self, {QStringLiteral("--gtest_filter=SingleInstance.DISABLED_HoldsTheBusNameStopped"),
                         QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray said;
    // One clock for both waits below: the word "held" and the stopped state have 10 s together.
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("held") && waited.elapsed() < 10000) {
        stopped.waitForReadyRead(100);
        said += stopped.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("held")) << said.toStdString();
    const auto state = [&] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(stopped.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return QByteArray();
        // The state follows the command's name, which is in parentheses.
        const QByteArray line = stat.readAll();
        // For "4711 (a) b) T 1 ..." the last ')' is the one before the state, so this cuts to " T
        // 1 ..." and returns "T", even with a ')' in the command's name.
        return line.mid(line.lastIndexOf(')') + 1).trimmed().left(1);
    };
    // "held" is printed just before the signal is raised, so seeing it does not yet mean that the
    // process has stopped.
    while (state() != "T" && waited.elapsed() < 10000)
        QThread::msleep(10);
    ASSERT_EQ(state(), "T");

    // The test process itself holds the name on a second bus, serving nothing there.
    PrivateBus otherBus;
    QDBusConnection other = QDBusConnection::connectToBus(otherBus.address, QStringLiteral("other"));
    ASSERT_TRUE(
        other.interface()->registerService(QString::fromLatin1(SingleInstance::kServiceName)).isValid());

    const struct {
        const char* name;
        // A reference because PrivateBus holds a QProcess, which cannot be copied; both buses
        // outlive the table.
        const PrivateBus& bus;
        qint64 pid;
        // The stopped copy uses up the answer time before it is given up, so its limit is that
        // time plus 1500 ms for the program's own start and end. The other holder's limit leaves
        // the answer time out.
        qint64 atMostMs;
    } cases[] = {
        {"a stopped copy", bus, stopped.processId(), SingleInstance::kAnswerTimeoutMs + 1500},
        {"a program serving nothing", otherBus, QCoreApplication::applicationPid(), 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qint64 ms = 0;
        QByteArray errors;
        EXPECT_EQ(launch(c.bus, {QStringLiteral("--show")}, &ms, nullptr, {}, &errors), 1) << ms << " ms";
        EXPECT_LT(ms, c.atMostMs);
        EXPECT_TRUE(errors.contains(
            QStringLiteral("process %1 (%2) holds its bus name").arg(c.pid).arg(self).toUtf8()))
            << errors.toStdString();
    }
    ::kill(pid_t(stopped.processId()), SIGKILL);
    stopped.waitForFinished();
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

TEST(SingleInstance, WithoutABusTheLockDecides)
{
    QTemporaryDir folder;
    // Nothing listens at this path, so the connection is never established and claim() has only
    // the folder to go by.
    QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("none"));
    SingleInstance first(none);
    SingleInstance second(none);
    EXPECT_EQ(first.claim({}, folder.path()), SingleInstance::Claim::first);
    // `first` is still alive and was given the same folder, so the second claim finds it taken.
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
    // All callbacks write to one list, so the comparison below also checks their order.
    QStringList calls;
    first.onActivate = [&] { calls << QStringLiteral("activate"); };
    first.onShowSettings = [&] { calls << QStringLiteral("settings"); };
    first.onAction = [&](const QString& name) { calls << QStringLiteral("action ") + name; };
    // Files whose name starts with "missing" cannot be opened.
    first.onOpen = [&](const QList<QUrl>& urls) {
        QStringList failures;
        for (const QUrl& url : urls) {
            // Noted before the check for a missing file, so a file that fails to open still counts
            // as handed over.
            calls << QStringLiteral("open ") + url.toLocalFile();
            if (url.fileName().startsWith(QLatin1String("missing")))
                failures
                    << QStringLiteral("Could not open \"%1\": there is no such file.").arg(url.toLocalFile());
        }
        return failures;
    };
    ASSERT_EQ(first.claim({}, QString()), SingleInstance::Claim::first);

    QTemporaryDir folder;
    // The launch runs in this folder and the test process does not, so "a.png" must arrive as cwd
    // + "/a.png", resolved where the launch was made.
    const QString cwd = folder.path();
    struct Case {
        const char* name;
        QStringList arguments;
        // 0 when everything was carried out, 1 when a file could not be opened though the rest
        // still ran, 2 when the command line was refused and nothing was handed over.
        int exitCode;
        // In the order the running copy acts, not that of the command line: "--action=emoji.picker
        // a.png --show" gives settings, open, action.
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

    // Declared outside the lambda so that the error text of the last call can still be read after
    // it returns.
    QProcess gdbus;
    const auto call = [&](const QString& name) {
        // ActivateAction takes the name, an array of parameters and a map of platform data; the
        // last two are empty here.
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
    // "screenshot" only begins the names of real actions, so a match on part of a name would show
    // up here.
    EXPECT_NE(call(QStringLiteral("screenshot")), 0);
    const QByteArray error = gdbus.readAllStandardError();
    EXPECT_TRUE(error.contains("org.freedesktop.DBus.Error.InvalidArgs")) << error.toStdString();
    // This name was in neither call, so it can only come from the list of names in the error.
    EXPECT_TRUE(error.contains("screenshot.areaCopy")) << error.toStdString();
    EXPECT_EQ(actions.size(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("first"));
}

}  // namespace
