/*
 * Checks the geometry of smoothed pen strokes. Paths built from point lists are turned into text
 * or walked element by element, then compared with worked coordinates, so a failure shows which
 * segment changed. The tests go from the finished path to its parts: the added end points, the
 * pen, and the drawing of a stroke in pieces that must join into the same path.
 */
#include "screenshots/annotation/StrokeSmoothing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One path element written as text: "M x,y", "L x,y" or "C c1 c2 end", to two decimals.
QStringList elements(const QPainterPath& path)
{
    // Two decimals hide rounding noise and keep the expected strings short, so 10/3 is matched as
    // 3.33.
    const auto point = [](const QPainterPath::Element& e) {
        return QStringLiteral("%1,%2").arg(e.x, 0, 'f', 2).arg(e.y, 0, 'f', 2);
    };
    QStringList out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out << QStringLiteral("M ") + point(e);
        } else if (e.isLineTo()) {
            out << QStringLiteral("L ") + point(e);
        } else if (e.isCurveTo()) {
            // Qt stores one cubic as three elements: the first holds the first control point, and
            // the two data elements after it hold the second control point and the end. A path of
            // three curves therefore has 1 + 3 × 3 = 10 elements but gives four strings.
            out << QStringLiteral("C %1 %2 %3")
                       .arg(point(e), point(path.elementAt(i + 1)), point(path.elementAt(i + 2)));
            i += 2;
        }
    }
    return out;
}

// Visits the data elements of curves as well, so a bad second control point or end is found even
// though those elements have no type of their own in the text form.
bool allFinite(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!std::isfinite(path.elementAt(i).x) || !std::isfinite(path.elementAt(i).y))
            return false;
    }
    return true;
}

TEST(StrokeSmoothing, PathsThroughThePoints)
{
    struct Case {
        const char* name;
        QList<QPointF> points;
        QStringList path;
    };
    // The curve numbers can be worked by hand. With four evenly spaced points, the end mirrored
    // before (0,0) is (-10,-10), the tangent there is (10,10), and a third of it gives the control
    // point 3.33,3.33. In the collinear case the gaps are in the ratio 1:2:1, which moves the
    // second control point from 6.67 to 6.09, but x and y stay equal.
    const std::vector<Case> cases = {
        {"none", {}, {}},
        // A line of no length adds no element to a path.
        {"two points: a line", {{0, 0}, {10, 5}}, {"M 0.00,0.00", "L 10.00,5.00"}},
        {"three points: two lines",
         {{0, 0}, {10, 0}, {10, 10}},
         {"M 0.00,0.00", "L 10.00,0.00", "L 10.00,10.00"}},
        {"four points: three curves from the first point to the last",
         {{0, 0}, {10, 10}, {20, 0}, {30, 10}},
         {"M 0.00,0.00", "C 3.33,3.33 6.67,10.00 10.00,10.00", "C 13.33,10.00 16.67,0.00 20.00,0.00",
          "C 23.33,0.00 26.67,6.67 30.00,10.00"}},
        {"collinear points keep their control points on the line",
         {{0, 0}, {10, 10}, {30, 30}, {40, 40}},
         {"M 0.00,0.00", "C 3.33,3.33 6.09,6.09 10.00,10.00", "C 15.52,15.52 24.48,24.48 30.00,30.00",
          "C 33.91,33.91 36.67,36.67 40.00,40.00"}},
        {"a hairpin: curves into the turn, straight lines after it",
         {{0, 0}, {10, 0}, {20, 0}, {10, 0}, {0, 0}},
         {"M 0.00,0.00", "C 3.33,0.00 6.67,0.00 10.00,0.00", "C 13.33,0.00 20.00,0.00 20.00,0.00",
          "L 10.00,0.00", "L 0.00,0.00"}},
        {"a repeated point: straight segments around it, never a curve with infinite control points",
         {{0, 0}, {10, 0}, {10, 0}, {20, 5}, {30, 0}},
         {"M 0.00,0.00", "L 10.00,0.00", "L 20.00,5.00", "L 30.00,0.00"}},
    };
    for (const Case& c : cases) {
        const QPainterPath path = StrokeEngine::strokeBezierPath(c.points, 4);
        EXPECT_EQ(elements(path), c.path) << c.name;
        EXPECT_TRUE(allFinite(path)) << c.name;
    }
    // With no points the smoothing reports no path at all, while strokeBezierPath above turns the
    // same input into an empty path.
    EXPECT_EQ(CatmullRom::smoothStrokePath({}, 0.5), std::nullopt);
}

