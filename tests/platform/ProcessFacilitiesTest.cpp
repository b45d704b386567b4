#include "platform/archive/ZipArchive.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "platform/paths/Paths.h"
#include "platform/process/ProcessInfo.h"
#include "platform/process/linux/LinuxProcessInfo.h"
#include "platform/sampler/StackSampler.h"
#include "platform/sampler/linux/LinuxStackSampler.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(LinuxProcessLauncher, PassesArgumentsAsTheyAreAndReportsHowTheChildEnded) {
    QTemporaryDir dir;
    const QString output = dir.path() + QStringLiteral("/out.txt");
    struct Case {
        const char* name;
        LaunchRequest request;
        int status;
        QByteArray output;
    } cases[] = {
        {"success", {QStringLiteral("/bin/true"), {}, {}}, 0, {}},
        {"exit code", {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, {}}, 3, {}},
        {"no shell between", {QStringLiteral("/bin/echo"), {QStringLiteral("a; touch x"), QStringLiteral("$HOME")}, output}, 0,
         "a; touch x $HOME\n"},
    };
    LinuxProcessLauncher launcher;
    for (const Case& c : cases) {
        std::atomic<int> reported{-1};
        auto process = launcher.launch(c.request, [&](int status) { reported = status; });
        ASSERT_TRUE(process) << c.name;
        EXPECT_EQ(process.value()->waitForExit(), c.status) << c.name;
        for (int i = 0; i < 100 && reported == -1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(reported, c.status) << c.name;
        EXPECT_FALSE(process.value()->isRunning());
        if (!c.output.isEmpty()) {
            EXPECT_EQ(readAll(output), c.output) << c.name;
        }
    }
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/x")));
    EXPECT_FALSE(launcher.launch({QStringLiteral("/nonexistent/tool"), {}, {}}));
}

TEST(LinuxProcessLauncher, TerminateEndsARunningChildOnlyOnce) {
    LinuxProcessLauncher launcher;
    auto process = launcher.launch({QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}});
    ASSERT_TRUE(process);
    EXPECT_TRUE(process.value()->isRunning());
    process.value()->terminate();
    EXPECT_EQ(process.value()->waitForExit(), 15);
    process.value()->terminate();  // reaped: nothing is signalled
    EXPECT_FALSE(process.value()->isRunning());
}

TEST(LinuxProcessInfo, ReadsThisProcess) {
    LinuxProcessInfo info;
    EXPECT_EQ(info.processName(), QStringLiteral("platform_tests"));
    EXPECT_GT(info.processIdentifier(), 0);
    const double before = info.cpuTime();
    const double uptime = info.systemUptime();
    volatile double sink = 0;
    for (int i = 0; i < 30'000'000; ++i) sink = sink + i * 0.5;
    EXPECT_GT(info.cpuTime(), before);
    EXPECT_GE(info.systemUptime(), uptime);
    const auto threads = info.threadTimes();
    ASSERT_TRUE(threads.count(info.currentThreadID()));
    EXPECT_EQ(threads.at(info.currentThreadID()).name, QStringLiteral("platform_tests"));
    EXPECT_GT(info.physicalFootprint().value_or(0), 0);
}

QString fixture(const char* name) {
    return QString::fromUtf8(readAll(QStringLiteral(TERVALIN_TEST_DATA "/diagnostics/") + QString::fromUtf8(name)));
}

TEST(GdbStackSampler, ReadsThreadsAndFramesOfABacktrace) {
    const auto threads = GdbStackSampler::parseBacktraces(fixture("gdb-backtraces.txt"));
    ASSERT_EQ(threads.size(), 3u);
    EXPECT_EQ(threads[0].id, 5003u);
    EXPECT_EQ(threads[0].name, QStringLiteral("tervalin.cpu"));
    EXPECT_EQ(threads[1].name, QStringLiteral("busy worker"));
    struct Frame {
        std::size_t thread, index;
        const char* symbol;
        const char* image;
    } frames[] = {
        {0, 0, "__futex_abstimed_wait_common64", "?"},
        {0, 2, "std::condition_variable::wait(std::unique_lock<std::mutex>&)", "libstdc++.so.6"},
        {0, 3, "SerialQueue::run()", "?"},
        {1, 0, "busyLoop", "?"},
        {1, 1, "std::function<void ()>::operator()() const", "?"},
        {2, 1, "??", "libglib-2.0.so.0"},
        {2, 2, "QEventDispatcherGlib::processEvents(QFlags<QEventLoop::ProcessEventsFlag>)", "libQt6Core.so.6"},
    };
    for (const Frame& f : frames) {
        ASSERT_LT(f.index, threads[f.thread].frames.size());
        EXPECT_EQ(threads[f.thread].frames[f.index].symbol.toStdString(), f.symbol);
        EXPECT_EQ(threads[f.thread].frames[f.index].image.toStdString(), f.image);
    }
}

TEST(GdbStackSampler, ReportSumsSnapshotsInTheSampleToolsShape) {
    const auto threads = GdbStackSampler::parseBacktraces(fixture("gdb-backtraces.txt"));
    const QString report = GdbStackSampler::report({5001, 3, true, QStringLiteral("/tmp/x.txt")}, QStringLiteral("tervalin"),
                                                   {threads, threads, threads});
    EXPECT_TRUE(report.contains(QStringLiteral("\n    3 Thread_5002: busy worker\n")));
    const qsizetype section = report.indexOf(QStringLiteral("Sort by top of stack"));
    ASSERT_GE(section, 0);
    const QStringList lines = report.mid(section).split(QLatin1Char('\n'));
    static const QRegularExpression entry(QStringLiteral("^ +(\\S.*?)  \\(in (.*)\\) +(\\d+)$"));
    QStringList tops;
    for (qsizetype i = 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const auto m = entry.match(lines[i]);
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        tops << m.captured(1) + QLatin1Char('=') + m.captured(3);
    }
    tops.sort();
    EXPECT_EQ(tops, (QStringList{QStringLiteral("__GI___poll=3"), QStringLiteral("__futex_abstimed_wait_common64=3"),
                                 QStringLiteral("busyLoop=3")}));
}

TEST(ZipArchive, NeverReplacesAnExistingEntry) {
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

TEST(CrashReports, TheFolderLiesInTheHomeFolder) {
    SimFixture f;
    EXPECT_EQ(f.sim->crashReports.folder(), f.sim->paths.home() + QStringLiteral("/Library/Logs/DiagnosticReports"));
}

}  // namespace
