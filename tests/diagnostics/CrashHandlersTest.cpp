/*
 * Starts the crash child as a separate process, lets it die, and then reads from the test's own
 * process what the child left on disk. Child and test build a SimPlatform on the same root folder,
 * so the paths in both agree. An uncaught exception leaves a text file that the next launch moves,
 * while a fatal signal leaves a report that is read back through SystemReport::accept and
 * summarizeCrashReport. Both ways the child must still end as crashed.
 */
#include "QtPrinters.h"
#include "diagnostics/CrashReportSummary.h"
#include "diagnostics/NextLaunch.h"
#include "platform/sim/SimPlatform.h"
#include "support/SmallDisk.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Runs the crash child in `root` and returns how it ended.
struct ChildEnd {
    // With CrashExit, `code` holds the number of the signal that ended the child, for example 11
    // for SIGSEGV; the tests compare it with the signal they expect.
    QProcess::ExitStatus status;
    int code;
};
// A `killWith` of 0 means that the child dies by itself. Any other value needs the mode "wait",
// the one that prints "ready".
ChildEnd runChild(const QString& mode, const QString& root, int killWith = 0)
{
    QProcess child;
    child.start(QStringLiteral(TERVALIN_CRASH_CHILD), {mode, root});
    EXPECT_TRUE(child.waitForStarted());
    // A signal sent before the handlers are installed would end the child without a report, so the
    // line is awaited first.
    if (killWith) {
        // The child writes a line once its handlers are installed.
        while (!child.canReadLine() && child.waitForReadyRead(20000)) {}
        EXPECT_EQ(child.readLine(), QByteArray("ready\n")) << mode.toStdString();
        ::kill(pid_t(child.processId()), killWith);
    }
    EXPECT_TRUE(child.waitForFinished(20000));
    return {child.exitStatus(), child.exitCode()};
}

TEST(CrashHandlers, AnUncaughtExceptionLeavesTheFileThatTheNextLaunchMoves)
{
    QTemporaryDir root;
    const ChildEnd end = runChild(QStringLiteral("throw"), root.path());
    EXPECT_EQ(end.status, QProcess::CrashExit);

    // Built on the root that the child got as its second argument.
    SimPlatform sim(root.path());
    const QString logs = sim.paths.dataFolder() + QStringLiteral("/Tervalin/Logs");
    // Read before NextLaunch exists, because its constructor already moves the file away.
    const QString text = QString::fromUtf8(readAll(logs + QStringLiteral("/last-exception.txt")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("name=std::runtime_error reason=boom\n")))
        << text.toStdString();
    // The first line ends with one line break, so a count above 2 needs at least two more lines.
    EXPECT_GT(text.count(QLatin1Char('\n')), 2) << "the call stack follows";

    NextLaunch launch(sim.platform);
    EXPECT_FALSE(QFile::exists(logs + QStringLiteral("/last-exception.txt")));
    const QStringList kept = QDir(logs + QStringLiteral("/CrashReports")).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith(QStringLiteral("exception ")));
    EXPECT_TRUE(readAll(logs + QStringLiteral("/CrashReports/") + kept[0])
                    .startsWith("name=std::runtime_error reason=boom\n"));
    // The answer is set before promptIfNew asks for it.
    sim.alerts.defaultAnswer = 1;
    launch.reporter.promptIfNew();
    EXPECT_EQ(sim.alerts.shown.size(), 1u);
}

TEST(CrashHandlers, AFatalSignalLeavesACrashReportThatReadsBack)
{
    struct Case {
        const char* mode;
        int killWith;
        int signal;
        // Just a prefix, because what follows varies from run to run: the sender's pid, or the
        // address and kind of fault of an overflow.
        const char* exceptionStart;
        const char* termination;
        // Null skips the check: in "wait" the signal comes from outside, so the top frame is
        // wherever the thread was waiting.
        const char* firstFrameImage;
    } cases[] = {
        {"segv", 0, SIGSEGV, "crash exception=SEGV_MAPERR signal=SIGSEGV at 0x0000000000000000",
         "Segmentation fault: 11", "crash_child"},
        {"abort", 0, SIGABRT, "crash exception=SI_TKILL signal=SIGABRT from pid ", "Aborted: 6", "libc.so.6"},
        {"wait", SIGBUS, SIGBUS, "crash exception=SI_USER signal=SIGBUS from pid ", "Bus error: 7", nullptr},
        {"overflow-on-queue", 0, SIGSEGV, "crash exception=SEGV_", "Segmentation fault: 11", "crash_child"},
    };
    for (const Case& c : cases) {
        // A fresh root for each case keeps the count of one report file exact.
        QTemporaryDir root;
        const ChildEnd end = runChild(QString::fromUtf8(c.mode), root.path(), c.killWith);
        EXPECT_EQ(end.status, QProcess::CrashExit) << c.mode;
        EXPECT_EQ(end.code, c.signal) << "the process still dies of its own signal: " << c.mode;

        SimPlatform sim(root.path());
        const QString folder = sim.paths.home() + QStringLiteral("/.local/state/tervalin/crash-reports");
        const QStringList files = QDir(folder).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1) << c.mode;
        // The default TimePoint lies at the epoch, so the time limit lets a report written just
        // now through.
        const auto report =
            SystemReport::accept(folder + QLatin1Char('/') + files[0], QStringLiteral("crash_child"),
                                 TimePoint{}, QStringLiteral("com.tervalin.Tervalin"));
        ASSERT_TRUE(report) << c.mode;
        const QStringList lines = summarizeCrashReport(*report);
        // Indexes 0 to 4 are read below: found, exception, termination, stack and first frame.
        ASSERT_GE(lines.size(), 5) << c.mode;
        EXPECT_TRUE(lines[0].contains(QStringLiteral(" app=1.2.3 (45) os=\"12.4.0\"")))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8(c.exceptionStart))) << lines[1].toStdString();
        EXPECT_EQ(lines[2], QStringLiteral("crash termination=\"") + QString::fromUtf8(c.termination) +
                                QLatin1Char('"'));
        // The overflow happens on the queue's thread and still reads as thread 0 without a queue
        // name.
        EXPECT_EQ(lines[3], QStringLiteral("crash stack=thread 0 queue=-"));
        if (c.firstFrameImage) {
            EXPECT_TRUE(lines[4].startsWith(QStringLiteral("crash frame 0 ") +
                                            QString::fromUtf8(c.firstFrameImage) + QStringLiteral(" +")))
                << lines[4].toStdString();
        }
        // For "abort" this needs a call stack that goes on past libc into the program.
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral(" crash_child +")))
            << "the program's own frames are named";
    }
}

// A crash on a full disk: the report that could not be written to its end is named so that
// whoever finds it knows it stops short (a report fits in one page, so here nothing fitted).
TEST(CrashHandlers, AReportCutShortByAFullDiskIsMarkedTruncated)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    SimPlatform sim(disk.path());
    const QString folder = sim.crashReports.folder();
    // The folder must be there before the disk is filled, since creating it afterwards could fail
    // for lack of space.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(disk.fill());

    const ChildEnd end = runChild(QStringLiteral("segv"), disk.path());
    EXPECT_EQ(end.status, QProcess::CrashExit);
    EXPECT_EQ(end.code, SIGSEGV) << "the process still dies of its own signal";

    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("crash_child-")));
    // The mark goes before the extension, so the name still ends in ".ips".
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("-truncated.ips"))) << files[0].toStdString();
}

}  // namespace
