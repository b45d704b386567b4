#pragma once

#include <QList>
#include <QRectF>

// Space that docks and panels keep for themselves along an edge of the desktop: `area` is
// the strip they reserve, in desktop coordinates, against edge `edge` of the whole desktop.
struct EdgeReservation {
    enum class Edge { left, right, top, bottom };
    Edge edge;
    QRectF area;
};

namespace WorkAreas {

// What is left of one monitor's frame once the reservations that reach into it are taken off
// its edges; a reservation on another monitor leaves this one whole. An empty result (the
// reservations cover the monitor) is left to the caller.
QRectF available(const QRectF& monitor, const QList<EdgeReservation>& reservations);

// The strips along a monitor's edges that its work area leaves out (none when the work area
// is empty or lies outside the monitor).
QList<EdgeReservation> leftOut(const QRectF& monitor, const QRectF& workArea);

}  // namespace WorkAreas
