#include "platform/sampler/linux/LinuxStackSampler.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A thread that spins and notes every gap between two of its loop iterations longer than
// `kStop`: the times it was away from its loop, whether a sample's signal interrupted it or
// the system gave its processor to another thread.
constexpr auto kStop = std::chrono::microseconds(2);

struct Gaps {
    Clock::duration longest{};
    Clock::duration total{};
    long count = 0;
};

void spin(const std::atomic<bool>& stop, Gaps& gaps)
{
    Clock::time_point last = Clock::now();
    while (!stop.load(std::memory_order_relaxed)) {
        const Clock::time_point now = Clock::now();
        const Clock::duration gap = now - last;
        last = now;
        if (gap > kStop) {
            gaps.longest = std::max(gaps.longest, gap);
            gaps.total += gap;
            ++gaps.count;
        }
    }
}

// One three-second sample of this process while two threads spin (argument 1), or the same
// time without a sample (argument 0) for the stops the system causes by itself. Per run, over
// both spinning threads: the longest stop, the stopped time and the number of stops, all
// causes together; and, measured inside the sample's signal handler over every thread of
// the process, the longest and the summed time the handler held a thread.
void BM_SampleStops(benchmark::State& state)
{
    const bool sampling = state.range(0) != 0;
    QTemporaryDir dir;
    LinuxStackSampler sampler;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        Gaps gaps[2];
        std::thread first([&] { spin(stop, gaps[0]); });
        std::thread second([&] { spin(stop, gaps[1]); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const Clock::time_point started = Clock::now();
        if (sampling) {
            auto run = sampler.start({getpid(), 3, true, dir.path() + QStringLiteral("/sample.txt")}, {});
            if (!run) {
                state.SkipWithError(run.message().toUtf8().constData());
            } else if (run.value()->waitForExit() != 0) {
                state.SkipWithError("the sample failed");
            }
        } else {
            std::this_thread::sleep_for(std::chrono::seconds(3));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        stop = true;
        first.join();
        second.join();
        using ms = std::chrono::duration<double, std::milli>;
        state.counters["longest_stop_ms"] = ms(std::max(gaps[0].longest, gaps[1].longest)).count();
        state.counters["total_stop_ms"] = ms(gaps[0].total + gaps[1].total).count();
        state.counters["stops"] = double(gaps[0].count + gaps[1].count);
        if (sampling) {
            const LinuxStackSampler::HandlerTimes handler = LinuxStackSampler::lastRunHandlerTimes();
            state.counters["longest_handler_us"] = double(handler.longest) / 1e3;
            state.counters["total_handler_ms"] = double(handler.total) / 1e6;
            state.counters["captures"] = double(handler.captures);
        }
        state.counters["window_s"] = seconds;
    }
}
BENCHMARK(BM_SampleStops)
    ->ArgName("sampling")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
