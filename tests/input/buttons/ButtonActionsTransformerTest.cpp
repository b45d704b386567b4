/*
 * Feeds scripted device events through a simulated pipeline and compares what reached the
 * applications, which actions ran and what the window selectors were told. Table rows each get a
 * fresh ButtonsFixture, so no latched gesture, repeat or wheel memory carries over between them.
 * Time is virtual: a test advances the scheduler itself instead of sleeping. The usual gesture
 * path is a press that latches and is held back, drags that pick a direction or scroll, and a
 * release that acts, replays the click or does nothing. Calling f.pipeline.run instead of f.run
 * leaves out the main-queue turn after each event, which the tests of queued repeats depend on.
 */
#include "input/buttons/ButtonsFixture.h"

#include "config/preferences/PreferenceKeys.h"

#include <gtest/gtest.h>

#include <numbers>

// The button actions in the running pipeline: events fed as a device sends them; what reached
// the applications (posted clicks, wheel scrolls and pinches included), the actions that ran
// and the selector calls read back.

namespace {

using namespace std::chrono_literals;
using namespace EventFlags;
using Strings = std::vector<std::string>;

// One table row. Both expected lists are compared whole, so an empty one asserts that nothing was
// delivered or nothing ran, and an extra entry fails the row just as a missing one does.
struct Scenario {
    const char* name;
    const char* mappings;
    std::vector<InputEvent> events;
    Strings delivered;
    Strings ran;
};

// setUp is applied once the schemes are in place but before the first event, so a setting or a
// failing action holds for the entire row. EXPECT rather than ASSERT lets the remaining rows run
// after a mismatch, and the name tells which row it was.
void runScenarios(const std::vector<Scenario>& scenarios,
                  const std::function<void(ButtonsFixture&)>& setUp = {})
{
    for (const Scenario& c : scenarios) {
        ButtonsFixture f(c.mappings);
        if (setUp)
            setUp(f);
        EXPECT_EQ(f.run(c.events), c.delivered) << c.name;
        EXPECT_EQ(f.runner.ran, c.ran) << c.name;
    }
}

// describe prints no flags for keys, so a shifted key that passes is expected as a plain key down.
InputEvent key(InputEventType type, quint16 code, quint64 flags = 0)
{
    return simEvent(SimKeyEvent{.type = type, .keyCode = code, .flags = flags});
}

// One line is 10 points, and positive lines match the mappings that scroll up. The location
// matters because a non-repeating wheel mapping takes a moved pointer as a new turn.
InputEvent wheel(qint64 lines, QPointF at)
{
    return simEvent(
        SimScrollEvent{.lineVertical = lines, .pointVertical = double(lines) * 10, .location = at});
}

const QPointF p0{100, 100};

// --- Matching and the action path ---------------------------------------------------------

TEST(ButtonActions, MappingsMatchAndActAsTheirKindSays)
{
    // A plain action swallows the press, drags and release but runs once, on the release, so the
    // row with only a press runs nothing. In the non-repeating wheel row the first event runs the
    // action and the second, at the same place, does not. A shift of 0.05 points still counts as
    // the same turn, while the last event, about 1 point away, starts another: two runs from four
    // events. The flags value 100000 is the command modifier in hexadecimal.
    runScenarios({
        {"the later of two mappings of a button wins",
         R"([{"button": 2, "action": "launchpad"}, {"button": 2, "action": "missionControl"}])",
         {press(2), drag(2, {120, 100}), release(2)},
         {},
         {"missionControl"}},
        {"a non-repeating button acts on the release only",
         R"([{"button": 2, "action": "missionControl"}])",
         {press(2)},
         {},
         {}},
        {"a left-button mapping with control takes the control-click",
         R"([{"button": 0, "control": true, "action": "appExpose"}])",
         {press(0, p0, control), release(0, p0, control)},
         {},
         {"appExpose"}},
        {"a left-button mapping with command never matches",
         R"([{"button": 0, "command": true, "action": "appExpose"}])",
         {press(0, p0, command), release(0, p0, command)},
         {"down 0 flags=100000", "up 0 flags=100000"},
         {}},
        {"a key mapping with shift never matches",
         R"([{"key": 4, "shift": true, "action": "appExpose"}])",
         {key(InputEventType::keyDown, 4, shift)},
         {"key down 4"},
         {}},
        {"a key mapping runs on key down and swallows key up",
         R"([{"key": 4, "action": "appExpose"}])",
         {key(InputEventType::keyDown, 4), key(InputEventType::keyDown, 4), key(InputEventType::keyUp, 4)},
         {},
         {"appExpose", "appExpose"}},
        {"a button with a key runs on key down",
         R"([{"button": 3, "key": 9, "action": "showDesktop"}])",
         {key(InputEventType::keyDown, 9)},
         {},
         {"showDesktop"}},
        {"a button action turns the button's events into the other button's",
         R"([{"button": 3, "action": "mouse.button.right"}])",
         {press(3), drag(3, {110, 100}), release(3)},
         {"down 1", "drag 1", "up 1"},
         {}},
        {"auto passes the events",
         R"([{"button": 2, "action": "auto"}])",
         {press(2), release(2)},
         {"down 2", "up 2"},
         {}},
        {"none swallows them and runs nothing of its own",
         R"([{"button": 2, "action": "none"}])",
         {press(2), release(2)},
         {},
         {"none"}},
        {"an unmapped button passes",
         R"([{"button": 2, "action": "none"}])",
         {press(4), release(4)},
         {"down 4", "up 4"},
         {}},
        {"a stepping wheel action runs for every wheel event",
         R"([{"scroll": "up", "action": "media.volumeUp"}])",
         {wheel(1, p0), wheel(1, p0), wheel(1, p0)},
         {},
         {"media.volumeUp", "media.volumeUp", "media.volumeUp"}},
        {"a non-repeating wheel action runs once per turn",
         R"([{"scroll": "up", "repeat": false, "action": "media.volumeUp"}])",
         {wheel(1, p0), wheel(1, p0), wheel(1, {100.05, 100}), wheel(1, {101, 100})},
         {},
         {"media.volumeUp", "media.volumeUp"}},
        {"a gesture mapping lets non-press events of an unlatched button pass",
         R"([{"button": 2, "action": "windowStackGesture"}])",
         {release(2)},
         {"up 2"},
         {}},
    });
}

// The rest time restarts with each wheel event instead of running from the first. The events come
// at 0, 150, 300 and 501 ms: the third is 300 ms after the first but only 150 ms after the second,
// so it belongs to the same turn, while the fourth follows a gap of 201 ms and runs the action
// again.
TEST(ButtonActions, WheelMemoryClearsAfterTheWheelRests)
{
    ButtonsFixture f(R"([{"scroll": "up", "repeat": false, "action": "media.volumeUp"}])");
    f.run({wheel(1, p0)});
    f.pipeline.sim.scheduler.advance(150ms);
    f.run({wheel(1, p0)});  // still the same turn: restarts the rest time
    f.pipeline.sim.scheduler.advance(150ms);
    f.run({wheel(1, p0)});
    EXPECT_EQ(f.runner.ran, Strings{"media.volumeUp"});
    f.pipeline.sim.scheduler.advance(201ms);
    f.run({wheel(1, p0)});
    EXPECT_EQ(f.runner.ran, (Strings{"media.volumeUp", "media.volumeUp"}));
}

// The same seven events meet both gates, with a built-in gesture, a plain action and a custom
// gesture mapped. Recording lets all seven out and runs nothing. Out-of-date mode holds back only
// the two events of button 3, whose plain action runs, and treats both kinds of gesture as if they
// were not mapped.
TEST(ButtonActions, RecordingAndOutOfDateModeGate)
{
    const char* mappings =
        R"([{"button": 2, "action": "windowStackGesture"}, {"button": 3, "action": "missionControl"},
                               {"button": 4, "action": {"customGesture": "G"}}])";
    const std::vector<InputEvent> events{press(2),   drag(2, {100, 60}), release(2), press(3),
                                         release(3), press(4),           release(4)};
    runScenarios({{"recording lets every event pass",
                   mappings,
                   events,
                   {"down 2", "drag 2", "up 2", "down 3", "up 3", "down 4", "up 4"},
                   {}}},
                 [](ButtonsFixture& f) { f.settings.setRecording(true); });
    // The mode is set before the first press, so no gesture latches at all; a change during a
    // gesture is the next test's subject.
    runScenarios(
        {{"out-of-date mode leaves gestures alone but runs plain actions",
          mappings,
          events,
          {"down 2", "drag 2", "up 2", "down 4", "up 4"},
          {"missionControl"}}},
        [](ButtonsFixture& f) { f.pipeline.preferences.set(PreferenceKeys::forceOutOfDateMode, true); });
}

