/*
 * Runs the CPU watchdog against the test process itself, with real time, real process figures and
 * a real stack sampler. Two threads keep the processor busy while the main thread flushes the log
 * and polls its timeline until a sample has finished or failed. The finished line must name the
 * busy function as the top of the stack, and one sample file must lie in the folder. Storage paths
 * and the remaining services come from the simulated platform.
 */
#include "diagnostics/BackgroundScheduler.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/DebugLog.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "platform/process/linux/LinuxProcessInfo.h"
#include "platform/sampler/linux/LinuxStackSampler.h"
#include "platform/sim/SimPlatform.h"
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

// Kept out of line so that the function has a frame of its own and its name can appear in the
// sample. The volatile sink stops the compiler from dropping the arithmetic. Relaxed loads
// suffice, since the flag hands over no other data.
[[gnu::noinline]] void spinUntil(const std::atomic<bool>& stop)
{
    volatile double sink = 0;
    while (!stop.load(std::memory_order_relaxed)) {
        for (int i = 0; i < 100000; ++i)
            sink = sink + i * 0.5;
    }
}

// The real chain: this process busy on two threads, the watchdog on real time, and a stack
// sample taken in-process, written into "CPUSamples" and summarised in the log.
TEST(CPUSampleSmoke, ABusyProcessGetsASampleWithItsTopOfStack)
{
    SimFixture f;
    LinuxProcessInfo processInfo;
    LinuxProcessLauncher launcher;
    LinuxStackSampler sampler;
    SimPlatform& s = *f.sim;
    // Designated initialisers must follow the order in which the members are declared. The real
    // process information, launcher and sampler take their places among the simulated services.
    Platform platform{.system = {.scheduler = s.scheduler,
                                 .paths = s.paths,
                                 .appInfo = s.appInfo,
                                 .preferences = s.preferences,
                                 .systemLog = s.systemLog,
                                 .systemInfo = s.systemInfo,
                                 .processInfo = processInfo,
                                 .launcher = launcher,
                                 .stackSampler = sampler,
                                 .crashReports = s.crashReports,
                                 .network = s.network,
                                 .secrets = s.secrets,
                                 .translation = s.translation},
                      .desktop = s.platform.desktop,
                      .input = s.platform.input,
                      .shell = s.platform.shell};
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
        // A failed sample matches as well, so it ends the wait at once and its text shows up in
        // the expectations below, rather than after the full 60 seconds.
        static const QRegularExpression done(
            QStringLiteral("\\| (CPU   \\| sample file=|ERR   \\| cpu sample failed).*"));
        const QRegularExpressionMatch m = done.match(timeline);
        if (m.hasMatch()) {
            result = m.captured(0);
            break;
        }
        QThread::msleep(200);
    }
    // Both threads are joined before the first ASSERT: it returns from the test on failure, and
    // destroying a std::thread that is still joinable terminates the process.
    stop = true;
    first.join();
    second.join();
    log.flushLog();
    ASSERT_FALSE(result.isEmpty()) << "no sample finished in time:\n"
                                   << readAll(logs + QStringLiteral("/timeline-a.txt")).toStdString();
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
