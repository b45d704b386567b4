#include "ui/kit/ExposedDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <cmath>

namespace {

// Beyond this many rectangles one clipped drawing costs less than many small ones.
constexpr int kMostRectangles = 32;

template <typename Picture, typename Draw>
void drawExposed(QPainter& painter, const QRegion& exposed, QPoint at, const Picture& picture, Draw draw)
{
    const qreal ratio = picture.devicePixelRatio();
    const bool wholePixels = std::floor(ratio) == ratio && ratio >= 1;
    // Off whole pixels, the rectangles' edges would fall between the picture's pixels and be
    // blended twice; with a transformed painter the rectangles are not the device's.
    if (!wholePixels || exposed.rectCount() > kMostRectangles || !painter.transform().isIdentity()) {
        draw(QRectF(QPointF(at), picture.deviceIndependentSize()), QRectF(QPointF(0, 0), QSizeF(picture.size())));
        return;
    }
    const QRect bounds(at, (QSizeF(picture.size()) / ratio).toSize());
    for (const QRect& rect : exposed) {
        const QRect part = rect & bounds;
        if (part.isEmpty())
            continue;
        const QRect source((part.topLeft() - at) * ratio, part.size() * ratio);
        draw(QRectF(part), QRectF(source));
    }
}

}  // namespace

void drawImageExposed(QPainter& painter, const QRegion& exposed, QPoint at, const QImage& image)
{
    if (image.isNull())
        return;
    drawExposed(painter, exposed, at, image,
                [&](const QRectF& target, const QRectF& source) { painter.drawImage(target, image, source); });
}

void drawPixmapExposed(QPainter& painter, const QRegion& exposed, QPoint at, const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    drawExposed(painter, exposed, at, pixmap,
                [&](const QRectF& target, const QRectF& source) { painter.drawPixmap(target, pixmap, source); });
}
