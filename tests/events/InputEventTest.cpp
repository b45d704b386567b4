/*
 * Pins down how an input event keeps its values: numbered fields that hold an integer or a double
 * and can be read as either. Events come from simEvent or from direct writes and are read back
 * through raw field numbers and named accessors, so both routes must reach the same storage. A
 * scroll's HID values sit apart, in an optional nested event with fields of its own. Each test
 * builds its own events and records, so no state passes between tests.
 */
#include "platform/events/InputEvent.h"
#include "platform/events/sim/SimEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Readers ask for a field in the kind they expect, whatever kind it was written as; a wrong
// conversion would turn phases and deltas into garbage.
TEST(EventFieldValues, ReadsEachKindAsTheOther)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    struct Case {
        double written;
        qint64 readAsInteger;
    };
    // A double read as an integer loses its fraction toward zero: -2.9 gives -2, not -3. NaN gives
    // 0, and values out of range stop at its ends, so 1e300 gives max and -1e300 gives min. A bare
    // C++ cast is undefined for these, so the range has to be settled before casting.
    const Case cases[] = {
        {2.9, 2},          {-2.9, -2},   {0.4, 0},      {-0.0, 0},
        {std::nan(""), 0}, {1e300, max}, {-1e300, min}, {std::numeric_limits<double>::infinity(), max},
    };
    for (const Case& c : cases) {
        EventFieldValues values;
        values.setDoubleValue(96, c.written);
        EXPECT_EQ(values.integerValue(96), c.readAsInteger) << c.written;
    }

    EventFieldValues values;
    values.setIntegerValue(99, -4);
    EXPECT_EQ(values.doubleValue(99), -4.0);
    // Reading the field as a double just above must not change the kind it is stored in.
    EXPECT_TRUE(values.holdsInteger(99));
    EXPECT_EQ(values.integerValue(123), 0) << "a field never written reads 0";
    EXPECT_EQ(values.doubleValue(123), 0.0);
    // The two reads above must not create the field, since a record with a written 0 differs from
    // an empty one.
    EXPECT_FALSE(values.contains(123));
}

// The tap and the transformers address these values by field number, so the named accessors
// and the sim descriptions must land on exactly those numbers.
TEST(InputEvent, NamedValuesLiveInTheirNumberedFields)
{
    InputEvent event =
        simEvent(SimKeyEvent{.keyCode = 7, .userData = 0x7E57, .sourcePid = 11, .targetPid = 22});
    // Plain numbers stand here instead of EventField names, so a renumbered constant fails rather
    // than agreeing with itself.
    EXPECT_EQ(event.integerField(9), 7);
    EXPECT_EQ(event.integerField(41), 11);
    EXPECT_EQ(event.integerField(40), 22);
    EXPECT_EQ(event.integerField(42), 0x7E57);
    EXPECT_EQ(event.sourceProcessId(), 11);
    EXPECT_EQ(event.targetProcessId(), 22);

    const InputEvent mouse = simEvent(SimMouseEvent{.type = InputEventType::otherMouseDown, .button = 3});
    EXPECT_EQ(mouse.type, InputEventType::otherMouseDown);
    EXPECT_EQ(mouse.integerField(3), 3);
    // The raw button number is not copied into applicationButtonNumber; its absence tells a reader
    // to fall back to the field.
    EXPECT_FALSE(mouse.applicationButtonNumber.has_value());

    // Every delta has a different value, so two swapped fields cannot cancel out.
    const InputEvent scroll = simEvent(SimScrollEvent{.continuous = true,
                                                      .lineHorizontal = 1,
                                                      .lineVertical = 2,
                                                      .fixedHorizontal = 3.5,
                                                      .fixedVertical = 4.5,
                                                      .pointHorizontal = 5.5,
                                                      .pointVertical = 6.5,
                                                      .hid = QPointF(7.5, 8.5),
                                                      .scrollPhase = 1,
                                                      .momentumPhase = 2});
    EXPECT_EQ(scroll.type, InputEventType::scrollWheel);
    EXPECT_EQ(scroll.integerField(88), 1);
    // In each pair the vertical axis has the lower number: 11 before 12, 93 before 94, 96 before
    // 97.
    EXPECT_EQ(scroll.integerField(12), 1);
    EXPECT_EQ(scroll.integerField(11), 2);
    EXPECT_EQ(scroll.doubleField(94), 3.5);
    EXPECT_EQ(scroll.doubleField(93), 4.5);
    EXPECT_EQ(scroll.doubleField(97), 5.5);
    EXPECT_EQ(scroll.doubleField(96), 6.5);
    EXPECT_EQ(scroll.integerField(99), 1);
    EXPECT_EQ(scroll.integerField(123), 2);
    ASSERT_TRUE(scroll.hidEvent.has_value());
    EXPECT_EQ(scroll.hidEvent->type, 6u);
    // The HID field numbers hold the event type above the low 16 bits: 6 << 16 is 0x60000, with x
    // at offset 0 and y at offset 1.
    EXPECT_EQ(scroll.hidEvent->fields.doubleValue(0x60000), 7.5);
    EXPECT_EQ(scroll.hidEvent->fields.doubleValue(0x60001), 8.5);
}

// Known fields sit in slots, a few others inline, the rest beyond: wherever a field lives, it
// reads back, and two records written in different orders are equal.
TEST(EventFieldValues, EveryFieldReadsBackWhereverItIsKept)
{
    // Three more than the inline room, so some of these fields must go beyond it.
    const int unknownCount = EventFieldValues::kInlineOverflow + 3;
    EventFieldValues forward;
    EventFieldValues backward;
    for (int i = 0; i < unknownCount; ++i)
        forward.setIntegerValue(1000 + i, i);
    // The known field is written last in one record and first in the other, and the unknown ones
    // in opposite orders.
    forward.setDoubleValue(EventField::scrollPointDeltaAxis1, 1.5);
    backward.setDoubleValue(EventField::scrollPointDeltaAxis1, 1.5);
    for (int i = unknownCount - 1; i >= 0; --i)
        backward.setIntegerValue(1000 + i, i);
    EXPECT_EQ(forward, backward);
    for (int i = 0; i < unknownCount; ++i)
        EXPECT_EQ(forward.integerValue(1000 + i), i) << i;

    forward.setDoubleValue(1000 + unknownCount - 1, 0.5);  // rewritten as the other kind
    EXPECT_FALSE(forward.holdsInteger(1000 + unknownCount - 1));
    EXPECT_NE(forward, backward);
    EventFieldValues zero;
    zero.setIntegerValue(5000, 0);
    EXPECT_NE(zero, EventFieldValues{}) << "a written 0 is not an unwritten field";
}

TEST(InputEvent, ProcessIdentifiersAreThirtyTwoBitValues)
{
    InputEvent event;
    // The low 32 bits of this value are 5, and that is all the process accessor returns.
    event.setIntegerField(EventField::targetUnixProcessId, (qint64(1) << 32) | 5);
    EXPECT_EQ(event.targetProcessId(), 5);
    event.setSourceProcessId(-1);
    EXPECT_EQ(event.sourceProcessId(), -1);
}

TEST(InputEvent, MouseButtonTypesAreThePressesReleasesAndDrags)
{
    // The gaps are tested too: a plain range check from 1 to 7 would wrongly accept 5.
    for (quint32 type = 0; type <= 30; ++type) {
        const bool expected = type == 1 || type == 2 || type == 3 || type == 4 || type == 6 || type == 7 ||
                              type == 25 || type == 26 || type == 27;
        EXPECT_EQ(isMouseButtonEventType(InputEventType(type)), expected) << type;
    }
}

}  // namespace
