/*
 * Exercises the Linux process, archive and crash report facilities against real files and real
 * child processes. The process searches read a small imitation of /proc built in a temporary
 * folder, while the launcher tests start actual programs, read their output and then wait for
 * their ending. The zip and crash report tests work on temporary folders and check what is left on
 * disk as well as the returned status. For the crash reports, an environment made by the test
 * feeds LinuxPaths, and the report folders are derived from that.
 */
#include "platform/archive/ZipArchive.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/crashreports/linux/LinuxCrashReports.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "platform/paths/Paths.h"
#include "platform/paths/linux/LinuxPaths.h"
#include "platform/process/ProcessInfo.h"
#include "platform/process/linux/LinuxProcessInfo.h"
#include "platform/runningapps/linux/LinuxRunningApplications.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <thread>

namespace {

// A text with NUL bytes in it, whole (a /proc command line).
template <std::size_t N>
QByteArray withNuls(const char (&text)[N])
{
    // N counts the NUL the compiler adds to a literal, and N - 1 drops that one while keeping
    // those written out: "/sbin/init\0" has N = 12 and gives 11 bytes. Constructing from the
    // pointer alone would stop at the first NUL. In such a literal, a digit from 0 to 7 right
    // after \0 would be read as part of the escape.
    return QByteArray(text, qsizetype(N - 1));
}


// A /proc of a few processes: each pid's command name (as the kernel keeps it, cut to 15
// characters) and command line; a process of another user shows these, nothing more.
TEST(LinuxRunningApplications, FindsAProgramByTheNameItsProcessRunsUnder)
{
    QTemporaryDir proc;
    // Writes one process folder. The files are closed, and so flushed, when the lambda returns,
    // before the search reads them. The lambda must return void, because a failed ASSERT_TRUE
    // returns from it without a value.
    const auto process = [&](int pid, const QByteArray& comm, const QByteArray& cmdline) {
        const QString folder = proc.path() + QLatin1Char('/') + QString::number(pid);
        QDir().mkpath(folder);
        QFile commFile(folder + QStringLiteral("/comm"));
        ASSERT_TRUE(commFile.open(QIODevice::WriteOnly));
        commFile.write(comm + "\n");
        QFile cmdlineFile(folder + QStringLiteral("/cmdline"));
        ASSERT_TRUE(cmdlineFile.open(QIODevice::WriteOnly));
        cmdlineFile.write(cmdline);
    };
    process(1, "systemd", withNuls("/sbin/init\0"));
    // The command name is cut to its first 15 characters, so the full name can be matched only
    // through the command line, here as the file name of the script that python3 runs.
    process(40, "input-remapper-", withNuls("/usr/bin/python3\0/usr/bin/input-remapper-service\0"));
    // An option stands between the interpreter and its script, so looking at the second argument
    // alone would miss solaar.
    process(52, "python3", withNuls("python3\0-O\0/usr/bin/solaar\0--window=hide\0"));
    process(61, "keyd", QByteArray());                             // a kernel-side view: no command line
    process(70, "bash", withNuls("bash\0/home/u/logid\0"));  // a script of that name under bash
    QDir().mkpath(proc.path() + QStringLiteral("/self"));          // not a process number
    const LinuxRunningApplications running(proc.path());

    struct Case {
        QStringList wanted;
        std::optional<RunningProgram> found;
    };
    // In the first row both names are running, and process 40 is returned although keyd, process
    // 61, comes first in the wanted list: the order of the names does not decide. The row with
    // "sys" shows that the start of a name, as in systemd, is no match.
    const Case cases[] = {
        {{QStringLiteral("keyd"), QStringLiteral("input-remapper-service")},
         RunningProgram{40, QStringLiteral("input-remapper-service")}},
        {{QStringLiteral("solaar")}, RunningProgram{52, QStringLiteral("solaar")}},
        {{QStringLiteral("keyd")}, RunningProgram{61, QStringLiteral("keyd")}},
        {{QStringLiteral("logid")}, RunningProgram{70, QStringLiteral("logid")}},
        {{QStringLiteral("input-remapper-reader-service")}, std::nullopt},  // same first 15, another name
        {{QStringLiteral("kmonad"), QStringLiteral("sys")}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(running.runningProgram(c.wanted), c.found) << c.wanted.join(QLatin1Char(',')).toStdString();
    // A process folder that does not exist gives no program rather than an error.
    EXPECT_EQ(LinuxRunningApplications(proc.path() + QStringLiteral("/none"))
                  .runningProgram({QStringLiteral("keyd")}),
              std::nullopt);
}

// The process holding a device is found by its open descriptors; processes whose descriptors
// cannot be read (another user's) are passed over.
TEST(LinuxRunningApplications, FindsTheProcessHoldingADevice)
{
    QTemporaryDir proc;
    // Gives the process one symbolic link for each open file, numbered from 0 as descriptors are.
    // The link targets need not exist on the machine running the test, since a link can be made to
    // a missing path.
    const auto process = [&](int pid, const QByteArray& comm, const QList<QByteArray>& open) {
        const QString folder = proc.path() + QLatin1Char('/') + QString::number(pid);
        QDir().mkpath(folder + QStringLiteral("/fd"));
        QFile commFile(folder + QStringLiteral("/comm"));
        ASSERT_TRUE(commFile.open(QIODevice::WriteOnly));
        commFile.write(comm + "\n");
        int fd = 0;
        for (const QByteArray& target : open)
            ASSERT_TRUE(QFile::link(QString::fromUtf8(target),
                                    folder + QStringLiteral("/fd/") + QString::number(fd++)));
    };
    // The two device paths differ by one trailing digit. A search by prefix would report process
    // 12 as the holder of event7, so the whole target has to be compared.
    process(12, "bash", {"/dev/pts/1", "/dev/input/event70"});
    process(30, "evsieve", {"/dev/null", "/dev/input/event7"});
    QDir().mkpath(proc.path() + QStringLiteral("/44"));  // no fd folder to read
    const LinuxRunningApplications running(proc.path());
    EXPECT_EQ(running.deviceHolder("/dev/input/event7"), (RunningProgram{30, QStringLiteral("evsieve")}));
    EXPECT_EQ(running.deviceHolder("/dev/input/event70"), (RunningProgram{12, QStringLiteral("bash")}));
    EXPECT_EQ(running.deviceHolder("/dev/input/event8"), std::nullopt);
}

TEST(LinuxProcessLauncher, PassesArgumentsAsTheyAreAndReportsHowTheChildEnded)
{
    QTemporaryDir dir;
    const QString output = dir.path() + QStringLiteral("/out.txt");
    // The request holds the program, its arguments and an optional file for the output. In the
    // last row echo must receive "a; touch x" and "$HOME" literally; a shell in between would
    // split the first at the semicolon and expand the second.
    struct Case {
        const char* name;
        LaunchRequest request;
        int status;
        QByteArray output;
    } cases[] = {
        {"success", {QStringLiteral("/bin/true"), {}, {}}, 0, {}},
        {"exit code",
         {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, {}},
         3,
         {}},
        {"a name on the search path", {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 4")}, {}}, 4, {}},
        {"no shell between",
         {QStringLiteral("/bin/echo"), {QStringLiteral("a; touch x"), QStringLiteral("$HOME")}, output},
         0,
         "a; touch x $HOME\n"},
    };
    LinuxProcessLauncher launcher;
    for (const Case& c : cases) {
        // Atomic because the callback may run on another thread. The starting value -1 cannot be
        // mistaken for an exit code, so it marks "not yet reported".
        std::atomic<int> reported{-1};
        auto process = launcher.launch(c.request, [&](int status) { reported = status; });
        ASSERT_TRUE(process) << c.name;
        EXPECT_EQ(process.value()->waitForExit(), c.status) << c.name;
        // waitForExit may return before the callback has run, so the report is given up to 100 *
        // 10 ms, about one second, to arrive.
        for (int i = 0; i < 100 && reported == -1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(reported, c.status) << c.name;
        EXPECT_FALSE(process.value()->isRunning());
        if (!c.output.isEmpty()) {
            EXPECT_EQ(readAll(output), c.output) << c.name;
        }
    }
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/x")));
    // A program that cannot be found makes the launch itself fail, for a full path and for a bare
    // name alike; it does not show up later as an exit code of a child.
    EXPECT_FALSE(launcher.launch({QStringLiteral("/nonexistent/tool"), {}, {}}));
    EXPECT_FALSE(launcher.launch({QStringLiteral("tervalin-no-such-tool"), {}, {}}));
}

TEST(LinuxProcessLauncher, TerminateEndsARunningChildOnlyOnce)
{
    LinuxProcessLauncher launcher;
    auto process = launcher.launch({QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}});
    ASSERT_TRUE(process);
    EXPECT_TRUE(process.value()->isRunning());
    process.value()->terminate();
    // 15 is SIGTERM: for a child ended by a signal, waitForExit gives the signal's number. The
    // wait also reaps the child, after which the system may give its process number to another
    // program, so a later terminate must not send anything.
    EXPECT_EQ(process.value()->waitForExit(), 15);
    process.value()->terminate();  // reaped: nothing is signalled
    EXPECT_FALSE(process.value()->isRunning());
}

TEST(LinuxProcessLauncher, CapturedOutputIsReadToItsEndWithinTheLimitAndTheEndingIsTold)
{
    // Makes a request that runs a script under sh with its standard output captured. Environment
    // entries have the form NAME=value.
    const auto shell = [](const QString& script, QStringList environment = {}) {
        LaunchRequest request{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, {}};
        request.captureStandardOutput = true;
        request.environment = std::move(environment);
        return request;
    };
    struct Case {
        const char* name;
        LaunchRequest request;
        // The first member tells whether a signal ended the child, the second is the signal number
        // or else the exit code. This separates an exit with code 2 from an ending by SIGINT,
        // which the plain number of waitForExit could not do.
        Termination ending;
        QByteArray output;
        // Checked apart from the text, so that a row can leave its output empty and compare the
        // length alone. The 3000000 bytes written there are cut to 1 << 20, which is 1048576.
        qsizetype size;
    } cases[] = {
        {"environment entry over the inherited one",
         shell(QStringLiteral("printf %s \"$OMP_THREAD_LIMIT\"; exit 4"),
               {QStringLiteral("OMP_THREAD_LIMIT=1")}),
         {false, 4},
         "1",
         1},
        // More than the pipe holds and more than is kept: the child must not block on it.
        {"output beyond the limit",
         shell(QStringLiteral("head -c 3000000 /dev/zero")),
         {false, 0},
         {},
         1 << 20},
        {"ended by a signal",
         shell(QStringLiteral("echo partial; kill -INT $$")),
         {true, SIGINT},
         "partial\n",
         8},
    };
    LinuxProcessLauncher launcher;
    for (const Case& c : cases) {
        auto process = launcher.launch(c.request);
        ASSERT_TRUE(process) << c.name;
        // Reading has to come before waiting. A child that fills the pipe blocks until someone
        // reads, so waiting first would never end for the large output.
        const QByteArray output = process.value()->readStandardOutput(1 << 20);
        EXPECT_EQ(process.value()->waitForTermination(), c.ending) << c.name;
        EXPECT_EQ(output.size(), c.size) << c.name;
        if (!c.output.isEmpty()) {
            EXPECT_EQ(output, c.output) << c.name;
        }
        // What went beyond the limit was read and dropped, so a second read finds nothing left
        // over.
        EXPECT_TRUE(process.value()->readStandardOutput(1 << 20).isEmpty()) << c.name;
    }
}

TEST(LinuxProcessInfo, ReadsThisProcess)
{
    LinuxProcessInfo info;
    // The expected name is that of the test executable and must change with it. Its 14 characters
    // fit the 15 that Linux keeps for a thread name, which the check on the current thread below
    // relies on.
    EXPECT_EQ(info.processName(), QStringLiteral("platform_tests"));
    EXPECT_GT(info.processIdentifier(), 0);
    const double before = info.cpuTime();
    const double uptime = info.systemUptime();
    // Volatile keeps the compiler from removing the loop, whose purpose is to use enough processor
    // time for cpuTime to grow measurably.
    volatile double sink = 0;
    for (int i = 0; i < 30'000'000; ++i)
        sink = sink + i * 0.5;
    EXPECT_GT(info.cpuTime(), before);
    EXPECT_GE(info.systemUptime(), uptime);
    const auto threads = info.threadTimes();
    // Stops the test if the current thread is not listed, since at() on the next line would throw.
    ASSERT_TRUE(threads.count(info.currentThreadID()));
    EXPECT_EQ(threads.at(info.currentThreadID()).name, QStringLiteral("platform_tests"));
    // A footprint that could not be read counts as 0 and fails here.
    EXPECT_GT(info.physicalFootprint().value_or(0), 0);
}

TEST(ZipArchive, NeverReplacesAnExistingEntry)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Report");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    writeAll(folder + QStringLiteral("/a.txt"), "a");
    // The link leads out of the folder being packed, so following it would put a foreign file into
    // the archive.
    QFile::link(QStringLiteral("/etc/passwd"), folder + QStringLiteral("/link"));
    const QString archive = dir.path() + QStringLiteral("/Report.zip");
    ASSERT_TRUE(zipFolder(folder, archive));
    const QByteArray zipped = readAll(archive);
    EXPECT_TRUE(zipped.startsWith("PK"));
    // Entry names are stored uncompressed in a zip file, so searching the raw bytes finds them.
    // The empty folder sub must have an entry of its own, written with a trailing slash.
    EXPECT_TRUE(zipped.contains("Report/a.txt"));
    EXPECT_TRUE(zipped.contains("Report/sub/"));
    EXPECT_FALSE(zipped.contains("Report/link")) << "links are not followed out of the folder";

    // The second call must fail and leave the first archive unchanged byte for byte.
    const Status again = zipFolder(folder, archive);
    EXPECT_FALSE(again);
    EXPECT_EQ(readAll(archive), zipped);
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Report"), QStringLiteral("Report.zip")}))
        << "no temporary archive is left";
    // A missing source folder must fail without leaving an empty or partial archive behind.
    EXPECT_FALSE(zipFolder(dir.path() + QStringLiteral("/missing"), dir.path() + QStringLiteral("/m.zip")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/m.zip")));
}

TEST(CrashReports, TheFolderLiesInTheXdgStateFolder)
{
    SimFixture f;
    EXPECT_EQ(f.sim->crashReports.folder(),
              f.sim->paths.home() + QStringLiteral("/.local/state/tervalin/crash-reports"));

    QTemporaryDir dir;
    // A relative XDG_STATE_HOME is treated as if it were unset, which leads back to .local/state
    // under the home folder.
    struct Case {
        const char* name;
        QString stateHome;
        QString folder;
    } cases[] = {
        {"XDG_STATE_HOME set", dir.filePath(QStringLiteral("state")),
         dir.filePath(QStringLiteral("state/tervalin/crash-reports"))},
        {"XDG_STATE_HOME unset", QString(),
         dir.filePath(QStringLiteral("home/.local/state/tervalin/crash-reports"))},
        {"XDG_STATE_HOME relative", QStringLiteral("state"),
         dir.filePath(QStringLiteral("home/.local/state/tervalin/crash-reports"))},
    };
    for (const Case& c : cases) {
        // Starts out empty, so the variables of the user running the tests have no influence.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        // A null string means the variable is left out of the environment altogether.
        if (!c.stateHome.isNull())
            env.insert(QStringLiteral("XDG_STATE_HOME"), c.stateHome);
        const LinuxPaths paths(env);
        EXPECT_EQ(LinuxCrashReports(paths).folder(), c.folder) << c.name;
    }
}

// Reports that earlier versions left in their old folder move to the new folder
// once, with their names and times; what is not this program's report stays.
TEST(CrashReports, ReportsAtTheOldPlaceMoveOnce)
{
    QTemporaryDir dir;
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    const LinuxPaths paths(env);
    const QString old = oldCrashReportsFolder(paths);
    ASSERT_EQ(old, dir.filePath(QStringLiteral("home/Library/Logs/DiagnosticReports")));
    ASSERT_TRUE(QDir().mkpath(old));
    const QString folder = crashReportsFolder(paths);
    ASSERT_TRUE(writeAll(old + QStringLiteral("/tervalin-2024-05-01-082030.ips"), "first"));
    ASSERT_TRUE(writeAll(old + QStringLiteral("/tervalin-2024-05-02-082030.ips"), "second"));
    ASSERT_TRUE(writeAll(old + QStringLiteral("/other-2024-05-01-082030.ips"), "other"));
    // A named pipe with a matching name but no report in it. Opening it to copy its content could
    // block, and it must stay where it is.
    ASSERT_EQ(::mkfifo(QFile::encodeName(old + QStringLiteral("/tervalin-fifo.ips")).constData(), 0600), 0);
    // Taken before the move, to show afterwards that the report kept its time.
    const QDateTime modified =
        QFileInfo(old + QStringLiteral("/tervalin-2024-05-01-082030.ips")).lastModified();

    ASSERT_TRUE(moveReportsFromOldFolder(paths, QStringLiteral("tervalin")));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("tervalin-2024-05-01-082030.ips"),
                           QStringLiteral("tervalin-2024-05-02-082030.ips")}));
    EXPECT_EQ(readAll(folder + QStringLiteral("/tervalin-2024-05-01-082030.ips")), "first");
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/tervalin-2024-05-01-082030.ips")).lastModified(), modified);
    // QDir::System is needed for the named pipe to be listed; without it the entry would seem to
    // be gone.
    EXPECT_EQ(
        QDir(old).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        (QStringList{QStringLiteral("other-2024-05-01-082030.ips"), QStringLiteral("tervalin-fifo.ips")}));

    // Once the old folder holds nothing else, it goes, and the folders it needed with it.
    ASSERT_TRUE(QFile::remove(old + QStringLiteral("/other-2024-05-01-082030.ips")));
    // With the foreign file and the pipe deleted, the next move can empty the old folder.
    ASSERT_TRUE(QFile::remove(old + QStringLiteral("/tervalin-fifo.ips")));
    ASSERT_TRUE(writeAll(old + QStringLiteral("/tervalin-2024-05-03-082030.ips"), "third"));
    ASSERT_TRUE(moveReportsFromOldFolder(paths, QStringLiteral("tervalin")));
    // The two reports moved earlier are still there beside the third.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    // Checking the topmost folder covers Logs and DiagnosticReports below it as well.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("home/Library"))));
    EXPECT_TRUE(moveReportsFromOldFolder(paths, QStringLiteral("tervalin"))) << "nothing left: nothing done";
}

}  // namespace
