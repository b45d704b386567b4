/*
 * Draws rounded polylines as an overlay, using a cached image. setPolylines() stores the lines and
 * drops the image; the next paintEvent() renders it again through roundedPolylinePath(), and later
 * paints reuse it while size and pixel ratio stay the same.
 */
#include "editors/mousemap/ConnectionLinesView.h"

#include "ui/kit/ExposedDrawing.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

double distance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// The point `r` along the way from `from` towards `to`; `from` itself when they meet.
QPointF towards(QPointF from, QPointF to, double r)
{
    const double length = distance(from, to);
    // Guards the division below when both points coincide. r is not clamped, so callers keep it
    // within the segment.
    if (length == 0)
        return from;
    return from + (to - from) * (r / length);
}

}  // namespace

QPainterPath roundedPolylinePath(const QList<QPointF>& points, double cornerRadius)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    // A single point leaves a path that holds only its start position.
    if (points.size() == 1)
        return path;
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const QPointF c = points[i + 1];
        // For (0,0), (100,0), (100,10) and a radius of 20, r is min(5, 50, 20) = 5: a line to
        // (95,0), then a curve around (100,0) ending at (100,5).
        const double r = std::min({distance(b, c) / 2, distance(a, b) / 2, cornerRadius});
        path.lineTo(towards(b, a, r));
        path.quadTo(b, towards(b, c, r));
    }
    path.lineTo(points.last());
    return path;
}

ConnectionLinesView::ConnectionLinesView(double cornerRadius, double lineWidth, double outlineWidth,
                                         QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_lineWidth(lineWidth), m_outlineWidth(outlineWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ConnectionLinesView::setPolylines(QList<QList<QPointF>> polylines)
{
    m_polylines = std::move(polylines);
    // paintEvent() compares only size and pixel ratio, so without this reset new lines would not
    // appear.
    m_layer = QImage();
    update();
}

void ConnectionLinesView::paintEvent(QPaintEvent* event)
{
    if (m_polylines.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // Drawn opaque into a layer first, which is then laid down translucent as a whole. The
    // layer is kept until the lines or the size change: the hot-spots' rings repaint parts of
    // the map on every frame.
    const qreal ratio = devicePixelRatioF();
    // The image is measured in device pixels: a 400 × 300 widget at ratio 2 needs 800 × 600. A
    // dropped image has size 0 × 0 and so never matches.
    if (m_layer.size() != size() * ratio || m_layer.devicePixelRatio() != ratio) {
        m_layer = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_layer.setDevicePixelRatio(ratio);
        // A new QImage starts with undefined pixels.
        m_layer.fill(Qt::transparent);
        QPainter painter(&m_layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // The outline counts on both sides: a line of 4 with an outline of 2 gives a rim of 8.
        QPen rim(Qt::white, m_lineWidth + 2 * m_outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        QPen line(QColor(0, 122, 255), m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const QList<QPointF>& polyline : m_polylines) {
            if (polyline.size() < 2)
                continue;
            const QPainterPath path = roundedPolylinePath(polyline, m_cornerRadius);
            painter.strokePath(path, rim);
            painter.strokePath(path, line);
        }
    }
    QPainter painter(this);
    painter.setOpacity(kOpacity);
    drawImageExposed(painter, event->region(), QPoint(0, 0), m_layer);
}
