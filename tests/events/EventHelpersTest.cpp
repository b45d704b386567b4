/*
 * Checks the helpers that read or retarget input events, using simulated ones. mouseEventType maps
 * an event type to the one that fits a button number, and EventFacts gathers in one object what
 * the mouse and scroll views report separately. The views serve as the reference for the facts, so
 * a change to either side that is not made in the other shows up here.
 */
#include "events/EventFacts.h"
#include "events/MouseButtons.h"
#include "events/MouseEventView.h"
#include "events/ScrollWheelEventView.h"
#include "platform/events/sim/SimEvents.h"

#include <gtest/gtest.h>

namespace {

using T = InputEventType;

// Button 0 selects the left type, 1 the right and the other numbers used here the "other" type,
// while press, release or drag is kept: leftMouseUp with button 7 becomes otherMouseUp. Keys,
// scrolling, plain movement and gestures pass through whatever the button.
TEST(MouseEventType, RetargetsPressesReleasesAndDragsAndLeavesOtherTypes)
{
    struct Case {
        T given;
        qint64 button;
        T expected;
    };
    const Case cases[] = {
        {T::otherMouseDown, 0, T::leftMouseDown},
        {T::leftMouseDown, 1, T::rightMouseDown},
        {T::rightMouseDown, 2, T::otherMouseDown},
        {T::leftMouseUp, 7, T::otherMouseUp},
        {T::otherMouseUp, 1, T::rightMouseUp},
        {T::rightMouseDragged, 0, T::leftMouseDragged},
        {T::leftMouseDragged, kBackButtonNumber, T::otherMouseDragged},
        {T::keyDown, 0, T::keyDown},
        {T::scrollWheel, 1, T::scrollWheel},
        {T::mouseMoved, 0, T::mouseMoved},
        {T::gesture, 0, T::gesture},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mouseEventType(c.given, c.button), c.expected)
            << quint32(c.given) << " button " << c.button;
}

// The facts are read in place of the views; they must give the views' answers.
TEST(EventFacts, AgreeWithTheViewsForEveryKindOfEvent)
{
    // Mixes mouse, key and both line and continuous scroll events, so each fact is also read from
    // kinds of event it does not belong to.
    const InputEvent events[] = {
        simEvent(SimMouseEvent{.type = T::otherMouseDown,
                               .button = kForwardButtonNumber,
                               .flags = EventFlags::command | EventFlags::capsLock}),
        simEvent(SimMouseEvent{.type = T::leftMouseDragged, .button = 0, .applicationButtonNumber = -1}),
        simEvent(SimMouseEvent{.type = T::mouseMoved, .button = 2}),
        simEvent(
            SimKeyEvent{.type = T::keyUp, .keyCode = 36, .flags = EventFlags::shift | EventFlags::function}),
        simEvent(SimScrollEvent{.lineHorizontal = -2, .lineVertical = 1, .flags = EventFlags::option}),
        simEvent(SimScrollEvent{.continuous = true, .pointHorizontal = 3, .pointVertical = -0.5}),
    };
    for (const InputEvent& event : events) {
        const EventFacts facts = EventFacts::of(event);
        EXPECT_EQ(facts.buttonNumber, MouseEventView::buttonNumber(event));
        // Flags outside the mask must be gone from the facts, although the event itself still
        // carries them.
        EXPECT_EQ(facts.modifierFlags, event.flags & 0x1E0000);
        // The only key event in the list is the keyUp, so the key code must be empty for the rest.
        EXPECT_EQ(facts.keyCode.has_value(), event.type == T::keyUp);
        EXPECT_EQ(facts.verticalDirection, ScrollWheelEventView::verticalDirection(event));
        EXPECT_EQ(facts.horizontalDirection, ScrollWheelEventView::horizontalDirection(event));
    }
    // Index 3 is that keyUp event; inserting an event before it would shift the index.
    EXPECT_EQ(EventFacts::of(events[3]).keyCode, 36);
}

}  // namespace
