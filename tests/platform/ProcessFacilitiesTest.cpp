#include "platform/archive/ZipArchive.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "platform/paths/Paths.h"
#include "platform/process/ProcessInfo.h"
#include "platform/process/linux/LinuxProcessInfo.h"
#include "support/TempRoot.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(LinuxProcessLauncher, PassesArgumentsAsTheyAreAndReportsHowTheChildEnded)
{
    QTemporaryDir dir;
    const QString output = dir.path() + QStringLiteral("/out.txt");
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
        {"no shell between",
         {QStringLiteral("/bin/echo"), {QStringLiteral("a; touch x"), QStringLiteral("$HOME")}, output},
         0,
         "a; touch x $HOME\n"},
    };
    LinuxProcessLauncher launcher;
    for (const Case& c : cases) {
        std::atomic<int> reported{-1};
        auto process = launcher.launch(c.request, [&](int status) { reported = status; });
        ASSERT_TRUE(process) << c.name;
        EXPECT_EQ(process.value()->waitForExit(), c.status) << c.name;
        for (int i = 0; i < 100 && reported == -1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(reported, c.status) << c.name;
        EXPECT_FALSE(process.value()->isRunning());
        if (!c.output.isEmpty()) {
            EXPECT_EQ(readAll(output), c.output) << c.name;
        }
    }
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/x")));
    EXPECT_FALSE(launcher.launch({QStringLiteral("/nonexistent/tool"), {}, {}}));
}

TEST(LinuxProcessLauncher, TerminateEndsARunningChildOnlyOnce)
{
    LinuxProcessLauncher launcher;
    auto process = launcher.launch({QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}});
    ASSERT_TRUE(process);
    EXPECT_TRUE(process.value()->isRunning());
    process.value()->terminate();
    EXPECT_EQ(process.value()->waitForExit(), 15);
    process.value()->terminate();  // reaped: nothing is signalled
    EXPECT_FALSE(process.value()->isRunning());
}

TEST(LinuxProcessInfo, ReadsThisProcess)
{
    LinuxProcessInfo info;
    EXPECT_EQ(info.processName(), QStringLiteral("platform_tests"));
    EXPECT_GT(info.processIdentifier(), 0);
    const double before = info.cpuTime();
    const double uptime = info.systemUptime();
    volatile double sink = 0;
    for (int i = 0; i < 30'000'000; ++i)
        sink = sink + i * 0.5;
    EXPECT_GT(info.cpuTime(), before);
    EXPECT_GE(info.systemUptime(), uptime);
    const auto threads = info.threadTimes();
    ASSERT_TRUE(threads.count(info.currentThreadID()));
    EXPECT_EQ(threads.at(info.currentThreadID()).name, QStringLiteral("platform_tests"));
    EXPECT_GT(info.physicalFootprint().value_or(0), 0);
}

TEST(ZipArchive, NeverReplacesAnExistingEntry)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Report");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    writeAll(folder + QStringLiteral("/a.txt"), "a");
    QFile::link(QStringLiteral("/etc/passwd"), folder + QStringLiteral("/link"));
    const QString archive = dir.path() + QStringLiteral("/Report.zip");
    ASSERT_TRUE(zipFolder(folder, archive));
    const QByteArray zipped = readAll(archive);
    EXPECT_TRUE(zipped.startsWith("PK"));
    EXPECT_TRUE(zipped.contains("Report/a.txt"));
    EXPECT_TRUE(zipped.contains("Report/sub/"));
    EXPECT_FALSE(zipped.contains("Report/link")) << "links are not followed out of the folder";

    const Status again = zipFolder(folder, archive);
    EXPECT_FALSE(again);
    EXPECT_EQ(readAll(archive), zipped);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Report"), QStringLiteral("Report.zip")}))
        << "no temporary archive is left";
    EXPECT_FALSE(zipFolder(dir.path() + QStringLiteral("/missing"), dir.path() + QStringLiteral("/m.zip")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/m.zip")));
}

TEST(CrashReports, TheFolderLiesInTheHomeFolder)
{
    SimFixture f;
    EXPECT_EQ(f.sim->crashReports.folder(),
              f.sim->paths.home() + QStringLiteral("/Library/Logs/DiagnosticReports"));
}

}  // namespace