// The press was swallowed before the mode changed, so the applications see a drag and a release
// with no down before them. The drag goes 40 points up, enough to run the top action in normal
// mode, so the empty list of runs shows that the latch was dropped.
TEST(ButtonActions, OutOfDateModeDropsALatchedGestureWithoutActing)
{
    ButtonsFixture f(R"([{"button": 2, "action": "windowManagementGesture"}])");
    EXPECT_EQ(f.run({press(2)}), Strings{});
    f.pipeline.preferences.set(PreferenceKeys::forceOutOfDateMode, true);
    EXPECT_EQ(f.run({drag(2, {100, 60}), release(2)}), (Strings{"drag 2", "up 2"}));
    EXPECT_EQ(f.runner.ran, Strings{});
}

// A press that went out as it came (the taps' guard let its frame out) is forgotten: its
// repeat stops and its gesture ends, running nothing, and the drags after pass.
TEST(ButtonActions, AForgottenPressEndsItsRepeatAndGestureWithoutActing)
{
    // The rows differ in what a later drag does. The repeating mapping still matches the drag and
    // swallows it, while the gesture has lost its latch, so its drag passes like any event of an
    // unlatched button.
    const struct {
        const char* name;
        const char* mappings;
        std::size_t runs;  // actions the press itself ran
        Strings dragged;   // what a drag after makes
    } cases[] = {
        {"a repeating action", R"([{"button": 2, "repeat": true, "action": "missionControl"}])", 1, {}},
        {"a gesture", R"([{"button": 2, "action": "windowManagementGesture"}])", 0, {"drag 2"}},
    };
    for (const auto& c : cases) {
        ButtonsFixture f(c.mappings);
        f.pipeline.sim.keyRepeat.value = {500ms, 100ms};
        EXPECT_EQ(f.run({press(2)}), Strings{}) << c.name;
        f.pipeline.manager.forgetPresses();
        // A surviving repeat would fire at 500, 600 and so on up to 1000 ms, six more runs, so a
        // count still at 1 shows that it stopped.
        f.pipeline.sim.scheduler.advance(1000ms);
        EXPECT_EQ(f.run({drag(2, {160, 100})}), c.dragged) << c.name;
        EXPECT_EQ(f.runner.ran.size(), c.runs) << c.name;
        // A leftover timer that runs no action would not show in the runs, so the scheduler itself
        // must be empty.
        EXPECT_EQ(f.pipeline.sim.scheduler.pendingCount(), 0u) << c.name;
    }
}

