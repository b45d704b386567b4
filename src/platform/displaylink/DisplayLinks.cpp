/*
 * Takes the rate from the first screen whose frame contains the pointer, and the default
 * otherwise.
 */
#include "platform/displaylink/DisplayLinks.h"

#include "platform/screens/Screens.h"

#include <cmath>

double frameRateUnderPointer(const Screens& screens)
{
    const std::optional<QPointF> pointer = screens.pointerLocation();
    if (!pointer)
        return kDefaultFrameRate;
    for (const ScreenInfo& screen : screens.screens()) {
        if (!screen.frame.contains(*pointer))
            continue;
        const double rate = screen.refreshRate;
        // Rates of 0, 0.5, NaN or infinity give 60, so the result can serve as a divisor.
        return std::isfinite(rate) && rate >= 1 ? rate : kDefaultFrameRate;
    }
    return kDefaultFrameRate;
}
