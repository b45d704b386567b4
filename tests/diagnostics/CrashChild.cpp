// A program that dies the ways the crash handlers must survive; the tests run it as a child.
#include "base/SerialQueue.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/crashreports/linux/LinuxCrashReports.h"
#include "platform/sim/SimPlatform.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// The pointer itself is volatile, so the compiler cannot see that it is null.
int* volatile g_nowhere = nullptr;

// Left unchecked in the sanitizer build, whose check would end the process before the fault.
[[gnu::noinline]] __attribute__((no_sanitize("undefined"))) void writeThroughNull()
{
    *g_nowhere = 1;
}

// Uses its frame after the call, so the recursion cannot become a loop.
[[gnu::noinline]] int recurseForever(int depth)
{
    volatile char frame[512];
    frame[0] = char(depth);
    return recurseForever(depth + 1) + frame[0];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    SimPlatform sim(QString::fromLocal8Bit(argv[2]));
    if (mode == QStringLiteral("throw")) {
        DebugLog log(sim.platform);
        DiagnosticsReport report(log);
        CrashPrompt prompt(log, report);
        CrashReporter reporter(log, prompt);
        reporter.install();
        log.flushLog();
        throw std::runtime_error("boom");
    }
    LinuxCrashReports reports(sim.paths);
    const Status installed = reports.installFatalSignalHandler(
        {QStringLiteral("crash_child"), QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("1.2.3"),
         QStringLiteral("45"), QStringLiteral("12.4.0")});
    if (!installed)
        return 3;
    if (mode == QStringLiteral("segv"))
        writeThroughNull();
    if (mode == QStringLiteral("abort"))
        std::abort();
    if (mode == QStringLiteral("overflow-on-queue")) {
        // A stack overflow on one of the program's own threads, not the one that installed.
        SerialQueue queue(QStringLiteral("com.tervalin.Tervalin.overflow"));
        queue.sync([] { recurseForever(0); });
    }
    if (mode == QStringLiteral("wait")) {
        // Says that the handlers are in place, then waits to be killed from outside.
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        for (;;)
            pause();
    }
    return 4;
}
