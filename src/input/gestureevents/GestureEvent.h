#pragma once

#include "platform/events/InputEvent.h"
#include "platform/eventtap/EventTaps.h"

#include <QHashFunctions>

#include <optional>
#include <vector>

// Gesture fields of a gesture event (type `gesture`).
namespace GestureField {
inline constexpr quint32 hidType = 110;        // integer: the kind of gesture, GestureHidType
inline constexpr quint32 magnification = 113;  // double: zoom amount
inline constexpr quint32 swipeMask = 115;      // integer: a SwipeMask value
inline constexpr quint32 phase = 132;          // integer: a GesturePhase value
}  // namespace GestureField

// Kinds of gesture, as the gesture's HID type field numbers them.
namespace GestureHidType {
inline constexpr qint64 zoom = 8;  // a pinch
inline constexpr qint64 navigationSwipe = 16;
inline constexpr qint64 zoomToggle = 22;  // smart zoom
}  // namespace GestureHidType

enum class GesturePhase : quint8 {
    none = 0,
    began = 1,
    changed = 2,
    ended = 4,
    cancelled = 8,
    mayBegin = 128,
};

enum class SwipeMask : quint32 {
    swipeUp = 1,
    swipeDown = 2,
    swipeLeft = 4,
    swipeRight = 8,
    scaleExpand = 16,
    scaleContract = 32,
    rotateCW = 64,
    rotateCCW = 128,
};

// The listed value of a raw number; none for any other number.
std::optional<GesturePhase> gesturePhaseFromRawValue(quint8 raw);
std::optional<SwipeMask> swipeMaskFromRawValue(quint32 raw);

inline std::size_t qHash(GesturePhase phase, std::size_t seed = 0)
{
    return qHash(quint8(phase), seed);
}
inline std::size_t qHash(SwipeMask mask, std::size_t seed = 0)
{
    return qHash(quint32(mask), seed);
}

// A trackpad gesture made of plain events, for applications that follow gestures but not the
// mouse's own buttons: a navigation swipe, a smart zoom or one step of a pinch. Each factory
// sets only the fields listed with it; its events carry no location or time of their own.
class GestureEvent {
public:
    // Two events: began with the direction's swipe mask, then ended (no swipe mask).
    static GestureEvent swipe(SwipeMask direction);
    // One zoom-toggle event.
    static GestureEvent smartZoom();
    // One pinch event with flags 0, the phase and the magnification.
    static GestureEvent magnify(GesturePhase phase, double magnification);

    // Posts the events in order at `location` (the program's gestures go to the session).
    void post(EventTaps& taps, EventTapLocation location) const;

    // The events that form the gesture, in posting order.
    const std::vector<InputEvent>& events() const { return m_events; }

private:
    explicit GestureEvent(std::vector<InputEvent> events) : m_events(std::move(events)) {}

    std::vector<InputEvent> m_events;
};
