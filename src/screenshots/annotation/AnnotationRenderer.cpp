/*
 * Draws annotations with a QPainter and burns a list of them into a copy of an image.
 * renderAnnotatedImage converts the image, opens one painter on the copy and hands the annotations
 * to drawAnnotation in list order, so later ones cover earlier ones. drawAnnotation picks the
 * drawing by type. All coordinates and sizes are pixels of the copy, which holds because its
 * device pixel ratio is reset before painting starts.
 */
#include "screenshots/annotation/AnnotationRenderer.h"

#include "screenshots/annotation/StrokeSmoothing.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {
constexpr double kArrowHeadHalfAngle = std::numbers::pi / 6;

void drawText(QPainter& painter, const Annotation& annotation)
{
    if (!annotation.text || !annotation.fontSize)
        return;
    // An em of fontSize image pixels, whatever resolution the image claims.
    QFont font = QGuiApplication::font();
    // A point is 1/72 inch, so a size of 16 on a device of 96 dpi becomes 16 * 72 / 96 = 12
    // points, which the device draws 16 pixels high. When the device reports no usable dpi, 72
    // keeps the division valid.
    const int dpi = painter.device()->logicalDpiY();
    font.setPointSizeF(*annotation.fontSize * 72.0 / (dpi > 0 ? dpi : 72));
    painter.setFont(font);
    painter.setPen(annotation.nsColor());
    // Wrapped at the box's width and set from its top; only the image clips it.
    painter.drawText(annotation.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                     *annotation.text);
}

}  // namespace

QPainterPath arrowPath(QPointF start, QPointF end)
{
    QPainterPath path;
    path.moveTo(start);
    path.lineTo(end);
    // The head's corners lie 15 pixels back from the tip, turned 30 degrees to each side of the
    // shaft. From (0, 0) to (100, 0) the angle is 0 and they land near (87, 7.5) and (87, -7.5).
    // With equal ends atan2 gives 0, so the head points right.
    const double angle = std::atan2(end.y() - start.y(), end.x() - start.x());
    const QPointF left = end - kArrowHeadLength * QPointF(std::cos(angle - kArrowHeadHalfAngle),
                                                          std::sin(angle - kArrowHeadHalfAngle));
    const QPointF right = end - kArrowHeadLength * QPointF(std::cos(angle + kArrowHeadHalfAngle),
                                                           std::sin(angle + kArrowHeadHalfAngle));
    path.moveTo(end);
    path.lineTo(left);
    path.lineTo(right);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

std::pair<QPointF, QPointF> arrowEnds(const Annotation& annotation)
{
    if (annotation.arrowStart && annotation.arrowEnd)
        return {*annotation.arrowStart, *annotation.arrowEnd};
    return {annotation.rect.topLeft(), annotation.rect.bottomRight()};
}

void drawAnnotation(QPainter& painter, const Annotation& annotation)
{
    painter.save();
    const QColor color = annotation.nsColor();
    const QPen pen = StrokeEngine::strokePen(color, annotation.lineWidth);
    painter.setPen(pen);
    // Without a brush, rectangles and ellipses are outlines only. The arrow gets its solid head
    // from fillPath instead.
    painter.setBrush(Qt::NoBrush);
    switch (annotation.type) {
    case AnnotationTool::freehand:
        if (annotation.freehandPath)
            StrokeEngine::drawStroke(painter, *annotation.freehandPath, annotation.lineWidth, color);
        break;
    case AnnotationTool::arrow: {
        const auto [start, end] = arrowEnds(annotation);
        const QPainterPath path = arrowPath(start, end);
        painter.fillPath(path, color);
        painter.drawPath(path);
        break;
    }
    case AnnotationTool::rectangle:
        painter.drawRect(annotation.rect);
        break;
    case AnnotationTool::ellipse:
        painter.drawEllipse(annotation.rect);
        break;
    case AnnotationTool::text:
        drawText(painter, annotation);
        break;
    case AnnotationTool::ocr:
        break;
    }
    painter.restore();
}

std::optional<QImage> renderAnnotatedImage(const QImage& image, const QList<Annotation>& annotations)
{
    if (image.isNull())
        return std::nullopt;
    // The pixels as they are: the copy is made in the one format every encoder takes.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return std::nullopt;
    // This has to come before the painter opens: a painter scales by the ratio, so at 2 an
    // annotation at (10, 10) would land on pixel (20, 20).
    out.setDevicePixelRatio(1.0);
    if (annotations.isEmpty())
        return out;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Annotation& annotation : annotations)
        drawAnnotation(painter, annotation);
    // Painting has to be finished here, because the return hands the image on while the painter is
    // still in scope.
    painter.end();
    return out;
}
