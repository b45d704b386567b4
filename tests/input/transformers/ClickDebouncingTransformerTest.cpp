/*
 * Plays timed mouse events straight into a ClickDebouncingTransformer, with no pipeline around it,
 * and takes a null result as dropped and any other as passed. One transformer lives through a
 * whole sequence, so each answer depends on the presses and releases before it. The tests cover
 * the timing rules, time stamps that are zero or run backwards, and the state after each event.
 */
#include "input/transformers/ClickDebouncingTransformer.h"

#include "platform/events/sim/SimEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Type = InputEventType;
using State = ClickDebouncingTransformer::State;

// One step of a timeline: at `ms` milliseconds of uptime, this event of `button`.
struct Step {
    // Counted from kStart, not from the step before.
    qint64 ms;
    Type type;
    qint64 button;
    bool passes;
};

// A sequence with its own settings, played into a new transformer so that nothing carries over
// from the sequence before.
struct Timeline {
    const char* name;
    ClickDebouncingSettings settings;
    std::vector<Step> steps;
};

// In nanoseconds. It keeps a step at 0 ms away from the time stamp 0, which stands for an unknown
// time and has a test of its own.
constexpr quint64 kStart = 5'000'000'000;  // the timeline starts 5 s after boot

TEST(ClickDebouncingTransformer, Timelines)
{
    const ClickDebouncingSettings left50{.button = 0, .timeoutSeconds = 0.05};
    // The reset decides what a press is measured from. With a press at 0, a release at 300 and a
    // press at 340, the interval is 340 ms without it, which passes, and 40 ms with it, which is a
    // bounce.
    const ClickDebouncingSettings left50Reset{
        .button = 0, .timeoutSeconds = 0.05, .resetTimerOnMouseUp = true};
    // A press is dropped when 50 ms or less have gone by, and a dropped press starts the interval
    // again. In the first row 70 is 40 ms after the dropped press at 30, so it is dropped too,
    // while 121 is 51 ms after 70 and passes. The release after a dropped press is dropped with
    // it. In the row on dropped releases, 81 passes because it is 51 ms after the press at 30; the
    // release at 70 does not count.
    const Timeline timelines[] = {
        {"the first press passes; a bounce burst is dropped whole, counted from the dropped press",
         left50,
         {{0, Type::leftMouseDown, 0, true},
          {10, Type::leftMouseUp, 0, true},
          {30, Type::leftMouseDown, 0, false},
          {35, Type::leftMouseUp, 0, false},
          {70, Type::leftMouseDown, 0, false},
          {75, Type::leftMouseUp, 0, false},
          {121, Type::leftMouseDown, 0, true},
          {130, Type::leftMouseUp, 0, true}}},
        {"an interval exactly equal to the timeout is a bounce",
         left50,
         {{0, Type::leftMouseDown, 0, true},
          {50, Type::leftMouseDown, 0, false},
          {101, Type::leftMouseDown, 0, true}}},
        {"without the reset a long hold counts from its press",
         left50,
         {{0, Type::leftMouseDown, 0, true},
          {300, Type::leftMouseUp, 0, true},
          {340, Type::leftMouseDown, 0, true}}},
        {"with the reset a release restarts the interval",
         left50Reset,
         {{0, Type::leftMouseDown, 0, true},
          {300, Type::leftMouseUp, 0, true},
          {340, Type::leftMouseDown, 0, false},
          {345, Type::leftMouseUp, 0, false},
          {400, Type::leftMouseDown, 0, true}}},
        {"a dropped release restarts nothing, even with the reset",
         left50Reset,
         {{0, Type::leftMouseDown, 0, true},
          {5, Type::leftMouseUp, 0, true},
          {30, Type::leftMouseDown, 0, false},
          {70, Type::leftMouseUp, 0, false},
          {81, Type::leftMouseDown, 0, true}}},
        {"drags and other buttons pass and restart nothing",
         {.button = 3, .timeoutSeconds = 0.05},
         {{0, Type::otherMouseDown, 3, true},
          {10, Type::otherMouseDragged, 3, true},
          {20, Type::otherMouseDown, 4, true},
          {30, Type::leftMouseDown, 0, true},
          {40, Type::otherMouseUp, 3, true},
          {60, Type::otherMouseDown, 3, true}}},
        {"the right button has its own event types",
         {.button = 1, .timeoutSeconds = 0.05},
         {{0, Type::rightMouseDown, 1, true},
          {20, Type::rightMouseDown, 1, false},
          {25, Type::rightMouseUp, 1, false}}},
        {"a release before any press passes",
         left50,
         {{0, Type::leftMouseUp, 0, true}, {10, Type::leftMouseDown, 0, true}}},
    };
    for (const Timeline& timeline : timelines) {
        ClickDebouncingTransformer transformer(timeline.settings, EventLog());
        for (const Step& step : timeline.steps) {
            // Milliseconds become nanoseconds: step 30 gets the time stamp 5'030'000'000.
            InputEvent event = simEvent(SimMouseEvent{.type = step.type,
                                                      .button = step.button,
                                                      .timestamp = kStart + quint64(step.ms) * 1'000'000});
            EventFacts facts = EventFacts::of(event);
            EXPECT_EQ(transformer.transform(event, facts) != nullptr, step.passes)
                << timeline.name << ", at " << step.ms << " ms";
        }
    }
}

