/*
 * Runs scroll transformers over simulated events and compares the complete outcome with a
 * written-out expected event. A table row carries a factory for the transformer, the event before
 * and the event after; expectGolden builds both events, transforms the first in place and checks
 * its deltas, the whole event and the facts. The reverse, linear and adjust helpers return such
 * factories, so rows share no transformer. Separate tests cover what a row cannot show: two
 * transformers in a chain, events that are not scrolls, and log output. The modifier cases go
 * through the same check, with a RecordingTaps that must stay empty.
 */
#include "input/transformers/ScrollingTransformers.h"
#include "input/transformers/ModifierActionsTransformer.h"

#include "base/VirtualScheduler.h"
#include "platform/events/sim/SimEvents.h"
#include "platform/eventtap/EventTaps.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/systemlog/sim/SimSystemLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Distance = SchemeScrolling::Distance;
using Action = ScrollingModifiers::Action;
using DecimalPair = SchemeScrolling::Bidirectional<Decimal>;

Decimal dec(const char* text)
{
    // The optional is dereferenced unchecked, so pass only literals that Decimal can read.
    return *Decimal::fromString(std::string_view(text));
}

// A golden case: the event before, and the whole event as it must come out.
struct GoldenCase {
    const char* name;
    // A factory rather than an instance: the table is built up front, but a transformer exists
    // only while its own row runs.
    std::function<std::shared_ptr<EventTransformer>()> make;
    SimScrollEvent before;
    SimScrollEvent after;
};

// The ASSERT below returns from this helper alone, not from the calling test, so a failing row
// does not keep later rows from running.
void expectGolden(const GoldenCase& c)
{
    InputEvent event = simEvent(c.before);
    // Taken before the transform on purpose. The last check compares these same facts with fresh
    // ones from the changed event, which catches a transformer that edits the event but leaves the
    // facts stale.
    EventFacts facts = EventFacts::of(event);
    InputEvent* result = c.make()->transform(event, facts);
    ASSERT_EQ(result, &event) << c.name << ": never swallowed, never replaced";
    const InputEvent expected = simEvent(c.after);
    // Checked ahead of the full comparison so that a failure shows which deltas differ; the full
    // comparison then covers the rest, such as flags and phases.
    EXPECT_EQ(ScrollWheelEventView::deltas(event), ScrollWheelEventView::deltas(expected)) << c.name;
    EXPECT_EQ(event, expected) << c.name;
    EXPECT_EQ(facts, EventFacts::of(event)) << c.name << ": facts follow the event";
}

std::function<std::shared_ptr<EventTransformer>()> reverse(bool vertically, bool horizontally)
{
    // Captured by value because the lambda outlives this call; references to the parameters would
    // dangle by the time a row runs.
    return [=] {
        return std::make_shared<ReverseScrollingTransformer>(
            ReverseScrollingSettings{vertically, horizontally}, nullptr);
    };
}

// The distance applies to one axis only. Its size comes from here, while the sign comes from the
// event: 2 lines on a delta of -1 gives -2.
std::function<std::shared_ptr<EventTransformer>()> linear(LinearScrollingTransformer::Axis axis,
                                                          Distance distance)
{
    return [=] { return std::make_shared<LinearScrollingTransformer>(axis, distance, EventLog()); };
}

// Both pairs put the vertical value first and the horizontal second. An axis left as nullopt is
// not adjusted, so {dec("8"), std::nullopt} touches the vertical axis alone.
std::function<std::shared_ptr<EventTransformer>()> adjust(DecimalPair acceleration, DecimalPair speed)
{
    return [=] {
        return std::make_shared<ScrollingAccelerationSpeedAdjustmentTransformer>(
            AccelerationSpeedSettings{acceleration, speed}, nullptr);
    };
}

constexpr auto H = LinearScrollingTransformer::Axis::horizontal;
constexpr auto V = LinearScrollingTransformer::Axis::vertical;

// One notch down... up on a notched wheel, as a mouse sends it.
constexpr SimScrollEvent kNotchUp{
    .lineVertical = 1, .fixedVertical = 1, .pointVertical = 10, .hid = QPointF(0, 1)};

