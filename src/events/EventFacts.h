#pragma once

#include "platform/events/InputEvent.h"

#include <optional>

// What the transformers and the mapping matcher read of an event, worked out once per event
// rather than once per reader.
//
// Contract: the values describe the event they were made from. Code that changes an event's
// type, flags, button, key code or scroll deltas in place makes the facts again (of()); an
// event handed on in place of another gets its own.
struct EventFacts {
    InputEventType type = InputEventType::null;
    // MouseEventView::buttonNumber: presses, releases and drags only.
    std::optional<qint64> buttonNumber;
    // Key downs and ups only.
    std::optional<qint64> keyCode;
    // The flags masked to the four modifiers a mapping or shortcut names.
    quint64 modifierFlags = 0;
    // ScrollWheelEventView's directions; 0 for every other event type.
    int verticalDirection = 0;
    int horizontalDirection = 0;

    static EventFacts of(const InputEvent& event);

    friend bool operator==(const EventFacts&, const EventFacts&) = default;
};
