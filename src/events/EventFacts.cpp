/*
 * Collects in one pass what later readers ask of an event; fields that do not apply to its type
 * keep their defaults.
 */
#include "events/EventFacts.h"

#include "events/ScrollWheelEventView.h"

EventFacts EventFacts::of(const InputEvent& event)
{
    EventFacts facts;
    facts.type = event.type;
    facts.buttonNumber = MouseEventView::buttonNumber(event);
    if (event.type == InputEventType::keyDown || event.type == InputEventType::keyUp)
        facts.keyCode = event.integerField(EventField::keyboardKeycode);
    facts.modifierFlags = event.flags & EventFlags::modifierMask;
    // Without this test other events would get directions read from scroll fields.
    if (event.type == InputEventType::scrollWheel) {
        facts.verticalDirection = ScrollWheelEventView::verticalDirection(event);
        facts.horizontalDirection = ScrollWheelEventView::horizontalDirection(event);
    }
    return facts;
}
