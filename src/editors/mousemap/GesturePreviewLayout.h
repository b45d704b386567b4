#pragma once

#include <QRectF>
#include <QSizeF>

// Where the compact gesture preview puts its five icons in an area of w × h. Sizes follow the
// shorter side s: direction icons d = directionRatio × s, the click icon c = centreRatio × s;
// the direction icons sit edgeRatio × s from the far edge (so 1 − edgeRatio from their own),
// the click icon in the middle.
struct GesturePreviewLayout {
    QRectF bottom;
    QRectF left;
    QRectF top;
    QRectF right;
    QRectF centre;

    static GesturePreviewLayout of(QSizeF area, double directionRatio, double centreRatio, double edgeRatio);
};
