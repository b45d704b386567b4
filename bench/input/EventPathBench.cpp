/*
 * Measures what one input event costs in time and heap allocations, both when its transformer
 * chain is already cached and when the chain has to be built. The replaced global operator new
 * counts into one process-wide counter, and a benchmark divides the counter's growth over its loop
 * by its iterations. Each run sets up a Pipeline of its own with a connected mouse, a known
 * application and generated schemes; the events must carry that same device and process. The
 * cache-hit benchmarks send their events through the tap once before they start counting, while
 * the cache-miss one empties the cache in every iteration.
 */
#include "AllocationCount.h"
#include "input/EventPipelineHarness.h"
#include "input/buttons/ButtonActionsTransformer.h"
#include "input/buttons/GestureIndicator.h"
#include "ui/state/SettingsState.h"
#include "platform/events/sim/SimEvents.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <cstdlib>
#include <new>

// Every heap allocation of the process is counted, so a benchmark can report how many one
// event costs.
namespace {
// Atomic because any thread may allocate. Its constant initialization puts it in place before the
// constructors of static objects run, so their allocations count too.
std::atomic<long long> allocations{0};
}

// Replaces the operator for the whole program. Direct malloc calls and over-aligned new do not
// pass through here and stay uncounted.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    // Counts once, in the single-object form.
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
// The size is not needed: free() knows the block that malloc gave out.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

long long heapAllocationCount()
{
    // A plain running total over all threads; callers take the difference of two readings.
    return allocations.load(std::memory_order_relaxed);
}

namespace {

constexpr quint64 kMouse = 7;
constexpr qint32 kTarget = 4242;

// Every transformer the program builds is in the chain: shortcuts (three of them), reverse,
// linear on both axes, acceleration and speed, click debouncing of two buttons, modifier
// actions, button actions with eight mappings and universal back/forward.
struct Pipeline {
    // Declared before the harness, whose callback reads it through `this` for each slot. It is
    // empty until the constructor body assigns it.
    TransformerFactory factory;
    EventPipelineHarness harness{[this](const ChainSlot& slot) { return factory(slot); }};
    SettingsState settings;
    NoGestureIndicator indicator;
    NoWindowSelectors selectors;
    // Built from the four members above, so it has to stay below them.
    ButtonActionsServices buttons = harness.buttonServices(settings, indicator, selectors);

    explicit Pipeline(int schemeCount = 3)
    {
        factory = harness.programTransformers(&buttons);
        harness.processes.processes[kTarget] = {QStringLiteral("org.example.browser")};
        harness.connect(
            kMouse,
            {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}, {"SerialNumber", "A1"}});
        QStringList schemes;
        for (int i = 0; i < schemeCount; ++i) {
            // Scheme i = 7 gets product 0xc007, application app7 and speed 0.2. The connected
            // mouse, 0xc077, would need i = 119, beyond the 100 schemes of the largest run, so
            // only the second condition names this mouse and the application in front.
            schemes
                << QStringLiteral(
                       R"({"if": [{"device": {"vendorID": "0x46d", "productID": "0x%1"}, "app": "org.example.app%2"},
                                      {"device": {"category": "mouse"}, "app": "org.example.browser"}],
                               "scrolling": {"reverse": {"vertical": true}, "speed": %3,
                                             "distance": {"vertical": 3, "horizontal": "12px"}, "acceleration": 1.5,
                                             "modifiers": {"command": {"type": "zoom"},
                                                           "shift": {"type": "changeSpeed", "scale": 2}}},
                               "buttons": {"mappings": [{"button": 3, "action": "missionControl"},
                                                        {"button": 4, "action": "windowStackGesture"},
                                                        {"button": 2, "action": "horizontalScrollGesture"},
                                                        {"button": 5, "repeat": true, "action": "media.volumeUp"},
                                                        {"button": 6, "action": "mouse.button.middle"},
                                                        {"button": 0, "control": true, "action": "appExpose"},
                                                        {"key": 40, "action": "launchpad"},
                                                        {"scroll": "up", "option": true, "action": "media.volumeUp"}],
                                           "clickDebouncing": {"timeout": 40, "buttons": [1, 2]},
                                           "universalBackForward": true}})")
                       .arg(0xc000 + i, 0, 16)
                       .arg(i)
                       .arg(0.1 * (i % 5));
        }
        harness.setSchemes(QLatin1Char('[') + schemes.join(QLatin1Char(',')) + QLatin1Char(']'));
        using Simple = MappingAction::SimpleAction;
        harness.shortcuts.setShortcuts({{40, EventFlags::command | EventFlags::shift, Simple::missionControl},
                                        {41, EventFlags::command, Simple::launchpad},
                                        {42, EventFlags::control, Simple::showDesktop}});
    }
};