// The two adjustments turn fractions into whole lines differently. Acceleration multiplies the
// line delta and takes 2.5 to 3 and -2.5 to -3, and holds 0.5 at 1. Speed works from points, ten
// to a line, and drops the fraction: 10 + 8 = 18 points gives a fixed-point delta of 1.8 but 1
// line, and 25 + 8 = 33 gives 3.3 and 3.
TEST(ScrollingTransformers, GoldenFieldsBeforeAndAfter)
{
    // Fields a row does not set keep the SimScrollEvent defaults on both sides, so a delta missing
    // from the second event is expected to be at its default too. With both settings present,
    // acceleration comes first: 10 points times 2 is 20, plus speed 5 is 25, hence 2.5 fixed and 2
    // lines. The HID value follows acceleration only, so it ends at 2, not 2.5.
    const GoldenCase cases[] = {
        // Reverse: every encoding of the chosen axes, the HID values included.
        {"reverse vertical",
         reverse(true, false),
         {.lineHorizontal = 1,
          .lineVertical = 2,
          .fixedHorizontal = 1,
          .fixedVertical = 2,
          .pointHorizontal = 10,
          .pointVertical = 20,
          .hid = QPointF(1, 2)},
         {.lineHorizontal = 1,
          .lineVertical = -2,
          .fixedHorizontal = 1,
          .fixedVertical = -2,
          .pointHorizontal = 10,
          .pointVertical = -20,
          .hid = QPointF(1, -2)}},
        {"reverse both, momentum alike",
         reverse(true, true),
         {.continuous = true,
          .lineHorizontal = -1,
          .lineVertical = 1,
          .fixedHorizontal = -0.5,
          .fixedVertical = 0.3,
          .pointHorizontal = -5,
          .pointVertical = 3,
          .momentumPhase = 2},
         {.continuous = true,
          .lineHorizontal = 1,
          .lineVertical = -1,
          .fixedHorizontal = 0.5,
          .fixedVertical = -0.3,
          .pointHorizontal = 5,
          .pointVertical = -3,
          .momentumPhase = 2}},

        // Linear lines: the notched encoding, the other axis's line zeroed, points untouched.
        {"linear vertical 3 lines",
         linear(V, Distance::line(3)),
         kNotchUp,
         {.lineVertical = 3, .fixedVertical = 1, .pointVertical = 10, .hid = QPointF(0, 1)}},
        {"linear horizontal 2 lines, right",
         linear(H, Distance::line(2)),
         {.lineHorizontal = -1, .lineVertical = 1, .pointHorizontal = -10},
         {.lineHorizontal = -2, .lineVertical = 0, .pointHorizontal = -10}},
        {"trackpad scroll phase becomes a notch",
         linear(V, Distance::line(3)),
         {.continuous = true, .lineVertical = 1, .fixedVertical = 0.4, .pointVertical = 4, .scrollPhase = 2},
         {.lineVertical = 3, .fixedVertical = 0.4, .pointVertical = 4, .scrollPhase = 2}},
        // Linear points: the continuous encoding, lines untouched.
        {"linear vertical 12.5 px, down",
         linear(V, Distance::pixel(dec("12.5"))),
         {.lineHorizontal = 1,
          .lineVertical = -1,
          .fixedHorizontal = 1,
          .fixedVertical = -1,
          .pointHorizontal = 10,
          .pointVertical = -10,
          .hid = QPointF(1, -1)},
         {.continuous = true,
          .lineHorizontal = 1,
          .lineVertical = -1,
          .fixedHorizontal = 0,
          .fixedVertical = -12.5,
          .pointHorizontal = 0,
          .pointVertical = -12.5,
          .hid = QPointF(1, -1)}},
        // Linear passes: auto, no movement on its own axis, momentum.
        {"linear auto", linear(V, Distance::auto_()), kNotchUp, kNotchUp},
        {"linear horizontal on a vertical notch", linear(H, Distance::line(3)), kNotchUp, kNotchUp},
        {"linear on momentum",
         linear(V, Distance::line(3)),
         {.continuous = true, .pointVertical = 6, .momentumPhase = 2},
         {.continuous = true, .pointVertical = 6, .momentumPhase = 2}},

        // Acceleration: every encoding of a moving axis; a line never shrinks below one.
        {"acceleration 0.5 keeps one line",
         adjust({dec("0.5"), std::nullopt}, {}),
         kNotchUp,
         {.lineVertical = 1, .fixedVertical = 0.5, .pointVertical = 5, .hid = QPointF(0, 0.5)}},
        {"acceleration 2.5 on both axes",
         adjust({dec("2.5"), dec("2.5")}, {}),
         {.lineHorizontal = 1, .lineVertical = -1, .pointHorizontal = 10, .pointVertical = -10},
         {.lineHorizontal = 3, .lineVertical = -3, .pointHorizontal = 25, .pointVertical = -25}},
        {"acceleration 1 and speed 0 change nothing", adjust({dec("1"), dec("1")}, {dec("0"), dec("0")}),
         kNotchUp, kNotchUp},
        {"no vertical acceleration when only the horizontal axis moves",
         adjust({dec("3"), dec("2")}, {}),
         {.lineHorizontal = 1, .fixedHorizontal = 1, .pointHorizontal = 10, .pointVertical = 0.5},
         {.lineHorizontal = 2, .fixedHorizontal = 2, .pointHorizontal = 20, .pointVertical = 0.5}},
        // Speed: points added, lines and fixed point from the new point delta; HID left alone.
        {"speed 8 on 10 points",
         adjust({}, {dec("8"), std::nullopt}),
         kNotchUp,
         {.lineVertical = 1, .fixedVertical = 1.8, .pointVertical = 18, .hid = QPointF(0, 1)}},
        {"speed 8 on 25 points",
         adjust({}, {dec("8"), std::nullopt}),
         {.lineVertical = 2, .fixedVertical = 2.5, .pointVertical = 25},
         {.lineVertical = 3, .fixedVertical = 3.3, .pointVertical = 33}},
        {"speed turning the points round turns the lines too",
         adjust({}, {dec("-30"), std::nullopt}),
         kNotchUp,
         {.lineVertical = -2, .fixedVertical = -2, .pointVertical = -20, .hid = QPointF(0, 1)}},
        {"speed cancelling the points leaves no line",
         adjust({}, {dec("-10"), std::nullopt}),
         kNotchUp,
         {.lineVertical = 0, .fixedVertical = 0, .pointVertical = 0, .hid = QPointF(0, 1)}},
        {"speed on the horizontal axis, moving left",
         adjust({}, {std::nullopt, dec("5")}),
         {.lineHorizontal = 1, .fixedHorizontal = 1, .pointHorizontal = 10},
         {.lineHorizontal = 1, .fixedHorizontal = 1.5, .pointHorizontal = 15}},
        {"acceleration then speed on what it left",
         adjust({dec("2"), std::nullopt}, {dec("5"), std::nullopt}),
         kNotchUp,
         {.lineVertical = 2, .fixedVertical = 2.5, .pointVertical = 25, .hid = QPointF(0, 2)}},
    };
    for (const GoldenCase& c : cases)
        expectGolden(c);
}

