/*
 * Drives the smooth scrolling engine and its transformer through the event pipeline and checks the
 * scroll events that come out. A wheel event is swallowed and raises the engine's target; each
 * frame then posts a part of the distance, until a last event without movement ends the glide.
 * Stopping the frame clock is work left on the main queue, so several tests hold that queue back
 * to see what happens in between. Glide bundles the harness with helpers to feed events, run
 * frames and add up what was delivered.
 */
#include "input/EventPipelineHarness.h"

#include "input/smoothscroll/SmoothScrollingEngine.h"
#include "input/smoothscroll/SmoothScrollingTransformer.h"
#include "platform/events/sim/SimEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// Glides replayed on virtual time: wheel events fed as the mouse sends them, frames of the
// simulated frame clock given one by one, and the steps that reached the applications read
// back.

namespace {

using namespace std::chrono_literals;
using Pair = SmoothScrollingEngine::Pair;

// Frame counts in the tests turn into time by this value: 6 frames are 96 ms, 13 are 208 ms and 32
// are 512 ms.
constexpr auto kFrame = 16ms;
// One notch up and down of a notched wheel, and sideways.
constexpr SimScrollEvent kNotchUp{.lineVertical = 1, .fixedVertical = 1, .pointVertical = 10};
constexpr SimScrollEvent kNotchDown{.lineVertical = -1, .fixedVertical = -1, .pointVertical = -10};
constexpr SimScrollEvent kNotchRight{.lineHorizontal = 1, .fixedHorizontal = 1, .pointHorizontal = 10};
// With the chain's defaults (duration 2.5, step 40, speed 4) a notch asks for at least
// 40 x 4 points.
constexpr double kNotchDistance = 160;

// The engine reference points into the harness, so pipeline has to be declared before it.
struct Glide {
    EventPipelineHarness pipeline{{}, {.smoothScrolling = true}};
    SmoothScrollingEngine& engine = *pipeline.smoothScrolling;

    // The default text is a list with one empty scheme, which leaves every setting at the chain's
    // defaults.
    explicit Glide(const char* schemes = "[{}]") { pipeline.setSchemes(QString::fromLatin1(schemes)); }

    // An event from the mouse; answers what reached the applications at once.
    std::vector<InputEvent> feed(const SimScrollEvent& scroll)
    {
        // Work queued by the event runs before this returns, but no frame does, so the engine's
        // state can be read with the full target still ahead.
        std::vector<InputEvent> passed = pipeline.run({simEvent(scroll)});
        pipeline.mainQueue.runAll();
        return passed;
    }
    // Time moves on by one frame and the clock ticks, without the main queue running.
    void tick()
    {
        // Time moves before the tick, so the frame already sees the later time.
        pipeline.sim.scheduler.advance(kFrame);
        pipeline.sim.displayLinks.tick();
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            tick();
            pipeline.mainQueue.runAll();
        }
    }
    // Frames until the engine has stopped its clock; answers how many ran.
    int finish()
    {
        int count = 0;
        // The limit of 1000 frames, 16 s of virtual time, turns a glide that does not stop into a
        // failed check instead of a hanging test.
        while (engine.isRunning() && count < 1000) {
            frames(1);
            ++count;
        }
        return count;
    }
    // Ticks without running the main queue until a frame finishes the glide.
    void tickUntilFinished()
    {
        for (int i = 0; i < 1000; ++i) {
            tick();
            // Read between the tick and the main queue: once the queued stop has run, the finished
            // state could no longer be seen.
            const SmoothScrollingEngine::State state = engine.state();
            const double left = std::max(std::fabs(state.target.y - state.current.y),
                                         std::fabs(state.target.x - state.current.x));
            // A glide counts as finished when input has ended and the axis with more left is
            // within the dead zone. Returning here leaves the stop waiting on the queue, which the
            // callers rely on.
            if (state.hasCallback && state.inputEnded && left <= SmoothScrollingEngine::kDeadZone)
                return;
            pipeline.mainQueue.runAll();
        }
        // Records the failure without ending the test, so the caller's own checks still run.
        ADD_FAILURE() << "the glide never finished";
    }
    const std::vector<InputEvent>& delivered() const { return pipeline.sim.eventTaps.delivered; }
    Pair posted() const
    {
        Pair sum;
        for (const InputEvent& event : delivered()) {
            // Axis 1 is vertical and goes to y, axis 2 is horizontal and goes to x.
            sum.y += event.doubleField(EventField::scrollPointDeltaAxis1);
            sum.x += event.doubleField(EventField::scrollPointDeltaAxis2);
        }
        return sum;
    }
};

