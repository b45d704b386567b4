#include "ProgramRun.h"
#include "support/LargeConfiguration.h"
#include "support/TempRoot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The program itself with a configuration of 100,000 schemes (11 MB) that its start must read
// and normalise: SIGTERM meanwhile ends it cleanly, and a second launch meanwhile is handed
// over rather than told that nobody can say whether the program runs. The limits leave room for a machine
// under load; the messages give the times taken.
TEST(LargeConfiguration, TheProgramStillAnswersWhileItLoadsOne)
{
    enum class Probe { terminate, secondLaunch };
    struct Case {
        const char* name;
        Probe probe;
    } cases[] = {
        {"SIGTERM at start", Probe::terminate},
        {"a second launch at start", Probe::secondLaunch},
    };
    const QByteArray configuration = largeConfigurationText(100000);
    for (const Case& c : cases) {
        QTemporaryDir root;
        PrivateBus bus;
        ASSERT_FALSE(bus.address.isEmpty());
        const QString home = root.filePath(QStringLiteral("home"));
        const QString file = home + QStringLiteral("/.config/tervalin/tervalin.json");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        ASSERT_TRUE(writeAll(file, configuration));
        QProcessEnvironment env = programEnvironment(home, root.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);

        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        // To a file: a pipe nobody drains while the test waits would stop the program's writes.
        const QString output = root.filePath(QStringLiteral("program.log"));
        program.setStandardOutputFile(output);
        program.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
        ASSERT_TRUE(program.waitForStarted()) << c.name;
        const pid_t pid = pid_t(program.processId());
        // The quit handler is in place just before the start-up work (the load among it) runs.
        QDeadlineTimer ready(20000);
        while (!catchesSignal(pid, SIGTERM) && program.state() == QProcess::Running && !ready.hasExpired())
            program.waitForFinished(5);
        ASSERT_TRUE(catchesSignal(pid, SIGTERM)) << c.name << ":\n" << readAll(output).toStdString();

        QElapsedTimer timer;
        timer.start();
        if (c.probe == Probe::secondLaunch) {
            QProcess second;
            second.setProcessEnvironment(env);
            second.setProcessChannelMode(QProcess::MergedChannels);
            second.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
            ASSERT_TRUE(second.waitForFinished(60000)) << c.name;
            const QByteArray said = second.readAll();
            EXPECT_EQ(second.exitStatus(), QProcess::NormalExit) << c.name;
            EXPECT_EQ(second.exitCode(), 0) << c.name << " after " << timer.elapsed() << " ms: " << said.toStdString();
            EXPECT_FALSE(said.contains("could not tell")) << said.toStdString();
            std::printf("%s: handed over after %lld ms\n", c.name, qint64(timer.elapsed()));
            // The load went through: the normalised file is written, the user's text kept beside it.
            QDeadlineTimer loaded(20000);
            const auto kept = [&] {
                return !QDir(QFileInfo(file).absolutePath())
                            .entryList({QStringLiteral("tervalin.json.before-normalising-*")})
                            .isEmpty();
            };
            while (!kept() && program.state() == QProcess::Running && !loaded.hasExpired())
                program.waitForFinished(20);
            EXPECT_TRUE(kept()) << c.name;
            timer.restart();
        }

        ::kill(pid, SIGTERM);
        EXPECT_TRUE(program.waitForFinished(10000)) << c.name;
        std::printf("%s: ended %lld ms after SIGTERM\n", c.name, qint64(timer.elapsed()));
        // The load runs off the main thread, which takes the signal up at once: the quit path
        // ends the program, and marks the session clean for the next start.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name << ":\n" << readAll(output).toStdString();
        EXPECT_EQ(program.exitCode(), 0) << c.name;
        const QJsonObject preferences =
            QJsonDocument::fromJson(readAll(home + QStringLiteral("/.config/tervalin/preferences.json"))).object();
        EXPECT_EQ(preferences.value(QStringLiteral("DebugLog.wasRunning")), QJsonValue(false)) << c.name;
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
}

}  // namespace