TEST(StrokeSmoothing, PhantomEndsMirrorTheNeighbours)
{
    // Each added end is the end point reflected away from its neighbour: 2·(0,0) − (10,5) =
    // (−10,−5) in front, and 2·(20,5) − (10,5) = (30,5) behind. The added point takes the width of
    // the end it extends, here 3.
    const QList<StrokePoint> points = {{{0, 0}, 2}, {{10, 5}, 2}, {{20, 5}, 3}};
    const QList<StrokePoint> out = CatmullRom::extrapolateStrokeEnds(points);
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(out.front().location, QPointF(-10, -5));
    EXPECT_EQ(out.back().location, QPointF(30, 5));
    EXPECT_EQ(out.back().width, 3);
    // A single point has no neighbour to mirror, so the list comes back at its old length.
    EXPECT_EQ(CatmullRom::extrapolateStrokeEnds({{{1, 1}, 2}}).size(), 1);
}

TEST(StrokeSmoothing, PenHasRoundCapsAndJoins)
{
    const QPen pen = StrokeEngine::strokePen(Qt::red, 7);
    EXPECT_EQ(pen.widthF(), 7);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::RoundJoin);
}

TEST(StrokeSmoothing, SegmentsDrawnInPiecesMatchTheWholePath)
{
    // Hairpins and repeated points among curves: every kind of segment.
    QList<StrokePoint> points;
    // Every ninth point is pulled 20 to the left, so x runs backwards there: point 8 is at 56 and
    // point 9 at 43.
    for (int i = 0; i < 40; ++i)
        points.append({QPointF(i * 7.0 + (i % 9 == 0 ? -20 : 0), 30 * std::sin(i / 3.0)), 4});
    points.insert(20, points[20]);
    const QPainterPath whole = *CatmullRom::smoothStrokePath(points, 0.5);
    const qsizetype n = points.size();
    // After the insert there are 41 points and 40 segments. The cuts leave one segment in the head
    // (1) or in the tail (39), with two in between, so joins near both ends are covered. Both
    // calls get the full point list, because a segment's shape depends on neighbours across the
    // cut.
    for (const qsizetype cut : {qsizetype(1), qsizetype(10), n - 4, n - 2}) {
        const QPainterPath head = CatmullRom::smoothStrokeSegments(points, 0.5, 0, cut);
        const QPainterPath tail = CatmullRom::smoothStrokeSegments(points, 0.5, cut, n - 1);
        // The pieces are the whole path's elements, the tail after its own move.
        ASSERT_EQ(head.elementCount() + tail.elementCount() - 1, whole.elementCount()) << cut;
        for (int i = 0; i < head.elementCount(); ++i)
            EXPECT_EQ(QPointF(head.elementAt(i)), QPointF(whole.elementAt(i))) << cut << " " << i;
        // Element 0 of the tail is its own move to the cut point, which the whole path lacks. With
        // 4 elements in the head, tail element 1 is therefore compared with whole element 4.
        for (int i = 1; i < tail.elementCount(); ++i)
            EXPECT_EQ(QPointF(tail.elementAt(i)), QPointF(whole.elementAt(head.elementCount() - 1 + i)))
                << cut << " " << i;
    }
    // Three points give nothing here; the two straight lines expected for three points above come
    // from strokeBezierPath.
    EXPECT_TRUE(CatmullRom::smoothStrokeSegments(points.mid(0, 3), 0.5, 0, 2).isEmpty());
}

}  // namespace
