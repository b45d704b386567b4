#pragma once

#include <QPoint>

class QImage;
class QPainter;
class QPixmap;
class QRegion;

// Lays a picture down whose top-left corner is at `at` (in the painter's coordinates), only
// under the rectangles of `exposed`, one rectangle at a time. A widget that redraws a large
// cached picture in its paint event uses it: when small animated parts of a window repaint,
// the whole picture drawn under their clip makes the raster engine walk every line of it (and
// hand the lines to its thread pool), each frame; drawn rectangle by rectangle only the lines
// shown are touched. The result is the same pixels.
void drawImageExposed(QPainter& painter, const QRegion& exposed, QPoint at, const QImage& image);
void drawPixmapExposed(QPainter& painter, const QRegion& exposed, QPoint at, const QPixmap& pixmap);