// --- Repeats on virtual time --------------------------------------------------------------

TEST(ButtonActions, RepeatLifeCycle)
{
    // The steps of a case share one fixture, so runs counts from the start of the case and not
    // from the previous step.
    struct Step {
        std::vector<InputEvent> events;  // fed, each followed by a main-queue turn
        std::chrono::milliseconds advance;
        std::size_t runs;  // actions run so far
        bool armed;        // a repeat timer is waiting
    };
    struct Case {
        const char* name;
        KeyRepeatTiming timing;
        std::vector<Step> steps;
    };
    const KeyRepeatTiming on{500ms, 100ms};
    // In the first case the press runs at 0 ms, 499 ms add nothing and one more millisecond brings
    // the second run. The next 300 ms cover 600, 700 and 800 ms, making five. A drag of a single
    // point then ends the repeat. In the release case 600 ms cover the runs at 0, 500 and 600 ms,
    // and the release adds none. A delay of 0 means that repeat is switched off, and the mapping
    // then acts on the release like a non-repeating one.
    const Case cases[] = {
        {"press runs at once, again after the delay, then every interval until the next event",
         on,
         {{{press(2)}, 0ms, 1, true},
          {{}, 499ms, 1, true},
          {{}, 1ms, 2, true},
          {{}, 300ms, 5, true},
          {{drag(2, {101, 100})}, 0ms, 5, false},
          {{}, 1000ms, 5, false}}},
        {"the release stops it", on, {{{press(2)}, 600ms, 3, true}, {{release(2)}, 1000ms, 3, false}}},
        {"system repeat off: runs once, on the release",
         {0ms, 100ms},
         {{{press(2)}, 1000ms, 0, false}, {{release(2)}, 1000ms, 1, false}}},
    };
    for (const Case& c : cases) {
        ButtonsFixture f(R"([{"button": 2, "repeat": true, "action": "missionControl"}])");
        f.pipeline.sim.keyRepeat.value = c.timing;
        int i = 0;
        for (const Step& step : c.steps) {
            f.run(step.events);
            // Time moves after the step's events, so both expectations describe the state at the
            // end of the wait.
            f.pipeline.sim.scheduler.advance(step.advance);
            EXPECT_EQ(f.runner.ran.size(), step.runs) << c.name << " step " << i;
            EXPECT_EQ(f.pipeline.sim.scheduler.pendingCount() > 0, step.armed) << c.name << " step " << i;
            ++i;
        }
    }
}

