#include "events/MouseEventView.h"

std::optional<qint64> MouseEventView::buttonNumber(const InputEvent& event)
{
    if (!isMouseButtonEventType(event.type))
        return std::nullopt;
    // The application event's answer is preferred; the raw field is only the fallback for
    // when the event cannot be converted.
    const qint64 number = event.applicationButtonNumber ? *event.applicationButtonNumber
                                                        : event.integerField(EventField::mouseButtonNumber);
    if (number < 0)
        return std::nullopt;
    return number;
}
