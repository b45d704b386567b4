#pragma once

#include "platform/events/InputEvent.h"

// The event kinds the button actions tell apart: presses, releases and drags of any button.
namespace ButtonEventTypes {

constexpr bool isPress(InputEventType t)
{
    return t == InputEventType::leftMouseDown || t == InputEventType::rightMouseDown ||
           t == InputEventType::otherMouseDown;
}
constexpr bool isRelease(InputEventType t)
{
    return t == InputEventType::leftMouseUp || t == InputEventType::rightMouseUp ||
           t == InputEventType::otherMouseUp;
}
constexpr bool isDrag(InputEventType t)
{
    return t == InputEventType::leftMouseDragged || t == InputEventType::rightMouseDragged ||
           t == InputEventType::otherMouseDragged;
}

}  // namespace ButtonEventTypes
