// The home window shown for the first time (built, laid out and painted once), offscreen.
// Target: under 100 ms.

#include "shell/home/HomeFixture.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_HomeWindowFirstShow(benchmark::State& state)
{
    HomeFixture f;
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    auto trackpad = f.sim.hid.connect(SimDevices::trackpad());
    for (auto _ : state) {
        HomeWindow window(QStringLiteral("Tervalin"), f.viewServices());
        window.showAndActivate();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_HomeWindowFirstShow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