TEST(SmoothScrollingTransformer, EngineDurationFromTheSetting)
{
    // The result is the share of the distance covered per frame. A setting of 2.5 gives 1 -
    // sqrt(2.5 / 5.2), about 0.307; 0 and below give 1, the whole way at once. At 5.2 the formula
    // would reach 0 and the glide would stand still, so 0.01 is the least.
    const struct {
        double setting;
        double perFrame;
    } cases[] = {{0, 1}, {-3, 1}, {2.5, 1 - std::sqrt(2.5 / 5.2)}, {5.2, 0.01}, {12, 0.01}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SmoothScrollingTransformer::engineDuration(c.setting), c.perFrame) << c.setting;
}

TEST(SmoothScrolling, OneNotchGlidesToItsTargetInContinuousSteps)
{
    Glide glide;
    EXPECT_TRUE(glide.feed(kNotchUp).empty()) << "the notch itself is swallowed";
    // The notch brings 10 points, less than the step of 40, so the step counts: 40 x 4 = 160.
    EXPECT_EQ(glide.engine.state().target, (Pair{kNotchDistance, 0}));

    glide.frames(1);
    ASSERT_EQ(glide.delivered().size(), 1u) << "the first frame after the notch moves";
    // With a share of about 0.307 the first frame moves about 49 of the 160 points.
    const double perFrame = SmoothScrollingTransformer::engineDuration(2.5);
    EXPECT_DOUBLE_EQ(glide.delivered()[0].doubleField(EventField::scrollPointDeltaAxis1),
                     kNotchDistance * perFrame);

    glide.finish();
    // The steps have to add up to the whole target, so the remainder within the dead zone must be
    // sent too; the tolerance covers rounding in the sum.
    EXPECT_NEAR(glide.posted().y, kNotchDistance, 1e-9);
    EXPECT_EQ(glide.posted().x, 0);
    // Every step moves; the glide's end comes once, after them, without movement.
    const auto delivered = glide.delivered();
    // At least one moving step and the closing event; this also keeps the check for the last index
    // meaningful.
    ASSERT_GE(delivered.size(), 2u);
    for (std::size_t i = 0; i < delivered.size(); ++i) {
        const InputEvent& step = delivered[i];
        const bool last = i + 1 == delivered.size();
        EXPECT_EQ(step.integerField(EventField::scrollIsContinuous), 1);
        // Moving steps carry momentum phase 0, and the end mark may appear on the last event
        // alone.
        EXPECT_EQ(step.integerField(EventField::scrollMomentumPhase), last ? kScrollMomentumEnded : 0) << i;
        if (last) {
            EXPECT_EQ(step.doubleField(EventField::scrollPointDeltaAxis1), 0);
        } else {
            EXPECT_GT(std::fabs(step.doubleField(EventField::scrollPointDeltaAxis1)), 0.01);
        }
    }
    // After the end the target is back to 0, the callback is gone and no frame clock is left
    // running.
    const SmoothScrollingEngine::State idle = glide.engine.state();
    EXPECT_EQ(idle.target, Pair{});
    EXPECT_FALSE(idle.hasCallback);
    EXPECT_EQ(glide.pipeline.sim.displayLinks.runningCount(), 0);
}

TEST(SmoothScrolling, NotchSpacingDecidesBetweenOneGlideAndTwo)
{
    // The gap is the frame count times 16 ms: 96 ms still joins the running glide, while 208 ms
    // and 512 ms begin another.
    const struct {
        const char* name;
        int framesBetween;
        bool newGlide;
    } cases[] = {
        {"0.1 s apart: one glide, the target adds up", 6, false},
        {"0.2 s apart: input has ended, a new glide from 0", 13, true},
        {"0.5 s apart: the first glide is over, a new one", 32, true},
    };
    for (const auto& c : cases) {
        Glide glide;
        glide.feed(kNotchUp);
        glide.frames(c.framesBetween);
        // Taken before the second notch, to tell apart what each glide sent.
        const double before = glide.posted().y;
        glide.feed(kNotchUp);
        // Copied before finish, which resets the engine's state.
        const SmoothScrollingEngine::State state = glide.engine.state();
        glide.finish();
        if (c.newGlide) {
            EXPECT_EQ(state.target.y, kNotchDistance) << c.name;
            EXPECT_EQ(state.current.y, 0) << c.name;
            // What the first glide had not yet sent is dropped: the total is the amount already
            // out plus one full notch, which can be less than 320.
            EXPECT_NEAR(glide.posted().y, before + kNotchDistance, 1e-9) << c.name;
        } else {
            // The second notch adds to the running target, 160 + 160 = 320, and nothing of the
            // first is lost.
            EXPECT_EQ(state.target.y, 2 * kNotchDistance) << c.name;
            EXPECT_NEAR(glide.posted().y, 2 * kNotchDistance, 1e-9) << c.name;
        }
    }
}

