/*
 * Builds scroll and keyboard events with the make functions and reads their fields back. A scroll
 * given in lines or in points has its other encodings filled in from the one given, and
 * scrollLinesForPoints sets the line count for a number of points.
 */
#include "platform/events/InputEvent.h"

#include "events/ScrollWheelEventView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The lines a point movement counts as: with the sign of the points, at least one while they
// move, none only when they do not.
TEST(MadeEvents, LinesForPoints)
{
    // Ten points make a line and the fraction is dropped, but any movement counts as at least one:
    // 19.99 gives 1, -33 gives -3. The lower end is -max, not min, so a result can be negated
    // without overflow.
    const struct {
        double points;
        qint64 lines;
    } cases[] = {
        {0, 0},
        {0.4, 1},
        {-0.4, -1},
        {9.99, 1},
        {10, 1},
        {19.99, 1},
        {20, 2},
        {-33, -3},
        {std::nan(""), 0},
        {1e300, std::numeric_limits<qint64>::max()},
        {-1e300, -std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scrollLinesForPoints(c.points), c.lines) << c.points;
}

TEST(MadeEvents, ScrollEventsFollowOneFillingRule)
{
    // The make functions take the vertical amount first, while ScrollDeltas lists the horizontal
    // axis first. For -25 points the vertical axis holds -2 lines, -2.5 fixed, -25 points and 0
    // for HID.
    const struct {
        const char* name;
        InputEvent event;
        qint64 continuous;
        ScrollDeltas deltas;
    } cases[] = {
        {"lines", makeLineScrollEvent(3, -1), 0, {{-1, -1, -10, 0}, {3, 3, 30, 0}}},
        {"points", makePointScrollEvent(-25, 4), 1, {{1, 0.4, 4, 0}, {-2, -2.5, -25, 0}}},
        {"points standing still", makePointScrollEvent(0, 0), 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.event.type, InputEventType::scrollWheel) << c.name;
        EXPECT_EQ(c.event.integerField(EventField::scrollIsContinuous), c.continuous) << c.name;
        EXPECT_EQ(ScrollWheelEventView::deltas(c.event), c.deltas) << c.name;
        EXPECT_FALSE(c.event.hidEvent) << c.name;
    }
}

TEST(MadeEvents, KeyboardEventsCarryTheKeyAndNoFlags)
{
    const InputEvent down = makeKeyboardEvent(55, true);
    const InputEvent up = makeKeyboardEvent(69, false);
    EXPECT_EQ(down.type, InputEventType::keyDown);
    EXPECT_EQ(down.integerField(EventField::keyboardKeycode), 55);
    EXPECT_EQ(up.type, InputEventType::keyUp);
    EXPECT_EQ(up.integerField(EventField::keyboardKeycode), 69);
    // The OR is 0 only if every value in it is 0, so one comparison covers them all.
    EXPECT_EQ(down.flags | up.flags | quint64(down.userData()) | quint64(down.timestamp), 0u);
}

}  // namespace
