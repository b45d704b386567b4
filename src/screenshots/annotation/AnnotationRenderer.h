#pragma once

#include "screenshots/annotation/Annotation.h"

#include <QImage>
#include <QPainterPath>

#include <optional>

class QPainter;

// The side length of an arrow head in image pixels (its sides stand 30 degrees off the shaft). Fixed:
// the head grows neither with the line width nor with the image.
inline constexpr double kArrowHeadLength = 15.0;

// An arrow from `start` to `end`: the shaft as an open subpath, then the head as a closed
// triangle with its tip at `end`. Filled (winding rule) and stroked, the head comes out solid
// and the shaft as a line. The editor canvas and the renderer draw the same path.
QPainterPath arrowPath(QPointF start, QPointF end);

// Where an arrow annotation runs: from its start to its end point, or across its rectangle
// from the top-left to the bottom-right corner when either point is missing.
std::pair<QPointF, QPointF> arrowEnds(const Annotation& annotation);

// Draws one annotation in image pixels (origin top left) with its drawing colour; the
// painter's state is left as it was. Recognition areas draw nothing.
void drawAnnotation(QPainter& painter, const Annotation& annotation);

// The screenshot at its full pixel size (a capture with a device pixel ratio of 2 renders at
// twice its size in points) with the annotations drawn over it in list order, in
// Format_ARGB32_Premultiplied with a device pixel ratio of 1. None for an empty image.
std::optional<QImage> renderAnnotatedImage(const QImage& image, const QList<Annotation>& annotations);