// The horizontal transformer runs first and zeroes the vertical line, so the vertical one then
// sees no vertical movement: a diagonal notch scrolls sideways only.
TEST(ScrollingTransformers, DiagonalNotchWithBothLinearAxesScrollsHorizontally)
{
    // The order in this list is the order of execution and decides the result. The trailing
    // parentheses call the factories, since the chain takes transformers.
    EventTransformerList chain({linear(H, Distance::line(3))(), linear(V, Distance::line(3))()});
    InputEvent event = simEvent(SimScrollEvent{.lineHorizontal = 1, .lineVertical = 1});
    // The one facts object travels through the whole chain. The vertical transformer can see the
    // zeroed line only if the horizontal one brought the facts up to date or it reads the event
    // itself.
    EventFacts facts = EventFacts::of(event);
    ASSERT_EQ(chain.transform(event, facts), &event);
    // Axis 2 is the horizontal one and axis 1 the vertical. The horizontal line goes from 1 to 3
    // and the vertical from 1 to 0; a 3 on both would mean the second transformer still saw
    // movement.
    EXPECT_EQ(event.integerField(EventField::scrollDeltaAxis2), 3);
    EXPECT_EQ(event.integerField(EventField::scrollDeltaAxis1), 0);
}

// A mouse button and a key event must come back as the same object with equal contents, whatever
// the transformer is set to do to scrolls.
TEST(ScrollingTransformers, OtherEventsPassUntouched)
{
    // Unlike in the tables, one instance handles both events in turn. The settings are all ones
    // that would change a scroll, so passing events through cannot be put down to a neutral
    // setting.
    const std::shared_ptr<EventTransformer> transformers[] = {
        reverse(true, true)(), linear(V, Distance::line(3))(), linear(H, Distance::pixel(dec("4")))(),
        adjust({dec("2"), dec("2")}, {dec("3"), dec("3")})()};
    const InputEvent events[] = {simEvent(SimMouseEvent{.type = InputEventType::otherMouseDown, .button = 3}),
                                 simEvent(SimKeyEvent{.keyCode = 4, .flags = EventFlags::shift})};
    for (const auto& transformer : transformers) {
        for (const InputEvent& original : events) {
            // Transformers edit in place, so each run works on a copy and the original stays as
            // the reference for the comparison and for the next transformer.
            InputEvent event = original;
            EventFacts facts = EventFacts::of(event);
            EXPECT_EQ(transformer->transform(event, facts), &event) << transformer->name();
            EXPECT_EQ(event, original) << transformer->name();
        }
    }
}

