#include "platform/screens/WorkAreas.h"

#include <algorithm>

namespace WorkAreas {

QRectF available(const QRectF& monitor, const QList<EdgeReservation>& reservations)
{
    double left = monitor.left(), right = monitor.right(), top = monitor.top(), bottom = monitor.bottom();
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
    return QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
}

}  // namespace WorkAreas
