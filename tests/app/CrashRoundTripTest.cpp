#include "ProgramRun.h"
#include "diagnostics/NextLaunch.h"
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The program itself, started with its home in a temporary root, killed with SIGSEGV; the
// next start (here over the simulated services on the same root) collects the report and
// announces it.
TEST(CrashRoundTrip, ASegfaultedRunIsReportedAtTheNextStart)
{
    QTemporaryDir root;
    SimPlatform sim(root.path());
    QProcess program;
    program.setProcessEnvironment(programEnvironment(sim.paths.home(), root.path()));
    program.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted());

    // Ready once the process catches the signal: its crash handler is installed.
    const pid_t pid = pid_t(program.processId());
    QDeadlineTimer deadline(20000);
    while (!catchesSignal(pid, SIGSEGV) && program.state() == QProcess::Running && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    ASSERT_TRUE(catchesSignal(pid, SIGSEGV));
    ::kill(pid, SIGSEGV);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    const QString reports = sim.paths.home() + QStringLiteral("/.local/state/tervalin/crash-reports");
    const QStringList files = QDir(reports).entryList({QStringLiteral("tervalin-*.ips")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);

    const QString logs = sim.paths.dataFolder() + QStringLiteral("/Tervalin/Logs");
    sim.preferences.set(QStringLiteral("DebugLog.wasRunning"), true);
    sim.alerts.defaultAnswer = 1;
    NextLaunch launch(sim.platform);
    launch.reporter.promptIfNew();
    EXPECT_TRUE(QFile::exists(logs + QStringLiteral("/CrashReports/") + files[0]));
    ASSERT_EQ(sim.alerts.shown.size(), 1u);
    EXPECT_EQ(sim.alerts.shown[0].title, QStringLiteral("Tervalin quit unexpectedly"));
    launch.log.flushLog();
    const QByteArray milestones = readAll(logs + QStringLiteral("/milestone-a.txt")) +
                                  readAll(logs + QStringLiteral("/milestone-b.txt"));
    EXPECT_TRUE(milestones.contains("session start  prev=DIRTY"));
    EXPECT_TRUE(milestones.contains("| ERR   | crash found file=\"" + files[0].toUtf8() + "\""));
    EXPECT_TRUE(milestones.contains("| ERR   | crash exception=SI_USER signal=SIGSEGV from pid "));
    EXPECT_TRUE(milestones.contains("| ERR   | crash frame 0 "));
}

}  // namespace
