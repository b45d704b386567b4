#pragma once

#include "platform/screens/Screens.h"
#include "platform/screens/WorkAreas.h"

#include <functional>

// From Qt's screens; empty without a GUI application. Each screen's visible frame is its frame
// less the reservations that reach into it when they can be read, else the desktop's work area
// on that screen.
class LinuxScreens final : public Screens {
public:
    // In device pixels; absent when they cannot be read.
    using Reservations = std::function<std::optional<QList<EdgeReservation>>()>;
    explicit LinuxScreens(Reservations reservations = {}) : m_reservations(std::move(reservations)) {}

    QList<ScreenInfo> screens() const override;
    std::optional<QPointF> pointerLocation() const override;

private:
    Reservations m_reservations;
};