// Sends one event the transformer changes and one it passes, then expects a single log entry.
TEST(ScrollingTransformers, LinearLogsOnlyWhatItChanges)
{
    VirtualScheduler clock;
    SimSystemLog log(clock);
    const EventLog eventLog(log, QStringLiteral("s"),
                            QString::fromLatin1(LinearScrollingTransformer::kVerticalLogCategory));
    LinearScrollingTransformer transformer(V, Distance::line(3), eventLog);
    // The second event moves only sideways. A vertical transformer has nothing to do with it and
    // must write no line, though it handles the first one.
    for (InputEvent event : {simEvent(kNotchUp), simEvent(SimScrollEvent{.lineHorizontal = 1})}) {
        EventFacts facts = EventFacts::of(event);
        transformer.transform(event, facts);
    }
    // The name "s" has to match the one given to the EventLog above, or the query would come back
    // without the entry.
    const auto lines = log.recentEntries(QStringLiteral("s"), {});
    // Must stop the test on a mismatch, because the checks below index the first entry.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].category, QStringLiteral("LinearScrollingVertical"));
    // Only the start of the message is pinned: the encoding flag and the old horizontal line. The
    // old value has to be read before the event is rewritten.
    EXPECT_TRUE(lines[0].message.startsWith(QStringLiteral("continuous=false, oldValue={h (line 0")))
        << lines[0].message.toStdString();
}

// --- Modifier actions -------------------------------------------------------------------

// Records what is posted; modifier actions post only for zoom.
class RecordingTaps final : public EventTaps {
public:
    // Hands out no handle, so this class suits code that only posts events.
    std::unique_ptr<EventTapHandle> createTap(const EventTapSpec&, EventTapCallback) override
    {
        return nullptr;
    }
    // Keeps a copy in posting order, so the list stays valid after the caller's event has changed
    // or gone.
    void post(EventTapLocation, const InputEvent& event) override { posted.push_back(event); }
    // Posts through a proxy are not recorded; an empty list speaks only for the overload above.
    bool post(EventTapProxy, const InputEvent&) override { return false; }
    std::vector<InputEvent> posted;
};

// The arguments are positional: command, shift, option, control. An empty one means the setting
// names no action for that key, which differs from Action::none() only in how the setting is
// written, as the rows below expect the flag to stay in both situations.
ScrollingModifiers modifiers(std::optional<Action> command, std::optional<Action> shift,
                             std::optional<Action> option, std::optional<Action> control)
{
    return {command, shift, option, control};
}

struct ModifierCase {
    const char* name;
    // Vertical side first, horizontal second; nullopt means that side has no actions at all.
    SchemeScrolling::Bidirectional<ScrollingModifiers> setting;
    SimScrollEvent before;
    SimScrollEvent after;
};

