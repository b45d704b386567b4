/*
 * Checks the timing curves on their own, then an animator that feeds their progress to a callback.
 * A curve is asked for its progress at a given number of seconds. The animator tests run on a
 * VirtualScheduler, so frames come from advance() rather than from real waiting. An animation is
 * known by the address of the value it drives.
 */
#include "windows/panels/PanelAnimator.h"

#include "base/VirtualScheduler.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(AnimationCurve, StartsAtZeroAndRestsAtOneAfterItsLength)
{
    // A spring settles within a little more than its response.
    const struct {
        const char* name;
        AnimationCurve curve;
        // Seconds. The eases pin the length exactly by giving the same number twice, while a
        // spring gets a range from its response up to 0.7.
        double minLength;
        double maxLength;
        // A moment inside the curve at which progress must lie between 0.3 and 1.05; the margin
        // over 1 leaves room for a spring to overshoot.
        double half;
    } cases[] = {
        {"ease-out", AnimationCurve::easeOut(0.18), 0.18, 0.18, 0.09},
        {"ease-in-out", AnimationCurve::easeInOut(0.28), 0.28, 0.28, 0.14},
        {"appear spring", AnimationCurve::spring(0.32, 0.72), 0.32, 0.7, 0.1},
        {"selection spring", AnimationCurve::spring(0.3, 0.78), 0.3, 0.7, 0.1},
    };
    for (const auto& c : cases) {
        EXPECT_GE(c.curve.length(), c.minLength) << c.name;
        EXPECT_LE(c.curve.length(), c.maxLength) << c.name;
        EXPECT_EQ(c.curve.progress(0), 0) << c.name;
        EXPECT_EQ(c.curve.progress(c.curve.length()), 1) << c.name;
        EXPECT_GT(c.curve.progress(c.half), 0.3) << c.name;
        EXPECT_LT(c.curve.progress(c.half), 1.05) << c.name;
    }
    EXPECT_NEAR(AnimationCurve::easeInOut(0.28).progress(0.14), 0.5, 1e-6);
    EXPECT_GT(AnimationCurve::easeOut(1).progress(0.5), 0.6);
}

TEST(PanelAnimator, ANewAnimationOfAValueTakesOverFromWhereItIs)
{
    VirtualScheduler scheduler;
    PanelAnimator animator(scheduler);
    double value = 0;
    const auto apply = [&](double v) { value = v; };
    animator.animate(&value, 0, 100, AnimationCurve::easeInOut(0.2), apply);
    scheduler.advance(100ms);
    EXPECT_NEAR(value, 50, 5);  // the last frame came a little before half-way

    // Same key as before, so this run replaces the 0.2 s one. Had that one gone on, it would have
    // driven the value to 100 within the 1 s advance below.
    animator.animate(&value, value, 0, AnimationCurve::easeOut(0.1), apply);
    scheduler.advance(50ms);
    EXPECT_LT(value, 50);
    EXPECT_GT(value, 0);
    scheduler.advance(50ms);
    EXPECT_EQ(value, 0);
    scheduler.advance(1s);
    EXPECT_EQ(value, 0);  // the first animation is gone
    EXPECT_FALSE(animator.isRunning());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(PanelAnimator, EndsOnTimeWhenTheWallClockIsSetMidway)
{
    // Timing by the wall clock would stall the run after the jump back and finish it at once after
    // the jump forward, so both directions are tried.
    for (const auto jump : {-1h, 1h}) {
        VirtualScheduler scheduler;
        PanelAnimator animator(scheduler);
        double value = 0;
        animator.animate(&value, 0, 100, AnimationCurve::easeOut(0.2), [&](double v) { value = v; });
        scheduler.advance(96ms);
        const double midway = value;
        scheduler.setNow(scheduler.now() + jump);
        scheduler.advance(16ms);
        EXPECT_GT(value, midway) << "a frame after the jump moves on";
        EXPECT_LT(value, 100);
        // 96 + 16 + 96 = 208 ms, just past the length of 200 ms.
        scheduler.advance(96ms);
        EXPECT_EQ(value, 100) << "ends 0.2 s after it started";
        EXPECT_FALSE(animator.isRunning());
    }
}