// A time stamp of 0 is what an event carries when its time is unknown; a first press must not
// read as a bounce of the start of time, nor an earlier stamp as one of a later press.
TEST(ClickDebouncingTransformer, UnknownOrEarlierTimesAreNotBounces)
{
    ClickDebouncingTransformer transformer({.button = 0, .timeoutSeconds = 0.05}, EventLog());
    // The stamps go through one transformer in this order. The press at 0 passes as the first, the
    // one at 40 ms is within 50 ms of it and is dropped, and the one at 10 ms passes although its
    // signed distance of -30 ms is also below the timeout.
    for (quint64 timestamp : {quint64(0), quint64(40'000'000), quint64(10'000'000)}) {
        InputEvent event = simEvent(SimMouseEvent{.type = Type::leftMouseDown, .timestamp = timestamp});
        EventFacts facts = EventFacts::of(event);
        const bool passed = transformer.transform(event, facts) != nullptr;
        EXPECT_EQ(passed, timestamp != 40'000'000) << timestamp;
    }
}

TEST(ClickDebouncingTransformer, StatesFollowTheTable)
{
    ClickDebouncingTransformer transformer({.button = 0, .timeoutSeconds = 0.05}, EventLog());
    EXPECT_EQ(transformer.state(), State::unknown);
    // The press at 20 comes 20 ms after the first and is dropped, so the state stays at
    // waitForDown, and its release changes nothing either. The press at 200 is 180 ms after the
    // dropped one and counts as a real press again.
    const std::pair<Step, State> steps[] = {
        {{0, Type::leftMouseDown, 0, true}, State::waitForUp},
        {{10, Type::leftMouseUp, 0, true}, State::waitForDown},
        {{20, Type::leftMouseDown, 0, false}, State::waitForDown},
        {{30, Type::leftMouseUp, 0, false}, State::waitForDown},
        {{200, Type::leftMouseDown, 0, true}, State::waitForUp},
    };
    for (const auto& [step, state] : steps) {
        InputEvent event =
            simEvent(SimMouseEvent{.type = step.type, .timestamp = kStart + quint64(step.ms) * 1'000'000});
        EventFacts facts = EventFacts::of(event);
        // The result is left aside: this test looks at the state alone, so the passes column of
        // its steps is not checked.
        transformer.transform(event, facts);
        EXPECT_EQ(transformer.state(), state) << step.ms;
    }
}

}  // namespace
