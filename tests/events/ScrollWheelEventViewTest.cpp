/*
 * Checks how a scroll event's deltas are read, transformed and written back through a view. Each
 * axis has four encodings: line, fixed-point, point and HID, the last held in an optional nested
 * event. Directions come from one encoding, chosen by the continuous flag, while transform and
 * reverse change all of them together. Line values are made whole before they are stored; the
 * others keep their fractions. An optional trace log receives the values as computed, before that
 * rounding.
 */
#include "events/ScrollWheelEventView.h"

#include "base/VirtualScheduler.h"
#include "platform/events/sim/SimEvents.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/systemlog/sim/SimSystemLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The expected directions are signs only: 1 is left or up, -1 is right or down, and 0 is no
// movement.
struct DirectionCase {
    const char* name;
    SimScrollEvent event;
    int horizontal;
    int vertical;
};

// A notched wheel is read by its lines, continuous scrolling by its points; reading the other
// encoding gives a wheel or trackpad mapping the wrong direction or none.
TEST(ScrollWheelEventView, DirectionsFollowTheEncodingOfTheDevice)
{
    const double nan = std::nan("");
    // The sign is taken without rounding, so -0.25 points still gives -1. NaN is neither above nor
    // below zero and gives 0.
    const DirectionCase cases[] = {
        {"wheel down", {.lineVertical = -1, .pointVertical = 10}, 0, -1},
        {"wheel up and left", {.lineHorizontal = 2, .lineVertical = 3}, 1, 1},
        {"wheel right", {.lineHorizontal = -1}, -1, 0},
        {"wheel ignores points", {.lineVertical = 0, .pointHorizontal = -4, .pointVertical = 5}, 0, 0},
        {"continuous up", {.continuous = true, .lineVertical = -3, .pointVertical = 0.5}, 0, 1},
        {"continuous left and down",
         {.continuous = true, .pointHorizontal = 2, .pointVertical = -0.25},
         1,
         -1},
        {"continuous ignores lines", {.continuous = true, .lineHorizontal = 3, .lineVertical = 3}, 0, 0},
        {"continuous not a number", {.continuous = true, .pointHorizontal = nan, .pointVertical = nan}, 0, 0},
    };
    for (const DirectionCase& c : cases) {
        InputEvent event = simEvent(c.event);
        const ScrollWheelEventView view(event);
        EXPECT_EQ(view.horizontalDirection(), c.horizontal) << c.name;
        EXPECT_EQ(view.verticalDirection(), c.vertical) << c.name;
        EXPECT_EQ(ScrollWheelEventView::verticalDirection(std::as_const(event)), c.vertical) << c.name;
    }
}

TEST(ScrollWheelEventView, ContinuousFlagIsAnyNonZeroValue)
{
    InputEvent event = simEvent(SimScrollEvent{.lineVertical = 1, .pointVertical = -2});
    // The line says up and the points say down, so -1 proves that the points were read. A
    // comparison with exactly 1 would miss the 7.
    event.setIntegerField(EventField::scrollIsContinuous, 7);
    EXPECT_EQ(ScrollWheelEventView(event).verticalDirection(), -1);
}

TEST(ScrollWheelEventView, DeltasReadEveryEncodingOfBothAxes)
{
    InputEvent withHid = simEvent(SimScrollEvent{.lineHorizontal = 1,
                                                 .lineVertical = 2,
                                                 .fixedHorizontal = 1.25,
                                                 .fixedVertical = 2.25,
                                                 .pointHorizontal = 12.5,
                                                 .pointVertical = 22.5,
                                                 .hid = QPointF(0.75, 1.75)});
    // The outer parentheses keep the macro from splitting the braced list at its commas. The
    // horizontal axis comes first, each axis in the order line, fixed, point, HID.
    EXPECT_EQ(ScrollWheelEventView(withHid).deltas(),
              (ScrollDeltas{{1, 1.25, 12.5, 0.75}, {2, 2.25, 22.5, 1.75}}));

    InputEvent withoutHid = simEvent(SimScrollEvent{.lineVertical = 2});
    // With no HID event, the HID deltas read as 0.
    EXPECT_EQ(ScrollWheelEventView(withoutHid).deltas(), (ScrollDeltas{{0, 0, 0, 0}, {2, 0, 0, 0}}));
}

