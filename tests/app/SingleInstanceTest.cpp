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
           QByteArray* output = nullptr)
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
    first.onOpen = [&](const QList<QUrl>& urls) { opened += urls; };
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

TEST(SingleInstance, FileArgumentsBecomeUris)
{
    const QList<QUrl> urls = SingleInstance::fileArguments(
        {QStringLiteral("--show"), QStringLiteral("/tmp/x y.png"), QStringLiteral("file:///tmp/z.png")});
    EXPECT_EQ(urls, (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/x y.png")),
                                 QUrl(QStringLiteral("file:///tmp/z.png"))}));
}

}  // namespace
