/*
 * Builds trackpad gestures as lists of plain input events and turns raw numbers into phase and
 * swipe values. The factories start from one helper that stamps the HID type, then add the fields
 * their gesture needs. Posting only reads the stored list, so one gesture can be posted more than
 * once.
 */
#include "input/gestureevents/GestureEvent.h"

namespace {

InputEvent gesture(qint64 hidType)
{
    InputEvent event = makeGestureEvent();
    event.setIntegerField(GestureField::hidType, hidType);
    return event;
}

}  // namespace

std::optional<GesturePhase> gesturePhaseFromRawValue(quint8 raw)
{
    // The enum's underlying type is quint8, so casting any byte is well defined; 3, for example,
    // matches no case and ends in nullopt.
    switch (GesturePhase(raw)) {
    case GesturePhase::none:
    case GesturePhase::began:
    case GesturePhase::changed:
    case GesturePhase::ended:
    case GesturePhase::cancelled:
    case GesturePhase::mayBegin:
        return GesturePhase(raw);
    }
    return std::nullopt;
}

std::optional<SwipeMask> swipeMaskFromRawValue(quint32 raw)
{
    // Each value is one bit of the low byte.
    if (raw == 0 || raw > 0x80 || (raw & (raw - 1)) != 0)
        return std::nullopt;
    // Only single bits up to 0x80 get here: 4 gives swipeLeft, while 6 is refused because 6 & 5 is
    // 4.
    return SwipeMask(raw);
}

GestureEvent GestureEvent::swipe(SwipeMask direction)
{
    InputEvent began = gesture(GestureHidType::navigationSwipe);
    began.setIntegerField(GestureField::phase, qint64(GesturePhase::began));
    began.setIntegerField(GestureField::swipeMask, qint64(direction));
    InputEvent ended = gesture(GestureHidType::navigationSwipe);
    ended.setIntegerField(GestureField::phase, qint64(GesturePhase::ended));
    return GestureEvent({std::move(began), std::move(ended)});
}

GestureEvent GestureEvent::smartZoom()
{
    return GestureEvent({gesture(GestureHidType::zoomToggle)});
}

GestureEvent GestureEvent::magnify(GesturePhase phase, double magnification)
{
    InputEvent event = gesture(GestureHidType::zoom);
    event.flags = 0;
    event.setIntegerField(GestureField::phase, qint64(phase));
    event.setDoubleField(GestureField::magnification, magnification);
    return GestureEvent({std::move(event)});
}

void GestureEvent::post(EventTaps& taps, EventTapLocation location) const
{
    for (const InputEvent& event : m_events)
        taps.post(location, event);
}
