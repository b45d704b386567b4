#pragma once

#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <optional>

// One point of a freehand stroke; every point carries the stroke's width. The smoothing
// reads only the locations.
struct StrokePoint {
    QPointF location;
    double width = 0;
};

// Smooth pen strokes through the points the pointer passed: a centripetal Catmull-Rom spline
// as cubic Bézier segments, with straight segments where a curve would overshoot (a stroke
// turning back on itself) or could not be computed (repeated points). The canvas and the
// full-resolution renderer draw the same path. One pass over the points; nothing is cached.
namespace CatmullRom {

// The path through the points, or none for no points. Fewer than 4 points give a polyline
// (a move to the first point, then a line to every point, the first included).
std::optional<QPainterPath> smoothStrokePath(const QList<StrokePoint>& points, double alpha);

// Segments first..last-1 of that path (segment k runs from point k to point k + 1), drawn
// exactly as the whole path draws them, after a move to point `first`; empty for fewer than 4
// points. Segment k depends on points k - 2 to k + 2 only, and the last segment on the phantom
// end: so while points are appended, segments up to n - 4 of n points no longer change.
QPainterPath smoothStrokeSegments(const QList<StrokePoint>& points, double alpha, qsizetype first,
                                  qsizetype last);

// The points with a mirrored phantom point before the first and after the last, so that the
// curve starts and ends at the real end points; fewer than 2 points are returned unchanged.
QList<StrokePoint> extrapolateStrokeEnds(const QList<StrokePoint>& points);

}  // namespace CatmullRom

class QPainter;

namespace StrokeEngine {

// The smoothed stroke of the points (centripetal, alpha 0.5); empty for no points.
QPainterPath strokePathFromStrokePoints(const QList<StrokePoint>& points, double width);
// The same for plain locations, each taking the stroke's width.
QPainterPath strokeBezierPath(const QList<QPointF>& points, double width);
// The pen every stroke is drawn with: the width, round caps and round joins.
QPen strokePen(const QColor& color, double width);
// Draws the stroke of the points (2 or more; fewer draw nothing) with `strokePen`. A stroke
// whose points all coincide (a click, a flick whose moves came after its release) has no
// length for a pen to draw: it is a round dot of the stroke's width.
void drawStroke(QPainter& painter, const QList<QPointF>& points, double width, const QColor& color);

}  // namespace StrokeEngine
