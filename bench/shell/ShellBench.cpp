// The home window shown for the first time (built, laid out and painted once), offscreen.
// Target: under 100 ms.
// Exporting 100,000 log entries from the in-process ring: the whole export, and the longest
// time the main thread went without turning its event loop meanwhile. Targets: under 1 s and
// under 16 ms.

#include "shell/home/HomeFixture.h"

#include "platform/systemlog/sim/SimSystemLog.h"
#include "settings/window/LogExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void BM_HomeWindowFirstShow(benchmark::State& state)
{
    HomeFixture f;
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    auto touchpad = f.sim.hid.connect(SimDevices::acceleratedTouchpad());
    for (auto _ : state) {
        HomeWindow window(QStringLiteral("Tervalin"), f.viewServices());
        window.showAndActivate();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_HomeWindowFirstShow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LogExport100000FromTheRing(benchmark::State& state)
{
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    const QString subsystem = QStringLiteral("com.tervalin.Tervalin");
    SimSystemLog log(sim.scheduler, 120000);
    for (int i = 0; i < 100000; ++i)
        log.write(
            subsystem, QStringLiteral("DeviceManager"), SystemLogLevel::Info,
            QStringLiteral("Input value page=0x1 usage=0x30 value=%1 from a mouse of the bench").arg(i));
    LogExporter exporter({.systemLog = log,
                          .paths = sim.paths,
                          .workspace = sim.workspace,
                          .alerts = sim.alerts,
                          .subsystem = subsystem,
                          .appName = QStringLiteral("Tervalin")});
    double longestStall = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&exporter, &LogExporter::finished, &loop, &QEventLoop::quit);
        // A 1 ms timer on the main thread: the gaps between its ticks show how long the loop
        // was held.
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStall = std::max(longestStall, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        sinceTick.start();
        ticker.start();
        exporter.exportRecentLogs();
        loop.exec();
        ticker.stop();
    }
    state.counters["longest_main_stall_ms"] = longestStall;
}
BENCHMARK(BM_LogExport100000FromTheRing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
