/*
 * Runs window frame animations on a virtual scheduler and records the frames they apply and how
 * often they complete. Time moves only when a test advances it, in steps matched to the 16 ms
 * between ticks, so intermediate frames can be checked exactly. Animations are told apart by
 * window: a new one replaces the running one of the same window and leaves others alone.
 */
#include "windows/WindowSnapAnimator.h"
#include "base/VirtualScheduler.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The callbacks it hands out capture this, so a recorder must stay in place and alive for as long
// as the animator may call them.
struct Recorder {
    QList<QRectF> applied;
    int completions = 0;
    WindowSnapAnimator::Apply apply()
    {
        return [this](const QRectF& f) { applied << f; };
    }
    std::function<void()> done()
    {
        return [this] { ++completions; };
    }
};

const WindowElement window{7};
const QRectF from(0, 0, 100, 100);

TEST(WindowSnapAnimator, NearlyEqualFramesApplyAtOnceOrAnimate)
{
    struct Case {
        QRectF to;
        bool animates;
    };
    // The boundary is half a point: differences of 0.4 in all four values are applied at once,
    // while 0.5 in the width alone starts an animation.
    for (const Case& c : {Case{{0.4, 0.4, 100.4, 100.4}, false}, Case{{0, 0, 100.5, 100}, true}}) {
        VirtualScheduler scheduler;
        WindowSnapAnimator animator(scheduler);
        Recorder r;
        animator.animateWindowFrame(window, from, c.to, 0.18, r.apply(), r.done());
        EXPECT_EQ(animator.isRunning(window), c.animates);
        EXPECT_EQ(r.completions, c.animates ? 0 : 1) << "completion runs before the call returns";
        scheduler.advance(1s);
        // Even when the difference is too small to animate, the target itself is applied, not the
        // starting frame.
        EXPECT_EQ(r.applied.last(), c.to);
        EXPECT_EQ(r.completions, 1);
    }
}

TEST(WindowSnapAnimator, EasesOutOverTheDurationAndEndsExactly)
{
    VirtualScheduler scheduler;
    WindowSnapAnimator animator(scheduler);
    Recorder r;
    const QRectF to(200, 100, 300, 500);
    animator.animateWindowFrame(window, from, to, 0.032, r.apply(), r.done());
    scheduler.advance(16ms);  // t = 0.5: 87.5 % of the way
    ASSERT_EQ(r.applied.size(), 1);
    // Cubic ease-out: 1 - (1 - 0.5)^3 = 0.875. So x is 0.875 * 200 = 175, y is 87.5, the width is
    // 100 + 0.875 * 200 = 275 and the height 100 + 0.875 * 400 = 450.
    EXPECT_EQ(r.applied[0], QRectF(175, 87.5, 275, 450));
    scheduler.advance(16ms);
    EXPECT_EQ(r.applied.last(), to);
    EXPECT_EQ(r.completions, 1);
    EXPECT_FALSE(animator.isRunning(window));
    // No timer may be left behind once the last frame has been applied.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(WindowSnapAnimator, SnapTakesAboutElevenStepsAndALateTickEndsIt)
{
    VirtualScheduler scheduler;
    WindowSnapAnimator animator(scheduler);
    Recorder r;
    animator.animateWindowFrame(window, from, {500, 0, 100, 100}, 0.18, r.apply(), r.done());
    scheduler.advance(1s);
    // 180 ms divided by 16 ms is 11.25, hence eleven or twelve steps.
    EXPECT_GE(r.applied.size(), 11);
    EXPECT_LE(r.applied.size(), 12);

    Recorder late;
    // The first tick comes only after the whole duration has passed.
    animator.animateWindowFrame(window, from, {500, 0, 100, 100}, 0.010, late.apply(), late.done());
    scheduler.advance(16ms);
    EXPECT_EQ(late.applied, QList<QRectF>{QRectF(500, 0, 100, 100)});
    EXPECT_EQ(late.completions, 1);
}

TEST(WindowSnapAnimator, ANewAnimationReplacesTheRunningOneOfTheSameWindowOnly)
{
    VirtualScheduler scheduler;
    WindowSnapAnimator animator(scheduler);
    Recorder first, second, other;
    animator.animateWindowFrame(window, from, {500, 0, 100, 100}, 0.18, first.apply(), first.done());
    animator.animateWindowFrame(WindowElement{8}, from, {0, 500, 100, 100}, 0.18, other.apply(),
                                other.done());
    scheduler.advance(48ms);
    const int stepsBefore = int(first.applied.size());
    // Starts from the frame the first animation had reached, so the window does not jump back.
    animator.animateWindowFrame(window, first.applied.last(), {0, 0, 300, 300}, 0.18, second.apply(),
                                second.done());
    scheduler.advance(1s);
    EXPECT_EQ(first.applied.size(), stepsBefore);
    // A replaced animation never reports completion, so callers cannot rely on done running for
    // every start.
    EXPECT_EQ(first.completions, 0);
    EXPECT_EQ(second.applied.last(), QRectF(0, 0, 300, 300));
    EXPECT_EQ(second.completions, 1);
    EXPECT_EQ(other.completions, 1);
}

}  // namespace

TEST(WindowSnapAnimator, EndsOnTimeWhenTheWallClockIsSetMidway)
{
    for (const auto jump : {-1h, 1h}) {
        VirtualScheduler scheduler;
        WindowSnapAnimator animator(scheduler);
        Recorder r;
        const QRectF to(600, 0, 100, 100);
        animator.animateWindowFrame(window, from, to, 0.18, r.apply(), r.done());
        scheduler.advance(48ms);
        const double midway = r.applied.last().x();
        // Shifts the clock by an hour either way. Progress measured from it would run backwards or
        // finish at once, so elapsed time must not depend on it.
        scheduler.setNow(scheduler.now() + jump);
        scheduler.advance(16ms);
        EXPECT_GT(r.applied.last().x(), midway) << "a step after the jump moves on";
        EXPECT_LT(r.applied.last().x(), to.x());
        // In total 48 + 16 + 128 = 192 ms have passed, the first multiple of 16 at or beyond 180.
        scheduler.advance(128ms);
        EXPECT_EQ(r.applied.last(), to) << "ends 0.18 s after it started";
        EXPECT_EQ(r.completions, 1);
    }
}
