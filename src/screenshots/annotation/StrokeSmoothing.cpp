/*
 * Turns the points of a freehand stroke into a smooth path and paints it. The CatmullRom part adds
 * a helper point at both ends, then converts each stretch between neighbouring points into a cubic
 * Bézier curve that passes through both, or a straight line where a curve would misbehave.
 * StrokeEngine supplies the usual settings and the pen; drawStroke goes through strokeBezierPath
 * and strokePathFromStrokePoints to get there.
 */
#include "screenshots/annotation/StrokeSmoothing.h"

#include <QPainter>

#include <algorithm>

#include <cmath>
#include <numbers>

namespace {

// Turns sharper than this (in degrees) mark a hairpin: the stroke comes back on itself.
constexpr double kHairpinDegrees = 5.0;

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The unsigned angle at p1 between the ways to p0 and to p2; 0 when either has no length.
double turnDegrees(QPointF p0, QPointF p1, QPointF p2)
{
    // Both vectors leave p1, so a straight run gives 180 degrees and a full reversal 0. Small
    // values are therefore the sharp turns.
    const QPointF a = p0 - p1;
    const QPointF b = p2 - p1;
    return std::abs(std::atan2(cross(a, b), dot(a, b))) * 180.0 / std::numbers::pi;
}

}  // namespace

namespace CatmullRom {

// Mirrors the second point through the first, and the last but one through the last, so the end
// stretches have neighbours too: (0, 0), (10, 0) gains (-10, 0) in front and (20, 0) behind. Point
// i of the input ends up at i + 1. Fewer than two points come back unchanged.
QList<StrokePoint> extrapolateStrokeEnds(const QList<StrokePoint>& points)
{
    const qsizetype n = points.size();
    if (n < 2)
        return points;
    QList<StrokePoint> out;
    out.reserve(n + 2);
    out.append({2 * points[0].location - points[1].location, points[0].width});
    out.append(points);
    out.append({2 * points[n - 1].location - points[n - 2].location, points[n - 1].width});
    return out;
}

namespace {

// Appends segments first..last-1 of the extrapolated points `q` (segment k runs from q[k + 1]
// to q[k + 2]) to `path`, which stands at q[first + 1].
void appendSegments(QPainterPath& path, const QList<StrokePoint>& q, double alpha, qsizetype first,
                    qsizetype last)
{
    // Rebuilds what the loop would have remembered from segment first - 1, so a path begun midway
    // has the same shape as that part of the whole stroke.
    bool previousHairpin = first > 0 && turnDegrees(q[first - 1].location, q[first].location,
                                                    q[first + 1].location) < kHairpinDegrees;
    for (qsizetype k = first; k < last && k + 3 < q.size(); ++k) {
        const QPointF p0 = q[k].location;
        const QPointF p1 = q[k + 1].location;
        const QPointF p2 = q[k + 2].location;
        const QPointF p3 = q[k + 3].location;
        const bool hairpin = turnDegrees(p0, p1, p2) < kHairpinDegrees;
        // A hairpin at p1 makes this segment straight, and the next one too, because that still
        // has the turning point as its p0.
        if (hairpin || previousHairpin) {
            path.lineTo(p2);
        } else {
            const double d1 = length(p1 - p0);
            const double d2 = length(p2 - p1);
            const double d3 = length(p3 - p2);
            const double d1a = std::pow(d1, alpha), d2a = std::pow(d2, alpha), d3a = std::pow(d3, alpha);
            const double d1a2 = std::pow(d1, 2 * alpha), d2a2 = std::pow(d2, 2 * alpha),
                         d3a2 = std::pow(d3, 2 * alpha);
            // The control points come from the neighbours, weighted by distance to the power
            // alpha. With equal spacing this reduces to p1 + (p2 - p0) / 6 and p2 - (p3 - p1) / 6:
            // for x values -10, 0, 10, 20 they are about 3.33 and 6.67.
            const QPointF c1 =
                (d1a2 * p2 - d2a2 * p0 + (2 * d1a2 + 3 * d1a * d2a + d2a2) * p1) / (3 * d1a * (d1a + d2a));
            const QPointF c2 =
                (d3a2 * p1 - d2a2 * p3 + (2 * d3a2 + 3 * d3a * d2a + d2a2) * p2) / (3 * d3a * (d3a + d2a));
            // Repeated points can make d1 or d3 zero and the control point 0 / 0. The straight
            // line keeps such values out of the path while still reaching p2.
            if (finite(p2) && finite(c1) && finite(c2)) {
                path.cubicTo(c1, c2, p2);
            } else {
                path.lineTo(p2);
            }
        }
        previousHairpin = hairpin;
    }
}

}  // namespace

std::optional<QPainterPath> smoothStrokePath(const QList<StrokePoint>& points, double alpha)
{
    const qsizetype n = points.size();
    if (n == 0)
        return std::nullopt;
    QPainterPath path;
    // Up to three points are joined by straight lines.
    if (n < 4) {
        path.moveTo(points[0].location);
        for (const StrokePoint& point : points)
            path.lineTo(point.location);
        return path;
    }
    const QList<StrokePoint> q = extrapolateStrokeEnds(points);
    path.moveTo(q[1].location);
    // n points have n - 1 stretches between them; q[1] is the first real point.
    appendSegments(path, q, alpha, 0, n - 1);
    return path;
}

// Builds only the stretches first to last - 1, from points[first] to points[last]; 3 and 5 cover
// points 3 to 5. A last beyond the end is cut back. Under four points or with an invalid range the
// path is empty, unlike smoothStrokePath, which still joins short strokes.
QPainterPath smoothStrokeSegments(const QList<StrokePoint>& points, double alpha, qsizetype first,
                                  qsizetype last)
{
    const qsizetype n = points.size();
    QPainterPath path;
    if (n < 4 || first < 0 || first >= last || first >= n - 1)
        return path;
    const QList<StrokePoint> q = extrapolateStrokeEnds(points);
    path.moveTo(q[first + 1].location);
    appendSegments(path, q, alpha, first, std::min(last, n - 1));
    return path;
}

}  // namespace CatmullRom

namespace StrokeEngine {

QPainterPath strokePathFromStrokePoints(const QList<StrokePoint>& points, double width)
{
    // An alpha of 0.5 is the centripetal form, which avoids loops and cusps within a segment. The
    // path is the stroke's centre line; its thickness comes from the pen. No points give an empty
    // path.
    return CatmullRom::smoothStrokePath(points, 0.5).value_or(QPainterPath());
}

QPainterPath strokeBezierPath(const QList<QPointF>& points, double width)
{
    QList<StrokePoint> strokePoints;
    strokePoints.reserve(points.size());
    for (const QPointF& point : points)
        strokePoints.append({point, width});
    return strokePathFromStrokePoints(strokePoints, width);
}

QPen strokePen(const QColor& color, double width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void drawStroke(QPainter& painter, const QList<QPointF>& points, double width, const QColor& color)
{
    if (points.size() < 2)
        return;
    const QPointF first = points.first();
    // When all points coincide the path has no length, so a click is drawn as a filled disc: width
    // 4 gives a radius of 2. The pen is switched off there, since an outline would enlarge it.
    const bool dot = std::all_of(points.begin(), points.end(), [first](QPointF p) { return p == first; });
    painter.save();
    if (dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(first, width / 2, width / 2);
    } else {
        painter.strokePath(strokeBezierPath(points, width), strokePen(color, width));
    }
    painter.restore();
}

}  // namespace StrokeEngine
