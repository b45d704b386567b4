// Heap allocations on the input thread, counted at malloc (and calloc, realloc and the aligned
// forms), while the device reader runs the program's chain over a fake wheel mouse: in steady
// state a frame allocates nothing there.
#include "linuxinput/FakeEvdevDevice.h"
#include "linuxinput/ProgramPath.h"
#include "platform/displaylink/linux/LinuxDisplayLinks.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/screens/sim/SimScreens.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <malloc.h>
#include <pthread.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TERVALIN_COUNTS_MALLOC 0  // the sanitizers own malloc
#else
#define TERVALIN_COUNTS_MALLOC 1
#endif

namespace {
std::atomic<pthread_t> g_countedThread{};
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

inline void counted()
{
    if (g_counting.load(std::memory_order_relaxed) &&
        pthread_equal(pthread_self(), g_countedThread.load(std::memory_order_relaxed)))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#if TERVALIN_COUNTS_MALLOC
void countedAllocation()
{
    counted();
}
#include "support/CountedMalloc.h"
#endif

namespace {

long count(const std::vector<input_event>& events, quint16 type, quint16 code)
{
    return std::count_if(events.begin(), events.end(),
                         [&](const input_event& e) { return e.type == type && e.code == code; });
}

// The sum of the values: moves read together may go out as one.
long sum(const std::vector<input_event>& events, quint16 type, quint16 code)
{
    long total = 0;
    for (const input_event& e : events)
        if (e.type == type && e.code == code)
            total += e.value;
    return total;
}

// Of ten frames: six moves, two wheel notches, a press and a release of a button: the left one
// in one ten, the middle one (mapped to a keystroke) in the next.
std::vector<input_event> frameNumber(int n)
{
    const quint16 button = (n / 10) % 2 == 0 ? BTN_LEFT : BTN_MIDDLE;
    switch (n % 10) {
    case 3:
    case 7:
        return {makeInputEvent(EV_REL, REL_WHEEL, 1), makeInputEvent(EV_REL, REL_WHEEL_HI_RES, 120),
                makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    case 8:
    case 9:
        return {makeInputEvent(EV_KEY, button, n % 10 == 8 ? 1 : 0), makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    default:
        return {makeInputEvent(EV_REL, REL_X, 2), makeInputEvent(EV_REL, REL_Y, -1),
                makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    }
}

}  // namespace

// Smooth scrolling glides every notch, Control with the wheel zooms, the middle button is
// mapped to a keystroke (so the button actions look at every click, and its clicks hand their
// action to the main queue): after a warm-up, thousands of frames allocate nothing on the input
// thread, the glide's steps and the mapped clicks included.
TEST(InputThreadAllocations, TheChainAllocatesNothingPerFrameInSteadyState)
{
#if !TERVALIN_COUNTS_MALLOC
    GTEST_SKIP() << "allocations are not counted under a sanitizer";
#endif
    FakeEvdevDevice device;
    SimScreens screens;
    screens.list = {ScreenInfo{.frame = QRectF(0, 0, 1920, 1080), .isMain = true, .refreshRate = 240}};
    LinuxDisplayLinks frameClock(screens);
    ProgramPath path(QStringLiteral(R"([{"if": [{"device": {"category": "mouse"}}],
        "scrolling": {"smooth": {"vertical": true, "horizontal": true},
                      "modifiers": {"control": {"type": "zoom"}}},
        "buttons": {"mappings": [
            {"button": 2, "action": {"keystroke": {"keyCode": 8, "modifierFlagsRawValue": 262144}}}]}}])"),
                     {}, {}, &frameClock);
    path.harness.connect(FakeEvdevDevice::kDeviceNumber,
                         {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}, {"SerialNumber", "A1"}});
    std::atomic<bool> marked{false};
    path.taps.callbackThread()->async([&] {
        g_countedThread.store(pthread_self());
        marked = true;
    });

    long moved = 0;  // to the right
    std::vector<input_event> seen;
    // In batches the pipes hold; after each, every move came out, so the reader took every
    // frame before the batch's last.
    const auto feed = [&](int from, int frames) {
        constexpr int kBatch = 500;
        for (int batch = from; batch < from + frames; batch += kBatch) {
            long batchMoved = 0;
            for (int n = batch; n < batch + kBatch; ++n) {
                const std::vector<input_event> frame = frameNumber(n);
                batchMoved += sum(frame, EV_REL, REL_X);
                device.send(frame);
            }
            moved += batchMoved;
            std::vector<input_event> out = device.readOutputUntil(
                [&](const std::vector<input_event>& e) { return sum(e, EV_REL, REL_X) >= batchMoved; });
            seen.insert(seen.end(), out.begin(), out.end());
            // The main loop's turn: the mapped clicks' actions run.
            QCoreApplication::processEvents();
        }
    };
    constexpr int kWarmUp = 2000;
    constexpr int kCounted = 20000;
    feed(0, kWarmUp);
    // The warm-up ends once a step of the glide went out: the first one makes the posted
    // events' output.
    if (count(seen, EV_REL, REL_WHEEL_HI_RES) == 0) {
        std::vector<input_event> out = device.readOutputUntil(
            [](const std::vector<input_event>& e) { return count(e, EV_REL, REL_WHEEL_HI_RES) > 0; });
        seen.insert(seen.end(), out.begin(), out.end());
    }
    ASSERT_TRUE(marked.load());
    g_counting = true;
    feed(kWarmUp, kCounted);
    g_counting = false;
    // A click's events may still be on their way when the last move's are read: take them in.
    const long clicks = (kWarmUp + kCounted) / 10;
    if (count(seen, EV_KEY, BTN_LEFT) < clicks) {
        const long missing = clicks - long(count(seen, EV_KEY, BTN_LEFT));
        std::vector<input_event> out = device.readOutputUntil(
            [&](const std::vector<input_event>& e) { return long(count(e, EV_KEY, BTN_LEFT)) >= missing; });
        seen.insert(seen.end(), out.begin(), out.end());
    }

    // Every mapped click's action reaches the main queue.
    const int mapped = (kWarmUp + kCounted) / 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (path.runner.ran.load() < mapped && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(g_allocations.load(), 0) << "allocations on the input thread over " << kCounted << " frames";
    EXPECT_EQ(path.runner.ran.load(), mapped) << "every mapped click ran its action";
    EXPECT_EQ(sum(seen, EV_REL, REL_X), moved);
    EXPECT_GT(count(seen, EV_REL, REL_WHEEL_HI_RES), 0) << "the glide's steps came out";
    EXPECT_EQ(count(seen, EV_KEY, BTN_LEFT), clicks) << "every click came out";

    // The glide ends (its frames queue the stop), and the next notch starts the frame clock
    // again from the input thread: neither allocates.
    g_counting = true;
    const auto glideRuns = [&] {
        std::atomic<int> runs{-1};
        path.taps.callbackThread()->async([&] { runs = path.smoothScrolling->isRunning() ? 1 : 0; });
        while (runs.load() < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return runs.load() == 1;
    };
    const auto ended = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (glideRuns() && std::chrono::steady_clock::now() < ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(glideRuns()) << "the glide did not end";
    const long stepsBefore = count(seen, EV_REL, REL_WHEEL_HI_RES);
    feed(kWarmUp + kCounted, 500);
    if (count(seen, EV_REL, REL_WHEEL_HI_RES) == stepsBefore) {
        std::vector<input_event> out = device.readOutputUntil(
            [](const std::vector<input_event>& e) { return count(e, EV_REL, REL_WHEEL_HI_RES) > 0; });
        seen.insert(seen.end(), out.begin(), out.end());
    }
    g_counting = false;
    EXPECT_GT(count(seen, EV_REL, REL_WHEEL_HI_RES), stepsBefore) << "a new glide's steps came out";
    EXPECT_EQ(g_allocations.load(), 0) << "allocations on the input thread as a glide ended and started again";
}
