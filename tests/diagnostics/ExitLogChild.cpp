// A program that keeps logging from a thread of its own while it ends, as the program's
// background threads may; the tests run it as a child. Its log and services are kept for
// the life of the process, like the program's own.
//
// Usage: exit_log_child MODE ROOT
//   quit: stops the log the way the quit path does, then returns from main
//   exit: returns from main and leaves the rest to the end of the process
#include "diagnostics/DebugLog.h"
#include "platform/sim/SimPlatform.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> g_logged{0};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    auto* sim = new SimPlatform(QString::fromLocal8Bit(argv[2]));
    auto* log = new DebugLog(sim->platform, QTimeZone("Europe/Berlin"));
    DebugLog::setShared(log);
    DebugLog::start();

    std::thread([] {
        for (int i = 0;; ++i) {
            DebugLog::log(DebugLogCategory::device, QStringLiteral("line %1").arg(i), i % 16 == 0);
            g_logged.store(i + 1, std::memory_order_relaxed);
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }).detach();
    while (g_logged.load(std::memory_order_relaxed) < 200)
        std::this_thread::yield();

    if (mode == QStringLiteral("quit"))
        DebugLog::stop();
    return 0;
}
