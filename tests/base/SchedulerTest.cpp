/*
 * Checks delayed work on a clock moved by hand, and work run one at a time on a queue. In the
 * scheduler and timer tests, delays run out only inside advance(), so nothing sleeps and exact
 * milliseconds can be compared. A Timer puts its runs on the scheduler it is given, which is why
 * pendingCount() shows whether a stopped timer left anything behind. The SerialQueue tests use no
 * such clock; they rely on sync() and on the destructor to wait.
 */
#include "base/SerialQueue.h"
#include "base/VirtualScheduler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

TEST(VirtualScheduler, RunsDueWorkInDeadlineOrderAtItsOwnTime)
{
    VirtualScheduler scheduler;
    const TimePoint start = scheduler.now();
    std::vector<std::pair<int, std::chrono::milliseconds>> ran;
    auto record = [&](int tag) {
        // The tag is copied because the returned closure outlives this call; ran, scheduler and
        // start are locals of the test and can be held by reference.
        return [&, tag] {
            ran.emplace_back(tag,
                             std::chrono::duration_cast<std::chrono::milliseconds>(scheduler.now() - start));
        };
    };
    scheduler.schedule(300ms, record(3));
    scheduler.schedule(100ms, record(1));
    const auto cancelled = scheduler.schedule(200ms, record(99));
    scheduler.schedule(100ms, record(2));  // same deadline: after the earlier one
    scheduler.cancel(cancelled);

    // While work runs, now() is that work's deadline, not the end of the advance: both 100ms items
    // record 100, and the clock reads 250 only afterwards.
    scheduler.advance(250ms);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0], std::make_pair(1, 100ms));
    EXPECT_EQ(ran[1], std::make_pair(2, 100ms));
    EXPECT_EQ(scheduler.now() - start, 250ms);

    scheduler.advance(50ms);
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[2], std::make_pair(3, 300ms));
}

// A change of the wall clock (a user setting the time, say) neither fires nor holds back a
// pending delay; the delay runs on the monotonic clock.
TEST(VirtualScheduler, SettingTheWallClockMovesNoDeadline)
{
    struct Case {
        const char* name;
        std::chrono::hours jump;
    } cases[] = {{"wall clock set an hour ahead", 1h}, {"wall clock set an hour back", -1h}};
    for (const Case& c : cases) {
        VirtualScheduler scheduler;
        const MonotonicTime start = scheduler.monotonicNow();
        int runs = 0;
        scheduler.schedule(200ms, [&] { ++runs; });
        scheduler.setNow(scheduler.now() + c.jump);
        // 199ms leaves the 200ms delay one millisecond short, so a deadline moved by the jump in
        // either direction would show in one of the two checks.
        scheduler.advance(199ms);
        EXPECT_EQ(runs, 0) << c.name;
        scheduler.advance(1ms);
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_EQ(scheduler.monotonicNow() - start, 200ms) << c.name;
    }
}

TEST(Timer, RepeatsUntilStoppedAndMayStopItselfFromItsWork)
{
    VirtualScheduler scheduler;
    Timer timer(scheduler);
    int ticks = 0;
    timer.start(2s, true, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    // Ten seconds has room for five ticks, at 2, 4, 6, 8 and 10s; stopping inside the third must
    // drop the rest.
    scheduler.advance(10s);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(Timer, RestartingPostponesTheDeadline)
{
    VirtualScheduler scheduler;
    Timer debounce(scheduler);
    int fired = 0;
    // Starts at 0, 100, 200, 300 and 400ms each replace the previous deadline. The last one falls
    // at 600ms, so nothing has fired at 500ms and exactly one run follows.
    for (int i = 0; i < 5; ++i) {
        debounce.start(200ms, false, [&] { ++fired; });
        scheduler.advance(100ms);
    }
    EXPECT_EQ(fired, 0);
    scheduler.advance(100ms);
    EXPECT_EQ(fired, 1);
}

TEST(SerialQueue, RunsWorkInSubmissionOrderAndSyncWaitsForEarlierWork)
{
    SerialQueue queue(QStringLiteral("com.tervalin.test"));
    std::vector<int> order;
    for (int i = 0; i < 1000; ++i)
        queue.async([&order, i] { order.push_back(i); });
    // Returns only after the 1000 earlier items have run, so order can be read without a lock.
    queue.sync([] {});
    ASSERT_EQ(order.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(order[i], i);
    bool onQueue = false;
    queue.sync([&] { onQueue = queue.isCurrent(); });
    EXPECT_TRUE(onQueue);
    EXPECT_FALSE(queue.isCurrent());
}

TEST(SerialQueue, DestructionRunsWhatIsAlreadyQueued)
{
    int ran = 0;
    {
        SerialQueue queue(QStringLiteral("drain"));
        for (int i = 0; i < 100; ++i)
            queue.async([&] { ++ran; });
    }
    EXPECT_EQ(ran, 100);
}

}  // namespace
