#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

// The path along a polyline with its corners rounded: at each inner point a quadratic curve
// with the point as control, of radius at most `cornerRadius` and at most half of either
// segment, so that two corners on a short segment meet at its middle. A corner whose segment
// has no length is not rounded. No points: an empty path; two: a straight line.
QPainterPath roundedPolylinePath(const QList<QPointF>& points, double cornerRadius);

// The lines joining the mouse map's cards to their hot-spots: each a blue line on a white
// rim, drawn in order, so a later line covers an earlier one, rim included. The whole layer is
// laid down at 0.7 opacity, so a rim never shows through its own line. Clicks pass through.
class ConnectionLinesView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kOpacity = 0.7;

    ConnectionLinesView(double cornerRadius, double lineWidth, double outlineWidth,
                        QWidget* parent = nullptr);

    void setPolylines(QList<QList<QPointF>> polylines);
    const QList<QList<QPointF>>& polylines() const { return m_polylines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QList<QPointF>> m_polylines;
    double m_cornerRadius;
    double m_lineWidth;
    double m_outlineWidth;
    // The lines drawn opaque, kept between paints.
    QImage m_layer;
};
