/*
 * Supplies the colours, rounded shapes, icon pixmaps and card background that the map's widgets
 * paint with. The functions keep no state of their own; only iconPixmap() remembers results, in
 * Qt's shared pixmap cache.
 */
#include "editors/mousemap/MouseMapStyle.h"

#include "ui/kit/PageKit.h"
#include "ui/kit/IconCatalogue.h"
#include "ui/kit/TintedBlur.h"

#include <QPainter>
#include <QPalette>
#include <QPixmapCache>

namespace MouseMapStyle {

// A fixed colour, unlike accent(), which follows the palette's highlight.
QColor blue()
{
    return QColor(0, 122, 255);
}

QColor accent(const QPalette& palette)
{
    return palette.color(QPalette::Highlight);
}

QColor secondary(const QPalette& palette)
{
    return secondaryTextColor(palette);
}

QColor primary(const QPalette& palette)
{
    return palette.color(QPalette::WindowText);
}

QColor withOpacity(QColor colour, double opacity)
{
    // Multiplies rather than replaces: a colour with alpha 0.5 at opacity 0.5 ends up at 0.25.
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QPen& pen)
{
    // A pen straddles its path, so the path moves in by half the width. With a width of 2 and a
    // radius of 10, it is inset by 1 with radius 9, and the stroke's outer edge falls on the
    // rectangle. Radii below half the width are held at 0.
    const double half = pen.widthF() / 2;
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedRect(rect.adjusted(half, half, -half, -half), std::max(0.0, radius - half)));
    painter.restore();
}

QPixmap iconPixmap(const QString& name, const std::optional<QColor>& tint, QSize pixels)
{
    // Everything that changes the pixels belongs in the key: name, tint with its alpha, and both
    // dimensions. "own" cannot clash with a tint, whose name starts with "#".
    const QString key = QStringLiteral("mousemap|%1|%2|%3x%4")
                            .arg(name, tint ? tint->name(QColor::HexArgb) : QStringLiteral("own"))
                            .arg(pixels.width())
                            .arg(pixels.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (tint) {
        // Tinted icons are made as a square of the longer side, then stretched: a request for 32 ×
        // 20 draws 32 × 32 and scales it down.
        const int side = std::max(pixels.width(), pixels.height());
        pixmap = IconCatalogue::tinted(name, *tint, side).pixmap(side, side).scaled(pixels);
    } else {
        pixmap = IconCatalogue::icon(name).pixmap(pixels);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void fillMaterial(QPainter& painter, const QPainterPath& shape, const QPalette& palette)
{
    // fillPath draws no outline and ignores the painter's pen, so a card's border has to be drawn
    // separately.
    painter.fillPath(shape, TintedBlur::composite(VisualEffectMaterial::Popover,
                                                  VisualEffectBlendingMode::WithinWindow,
                                                  TintedBlur::blurTint(palette), 0.6, palette));
}

}  // namespace MouseMapStyle
