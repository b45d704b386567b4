#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where the editor shows its image and how its area's points map onto the image's pixels.
// Area coordinates: points from the top-left corner of the editor area (between the two
// bars), y downwards. Image coordinates: pixels from the image's top-left corner.
struct EditorGeometry {
    QSizeF pixelSize;  // the image's size in pixels
    QSizeF areaSize;   // the editor area's size in points
    double horizontalPadding = 20;
    double verticalPadding = 20;

    // The image at the largest size that fits the area less the paddings, centred in it; the
    // padded area itself when a side of the image is 0.
    QRectF fittedImageRect() const;
    // No clamping: points outside the fitted rectangle give pixels outside the image.
    QPointF viewToImagePoint(QPointF point) const;
    // The point unchanged when a side of the image is 0.
    QPointF imageToViewPoint(QPointF pixel) const;
    QRectF viewToImageRect(const QRectF& rect) const;
    QRectF imageToViewRect(const QRectF& rect) const;
    // The mean of the two axes' scales.
    double pointsPerPixel() const;
    double pixelsPerPoint() const;
    // The point limited to the fitted rectangle.
    QPointF clamped(QPointF point) const;
};

// The size of a QImage in pixels (a null image: zero).
QSizeF imagePixelSize(const QImage& image);

// Points on screen per image pixel, from the area's size as the bottom bar knows it: 1 before
// the area has a size or for an empty image.
double displayScale(QSizeF areaSize, QSizeF pixelSize);

// The top-left corner of an editor window whose frame (title bar and borders included) has
// `size`, centred on `point` and kept inside the screen's frame (Qt's global coordinates, y downwards). On a screen narrower than the window
// the left edges meet; on one lower than it the bottom edges meet.
QPointF editorWindowOrigin(QPointF point, const QRectF& screenFrame, QSizeF size);
