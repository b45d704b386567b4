/*
 * Checks which button a mouse event reports and that the view works on the caller's event. The
 * event type decides first whether there is a button at all; then the application's number answers
 * if present, and otherwise the raw field. The view refers to an event and keeps no copy, so that
 * event must outlive its use.
 */
#include "events/MouseEventView.h"

#include "platform/events/sim/SimEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using T = InputEventType;

struct ButtonCase {
    const char* name;
    SimMouseEvent event;
    // Empty when the event has no button, which is different from button 0, the left one.
    std::optional<qint64> expected;
};

TEST(MouseEventView, ButtonNumberByEventType)
{
    const std::optional<qint64> none;
    // A negative number from the chosen source means no button, with no second try: the converted
    // -1 gives none although its raw field holds 2.
    const ButtonCase cases[] = {
        // The application event's number is preferred over the raw field.
        {"left down, converted", {.type = T::leftMouseDown, .button = 5, .applicationButtonNumber = 0}, 0},
        {"right up, converted", {.type = T::rightMouseUp, .button = 0, .applicationButtonNumber = 1}, 1},
        {"other down, back button",
         {.type = T::otherMouseDown, .button = 3, .applicationButtonNumber = 3},
         3},
        {"other dragged, converted",
         {.type = T::otherMouseDragged, .button = 2, .applicationButtonNumber = 4},
         4},
        {"converted negative", {.type = T::otherMouseUp, .button = 2, .applicationButtonNumber = -1}, none},
        // Conversion failed: the button-number field answers.
        {"left down, field", {.type = T::leftMouseDown, .button = 0}, 0},
        {"left up, field", {.type = T::leftMouseUp, .button = 0}, 0},
        {"right down, field", {.type = T::rightMouseDown, .button = 1}, 1},
        {"right up, field", {.type = T::rightMouseUp, .button = 1}, 1},
        {"left dragged, field", {.type = T::leftMouseDragged, .button = 0}, 0},
        {"right dragged, field", {.type = T::rightMouseDragged, .button = 1}, 1},
        {"other down, field", {.type = T::otherMouseDown, .button = 4}, 4},
        {"other up, field", {.type = T::otherMouseUp, .button = 2}, 2},
        {"other dragged, field", {.type = T::otherMouseDragged, .button = 7}, 7},
        {"other down, negative field", {.type = T::otherMouseDown, .button = -2}, none},
        {"left down, negative field", {.type = T::leftMouseDown, .button = -1}, none},
        // No button at all, whatever the field holds.
        {"mouse moved", {.type = T::mouseMoved, .button = 1, .applicationButtonNumber = 1}, none},
        {"key down", {.type = T::keyDown, .button = 2, .applicationButtonNumber = 2}, none},
        {"flags changed", {.type = T::flagsChanged, .button = 2}, none},
        {"scroll wheel", {.type = T::scrollWheel, .button = 3}, none},
        {"null", {.type = T::null, .button = 0}, none},
    };
    for (const ButtonCase& c : cases) {
        InputEvent event = simEvent(c.event);
        EXPECT_EQ(MouseEventView(event).buttonNumber(), c.expected) << c.name;
        // The static form reads a const event without a view and must agree with the member form.
        EXPECT_EQ(MouseEventView::buttonNumber(std::as_const(event)), c.expected) << c.name;
    }
}

TEST(MouseEventView, ChangesThroughTheViewReachTheEvent)
{
    InputEvent first = simEvent(SimMouseEvent{.type = T::otherMouseDown, .button = 3});
    InputEvent second = simEvent(SimMouseEvent{.type = T::otherMouseDown, .button = 4});
    MouseEventView view(first);
    // A write through the view must show in the caller's own variable.
    view.event().setIntegerField(EventField::mouseButtonNumber, 2);
    EXPECT_EQ(first.integerField(EventField::mouseButtonNumber), 2);

    // This points the view at the second event and does not copy it over the first. Equal button
    // numbers could not tell the two apart, so the address is compared as well.
    view.setEvent(second);
    EXPECT_EQ(view.buttonNumber(), 4);
    EXPECT_EQ(&view.event(), &second);
}

}  // namespace
