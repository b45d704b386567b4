#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

// The screens as one image, placed as they lie on the desktop, and where that image lies.
struct FrozenScreens {
    QImage image;
    QRect desktop;
};

// Whether the compositor $WAYLAND_DISPLAY names offers the wlroots screen copy.
bool wlrScreencopyAvailable();

// Every output of the compositor copied through the wlroots screen copy, on a connection of
// its own, waiting at most `timeoutMs` for the compositor; none, with the reason in `error`,
// when the compositor cannot be reached, offers no screen copy or refuses a copy.
std::optional<FrozenScreens> wlrScreencopyScreens(QString* error, int timeoutMs = 5000);
