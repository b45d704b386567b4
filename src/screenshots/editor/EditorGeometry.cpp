/*
 * Maps between points of the editor area and pixels of the image. Where the image lies is worked
 * out afresh in fittedImageRect, and the conversions, the two scales and the clamping build on it,
 * so they agree as long as the sizes and paddings stay the same between calls. Rectangles are
 * converted corner by corner. displayScale and editorWindowOrigin stand apart and work from their
 * arguments alone.
 */
#include "screenshots/editor/EditorGeometry.h"

#include <algorithm>

QRectF EditorGeometry::fittedImageRect() const
{
    const double pw = pixelSize.width();
    const double ph = pixelSize.height();
    if (pw <= 0 || ph <= 0)
        return {horizontalPadding, verticalPadding, areaSize.width(), areaSize.height()};
    const double aw = areaSize.width() - 2 * horizontalPadding;
    const double ah = areaSize.height() - 2 * verticalPadding;
    const double aspect = pw / ph;
    // The image is wider in shape than the padded area, so the width is the limit. An area of 840
    // x 640 leaves 800 x 600; an image of 1600 x 800 is then 400 high and starts at y = 20 + 100 =
    // 120.
    if (aspect > aw / ah) {
        const double height = aw / aspect;
        return {horizontalPadding, verticalPadding + (ah - height) * 0.5, aw, height};
    }
    // Here the height is the limit: in the same 840 x 640 area a square image is 600 wide and
    // starts at x = 120.
    const double width = aspect * ah;
    return {horizontalPadding + (aw - width) * 0.5, verticalPadding, width, ah};
}

QPointF EditorGeometry::viewToImagePoint(QPointF point) const
{
    const QRectF f = fittedImageRect();
    return {(point.x() - f.left()) / f.width() * pixelSize.width(),
            (point.y() - f.top()) / f.height() * pixelSize.height()};
}

QPointF EditorGeometry::imageToViewPoint(QPointF pixel) const
{
    const double pw = pixelSize.width();
    const double ph = pixelSize.height();
    // Checked first because both sides are divisors below.
    if (pw <= 0 || ph <= 0)
        return pixel;
    const QRectF f = fittedImageRect();
    return {pixel.x() / pw * f.width() + f.left(), pixel.y() / ph * f.height() + f.top()};
}

QRectF EditorGeometry::viewToImageRect(const QRectF& rect) const
{
    const QPointF p0 = viewToImagePoint(rect.topLeft());
    // QRectF's bottomRight is exactly the top left plus the size, so the difference of the two
    // mapped corners is the mapped size.
    const QPointF p1 = viewToImagePoint(rect.bottomRight());
    return {p0.x(), p0.y(), p1.x() - p0.x(), p1.y() - p0.y()};
}

QRectF EditorGeometry::imageToViewRect(const QRectF& rect) const
{
    const QPointF t0 = imageToViewPoint(rect.topLeft());
    const QPointF t1 = imageToViewPoint(rect.bottomRight());
    return {t0.x(), t0.y(), t1.x() - t0.x(), t1.y() - t0.y()};
}

double EditorGeometry::pointsPerPixel() const
{
    const QRectF f = fittedImageRect();
    return (f.width() / pixelSize.width() + f.height() / pixelSize.height()) / 2;
}

double EditorGeometry::pixelsPerPoint() const
{
    const QRectF f = fittedImageRect();
    return (pixelSize.width() / f.width() + pixelSize.height() / f.height()) / 2;
}

QPointF EditorGeometry::clamped(QPointF point) const
{
    // An area narrower than its paddings gives a negative width, and std::clamp needs its upper
    // limit not to lie below the lower. With a width of 30 the right edge is 10 and the left 20;
    // std::max makes both limits 20.
    const QRectF f = fittedImageRect();
    return {std::clamp(point.x(), f.left(), std::max(f.left(), f.right())),
            std::clamp(point.y(), f.top(), std::max(f.top(), f.bottom()))};
}

QSizeF imagePixelSize(const QImage& image)
{
    return image.isNull() ? QSizeF() : QSizeF(image.size());
}

double displayScale(QSizeF areaSize, QSizeF pixelSize)
{
    if (areaSize.width() <= 0 || areaSize.height() <= 0)
        return 1;
    const double pw = pixelSize.width();
    const double ph = pixelSize.height();
    if (pw <= 0 || ph <= 0)
        return 1;
    // The 40 is twice the default padding of 20, so this agrees with fittedImageRect only for the
    // default paddings. An 840 x 640 area and a 1600 x 800 image give 800 / 1600 = 0.5.
    const double aw = areaSize.width() - 40;
    const double ah = areaSize.height() - 40;
    const double shown = aw / ah < pw / ph ? aw : ah * pw / ph;
    return shown / pw;
}

QPointF editorWindowOrigin(QPointF point, const QRectF& screenFrame, QSizeF size)
{
    // The left edge is applied last and so wins: on a screen from 0 to 1000 a window 1200 wide
    // gets min(-200, ...) and then 0.
    const double x = std::max(screenFrame.left(),
                              std::min(screenFrame.right() - size.width(), point.x() - size.width() / 2));
    // With y downwards the bottom edge wins on a screen lower than the window.
    const double y = std::min(screenFrame.bottom() - size.height(),
                              std::max(screenFrame.top(), point.y() - size.height() / 2));
    return {x, y};
}