TEST(SmoothScrolling, InputAgainstAGlideRestartsItsAxis)
{
    // In the last case the first event moves both axes but only the vertical one is smoothed. The
    // event is swallowed whole and its horizontal part does not glide either, so x stays 0, while
    // the second notch raises y from 160 to 320.
    const struct {
        const char* name;
        const char* schemes;
        SimScrollEvent first;
        SimScrollEvent second;
        Pair target;  // after the second event
    } cases[] = {
        {"a reversal starts the axis again from 0", "[{}]", kNotchUp, kNotchDown, {-kNotchDistance, 0}},
        {"a vertical notch ends a horizontal glide", "[{}]", kNotchRight, kNotchUp, {kNotchDistance, 0}},
        {"the unsmoothed part of a diagonal event is lost",
         R"([{"scrolling": {"smooth": {"vertical": true, "horizontal": false}}}])",
         {.lineHorizontal = 1, .lineVertical = 1, .pointHorizontal = 10, .pointVertical = 10},
         kNotchUp,
         {2 * kNotchDistance, 0}},
    };
    for (const auto& c : cases) {
        Glide glide(c.schemes);
        EXPECT_TRUE(glide.feed(c.first).empty()) << c.name;
        // Three frames leave the first glide partly sent, so that a restart has something to cut
        // off.
        glide.frames(3);
        // For the reversal the expected total is this y minus 160: the points already sent up stay
        // sent, and only the rest of the upward way is dropped.
        const Pair before = glide.posted();
        EXPECT_TRUE(glide.feed(c.second).empty()) << c.name;
        const SmoothScrollingEngine::State state = glide.engine.state();
        EXPECT_EQ(state.target, c.target) << c.name;
        glide.finish();
        // A restarted axis posts its new target on top of what had gone out; one that was
        // only added to ends at the sum of its targets.
        const Pair expected{c.target.y == 2 * kNotchDistance ? c.target.y : before.y + c.target.y,
                            before.x + c.target.x};
        EXPECT_NEAR(glide.posted().y, expected.y, 1e-9) << c.name;
        EXPECT_NEAR(glide.posted().x, expected.x, 1e-9) << c.name;
    }
}

TEST(SmoothScrolling, WhatEachWheelEventAsksFor)
{
    // Control multiplies a notch by 3 and shift by 0.5, so that the distance can be checked after
    // the speed change.
    const char* kSpeedModifiers = R"([{"scrolling": {"modifiers": {
        "control": {"type": "changeSpeed", "scale": 3}, "shift": {"type": "changeSpeed", "scale": 0.5}}}}])";
    // Targets are vertical first, then horizontal. A continuous event of 3 points is raised to the
    // step, 40 x 4 = 160, while 60 points exceed it and give 60 x 4 = 240 with their sign. Without
    // points, a fixed-point delta of 50 gives 200, and a line delta of 45 alone gives 180. For the
    // notched wheel the step itself scales with the notch: a quarter gives 40 x 0.25 x 4 = 40, and
    // three times the speed gives 480.
    const struct {
        const char* name;
        const char* schemes;
        SimScrollEvent scroll;
        Pair target;
    } cases[] = {
        {"a small point delta asks for the minimum step",
         "[{}]",
         {.continuous = true, .pointVertical = 3},
         {160, 0}},
        {"a large one keeps its size", "[{}]", {.continuous = true, .pointVertical = -60}, {-240, 0}},
        {"the fixed-point delta when there are no points",
         "[{}]",
         {.lineHorizontal = 1, .fixedHorizontal = 50},
         {0, 200}},
        {"the line delta when there is nothing else", "[{}]", {.lineVertical = 45}, {180, 0}},
        {"the scheme's step and speed",
         R"([{"scrolling": {"smoothStep": 20, "smoothSpeed": 2}}])",
         kNotchUp,
         {40, 0}},
        {"a notch that control sped up three times asks for three steps",
         kSpeedModifiers,
         {.lineVertical = 1, .fixedVertical = 1, .pointVertical = 10, .flags = EventFlags::control},
         {3 * kNotchDistance, 0}},
        {"a notch that shift slowed to half asks for half a step",
         kSpeedModifiers,
         {.lineVertical = 1, .fixedVertical = 1, .pointVertical = 10, .flags = EventFlags::shift},
         {kNotchDistance / 2, 0}},
        {"a quarter notch asks for a quarter step",
         "[{}]",
         {.lineVertical = 1, .fixedVertical = 0.25, .pointVertical = 2.5},
         {kNotchDistance / 4, 0}},
        {"two notches in one event ask for two steps",
         "[{}]",
         {.lineVertical = 2, .fixedVertical = 2, .pointVertical = 20},
         {2 * kNotchDistance, 0}},
    };
    for (const auto& c : cases) {
        Glide glide(c.schemes);
        EXPECT_TRUE(glide.feed(c.scroll).empty()) << c.name;
        // No frame has run yet, so the target holds exactly what this one event asked for.
        EXPECT_EQ(glide.engine.state().target, c.target) << c.name;
    }
}