// A line delta that moved must keep moving: scaling a one-line notch down to 0 would swallow
// it, and truncating instead of rounding would shrink speed-ups.
TEST(ScrollWheelEventView, LineDeltasStayWholeAndNeverVanish)
{
    struct Case {
        qint64 lines;
        double scale;
        qint64 expected;
    };
    // Halves round away from zero: 1 x 2.5 gives 3 and -1 x 2.5 gives -3. A result that would
    // round to 0 becomes one line with its sign, as 2 x 0.2 = 0.4 gives 1. Only an exact 0, from
    // the delta or the scale, stays 0.
    const Case cases[] = {
        {1, 0.3, 1}, {1, 2.5, 3}, {-1, 0.3, -1}, {-1, 2.5, -3}, {3, 0.5, 2},
        {2, 0.2, 1}, {4, 1.1, 4}, {0, 5.0, 0},   {5, 0.0, 0},   {5, -1.0, -5},
    };
    for (const Case& c : cases) {
        InputEvent event =
            simEvent(SimScrollEvent{.lineVertical = c.lines, .pointVertical = double(c.lines) * 10});
        // The first pair makes the new horizontal delta from the old horizontal and vertical ones,
        // the second pair the new vertical delta. Here the horizontal axis is kept and the
        // vertical one scaled.
        ScrollWheelEventView(event).transform({1, 0}, {0, c.scale});
        EXPECT_EQ(event.integerField(EventField::scrollDeltaAxis1), c.expected)
            << c.lines << " x " << c.scale;
        // The line delta must stay stored as an integer, although it was computed as a double.
        EXPECT_TRUE(event.fields().holdsInteger(EventField::scrollDeltaAxis1));
        // The other encodings are written exactly as computed.
        EXPECT_DOUBLE_EQ(event.doubleField(EventField::scrollPointDeltaAxis1),
                         double(c.lines) * 10 * c.scale);
    }
}

TEST(ScrollWheelEventView, IntegralLineValueAtTheEdges)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    struct Case {
        double value;
        qint64 expected;
    };
    // Zero is settled before the minimum of one line applies, so -0.0 gives 0 while -0.0001 gives
    // -1. Huge values stop at the ends of the range, and here the lower end is min itself.
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {std::nan(""), 0},
        {0.0001, 1},
        {-0.0001, -1},
        {1.5, 2},
        {-1.5, -2},
        {2.49, 2},
        {1e300, max},
        {-1e300, min},
        {std::numeric_limits<double>::infinity(), max},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollWheelEventView::integralLineValue(c.value), c.expected) << c.value;
}

TEST(ScrollWheelEventView, AxisSwapMovesEveryEncoding)
{
    InputEvent event = simEvent(SimScrollEvent{.lineHorizontal = 0,
                                               .lineVertical = 3,
                                               .fixedVertical = 3.2,
                                               .pointVertical = 32,
                                               .hid = QPointF(0, 1.6)});
    ScrollWheelEventView view(event);
    // Both new axes must be computed from the old deltas before either is written. If the
    // horizontal 3 were stored first and then read for the vertical axis, that axis would end at 3
    // instead of 0.
    view.transform({0, 1}, {1, 0});
    EXPECT_EQ(view.deltas(), (ScrollDeltas{{3, 3.2, 32, 1.6}, {0, 0, 0, 0}}));
    // The event is not continuous, so the direction follows the swapped line delta of 3.
    EXPECT_EQ(view.horizontalDirection(), 1);
    EXPECT_EQ(view.verticalDirection(), 0);
}

