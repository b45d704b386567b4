/*
 * Runs the program's transformers with settings given as JSON schemes, shortcut lists or
 * preferences, and compares the events delivered with those expected. Most tests set up a
 * pipeline, feed it through run and compare whole events, so order, flags and marks count as well
 * as number. Actions started by shortcuts do not show among the delivered events; a
 * RecordingRunner registered with the pipeline collects them instead. The last test calls the
 * application pattern matcher directly.
 */
#include "input/EventPipelineHarness.h"

#include "events/OwnEventMarkers.h"
#include "input/gestureevents/GestureEvent.h"
#include "input/transformers/KeyboardShortcutsTransformer.h"
#include "input/transformers/ModifierActionsTransformer.h"
#include "input/transformers/UniversalBackForwardTransformer.h"
#include "platform/events/sim/SimEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The program's transformers in the running pipeline: events fed as devices send them, and
// what reached the applications read back, posted events included.

namespace {

using namespace EventFlags;
using Simple = MappingAction::SimpleAction;

// Stands in for the code that carries out actions: it stores each one in the order of the calls
// and performs nothing.
class RecordingRunner final : public ActionRunner {
public:
    void execute(const MappingAction& action, const EventLog&) override { ran.push_back(action); }
    std::vector<MappingAction> ran;
};

// The flags replace whatever makeKeyboardEvent has set, so an expected event carries exactly the
// flags given here.
InputEvent keyboard(quint16 keyCode, bool down, quint64 flags)
{
    InputEvent event = makeKeyboardEvent(keyCode, down);
    event.flags = flags;
    return event;
}

// --- Modifier zoom ------------------------------------------------------------------------

TEST(ProgramChain, ZoomPostsTheKeySequenceInsteadOfTheScroll)
{
    struct Case {
        const char* name;
        SimScrollEvent scroll;
        quint16 zoomKey;
    };
    // The sign of the scroll picks the key: 1 line up gives keypad plus, -1 gives keypad minus.
    // The horizontal axis follows the same rule when there is no vertical part.
    const Case cases[] = {
        {"notch up zooms in",
         {.lineVertical = 1, .pointVertical = 10, .flags = command | shift},
         ModifierActionsTransformer::kKeypadPlusKeyCode},
        {"notch down zooms out",
         {.lineVertical = -1, .pointVertical = -10, .flags = command},
         ModifierActionsTransformer::kKeypadMinusKeyCode},
        {"sideways right zooms out",
         {.lineHorizontal = -1, .flags = command},
         ModifierActionsTransformer::kKeypadMinusKeyCode},
    };
    for (const Case& c : cases) {
        EventPipelineHarness pipeline;
        // Zoom comes first, so the shift action never runs on the swallowed scroll.
        pipeline.setSchemes(QStringLiteral(R"([{"scrolling": {"modifiers": {
            "command": {"type": "zoom"}, "shift": {"type": "changeSpeed", "scale": 2}}}}])"));
        const std::vector<InputEvent> delivered = pipeline.run({simEvent(c.scroll)});
        // The two keys are the entire expected output, so a scroll that got through would fail the
        // comparison. Both carry control, not the command or shift held during the scroll.
        std::vector<InputEvent> expected{keyboard(c.zoomKey, true, control), keyboard(c.zoomKey, false, control)};
        // Marked as steps of the scroll, so that a modifier let go of stays up for all of it.
        for (InputEvent& step : expected)
            step.setIntegerField(EventField::scrollStepKeystroke, 1);
        EXPECT_EQ(delivered, expected) << c.name;
    }
}

// --- Keyboard shortcuts -------------------------------------------------------------------