// One side of the setting is picked by which axis moves, then its actions for the held keys are
// applied one after another. A key whose action was carried out loses its flag, so that the
// receiver does not act on it again; keys without an action, or with none, keep theirs.
TEST(ModifierActionsTransformer, GoldenFieldsBeforeAndAfter)
{
    using namespace EventFlags;
    const auto speed = [](const char* scale) { return Action::changeSpeed(dec(scale)); };
    // Shared by several rows. Doubling is easy to tell from the factor 5 on the other side, so a
    // wrong choice of side shows in the numbers.
    const ScrollingModifiers shiftDouble = modifiers({}, speed("2"), {}, {});
    // With both axes moving, the vertical side's factor 2 scales both, giving 2 and 2. Movement is
    // judged by more than a point delta: 3 points without a line pick the horizontal side. In the
    // orientation row, the vertical 1 line and 10 points move to the horizontal axis first and are
    // then tripled to 3 and 30. The zoom row ends at 8 points because shift still doubles the 4
    // after zoom found no direction, and both flags are gone.
    const ModifierCase cases[] = {
        {"shift doubles, and shift leaves the flags",
         {shiftDouble, std::nullopt},
         {.lineVertical = 1,
          .fixedVertical = 1,
          .pointVertical = 10,
          .hid = QPointF(0, 1),
          .flags = shift | capsLock},
         {.lineVertical = 2,
          .fixedVertical = 2,
          .pointVertical = 20,
          .hid = QPointF(0, 2),
          .flags = capsLock}},
        {"orientation then speed, on what the first left",
         {modifiers({}, Action::alterOrientation(), speed("3"), {}), std::nullopt},
         {.lineVertical = 1,
          .fixedVertical = 1,
          .pointVertical = 10,
          .hid = QPointF(0, 1),
          .flags = shift | option},
         {.lineHorizontal = 3, .fixedHorizontal = 3, .pointHorizontal = 30, .hid = QPointF(3, 0)}},
        {"none keeps its flag",
         {modifiers({}, Action::none(), {}, {}), std::nullopt},
         {.lineVertical = 1, .flags = shift},
         {.lineVertical = 1, .flags = shift}},
        {"a held modifier the side does not name changes nothing",
         {shiftDouble, std::nullopt},
         {.lineVertical = 1, .flags = command | control},
         {.lineVertical = 1, .flags = command | control}},
        {"both axes moving: the vertical side",
         {shiftDouble, modifiers({}, speed("5"), {}, {})},
         {.lineHorizontal = 1, .lineVertical = 1, .flags = shift},
         {.lineHorizontal = 2, .lineVertical = 2}},
        {"horizontal only: the horizontal side",
         {shiftDouble, modifiers({}, speed("5"), {}, {})},
         {.lineHorizontal = -1, .flags = shift},
         {.lineHorizontal = -5}},
        {"moving neither axis: the horizontal side",
         {shiftDouble, modifiers({}, Action::none(), {}, {})},
         {.pointVertical = 3, .flags = shift},
         {.pointVertical = 3, .flags = shift}},
        {"no actions for the chosen side",
         {std::nullopt, shiftDouble},
         {.lineVertical = 1, .flags = shift},
         {.lineVertical = 1, .flags = shift}},
        {"zoom without a direction posts nothing and goes on",
         {std::nullopt, modifiers(Action::zoom(), speed("2"), {}, {})},
         {.pointVertical = 4, .flags = command | shift},
         {.pointVertical = 8}},
    };
    for (const ModifierCase& c : cases) {
        // A new recorder for each row, so posts cannot carry over. It is declared before the
        // transformer is made and outlives it.
        RecordingTaps taps;
        // Capturing by reference is fine here, unlike in the helpers above: expectGolden calls the
        // factory before this full expression ends, while c and taps are still alive.
        expectGolden({c.name,
                      [&] { return std::make_shared<ModifierActionsTransformer>(c.setting, taps, nullptr); },
                      c.before, c.after});
        // Applies to the zoom row too: without a direction there is nothing to post.
        EXPECT_TRUE(taps.posted.empty()) << c.name;
    }
}

}  // namespace