// The repeat is started by a task on the main queue, after the press has been handled, so a
// release can come in before that task runs. The release has to cancel the queued start as well;
// otherwise a repeat would begin with the button already up and no later event to end it.
TEST(ButtonActions, ARepeatQueuedBeforeTheReleaseNeverStarts)
{
    struct Case {
        const char* name;
        std::vector<InputEvent> beforeTheQueueRuns;
        std::size_t runs;
    };
    const Case cases[] = {
        {"release before the queued task", {press(2), release(2)}, 1},
        {"two queued presses, then the release", {press(2), press(2), release(2)}, 2},
    };
    for (const Case& c : cases) {
        ButtonsFixture f(R"([{"button": 2, "repeat": true, "action": "missionControl"}])");
        f.pipeline.sim.keyRepeat.value = {500ms, 100ms};
        f.pipeline.run(c.beforeTheQueueRuns);  // no main-queue turn in between
        // Five seconds would hold 46 repeats at this timing, so a count equal to the number of
        // presses shows that none began.
        f.pipeline.sim.scheduler.advance(5000ms);
        EXPECT_EQ(f.runner.ran.size(), c.runs) << c.name;
        EXPECT_EQ(f.pipeline.sim.scheduler.pendingCount(), 0u) << c.name;
    }
}

// Each press runs the action at once, but only one timer may remain: two runs from the presses and
// a third at 500 ms. Two timers would give four runs by 550 ms and two pending tasks. The wait
// stops short of 600 ms, when the next repeat is due.
TEST(ButtonActions, PressesQueuedTogetherLeaveOneRepeat)
{
    ButtonsFixture f(R"([{"button": 2, "repeat": true, "action": "missionControl"}])");
    f.pipeline.sim.keyRepeat.value = {500ms, 100ms};
    f.pipeline.run({press(2), press(2)});
    f.pipeline.sim.scheduler.advance(550ms);
    EXPECT_EQ(f.runner.ran.size(), 3u);  // both presses, then one repeat
    EXPECT_EQ(f.pipeline.sim.scheduler.pendingCount(), 1u);
}

// Without repeat, a button action rewrites the press, drag and release into the other button's
// events. With repeat it goes to the runner instead and the original events are swallowed; the
// recorder posts nothing, so the delivered list stays empty.
TEST(ButtonActions, ARepeatingButtonActionPostsClicksInsteadOfRemapping)
{
    ButtonsFixture f(R"([{"button": 3, "repeat": true, "action": "mouse.button.right"}])");
    EXPECT_EQ(f.run({press(3), drag(3, {101, 100}), release(3)}), Strings{});
    EXPECT_EQ(f.runner.ran, Strings{"mouse.button.right"});
}

// --- Direction classification -------------------------------------------------------------

