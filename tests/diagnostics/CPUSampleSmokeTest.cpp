#include "diagnostics/BackgroundScheduler.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/DebugLog.h"
#include "support/TempRoot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

[[gnu::noinline]] void spinUntil(const std::atomic<bool>& stop) {
    volatile double sink = 0;
    while (!stop.load(std::memory_order_relaxed)) {
        for (int i = 0; i < 100000; ++i) sink = sink + i * 0.5;
    }
}

// The real chain: this process busy on two threads, the watchdog on real time, and a stack
// sample through gdb written into "CPUSamples" and summarised in the log.
TEST(CPUSampleSmoke, ABusyProcessGetsASampleWithItsTopOfStack) {
    if (!QFileInfo(QStringLiteral("/usr/bin/gdb")).isExecutable()) GTEST_SKIP() << "gdb is not installed";
    if (readAll(QStringLiteral("/proc/sys/kernel/yama/ptrace_scope")).trimmed().toInt() > 1) {
        GTEST_SKIP() << "ptrace is restricted to the administrator here";
    }
    SimFixture f;
    LinuxProcessInfo processInfo;
    LinuxProcessLauncher launcher;
    GdbStackSampler sampler(launcher, f.sim->paths);
    SimPlatform& s = *f.sim;
    Platform platform{s.scheduler, s.paths,       s.appInfo,      s.preferences, s.systemLog,
                      s.systemInfo, s.screens,    s.accessibility, s.windowServer, processInfo,
                      launcher,    sampler,       s.crashReports, s.alerts,       s.workspace,
                      s.eventTaps, s.hid,         s.applicationActivation};
    DebugLog log(platform);
    log.startLog();
    BackgroundScheduler timers;
    CPUWatchdog watchdog(log, platform, timers);
    watchdog.start();

    std::atomic<bool> stop{false};
    std::thread first([&] { spinUntil(stop); });
    std::thread second([&] { spinUntil(stop); });
    const QString logs = s.paths.dataFolder() + QStringLiteral("/Tervalin/Logs");
    QString result;
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        log.flushLog();
        const QString timeline = QString::fromUtf8(readAll(logs + QStringLiteral("/timeline-a.txt")));
        static const QRegularExpression done(QStringLiteral("\\| (CPU   \\| sample file=|ERR   \\| cpu sample failed).*"));
        const QRegularExpressionMatch m = done.match(timeline);
        if (m.hasMatch()) {
            result = m.captured(0);
            break;
        }
        QThread::msleep(200);
    }
    stop = true;
    first.join();
    second.join();
    log.flushLog();
    ASSERT_FALSE(result.isEmpty()) << "no sample finished in time:\n" << readAll(logs + QStringLiteral("/timeline-a.txt")).toStdString();
    if (result.contains(QStringLiteral("cpu sample failed exit=1"))) GTEST_SKIP() << "gdb may not attach here: " << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("sample file=\"cpu "))) << result.toStdString();
    static const QRegularExpression top(QStringLiteral("top=\"([^\"]*)\""));
    const QString topText = top.match(result).captured(1);
    EXPECT_FALSE(topText.isEmpty());
    EXPECT_NE(topText, QStringLiteral("?"));
    EXPECT_NE(topText, QStringLiteral("only waiting threads"));
    EXPECT_TRUE(topText.contains(QStringLiteral("spinUntil"))) << result.toStdString();
    EXPECT_EQ(QDir(logs + QStringLiteral("/CPUSamples")).entryList(QDir::Files).size(), 1);
}

}  // namespace
