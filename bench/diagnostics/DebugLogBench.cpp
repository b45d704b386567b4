#include "diagnostics/DebugLog.h"
#include "platform/sim/SimPlatform.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// What a caller pays for one log line: reading the clock and queueing the write. The writes
// themselves (formatting, files, system log) happen on the log's queue; the benchmark drains
// the queue outside the timed region so the backlog cannot grow without bound.
static void BM_DebugLogCall(benchmark::State& state)
{
    QTemporaryDir root;
    SimPlatform sim(root.path());
    DebugLog log(sim.platform);
    log.startLog();
    log.flushLog();
    const QString message = QStringLiteral("button 4 down mapped to back");
    int pending = 0;
    for (auto _ : state) {
        log.logLine(DebugLogCategory::action, message);
        if (++pending == 4096) {
            state.PauseTiming();
            log.flushLog();
            pending = 0;
            state.ResumeTiming();
        }
    }
    log.flushLog();
}
BENCHMARK(BM_DebugLogCall)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with distinct lines, so that every line is formatted and written.
static void BM_DebugLogCallDistinct(benchmark::State& state)
{
    QTemporaryDir root;
    SimPlatform sim(root.path());
    DebugLog log(sim.platform);
    log.startLog();
    log.flushLog();
    const QString messages[2] = {QStringLiteral("scroll smooth frame"),
                                 QStringLiteral("scroll linear frame")};
    int pending = 0;
    for (auto _ : state) {
        log.logLine(DebugLogCategory::action, messages[pending & 1]);
        if (++pending == 4096) {
            state.PauseTiming();
            log.flushLog();
            pending = 0;
            state.ResumeTiming();
        }
    }
    log.flushLog();
}
BENCHMARK(BM_DebugLogCallDistinct)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
