/*
 * Converts between a monitor's usable rectangle and the strips reserved along its edges, one
 * function for each direction. Both are plain rectangle arithmetic, so their arguments must share
 * one coordinate space and one unit.
 */
#include "platform/screens/WorkAreas.h"

#include <algorithm>

namespace WorkAreas {

QRectF available(const QRectF& monitor, const QList<EdgeReservation>& reservations)
{
    double left = monitor.left(), right = monitor.right(), top = monitor.top(), bottom = monitor.bottom();
    // Each edge only moves inward, so strips on the same edge do not add up: left strips ending at
    // 30 and 50 leave the left edge at 50.
    for (const EdgeReservation& r : reservations) {
        if (!r.area.intersects(monitor))
            continue;
        switch (r.edge) {
        case EdgeReservation::Edge::left:
            left = std::max(left, r.area.right());
            break;
        case EdgeReservation::Edge::right:
            right = std::min(right, r.area.left());
            break;
        case EdgeReservation::Edge::top:
            top = std::max(top, r.area.bottom());
            break;
        case EdgeReservation::Edge::bottom:
            bottom = std::min(bottom, r.area.top());
            break;
        }
    }
    // Clamped so that strips which meet or cross give a zero width or height, not a negative one.
    return QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
}

QList<EdgeReservation> leftOut(const QRectF& monitor, const QRectF& workArea)
{
    using Edge = EdgeReservation::Edge;
    const QRectF& f = monitor;
    const QRectF w = workArea.intersected(f);
    QList<EdgeReservation> out;
    if (w.isEmpty())
        return out;
    // Side strips take the full height and the others the full width, so they overlap at the
    // corners; available() reads only their inner edges.
    if (w.left() > f.left())
        out.append({Edge::left, QRectF(f.left(), f.top(), w.left() - f.left(), f.height())});
    if (w.right() < f.right())
        out.append({Edge::right, QRectF(w.right(), f.top(), f.right() - w.right(), f.height())});
    if (w.top() > f.top())
        out.append({Edge::top, QRectF(f.left(), f.top(), f.width(), w.top() - f.top())});
    if (w.bottom() < f.bottom())
        out.append({Edge::bottom, QRectF(f.left(), w.bottom(), f.width(), f.bottom() - w.bottom())});
    return out;
}

}  // namespace WorkAreas