TEST(ButtonActions, DirectionSectors)
{
    // A drag of length r at an angle (degrees, counter-clockwise from right, y up).
    const auto at = [](double degrees, double r) {
        const double a = degrees * std::numbers::pi / 180;
        // Screen y grows downward, so the sine is negated: 90 degrees at length 50 gives (0, -50),
        // which is top.
        return QPointF(r * std::cos(a), -r * std::sin(a));
    };
    struct Case {
        QPointF v;
        std::optional<GestureDirection> expected;
    };
    using enum GestureDirection;
    // A direction needs at least 14 points of movement. Each sector reaches 30 degrees either side
    // of its axis, which leaves gaps of 30 degrees between sectors where no direction is chosen.
    // Length does not rescue a diagonal: 45 degrees gives none even at 1000 points. The probes
    // keep 0.01 degrees off each bound, because rounding in the sine and cosine could put a point
    // meant to lie exactly on it to either side.
    const Case cases[] = {
        {{13.9, 0}, std::nullopt},
        {{0, -14}, top},
        {{14, 0}, right},
        {{-14, 0}, left},
        {{0, 14}, bottom},
        // Each sector's bounds, from just inside and just outside.
        {at(29.99, 50), right},
        {at(30.01, 50), std::nullopt},
        {at(59.99, 50), std::nullopt},
        {at(60.01, 50), top},
        {at(119.99, 50), top},
        {at(120.01, 50), std::nullopt},
        {at(149.99, 50), std::nullopt},
        {at(150.01, 50), left},
        {at(209.99, 50), left},
        {at(210.01, 50), std::nullopt},
        {at(239.99, 50), std::nullopt},
        {at(240.01, 50), bottom},
        {at(299.99, 50), bottom},
        {at(300.01, 50), std::nullopt},
        {at(329.99, 50), std::nullopt},
        {at(330.01, 50), right},
        {at(45, 1000), std::nullopt},
        {at(135, 14), std::nullopt},
        {at(225, 100), std::nullopt},
        {at(315, 100), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyGestureDirection(c.v.x(), c.v.y()), c.expected) << c.v.x() << "," << c.v.y();
}

// --- Gestures: release and cancel ---------------------------------------------------------

TEST(ButtonActions, GestureReleaseAndCancelMatrix)
{
    // Movement adds up from the press, and a direction gesture acts at most once. In the drag-up
    // row the totals are 10, 20 and 60 points: the first is below 14, the second runs the top
    // action, and the third and the release find the gesture spent. The diagonal goes 100 right
    // and 100 up, so it stays undecided and the release counts as a click. In the failing row 30
    // points right tries the action, and the later position 40 points up is ignored although that
    // action was refused.
    runScenarios(
        {
            {"a click on the window-stack gesture runs its click action",
             R"([{"button": 2, "action": "windowStackGesture"}])",
             {press(2), release(2)},
             {},
             {"missionControl"}},
            {"a click on the middle-button gesture replays its button",
             R"([{"button": 2, "action": "desktopDownloadGesture"}])",
             {press(2), release(2)},
             {"down 2", "up 2"},
             {}},
            {"a click on the snap gesture replays its button",
             R"([{"button": 4, "action": "snapWindowGesture"}])",
             {press(4), release(4)},
             {"down 4", "up 4"},
             {}},
            {"a left-button gesture with control replays a control-click",
             R"([{"button": 0, "control": true, "action": "windowManagementGesture"}])",
             {press(0, p0, control), release(0, p0, control)},
             {"down 0 flags=40000", "up 0 flags=40000"},
             {}},
            {"a drag up runs the top action; the release then does nothing more",
             R"([{"button": 2, "action": "windowManagementGesture"}])",
             {press(2), drag(2, {100, 90}), drag(2, {100, 80}), drag(2, {100, 40}), release(2)},
             {},
             {"launchpad"}},
            {"a diagonal drag decides nothing; the release runs the click",
             R"([{"button": 2, "action": "windowManagementGesture"}])",
             {press(2), drag(2, {200, 0}), release(2)},
             {},
             {"missionControl"}},
            {"a failed direction action still spends the gesture",
             R"([{"button": 2, "action": "sideTopButtonGesture"}])",
             {press(2), drag(2, {130, 100}), drag(2, {100, 60}), release(2)},
             {},
             {"screenshot.translate"}},
            {"a second press cancels and latches afresh",
             R"([{"button": 2, "action": "windowManagementGesture"}])",
             {press(2), press(2), release(2)},
             {},
             {"missionControl"}},
            {"another button's release cancels without acting and is matched itself",
             R"([{"button": 2, "action": "windowManagementGesture"}])",
             {press(2), press(3), release(3), release(2)},
             {"down 3", "up 3", "up 2"},
             {}},
            {"a quick click on the horizontal-scroll gesture replays its button",
             R"([{"button": 2, "action": "horizontalScrollGesture"}])",
             {press(2), release(2)},
             {"down 2", "up 2"},
             {}},
            {"a scrolled horizontal-scroll gesture replays no click",
             R"([{"button": 2, "action": "horizontalScrollGesture"}])",
             {press(2), drag(2, {110, 100}), drag(2, {120, 100}), drag(2, {130, 100}), release(2)},
             {"scroll 0.00,-20.00", "scroll 0.00,-20.00"},
             {}},
            {"a left-button scroll gesture with option replays an option-click even after scrolling",
             R"([{"button": 0, "option": true, "action": "horizontalScrollGesture"}])",
             {press(0, p0, option), drag(0, {120, 100}), release(0, p0, option)},
             {"scroll 0.00,-40.00", "down 0 flags=80000", "up 0 flags=80000"},
             {}},
        },
        [](ButtonsFixture& f) { f.runner.failing = {"screenshot.translate"}; });
}

// Each scroll is the drag's own step times a scale taken from the distance to the press. At 99
// points the scale is 0.6 x 99 / 14 = 4.243, so the step of 99 gives 420.04; at 100 it is 4.286,
// and the step of 1 gives 4.29. Movement to the right or down comes out negative.
TEST(ButtonActions, ScrollGesturesScaleWithDistance)
{
    // In the four-direction row (5, 5) is only 7.1 points out, so it sends nothing, and its
    // movement is not made up later. The next step, (10, 0), gives 20 on the horizontal axis, and
    // the one after, (1, 2), gives 4 vertically and 2 horizontally. Both use a scale of 2,
    // although the formula would give about 0.68 at 15.8 points, so it does not apply this close
    // to the press.
    runScenarios({
        {"horizontal: a mostly vertical drag scrolls nothing",
         R"([{"button": 2, "action": "horizontalScrollGesture"}])",
         {press(2), drag(2, {110, 130}), drag(2, {115, 150})},
         {},
         {}},
        {"horizontal: at 100 points the scale is 0.6 x 100 / 14",
         R"([{"button": 2, "action": "horizontalScrollGesture"}])",
         {press(2, {0, 0}), drag(2, {99, 0}), drag(2, {100, 0})},
         {"scroll 0.00,-420.04", "scroll 0.00,-4.29"},
         {}},
        {"four directions: below 14 points nothing, then both axes follow the pointer",
         R"([{"button": 2, "action": "fourDirectionScrollGesture"}])",
         {press(2, {0, 0}), drag(2, {5, 5}), drag(2, {15, 5}), drag(2, {16, 7})},
         {"scroll 0.00,-20.00", "scroll -4.00,-2.00"},
         {}},
    });
}

// A drag that moved by `by`, at `at`: where the pointer is said to be need not be where the
// movement led (on X11 the press has the display's pointer, the reader knows only counts).
InputEvent dragBy(qint64 button, QPointF by, QPointF at)
{
    InputEvent event = drag(button, at);
    // With the movement named here, ButtonsFixture::run leaves it alone; it derives one only for a
    // drag without mouseDeltaX.
    event.setDoubleField(EventField::mouseDeltaX, by.x());
    event.setDoubleField(EventField::mouseDeltaY, by.y());
    return event;
}

// Movement and places disagree in each row, so reading the wrong one changes the result. In the
// first row the movement adds up to (3, -30), nearly straight up, while the places lead from (640,
// 400) to (303, 70), a diagonal that picks no direction.
TEST(ButtonActions, TheGestureFollowsTheDragsMovementAndShowsWhereThePointerIs)
{
    const SelectorWindow a{{0, 0, 10, 10}, QStringLiteral("A")}, b{{0, 0, 20, 20}, QStringLiteral("B")};
    const QPointF screen{640, 400};
    struct Case {
        const char* name;
        const char* mappings;
        std::vector<InputEvent> events;
        Strings delivered;
        Strings ran;
        Strings selectorCalls;
    };
    // With two windows the stack panel opens upward on row 1, and 34 points more is one row
    // further, which wraps to 0. In the browse row the movement of 30 points opens the overlay,
    // but the card comes from the pointer's place: x 150 gives card 1, whereas adding the movement
    // to the press would lead to x 670.
    const Case cases[] = {
        {"a drag up runs the top action wherever the drags say they are",
         R"([{"button": 2, "action": "windowManagementGesture"}])",
         {press(2, screen), dragBy(2, {3, 0}, {303, 100}), dragBy(2, {0, -30}, {303, 70}), release(2)},
         {},
         {"launchpad"},
         {}},
        {"a scroll gesture scrolls by the drags' movement",
         R"([{"button": 2, "action": "horizontalScrollGesture"}])",
         {press(2, screen), dragBy(2, {20, 0}, {320, 100}), dragBy(2, {10, 0}, {330, 100})},
         {"scroll 0.00,-40.00", "scroll 0.00,-20.00"},
         {},
         {}},
        {"the stack panel's rows follow the movement, not the places",
         R"([{"button": 2, "action": "windowStackGesture"}])",
         {press(2, screen), dragBy(2, {0, -40}, {640, 700}), dragBy(2, {0, -34}, {640, 900}), release(2)},
         {},
         {},
         {"stack show 1", "stack select 0", "stack raise 0", "stack dismiss"}},
        {"the browse card is the one under the pointer",
         R"([{"button": 2, "action": "windowMaximizeMinimizeGesture"}])",
         {press(2, screen), dragBy(2, {30, 0}, {150, 400}), release(2)},
         {},
         {},
         {"browse show 0", "browse select 1", "browse restore 1", "browse dismiss towards"}},
    };
    for (const Case& c : cases) {
        ButtonsFixture f(c.mappings);
        // Given to every row, so the empty selectorCalls of the first two also show that those
        // gestures open no selector.
        f.selectors.windows = {a, b};
        EXPECT_EQ(f.run(c.events), c.delivered) << c.name;
        EXPECT_EQ(f.runner.ran, c.ran) << c.name;
        EXPECT_EQ(f.selectors.calls, c.selectorCalls) << c.name;
    }
}

// --- Custom gestures ----------------------------------------------------------------------

void storeGesture(ButtonsFixture& f)
{
    // Stored under the id G, which the mapping refers to. The right action stays unset, and the
    // row about a direction with no action relies on that. Scroll down and zoom out are the two
    // that run continuously instead of once.
    DirectionalGestureActions actions;
    actions.clickAction = MappingAction(MappingAction::SimpleAction::appExpose);
    actions.topAction = MappingAction(MappingAction::SimpleAction::launchpad);
    actions.bottomAction = MappingAction(MappingAction::SimpleAction::mouseWheelScrollDown);
    actions.leftAction = MappingAction(MappingAction::SimpleAction::zoomOut);
    f.pipeline.preferences.set(
        PreferenceKeys::customGestures,
        {CustomGestureConfig(QStringLiteral("G"), QStringLiteral("Mine"), {}, actions)});
}

// Directions open only after the button has been held. With 100 ms the drag of 40 points up is
// ignored and the release runs the click action; with 150 ms the same drag runs the top action.
TEST(ButtonActions, CustomGestures)
{
    const char* mapping = R"([{"button": 2, "action": {"customGesture": "G"}}])";
    struct Case {
        const char* name;
        std::vector<std::pair<InputEvent, std::chrono::milliseconds>>
            events;  // each with the time waited after it
        Strings delivered;
        Strings ran;
    };
    // The drag that picks a continuous action only starts it, and later drags carry the amount.
    // For scrolling, (100, 120) picks bottom, then 10 points down give -20 and 5 back up give 10.
    // For zooming, (80, 100) picks left and sends the began phase, then -10 points give -0.050 and
    // 20 give 0.100, one unit for 200 points. The sign follows the pointer, so moving back right
    // magnifies even though zoom out was picked. In the last row the release does not fall back to
    // the click action.
    const Case cases[] = {
        {"no direction before the hold time",
         {{press(2), 100ms}, {drag(2, {100, 60}), 0ms}, {release(2), 0ms}},
         {},
         {"appExpose"}},
        {"after the hold time a drag runs the direction",
         {{press(2), 150ms}, {drag(2, {100, 60}), 0ms}, {release(2), 0ms}},
         {},
         {"launchpad"}},
        {"a wheel action scrolls continuously on its axis, following the pointer",
         {{press(2), 150ms},
          {drag(2, {100, 120}), 0ms},
          {drag(2, {100, 130}), 0ms},
          {drag(2, {100, 125}), 0ms},
          {release(2), 0ms}},
         {"scroll -20.00,0.00", "scroll 10.00,0.00"},
         {}},
        {"a zoom action pinches: began, changed, ended once",
         {{press(2), 150ms},
          {drag(2, {80, 100}), 0ms},
          {drag(2, {70, 100}), 0ms},
          {drag(2, {90, 100}), 0ms},
          {release(2), 0ms}},
         {"magnify 1 0.000", "magnify 2 -0.050", "magnify 2 0.100", "magnify 4 0.000"},
         {}},
        {"a direction with no action spends the gesture",
         {{press(2), 150ms}, {drag(2, {130, 100}), 0ms}, {release(2), 0ms}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        ButtonsFixture f(mapping);
        storeGesture(f);
        Strings delivered;
        // Events go in one at a time so that the wait falls between them; the wait after the press
        // decides whether directions are open when the drag arrives.
        for (const auto& [event, wait] : c.events) {
            for (std::string& d : f.run({event}))
                delivered.push_back(std::move(d));
            f.pipeline.sim.scheduler.advance(wait);
        }
        EXPECT_EQ(delivered, c.delivered) << c.name;
        EXPECT_EQ(f.runner.ran, c.ran) << c.name;
    }
}

// --- Indicator timing ---------------------------------------------------------------------

TEST(ButtonActions, IndicatorShowsAtOnceOrAfterTheHoldDelay)
{
    struct Case {
        const char* mappings;
        std::size_t shownAtOnce;
        std::size_t shownAfterDelay;
    };
    // Window management shows at once by default and snap after the delay. The option can move
    // snap to at once and the window stack to after the delay, but a custom gesture waits in spite
    // of it.
    const Case cases[] = {
        {R"([{"button": 2, "action": "windowManagementGesture"}])", 1, 1},
        {R"([{"button": 2, "action": "snapWindowGesture"}])", 0, 1},
        {R"([{"button": 2, "action": "snapWindowGesture", "showIndicatorInstantly": true}])", 1, 1},
        {R"([{"button": 2, "action": "windowStackGesture", "showIndicatorInstantly": false}])", 0, 1},
        {R"([{"button": 2, "action": {"customGesture": "G"}, "showIndicatorInstantly": true}])", 0, 1},
    };
    for (const Case& c : cases) {
        ButtonsFixture f(c.mappings);
        f.run({press(2, {300, 200})});
        EXPECT_EQ(f.indicator.calls.size(), c.shownAtOnce) << c.mappings;
        f.pipeline.sim.scheduler.advance(150ms);
        // The parentheses build that many copies of the text. Rows that showed at once still
        // expect a single call, so the end of the delay must not show the indicator again. The
        // point is the place of the press.
        EXPECT_EQ(f.indicator.calls, Strings(c.shownAfterDelay, "show 300,200")) << c.mappings;
    }
}

// --- Window selectors ---------------------------------------------------------------------

TEST(ButtonActions, WindowStackSelector)
{
    const SelectorWindow a{{0, 0, 10, 10}, QStringLiteral("A")}, b{{0, 0, 20, 20}, QStringLiteral("B")},
        c{{0, 0, 30, 30}, QStringLiteral("C")};
    struct Case {
        const char* name;
        QList<SelectorWindow> windows;
        std::vector<InputEvent> events;
        Strings calls;
    };
    // Rows are counted from the anchor, the place where the drag opened the panel, at 34 points
    // each, and half a row already counts as one. In the first case the panel opens at y 80 on row
    // 1; 46 is 34 points up, row 2, and 12 is 68 up, which wraps from 3 to 0 with three windows.
    // In the second case 97 is 17 points down and selects row 0. A single window has no row 1, so
    // it opens on 0.
    const Case cases[] = {
        {"three windows opened upward: row 1, then 2, then wrapping to 0, raised on release",
         {a, b, c},
         {press(2, {100, 100}), drag(2, {100, 80}), drag(2, {100, 46}), drag(2, {100, 12}), release(2)},
         {"stack show 1", "stack select 2", "stack select 0", "stack raise 0", "stack dismiss"}},
        {"17 points down from the anchor already moves a row",
         {a, b, c},
         {press(2, {100, 100}), drag(2, {100, 80}), drag(2, {100, 97}), release(2)},
         {"stack show 1", "stack select 0", "stack raise 0", "stack dismiss"}},
        {"one window opened upward selects it",
         {a},
         {press(2), drag(2, {100, 60}), release(2)},
         {"stack show 0", "stack raise 0", "stack dismiss"}},
        {"opened downward selects the last",
         {a, b, c},
         {press(2), drag(2, {100, 140}), release(2)},
         {"stack show 2", "stack raise 2", "stack dismiss"}},
        {"no windows: spent, no click", {}, {press(2), drag(2, {100, 60}), release(2)}, {}},
        {"a second press hides it without raising",
         {a, b},
         {press(2), drag(2, {100, 60}), press(2)},
         {"stack show 1", "stack hide"}},
    };
    for (const Case& k : cases) {
        ButtonsFixture f(R"([{"button": 2, "action": "windowStackGesture"}])");
        f.selectors.windows = k.windows;
        f.run(k.events);
        EXPECT_EQ(f.selectors.calls, k.calls) << k.name;
        // Holds even with no windows to show: once a drag has decided, the release does not fall
        // back to the gesture's click action, missionControl.
        EXPECT_EQ(f.runner.ran, Strings{}) << k.name;
    }
}

// The opening drag shows the overlay and moves the selection in one go. In the first case it opens
// on 1, since window 0 is minimised, then selects 5 for x 530; the next drag selects 3 for x 320,
// and the release restores that one.
TEST(ButtonActions, WindowBrowseSelector)
{
    // The third field marks a window as minimised. It is passed over when the first card is
    // picked, but the pointer can still choose it, and the overlay then has no place to fly
    // towards.
    const SelectorWindow shown{{0, 0, 10, 10}, QStringLiteral("A")},
        minimised{{0, 0, 10, 10}, QStringLiteral("B"), true};
    struct Case {
        const char* name;
        QList<SelectorWindow> windows;
        std::vector<InputEvent> events;
        Strings calls;
    };
    // The card nearest to x is x / 100; the pointer is where the drags put it.
    const Case cases[] = {
        {"opens on the first shown window, follows the pointer and the drags",
         {minimised, shown, shown, shown, shown, shown, shown},
         {press(2, {100, 100}), drag(2, {530, 100}), drag(2, {320, 100}), release(2)},
         {"browse show 1", "browse select 5", "browse select 3", "browse restore 3",
          "browse dismiss towards"}},
        {"a minimised choice fades instead of flying",
         {shown, minimised, shown, shown, shown, minimised},
         {press(2, {100, 100}), drag(2, {130, 100}), release(2)},
         {"browse show 0", "browse select 1", "browse restore 1", "browse dismiss fading"}},
        {"fewer than two windows: nothing opens", {shown}, {press(2), drag(2, {130, 100}), release(2)}, {}},
    };
    for (const Case& k : cases) {
        ButtonsFixture f(R"([{"button": 2, "action": "windowMaximizeMinimizeGesture"}])");
        // The recorder works out cards from x alone, whatever the number of windows, so a row
        // needs enough of them for its largest x: 530 needs at least six.
        f.selectors.windows = k.windows;
        f.run(k.events);
        EXPECT_EQ(f.selectors.calls, k.calls) << k.name;
    }
}

}  // namespace
