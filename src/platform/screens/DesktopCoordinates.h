#pragma once

#include "platform/screens/Screens.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

// The two coordinate spaces of window management, both in points:
// - desktop coordinates: origin at the top left of the primary screen, y downward. Window
//   frames, window-list bounds, the pointer and Qt's global coordinates use them.
// - screen coordinates: origin at the bottom left of the primary screen, y upward.
// A point converts as (x, H - y) in either direction, H being the height of the primary
// screen's frame (0 when there is no screen).
namespace DesktopCoordinates {

// The first screen whose frame starts at the origin; else the first screen; none without screens.
std::optional<ScreenInfo> primaryScreen(const QList<ScreenInfo>& screens);
// H: the height of the primary screen's frame, 0 when there is none.
double primaryHeight(const QList<ScreenInfo>& screens);

inline QPointF flipped(QPointF point, double primaryHeight)
{
    return {point.x(), primaryHeight - point.y()};
}
// A rectangle of one space in the other: origin (minX, H - maxY), same size.
inline QRectF flipped(const QRectF& rect, double primaryHeight)
{
    return {rect.x(), primaryHeight - rect.bottom(), rect.width(), rect.height()};
}

// Left and top edges included, right and bottom edges excluded (in desktop coordinates).
inline bool contains(const QRectF& rect, QPointF point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

// The first screen whose frame holds the desktop point: a point on a screen's top row or left
// column is on that screen.
std::optional<ScreenInfo> screenContaining(const QList<ScreenInfo>& screens, QPointF desktopPoint);

}  // namespace DesktopCoordinates