// Gives the event the process and device that Pipeline registers, on a copy.
InputEvent withTarget(InputEvent event)
{
    event.setTargetProcessId(kTarget);
    return fromDevice(event, kMouse);
}

// Runs `events` in turn through the tap's callback, one per iteration.
void runCallback(benchmark::State& state, const std::vector<InputEvent>& events)
{
    Pipeline pipeline;
    const EventTapProxy proxy{1};
    // Passes copies, so `events` stays as given. The list must not be empty, as the loop below
    // indexes it and takes a remainder by its size.
    for (InputEvent event : events)
        pipeline.harness.tap.handle(proxy, event);  // warm the cache
    std::size_t next = 0;
    // Read after setup and warm-up, which keeps their allocations out of the result.
    const long long before = allocations.load();
    for (auto _ : state) {
        // This copy is part of the measured time and allocations.
        InputEvent event = events[next];
        next = (next + 1) % events.size();
        EventTapAnswer answer = pipeline.harness.tap.handle(proxy, event);
        benchmark::DoNotOptimize(answer);
    }
    // An average over the mix: if a press took 4 allocations and its release 2, this would show 3.
    state.counters["allocs/event"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

void BM_CacheHitMove(benchmark::State& state)
{
    runCallback(state, {withTarget(simEvent(SimMouseEvent{.type = InputEventType::mouseMoved}))});
}

void BM_CacheHitDrag(benchmark::State& state)
{
    runCallback(state, {withTarget(simEvent(SimMouseEvent{.type = InputEventType::leftMouseDragged}))});
}

void BM_CacheHitClick(benchmark::State& state)
{
    // Press and release alternate, so no press follows another without a release between them.
    runCallback(state, {withTarget(simEvent(SimMouseEvent{.type = InputEventType::leftMouseDown})),
                        withTarget(simEvent(SimMouseEvent{.type = InputEventType::leftMouseUp}))});
}

void BM_CacheHitWheel(benchmark::State& state)
{
    runCallback(state,
                {withTarget(simEvent(SimScrollEvent{
                    .lineVertical = 1, .fixedVertical = 1, .pointVertical = 10, .hid = QPointF(0, 1)}))});
}

// Building the chain of an event: scheme matching over the whole configuration.
void BM_CacheMissChainBuild(benchmark::State& state)
{
    Pipeline pipeline(int(state.range(0)));
    const InputEvent event = withTarget(simEvent(SimMouseEvent{.type = InputEventType::leftMouseDown}));
    // Taken once the schemes are set, so loading them is not counted.
    const long long before = allocations.load();
    for (auto _ : state) {
        // Without this, later iterations could find the chain of the first one. The clearing
        // itself is measured too.
        pipeline.harness.manager.clearTransformerCache();
        benchmark::DoNotOptimize(pipeline.harness.manager.buildTransformerChain(event, kTarget));
    }
    state.counters["allocs/build"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

void statistics(benchmark::internal::Benchmark* b)
{
    // Five runs of each benchmark, of which only the summary, such as mean and deviation, is
    // displayed.
    b->Repetitions(5)->DisplayAggregatesOnly(true);
}

BENCHMARK(BM_CacheHitMove)->Apply(statistics);
BENCHMARK(BM_CacheHitDrag)->Apply(statistics);
BENCHMARK(BM_CacheHitClick)->Apply(statistics);
BENCHMARK(BM_CacheHitWheel)->Apply(statistics);
// The argument is the number of schemes, to show how the build grows with the configuration.
BENCHMARK(BM_CacheMissChainBuild)->Arg(1)->Arg(20)->Arg(100)->Apply(statistics);

}  // namespace

int main(int argc, char** argv)
{
    // Exists before any Pipeline is built and outlives them all.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
