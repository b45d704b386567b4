#include "platform/screens/DesktopCoordinates.h"

namespace DesktopCoordinates {

std::optional<ScreenInfo> primaryScreen(const QList<ScreenInfo>& screens)
{
    // Screens report their frames top-left based; the screen whose top-left corner is the
    // origin is the one whose bottom-left corner is the origin of screen coordinates.
    for (const ScreenInfo& screen : screens) {
        if (screen.frame.topLeft() == QPointF(0, 0))
            return screen;
    }
    if (screens.isEmpty())
        return std::nullopt;
    return screens.first();
}

double primaryHeight(const QList<ScreenInfo>& screens)
{
    const std::optional<ScreenInfo> primary = primaryScreen(screens);
    return primary ? primary->frame.height() : 0.0;
}

std::optional<ScreenInfo> screenContaining(const QList<ScreenInfo>& screens, QPointF desktopPoint)
{
    // In desktop coordinates, so that a monitor's top row and left column are its own.
    for (const ScreenInfo& screen : screens) {
        if (contains(screen.frame, desktopPoint))
            return screen;
    }
    return std::nullopt;
}

}  // namespace DesktopCoordinates
