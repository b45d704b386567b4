#pragma once

#include "platform/events/InputEvent.h"

// The side buttons, numbered as the mouse-button-number field numbers buttons.
inline constexpr qint64 kBackButtonNumber = 3;
inline constexpr qint64 kForwardButtonNumber = 4;

// A press, release or drag re-targeted to `button`, keeping its kind: button 0 gives the left
// type, 1 the right one, any other number the other-button type. Every other type comes back
// unchanged.
constexpr InputEventType mouseEventType(InputEventType type, qint64 button)
{
    const auto pick = [button](InputEventType left, InputEventType right, InputEventType other) {
        return button == 0 ? left : button == 1 ? right : other;
    };
    switch (type) {
    case InputEventType::leftMouseDown:
    case InputEventType::rightMouseDown:
    case InputEventType::otherMouseDown:
        return pick(InputEventType::leftMouseDown, InputEventType::rightMouseDown,
                    InputEventType::otherMouseDown);
    case InputEventType::leftMouseUp:
    case InputEventType::rightMouseUp:
    case InputEventType::otherMouseUp:
        return pick(InputEventType::leftMouseUp, InputEventType::rightMouseUp, InputEventType::otherMouseUp);
    case InputEventType::leftMouseDragged:
    case InputEventType::rightMouseDragged:
    case InputEventType::otherMouseDragged:
        return pick(InputEventType::leftMouseDragged, InputEventType::rightMouseDragged,
                    InputEventType::otherMouseDragged);
    default:
        return type;
    }
}