TEST(ProgramChain, ShortcutsMatchOnTheFourModifiersExactly)
{
    EventPipelineHarness pipeline;
    RecordingRunner runner;
    pipeline.actions.registerRunner(&runner);
    // The order of the list matters, since the first entry that matches wins. The first entry
    // still matches although the pressed key lacks its nonCoalesced bit, because only the four
    // modifiers are compared.
    pipeline.shortcuts.setShortcuts({
        {40, command | shift | nonCoalesced, Simple::missionControl},  // a stray low bit as recorded
        {40, command, Simple::launchpad},
        {40, command | shift, Simple::showDesktop},  // shadowed by the first: never runs
        {0x82, command, Simple::smartZoom},          // beyond the key codes that can match
    });
    struct Case {
        const char* name;
        InputEvent key;
        // Empty when no shortcut may run, and then the key itself has to arrive.
        std::optional<MappingAction> runs;
    };
    // Caps lock, fn and numeric pad drop out before the comparison, so command, shift and caps
    // lock together match the first entry. Adding option leaves a set of three modifiers that no
    // entry has. Key code 0x82 is 130, above the limit of 127, so it passes although an entry
    // names it.
    const Case cases[] = {
        {"command shift with caps lock", keyboard(40, true, command | shift | capsLock),
         Simple::missionControl},
        {"command alone", keyboard(40, true, command), Simple::launchpad},
        {"fn and numeric pad are ignored", keyboard(40, true, command | function | numericPad),
         Simple::launchpad},
        {"an extra modifier does not match", keyboard(40, true, command | shift | option), std::nullopt},
        {"no modifiers", keyboard(40, true, 0), std::nullopt},
        {"another key", keyboard(41, true, command), std::nullopt},
        {"the release passes", keyboard(40, false, command), std::nullopt},
        {"key code above 127", keyboard(0x82, true, command), std::nullopt},
        {"a repeated press runs again", keyboard(40, true, command), Simple::launchpad},
    };
    for (const Case& c : cases) {
        // The runner serves all the cases, so actions of the case before must go first.
        runner.ran.clear();
        const std::vector<InputEvent> delivered = pipeline.run({c.key});
        // A match swallows the key, which leaves 0 events; without one the key arrives as the only
        // event.
        EXPECT_EQ(delivered.size(), c.runs ? 0u : 1u) << c.name;
        EXPECT_EQ(runner.ran, c.runs ? std::vector<MappingAction>{*c.runs} : std::vector<MappingAction>{})
            << c.name;
    }
}

TEST(ProgramChain, MarkedKeyPassesEvenWhenAShortcutMatches)
{
    EventPipelineHarness pipeline;
    RecordingRunner runner;
    pipeline.actions.registerRunner(&runner);
    pipeline.shortcuts.setShortcuts({{40, command, Simple::launchpad}});
    // Key code and modifier fit the shortcut exactly, so the marker is the only thing that can
    // keep it from running.
    const InputEvent marked =
        simEvent(SimKeyEvent{.keyCode = 40, .flags = command, .userData = OwnEventMarker::keystroke});
    EXPECT_EQ(pipeline.run({marked}), std::vector<InputEvent>{marked});
    EXPECT_TRUE(runner.ran.empty());
}

TEST(ProgramChain, WithoutARunnerAMatchIsLoggedAndTheKeyPasses)
{
    EventPipelineHarness pipeline;
    pipeline.shortcuts.setShortcuts({{40, command, Simple::launchpad}});
    const InputEvent press = keyboard(40, true, command);
    // No runner is registered, so the action cannot be carried out; the press must then reach the
    // application instead of being lost.
    EXPECT_EQ(pipeline.run({press}), std::vector<InputEvent>{press});
    const auto lines = pipeline.sim.systemLog.recentEntries(EventPipelineHarness::kSubsystem, {});
    // Looks for the category and one word of the message, so the rest of the wording may change
    // without breaking the test.
    const bool logged = std::any_of(lines.begin(), lines.end(), [](const SystemLogEntry& line) {
        return line.category == QLatin1String(KeyboardShortcutsTransformer::kLogCategory) &&
               line.message.contains(QStringLiteral("unavailable"));
    });
    EXPECT_TRUE(logged);
}

// --- Universal back/forward ---------------------------------------------------------------

constexpr qint32 kBrowser = 300;
constexpr qint32 kEditor = 301;
// This process is known to the pipeline but has no identifier, unlike a target of 0, which names
// no process at all.
constexpr qint32 kNoIdentifier = 302;

struct SwipeCase {
    const char* name;
    // A piece of JSON put into the scheme as it stands, so a string value brings its own quotes
    // while true has none.
    const char* setting;
    std::vector<InputEvent> events;
    // What reaches the applications: the clicks that pass, the swipes posted.
    std::vector<InputEvent> delivered;
};

InputEvent other(InputEventType type, qint64 button, qint32 target)
{
    return simEvent(SimMouseEvent{.type = type, .button = button, .targetPid = target});
}

// Expected swipes come from GestureEvent itself, so the tests check direction and place among the
// other events, not how a swipe is made up.
std::vector<InputEvent> swipe(SwipeMask direction)
{
    return GestureEvent::swipe(direction).events();
}