TEST(ScrollWheelEventView, ReverseTakesTheVerticalSwitchFirst)
{
    struct Case {
        bool vertically;
        bool horizontally;
        ScrollDeltas expected;
    };
    // The axes have different sizes, so a flipped sign on the wrong axis shows. The first switch
    // changes the second group of deltas, since ScrollDeltas starts with the horizontal axis.
    const Case cases[] = {
        {true, false, {{2, 2.5, 25, 1}, {-3, -3.5, -35, -2}}},
        {false, true, {{-2, -2.5, -25, -1}, {3, 3.5, 35, 2}}},
        {true, true, {{-2, -2.5, -25, -1}, {-3, -3.5, -35, -2}}},
        {false, false, {{2, 2.5, 25, 1}, {3, 3.5, 35, 2}}},
    };
    for (const Case& c : cases) {
        InputEvent event = simEvent(SimScrollEvent{.continuous = true,
                                                   .lineHorizontal = 2,
                                                   .lineVertical = 3,
                                                   .fixedHorizontal = 2.5,
                                                   .fixedVertical = 3.5,
                                                   .pointHorizontal = 25,
                                                   .pointVertical = 35,
                                                   .hid = QPointF(1, 2)});
        ScrollWheelEventView view(event);
        view.reverse(c.vertically, c.horizontally);
        EXPECT_EQ(view.deltas(), c.expected) << c.vertically << c.horizontally;
        // Reversing changes the deltas and leaves the kind of device as it was.
        EXPECT_EQ(event.integerField(EventField::scrollIsContinuous), 1);
    }
}

TEST(ScrollWheelEventView, EventWithoutHidEventIsTransformedInItsOwnFields)
{
    InputEvent event = simEvent(SimScrollEvent{.lineVertical = 1, .pointVertical = 10});
    ScrollWheelEventView(event).transform({2, 0}, {0, 2});
    // The transform must not add a HID event to an event that came without one.
    EXPECT_FALSE(event.hidEvent.has_value());
    EXPECT_EQ(event.integerField(EventField::scrollDeltaAxis1), 2);
    EXPECT_EQ(event.doubleField(EventField::scrollPointDeltaAxis1), 20);
    EXPECT_EQ(event.integerField(EventField::scrollIsContinuous), 0);
}

TEST(ScrollWheelEventView, TraceShowsTheValueAsComputedOnlyWhenAsked)
{
    VirtualScheduler clock;
    SimSystemLog log(clock);
    const ScrollWheelEventView::TraceLog trace{log, QStringLiteral("com.tervalin.Tervalin")};

    // The untraced event comes first because both share one log, which has to be still empty when
    // it is checked.
    InputEvent untraced = simEvent(SimScrollEvent{.lineVertical = 1});
    ScrollWheelEventView(untraced).transform({1, 0}, {0, 0.3});
    EXPECT_TRUE(log.recentEntries(trace.subsystem, TimePoint()).isEmpty());

    InputEvent traced = simEvent(SimScrollEvent{.lineVertical = 1});
    ScrollWheelEventView(traced, &trace).transform({1, 0}, {0, 0.3});
    const QList<SystemLogEntry> entries = log.recentEntries(trace.subsystem, TimePoint());
    // Stops the test here if the entry is absent, as the checks below index into the list.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].category, QStringLiteral("ScrollWheelEventView"));
    EXPECT_EQ(entries[0].level, SystemLogLevel::Info);
    EXPECT_TRUE(entries[0].message.startsWith(QStringLiteral("transform: oldValue=")))
        << entries[0].message.toStdString();
    // The logged new value is 0.3 lines, not the whole line that was written.
    EXPECT_TRUE(entries[0].message.contains(
        QStringLiteral("newValue={h (line 0, fixedPt 0, point 0, hid 0), v (line 0.3,")))
        << entries[0].message.toStdString();
}

}  // namespace