TEST(SmoothScrolling, EventsItDoesNotSmoothPassUntouched)
{
    // A nonzero scroll or momentum phase marks a gesture that already moves smoothly, so such
    // events are left to pass even though they are continuous.
    const struct {
        const char* name;
        const char* schemes;
        SimScrollEvent scroll;
    } cases[] = {
        {"a trackpad scroll with its scroll phase",
         "[{}]",
         {.continuous = true, .fixedVertical = 0.4, .pointVertical = 4, .scrollPhase = 2}},
        {"a trackpad scroll in momentum",
         "[{}]",
         {.continuous = true, .fixedHorizontal = -0.4, .pointHorizontal = -4, .momentumPhase = 3}},
        {"an axis that is not smoothed",
         R"([{"scrolling": {"smooth": {"vertical": true, "horizontal": false}}}])", kNotchRight},
    };
    for (const auto& c : cases) {
        Glide glide(c.schemes);
        const std::vector<InputEvent> passed = glide.feed(c.scroll);
        ASSERT_EQ(passed.size(), 1u) << c.name;
        // Comparing with a freshly made event shows that no field was changed on the way.
        EXPECT_EQ(passed[0], simEvent(c.scroll)) << c.name;
        EXPECT_FALSE(glide.engine.state().hasCallback) << c.name;
        // Counts starts rather than running clocks, so a clock started and stopped again would
        // show as well.
        EXPECT_EQ(glide.pipeline.sim.displayLinks.startCount, 0) << c.name;
    }
}

TEST(SmoothScrolling, WithoutAFrameClockTheWheelWorksUnsmoothed)
{
    // With frameClock off, the engine gets no display link and cannot glide; swallowing the wheel
    // event then would leave the user without scrolling.
    EventPipelineHarness pipeline{{}, {.smoothScrolling = true, .frameClock = false}};
    pipeline.setSchemes(QStringLiteral("[{}]"));
    const std::vector<InputEvent> passed = pipeline.run({simEvent(kNotchUp)});
    pipeline.mainQueue.runAll();
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(passed[0], simEvent(kNotchUp));

    const QList<SystemLogEntry> log =
        pipeline.sim.systemLog.recentEntries(EventPipelineHarness::kSubsystem, {});
    // Searches the entries for the report, since others may stand beside it, and matches category,
    // level and message together.
    const bool reported = std::any_of(log.begin(), log.end(), [](const SystemLogEntry& entry) {
        return entry.category == QLatin1String(SmoothScrollingEngine::kLogCategory) &&
               entry.level == SystemLogLevel::Error &&
               entry.message == QLatin1String("Failed to create DisplayLink");
    });
    EXPECT_TRUE(reported);
}

TEST(SmoothScrolling, AStopQueuedBeforeANewNotchLeavesTheNewGlide)
{
    Glide glide;
    glide.feed(kNotchUp);
    // Leaves the first glide fully sent with its stop still queued.
    glide.tickUntilFinished();
    // The finishing frame's stop is waiting on the main queue when the next notch comes.
    EXPECT_TRUE(glide.pipeline.run({simEvent(kNotchUp)}).empty());
    // The old stop runs now, after the new glide has begun, and must recognise that it no longer
    // applies; otherwise the clock would halt and the second notch would not move.
    glide.pipeline.mainQueue.runAll();
    EXPECT_TRUE(glide.engine.isRunning());
    EXPECT_EQ(glide.engine.state().target.y, kNotchDistance);

    glide.finish();
    // Both notches arrive in full: the first glide had sent its 160 points before the second
    // began.
    EXPECT_NEAR(glide.posted().y, 2 * kNotchDistance, 1e-9) << "the second notch is not lost";
}

