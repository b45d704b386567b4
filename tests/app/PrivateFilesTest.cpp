#include "ProgramRun.h"
#include "support/TempRoot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

// The program itself under an umask that takes nothing away: what it keeps for the user alone
// (the debug log, the configuration, the preferences, the crash reports) is closed to others
// all the same; the screenshots folder follows the umask, as the user's files do.
TEST(PrivateFiles, TheProgramsOwnFilesAreClosedToOthersWhateverTheUmask)
{
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    PrivateBus bus;
    QProcessEnvironment env = programEnvironment(home, root.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setChildProcessModifier([] { ::umask(0); });
    program.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted());
    const pid_t pid = pid_t(program.processId());
    const QString configuration = home + QStringLiteral("/.config/tervalin/tervalin.json");
    const QString logs = home + QStringLiteral("/.local/share/Tervalin/Logs");
    // Started: the quit handler in place, the configuration written and the log begun.
    QDeadlineTimer ready(20000);
    const auto started = [&] {
        return catchesSignal(pid, SIGTERM) && QFileInfo::exists(configuration) &&
               !QDir(logs).entryList(QDir::Files).isEmpty();
    };
    while (!started() && program.state() == QProcess::Running && !ready.hasExpired())
        program.waitForFinished(20);
    ASSERT_TRUE(started()) << program.readAll().toStdString();
    waitUntilSettled(pid);
    ::kill(pid, SIGTERM);
    EXPECT_TRUE(program.waitForFinished(20000));

    struct Case {
        QString path;
        mode_t expected;
    } cases[] = {
        {home + QStringLiteral("/.config/tervalin"), 0700},
        {configuration, 0600},
        {home + QStringLiteral("/.config/tervalin/preferences.json"), 0600},
        {logs, 0700},
        {home + QStringLiteral("/.local/state/tervalin/crash-reports"), 0700},
        {home + QStringLiteral("/.local/share/Tervalin/Screenshots"), 0777},
    };
    for (const Case& c : cases) {
        struct stat info {};
        if (::lstat(QFile::encodeName(c.path).constData(), &info) != 0) {
            ADD_FAILURE() << c.path.toStdString() << " is missing";
            continue;
        }
        EXPECT_EQ(info.st_mode & 07777, c.expected) << c.path.toStdString();
    }
    const QStringList logFiles = QDir(logs).entryList(QDir::Files);
    EXPECT_FALSE(logFiles.isEmpty());
    for (const QString& name : logFiles) {
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(logs + QLatin1Char('/') + name).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << name.toStdString();
    }
}

}  // namespace
