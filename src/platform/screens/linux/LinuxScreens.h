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
    // The pointer's place where the compositor tells it (Qt's cursor under Wayland knows only
    // the program's own windows); absent when it does not know.
    using Pointer = std::function<std::optional<QPointF>()>;
    explicit LinuxScreens(Reservations reservations = {}, Pointer pointer = {})
        : m_reservations(std::move(reservations)), m_pointer(std::move(pointer))
    {}

    QList<ScreenInfo> screens() const override;
    std::optional<QPointF> pointerLocation() const override;

private:
    Reservations m_reservations;
    Pointer m_pointer;
};