TEST(SmoothScrolling, AFinishedGlideHandsOnWhatIsLeftOnce)
{
    Glide glide;
    glide.feed(kNotchUp);
    glide.tickUntilFinished();
    // Frames keep coming until the stop has run on the main queue.
    glide.tick();
    // Two more frames after the finishing one would each post the remainder again if it were not
    // handed on once, and the sum would rise above 160.
    glide.tick();
    glide.pipeline.mainQueue.runAll();
    EXPECT_FALSE(glide.engine.isRunning());
    EXPECT_NEAR(glide.posted().y, kNotchDistance, 1e-9);
}

TEST(SmoothScrolling, AStepRewritesEveryDeltaOfItsSourceOnEitherPath)
{
    // Each delta starts with a nonzero value, so one the step failed to rewrite would show in the
    // comparison.
    const SimScrollEvent source{.lineHorizontal = 2,
                                .lineVertical = 3,
                                .fixedHorizontal = 2,
                                .fixedVertical = 3,
                                .pointHorizontal = 20,
                                .pointVertical = 30,
                                .hid = QPointF(2, 3),
                                .location = QPointF(40, 50),
                                .targetPid = 77};
    // Starts as a copy of the source, so the location and the target process must come through the
    // step unchanged.
    InputEvent expected = simEvent(source);
    expected.setIntegerField(EventField::scrollIsContinuous, 1);
    // The vertical amount posted below is 0.008, too small to count as movement, so all three
    // vertical deltas become 0 instead of keeping the source's 3, 3 and 30.
    expected.setIntegerField(EventField::scrollDeltaAxis1, 0);
    expected.setDoubleField(EventField::scrollFixedPtDeltaAxis1, 0);
    expected.setDoubleField(EventField::scrollPointDeltaAxis1, 0);
    // Ten points make one line: 12 points give a fixed-point delta of 1.2 and a whole line delta
    // of 1.
    expected.setIntegerField(EventField::scrollDeltaAxis2, 1);
    expected.setDoubleField(EventField::scrollFixedPtDeltaAxis2, 1.2);
    expected.setDoubleField(EventField::scrollPointDeltaAxis2, 12);

    const struct {
        const char* name;
        bool stopTap;
    } cases[] = {{"just after the tap, through its proxy", false},
                 {"at the session location once the tap has stopped", true}};
    for (const auto& c : cases) {
        Glide glide;
        // Any tapped event leaves the tap's proxy with the engine.
        glide.pipeline.run({makeKeyboardEvent(0, true)});
        if (c.stopTap)
            glide.pipeline.tap.stop();
        // Stopping the tap takes the proxy away, which is what sends the step to the session
        // location.
        EXPECT_EQ(glide.engine.currentProxy().has_value(), !c.stopTap) << c.name;

        // Counted after the key event, so that only the step adds to it.
        const std::size_t before = glide.delivered().size();
        auto transformer = std::make_shared<SmoothScrollingTransformer>(
            SmoothScrollingSettings{}, glide.pipeline.smoothScrolling, glide.pipeline.sim.eventTaps);
        // The amounts are vertical first, then horizontal, and the step is posted directly,
        // without a glide or a frame.
        transformer->postSmoothScrollStep(simEvent(source), 0.008, 12);
        ASSERT_EQ(glide.delivered().size(), before + 1) << c.name;
        EXPECT_EQ(glide.delivered().back(), expected) << c.name;
    }
}

TEST(SmoothScrolling, ARebuiltChainPostsNothingMore)
{
    Glide glide;
    glide.feed(kNotchUp);
    // One frame makes sure that the glide is under way, with most of its distance still to go,
    // when the settings change.
    glide.frames(1);
    const std::size_t before = glide.delivered().size();
    glide.pipeline.setSchemes(QStringLiteral(R"([{"scrolling": {"smooth": false}}])"));
    glide.pipeline.run({makeKeyboardEvent(0, true)});  // the chain is built anew for this one
    // Gives a glide that survived the rebuild the frames it would need to show itself.
    glide.finish();
    // Not even the closing event of the cut glide may come out, so the key is the one addition.
    EXPECT_EQ(glide.delivered().size(), before + 1) << "only the key";
}

}  // namespace
