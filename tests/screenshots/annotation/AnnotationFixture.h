#pragma once

#include "screenshots/annotation/Annotation.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

// A synthetic 2880 × 1800 screenshot (device pixel ratio 2): a blue-grey desktop with two
// windows, title bars and lines of grey "text". No red anywhere, so red probes see only
// annotations.
inline QImage syntheticScreenshot(QSize pixels = QSize(2880, 1800))
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient desktop(0, 0, pixels.width(), pixels.height());
    desktop.setColorAt(0, QColor(40, 70, 110));
    desktop.setColorAt(1, QColor(90, 120, 150));
    painter.fillRect(image.rect(), desktop);
    const auto window = [&](QRect frame) {
        painter.fillRect(frame, QColor(236, 238, 240));
        painter.fillRect(QRect(frame.topLeft(), QSize(frame.width(), 56)), QColor(210, 214, 220));
        for (int y = frame.top() + 90; y < frame.bottom() - 30; y += 36)
            painter.fillRect(QRect(frame.left() + 40, y, (frame.width() - 80) * (3 + (y / 36) % 5) / 8, 14),
                             QColor(120, 124, 130));
    };
    window(QRect(380, 260, 1300, 900));
    window(QRect(1500, 700, 1200, 1000));
    painter.end();
    image.setDevicePixelRatio(2.0);
    return image;
}

inline Annotation annotationOf(AnnotationTool type, QRectF rect, double lineWidth = 6)
{
    Annotation a;
    a.type = type;
    a.rect = rect;
    a.lineWidth = lineWidth;
    return a;
}

inline Annotation freehand(const QList<QPointF>& points, double lineWidth = 6)
{
    Annotation a = annotationOf(AnnotationTool::freehand, {}, lineWidth);
    QRectF bounds(points.value(0), QSizeF(0, 0));
    for (const QPointF& p : points)
        bounds = bounds.united(QRectF(p, QSizeF(0, 0)));
    a.rect = bounds;
    a.freehandPath = points;
    return a;
}

inline Annotation arrow(QPointF start, QPointF end, double lineWidth = 6)
{
    Annotation a = annotationOf(AnnotationTool::arrow, QRectF(start, end).normalized(), lineWidth);
    a.arrowStart = start;
    a.arrowEnd = end;
    return a;
}

inline Annotation textBox(QRectF box, const QString& text, double fontSize)
{
    Annotation a = annotationOf(AnnotationTool::text, box, 0);
    a.text = text;
    a.fontSize = fontSize;
    return a;
}

// A smooth wave of `count` points across a band starting at `origin`.
inline QList<QPointF> wave(QPointF origin, int count, double length = 900, double height = 120)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / std::max(1, count - 1);
        points << origin + QPointF(t * length, height * std::sin(t * 6 * 3.14159265358979));
    }
    return points;
}

// Geometry the probes look at; nothing else is drawn near these.
namespace FixtureGeometry {
inline const QRectF rectangle(100, 100, 200, 50);
inline const QPointF arrowFrom(10, 10);
inline const QPointF arrowTo(110, 10);
inline const QRectF text(1700, 1250, 560, 300);
inline const QRectF ocr(2300, 80, 300, 200);
inline const QRectF customRectangle(2300, 400, 300, 200);
inline const QColor custom(140, 60, 220);
inline const QRectF unanchoredArrow(400, 1300, 300, 200);
}  // namespace FixtureGeometry

// Every kind of annotation once or more: a smooth and a hairpin stroke (and a one-point one
// that draws nothing), arrows in four directions and one without end points, a rectangle, an
// ellipse, a text that wraps to three lines, a recognition area and a custom colour.
inline QList<Annotation> everyKindOfAnnotation(int strokePoints = 60)
{
    using namespace FixtureGeometry;
    QList<Annotation> list;
    list << freehand(wave(QPointF(400, 1650), strokePoints), 8);
    list << freehand({{800, 420}, {950, 420}, {1100, 420}, {950, 424}, {800, 428}}, 10);
    list << freehand({{1200, 300}}, 10);
    Annotation first = arrow(arrowFrom, arrowTo, 2);
    list << first;
    list << arrow({900, 700}, {1200, 700}) << arrow({1200, 800}, {900, 800})
         << arrow({1300, 600}, {1300, 900}) << arrow({1400, 900}, {1400, 600});
    Annotation unanchored = annotationOf(AnnotationTool::arrow, unanchoredArrow, 6);
    unanchored.color = AnnotationColor::yellow;
    list << unanchored;
    list << annotationOf(AnnotationTool::rectangle, rectangle, 4);
    Annotation ellipse = annotationOf(AnnotationTool::ellipse, QRectF(500, 300, 260, 160), 6);
    ellipse.color = AnnotationColor::green;
    list << ellipse;
    list << textBox(text, QStringLiteral("Three short lines of words wrap inside this box here"), 56);
    list << annotationOf(AnnotationTool::ocr, ocr, 0);
    Annotation customised = annotationOf(AnnotationTool::rectangle, customRectangle, 12);
    customised.color = AnnotationColor::blue;
    customised.customColor = custom;
    list << customised;
    return list;
}
