#include "AllocationCount.h"
#include "input/EventPipelineHarness.h"
#include "input/smoothscroll/SmoothScrollingEngine.h"
#include "platform/displaylink/linux/LinuxDisplayLinks.h"
#include "platform/displaylink/sim/SimDisplayLinks.h"
#include "platform/events/sim/SimEvents.h"
#include "platform/screens/sim/SimScreens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The main queue of these benchmarks: tasks from any thread, run when the benchmark says.
class CollectingQueue {
public:
    void push(std::function<void()> work)
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(work));
    }
    void runAll()
    {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard lock(m_mutex);
            tasks.swap(m_tasks);
        }
        for (const std::function<void()>& task : tasks)
            task();
    }
    void drop()
    {
        std::lock_guard lock(m_mutex);
        m_tasks.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

// Takes the glide's steps and does nothing with them.
struct NoSteps final : SmoothScrollingEngine::StepTarget {
    void smoothScrollStep(double, double) override {}
};

SmoothScrollingEngine::Input longGlide(double delta)
{
    return {.delta = {delta, 0},
            .duration = 0.01,
            .stepSize = 40,
            .speedMultiplier = 4,
            .target = {}};
}

// One frame of a glide that is moving (every frame hands a step on): the work done on the
// frame thread, the whole of it under the state lock but the two dispatches.
void BM_SmoothScrollingTick(benchmark::State& state)
{
    SimDisplayLinks links;
    CollectingQueue queue;
    auto engine = SmoothScrollingEngine::create(
        {.displayLinks = links,
         .clock = systemScheduler(),
         .log = {},
         .mainQueue = [&queue](std::function<void()> work) { queue.push(std::move(work)); }});
    engine->retarget(longGlide(1e9));
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = heapAllocationCount();
        engine->displayLinkTick();
        allocations += heapAllocationCount() - before;
        if (++frames % 1000 == 0) {
            state.PauseTiming();
            queue.drop();
            engine->resetScrollState();
            engine->retarget(longGlide(1e9));
            state.ResumeTiming();
        }
    }
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

// The tap's side of the state lock while a frame thread ticks at the screen rate (the
// argument, frames per second): one wheel event every millisecond stores the tap's proxy and
// retargets the glide. The time reported is that of those two lock sections, waits included.
void BM_StateLockUnder1kHzCallbacks(benchmark::State& state)
{
    SimScreens screens;
    screens.list = {
        ScreenInfo{.frame = QRectF(0, 0, 1920, 1080), .isMain = true, .refreshRate = double(state.range(0))}};
    screens.pointer = QPointF(10, 10);
    LinuxDisplayLinks links(screens);
    CollectingQueue queue;
    auto engine = SmoothScrollingEngine::create(
        {.displayLinks = links,
         .clock = systemScheduler(),
         .log = {},
         .mainQueue = [&queue](std::function<void()> work) { queue.push(std::move(work)); }});
    const auto target = std::make_shared<NoSteps>();
    double worst = 0;
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        next += 1ms;
        std::this_thread::sleep_until(next);
        queue.runAll();  // the main thread's turn: starts, steps and stops

        const auto start = std::chrono::steady_clock::now();
        engine->storeProxy(EventTapProxy{1});
        engine->retarget({.delta = {40, 0},
                          .duration = 0.3066,
                          .stepSize = 40,
                          .speedMultiplier = 4,
                          .target = target});
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    queue.runAll();
    engine.reset();
    state.counters["worst_us"] = worst * 1e6;
}

// Frames from a notch fed through the tap to its first step reaching the applications, on
// virtual time; the time reported is that of the notch's way through the tap.
void BM_NotchToFirstStep(benchmark::State& state)
{
    EventPipelineHarness pipeline{{}, {.smoothScrolling = true}};
    pipeline.setSchemes(QStringLiteral("[{}]"));
    const InputEvent notch =
        simEvent(SimScrollEvent{.lineVertical = 1, .fixedVertical = 1, .pointVertical = 10});
    long long frames = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const std::size_t before = pipeline.sim.eventTaps.delivered.size();
        const long long heapBefore = heapAllocationCount();
        pipeline.sim.eventTaps.deviceEvent(notch);
        allocations += heapAllocationCount() - heapBefore;

        state.PauseTiming();
        pipeline.mainQueue.runAll();
        while (pipeline.sim.eventTaps.delivered.size() == before && frames < (1LL << 40)) {
            pipeline.sim.scheduler.advance(16ms);
            pipeline.sim.displayLinks.tick();
            pipeline.mainQueue.runAll();
            ++frames;
        }
        // Let the glide finish, so that every notch starts one of its own.
        while (pipeline.smoothScrolling->isRunning()) {
            pipeline.sim.scheduler.advance(16ms);
            pipeline.sim.displayLinks.tick();
            pipeline.mainQueue.runAll();
        }
        pipeline.sim.eventTaps.delivered.clear();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(double(frames) / double(state.iterations()));
    state.counters["allocs/notch"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

void statistics(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->DisplayAggregatesOnly(true);
}

BENCHMARK(BM_SmoothScrollingTick)->Apply(statistics);
BENCHMARK(BM_StateLockUnder1kHzCallbacks)
    ->Arg(60)
    ->Arg(240)
    ->Arg(1000)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NotchToFirstStep)->Iterations(500);

}  // namespace
