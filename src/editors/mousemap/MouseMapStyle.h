#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <optional>

class QPainter;
class QPalette;

// The mouse map's shared look.
namespace MouseMapStyle {

// The blue of the hot-spots and the lines.
QColor blue();
QColor accent(const QPalette& palette);
QColor secondary(const QPalette& palette);
QColor primary(const QPalette& palette);
// `colour` at `opacity` times its own alpha.
QColor withOpacity(QColor colour, double opacity);

QPainterPath roundedRect(const QRectF& rect, double radius);
// A rounded rectangle's border drawn inside its edge.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QPen& pen);
// An icon of the catalogue drawn `pixels` square (stretched), in its own colours or tinted in
// one; kept in the pixmap cache, so repeated paints do not draw the SVG again. Null for an
// unknown name.
QPixmap iconPixmap(const QString& name, const std::optional<QColor>& tint, QSize pixels);

// The cards' background: the ultra-thin material covered by the blur tint at 0.6.
void fillMaterial(QPainter& painter, const QPainterPath& shape, const QPalette& palette);

}  // namespace MouseMapStyle
