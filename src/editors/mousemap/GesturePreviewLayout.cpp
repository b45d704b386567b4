/*
 * Turns an area and three ratios into five square icon frames, without any drawing.
 */
#include "editors/mousemap/GesturePreviewLayout.h"

#include <algorithm>

namespace {

QRectF square(QPointF centre, double side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

}  // namespace

GesturePreviewLayout GesturePreviewLayout::of(QSizeF area, double directionRatio, double centreRatio,
                                              double edgeRatio)
{
    const double w = area.width();
    const double h = area.height();
    // For 200 × 100 with ratios 0.3, 0.4 and 0.2, s is 100, d 30 and e 20: bottom is centred on
    // (100,20), left on (180,50).
    const double s = std::min(w, h);
    const double d = directionRatio * s;
    const double e = edgeRatio * s;
    return {
        .bottom = square({w / 2, e}, d),
        .left = square({w - e, h / 2}, d),
        .top = square({w / 2, h - e}, d),
        .right = square({e, h / 2}, d),
        .centre = square({w / 2, h / 2}, centreRatio * s),
    };
}