// Flattens the parts in the order given, which is the order in which the events must arrive.
std::vector<InputEvent> joined(std::initializer_list<std::vector<InputEvent>> parts)
{
    std::vector<InputEvent> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(ProgramChain, SideButtonsBecomeSwipesInListedApplications)
{
    using T = InputEventType;
    // Button 3 is back and button 4 is forward; the target process decides whether the click is
    // converted.
    const InputEvent backDown = other(T::otherMouseDown, 3, kBrowser);
    const InputEvent backDrag = other(T::otherMouseDragged, 3, kBrowser);
    const InputEvent backUp = other(T::otherMouseUp, 3, kBrowser);
    const InputEvent forwardDown = other(T::otherMouseDown, 4, kBrowser);
    const InputEvent forwardUp = other(T::otherMouseUp, 4, kBrowser);
    const InputEvent editorDown = other(T::otherMouseDown, 3, kEditor);
    const InputEvent editorUp = other(T::otherMouseUp, 3, kEditor);
    // The press posts the swipe and the release is swallowed. In the first row the swipe therefore
    // comes before the drag, although the release is fed last. Each event is judged on its own:
    // after a back press in the browser was converted, a release aimed at the editor still passes,
    // with no memory of that press.
    const SwipeCase cases[] = {
        {"back: a left swipe, neither half of the click, the drag passes",
         "true",
         {backDown, backDrag, backUp},
         joined({swipe(SwipeMask::swipeLeft), {backDrag}})},
        {"forward: a right swipe", "true", {forwardDown, forwardUp}, swipe(SwipeMask::swipeRight)},
        {"an application not listed gets the click", "true", {editorDown, editorUp}, {editorDown, editorUp}},
        {"a process without an identifier gets the click",
         "true",
         {other(T::otherMouseDown, 3, kNoIdentifier)},
         {other(T::otherMouseDown, 3, kNoIdentifier)}},
        {"no target process: the click passes",
         "true",
         {other(T::otherMouseDown, 3, 0)},
         {other(T::otherMouseDown, 3, 0)}},
        {"back only: forward passes",
         "\"backOnly\"",
         {forwardDown, forwardUp, backDown},
         joined({{forwardDown, forwardUp}, swipe(SwipeMask::swipeLeft)})},
        {"forward only: back passes",
         "\"forwardOnly\"",
         {backDown, forwardDown},
         joined({{backDown}, swipe(SwipeMask::swipeRight)})},
        {"a release judged by its own target",
         "true",
         {backDown, editorUp},
         joined({swipe(SwipeMask::swipeLeft), {editorUp}})},
        {"the middle button is never converted",
         "true",
         {other(T::otherMouseDown, 2, kBrowser)},
         {other(T::otherMouseDown, 2, kBrowser)}},
    };
    for (const SwipeCase& c : cases) {
        EventPipelineHarness pipeline;
        // The process table must be filled before run, since a target's identifier is looked up
        // here. Of the three, only the browser is on the list of applications that get swipes.
        pipeline.processes.processes[kBrowser] = {QStringLiteral("firefox-esr")};
        pipeline.processes.processes[kEditor] = {QStringLiteral("org.gnome.TextEditor")};
        pipeline.processes.processes[kNoIdentifier] = {std::nullopt};
        pipeline.setSchemes(
            QStringLiteral(R"([{"buttons": {"universalBackForward": %1}}])").arg(QLatin1String(c.setting)));
        EXPECT_EQ(pipeline.run(c.events), c.delivered) << c.name;
    }
}

TEST(ProgramChain, OutOfDateModeLeavesSideButtonsAndModifiersAlone)
{
    EventPipelineHarness pipeline;
    pipeline.processes.processes[kBrowser] = {QStringLiteral("firefox")};
    pipeline.preferences.set(PreferenceKeys::forceOutOfDateMode, true);
    pipeline.setSchemes(QStringLiteral(R"([{"buttons": {"universalBackForward": true},
        "scrolling": {"modifiers": {"command": {"type": "zoom"}}}}])"));
    // Both events would be converted in normal mode: the press aimed at the browser into a swipe,
    // the scroll with command into zoom keys. Getting the same two back shows that neither
    // transformer acted.
    const std::vector<InputEvent> events{other(InputEventType::otherMouseDown, 3, kBrowser),
                                         simEvent(SimScrollEvent{.lineVertical = 1, .flags = command})};
    EXPECT_EQ(pipeline.run(events), events);
}

TEST(UniversalBackForward, PatternsEndingInAStarMatchByPrefix)
{
    struct Case {
        const char* identifier;
        const char* pattern;
        bool matches;
    };
    // A trailing star compares only the text before it: pcmanfm* takes pcmanfm itself and
    // pcmanfm-qt, but not the shorter pcman. Without a star the whole identifier must be equal, so
    // opera does not take opera-beta, and the last part of a dotted name is not enough.
    const Case cases[] = {
        {"pcmanfm", "pcmanfm*", true},
        {"pcmanfm-qt", "pcmanfm*", true},
        {"pcman", "pcmanfm*", false},
        {"opera", "opera", true},
        {"opera-beta", "opera", false},
        {"firefox", "org.mozilla.firefox", false},
        {"org.mozilla.firefox", "org.mozilla.firefox", true},
    };
    for (const Case& c : cases) {
        // The identifier comes first and the pattern second; both are strings, so swapping them
        // would still compile.
        EXPECT_EQ(
            matchesApplicationPattern(QString::fromLatin1(c.identifier), QString::fromLatin1(c.pattern)),
            c.matches)
            << c.identifier << " / " << c.pattern;
    }
}

}  // namespace
