/*
 * Draws the shared pieces of the panels: shadowed fills, inner borders, label pills and the
 * crossed-out eye. The costly images, blurred shadows and the eye symbol, are rendered once into
 * static storage and then drawn scaled by the painter's transform. The functions change the
 * painter's pen, brush and font without putting them back, so callers set their own before drawing
 * further.
 */
#include "windows/panels/PanelPainting.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <vector>

namespace PanelPainting {

namespace {

// Three box blurs of the alpha channel come close to a Gaussian of the same spread.
void blurAlpha(QImage& image, int boxRadius)
{
    if (boxRadius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    // The blur works on a separate array of alpha values, since the shadow has no other
    // information; the colour is written back as plain black.
    std::vector<int> alpha(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[std::size_t(y) * w + x] = qAlpha(line[x]);
    }
    std::vector<int> out(alpha.size());
    // A square box blur splits into a horizontal and a vertical pass, which is far cheaper than
    // summing the square around each pixel.
    const auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int l = 0; l < lines; ++l) {
            const auto at = [&](int i) -> int& {
                return horizontal ? alpha[std::size_t(l) * w + i] : alpha[std::size_t(i) * w + l];
            };
            // The sum for the window around pixel 0. Pixels beyond the edge count as transparent.
            int sum = 0;
            for (int i = -boxRadius; i <= boxRadius; ++i)
                sum += (i >= 0 && i < length) ? at(i) : 0;
            for (int i = 0; i < length; ++i) {
                // Divides by the full window even near the edges, so the shadow fades there
                // instead of brightening. The division rounds down.
                out[horizontal ? std::size_t(l) * w + i : std::size_t(i) * w + l] = sum / (2 * boxRadius + 1);
                // Slides the window on by one, so the cost does not grow with the radius. With
                // radius 2 at i = 5 it covers 3 to 7; pixel 8 enters and pixel 3 leaves.
                const int add = i + boxRadius + 1;
                const int drop = i - boxRadius;
                if (add < length)
                    sum += at(add);
                if (drop >= 0)
                    sum -= at(drop);
            }
        }
        // The next pass reads this result. The old values left in `out` do no harm, as a pass
        // writes every element.
        alpha.swap(out);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(0, 0, 0, alpha[std::size_t(y) * w + x]);
    }
}

// The blurred black shape of a rounded rectangle, with `margin` points of room on every side.
const QImage& shadowImage(QSizeF size, double radius, double blur, int margin)
{
    // Lives as long as the process, with one image per distinct size, radius and blur. The margin
    // is not in the key because the caller derives it from the blur; a caller with another margin
    // would need it added. The returned reference points into the hash, so use it before the next
    // call, which may insert and move the entries.
    static QHash<QString, QImage> cache;
    const QString key =
        QStringLiteral("%1x%2 r%3 b%4").arg(size.width()).arg(size.height()).arg(radius).arg(blur);
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    // Fractional sizes are rounded up so that the last partly covered pixel has room.
    QImage image(int(std::ceil(size.width())) + 2 * margin, int(std::ceil(size.height())) + 2 * margin,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(QPointF(margin, margin), size), radius, radius);
    }
    // A shadow's radius is about two standard deviations of its blur.
    blurAlpha(image, int(std::lround(blur / 2)));
    return *cache.insert(key, image);
}

}  // namespace

QColor grey(double level)
{
    return QColor::fromRgbF(float(level), float(level), float(level));
}

QColor accentColor()
{
    // Names the Active group explicitly, so the colour does not depend on whether a window has the
    // focus, which the overlay never takes.
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor blurTint()
{
    return QColor(28, 30, 36);
}

void fillWithShadow(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
                    const Shadow& shadow)
{
    // Room for the blur to run out. A radius of 24 gives boxes of radius 12, whose three passes
    // reach 36 pixels, within the margin of 48.
    const int margin = int(std::ceil(shadow.radius * 2));
    const QImage& image = shadowImage(rect.size(), radius, shadow.radius, margin);
    const double opacity = painter.opacity();
    // Multiplied with the painter's own opacity, so the shadow fades along with the card; the fill
    // below gets the original value back.
    painter.setOpacity(opacity * shadow.opacity);
    // Taking off the margin puts the shape inside the image exactly on `rect`, moved by the
    // shadow's offset.
    painter.drawImage(rect.topLeft() + shadow.offset - QPointF(margin, margin), image);
    painter.setOpacity(opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
}

void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width)
{
    // A pen paints half its width on each side of the path. Drawing the path half a width further
    // in keeps the whole border inside, and the smaller radius keeps its outer edge on the
    // original corner: width 4 on radius 10 draws at radius 8.
    const double inset = width / 2;
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

void drawLabel(QPainter& painter, const QRectF& bounds, bool bottom, double margin, const Label& label)
{
    QFont font = QApplication::font();
    // A size in pixels follows the painter's coordinates, so the text keeps its proportion to the
    // card whatever the screen's resolution.
    font.setPixelSize(int(std::lround(label.fontSize)));
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(font);
    constexpr double spacing = 6;
    const bool hasIcon = !label.icon.isNull();
    const double iconPart = hasIcon ? label.iconSize + spacing : 0;
    // On a card 180 wide with margin 8, padding 6 and an icon of 16, this leaves 180 - 16 - 12 -
    // 22 = 130. It stops at zero when the bounds are too narrow.
    const double textRoom = std::max(0.0, bounds.width() - 2 * margin - 2 * label.paddingX - iconPart);
    const QString text = metrics.elidedText(label.text, Qt::ElideRight, textRoom);
    const double contentHeight = std::max(hasIcon ? label.iconSize : 0.0, metrics.height());
    // Measured on the shortened text, so the pill hugs what is really drawn.
    const QSizeF pill(iconPart + metrics.horizontalAdvance(text) + 2 * label.paddingX,
                      contentHeight + 2 * label.paddingY);
    const double top = bottom ? bounds.bottom() - margin - pill.height() : bounds.top() + margin;
    const QRectF pillRect(QPointF(bounds.left() + margin, top), pill);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.65f));
    painter.drawRoundedRect(pillRect, label.cornerRadius, label.cornerRadius);
    double x = pillRect.left() + label.paddingX;
    const double middle = pillRect.center().y();
    if (hasIcon) {
        painter.drawImage(QRectF(x, middle - label.iconSize / 2, label.iconSize, label.iconSize), label.icon);
        x += iconPart;
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The rectangle runs on into the right padding, which leaves slack if the text comes out
    // slightly wider than measured.
    painter.drawText(QRectF(x, middle - metrics.height() / 2, pillRect.right() - x, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

void drawEyeSlash(QPainter& painter, const QRectF& rect)
{
    constexpr int side = 128;
    // Built on the first call and reused at every size.
    static const QImage symbol = [] {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double stroke = side * 0.09;
        const QPointF centre(side / 2.0, side / 2.0);
        QPainterPath eye;
        eye.moveTo(stroke, centre.y());
        // A quadratic curve rises only half way to its control point, so each lid is about 0.21 of
        // the side high at the centre.
        eye.quadTo(QPointF(centre.x(), centre.y() - side * 0.42), QPointF(side - stroke, centre.y()));
        eye.quadTo(QPointF(centre.x(), centre.y() + side * 0.42), QPointF(stroke, centre.y()));
        p.setPen(QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, side * 0.13, side * 0.13);
        // The slash, with a gap cleared around it so that it reads against the eye.
        const QPointF from(side * 0.12, side * 0.12);
        const QPointF to(side * 0.88, side * 0.88);
        // Clear mode erases to transparent whatever the pen's colour, so the background shows
        // through the gap. At 2.6 strokes wide it leaves 0.8 of a stroke free on each side of the
        // slash, and it must come after the eye and before the slash.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(QPen(Qt::black, stroke * 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        return image;
    }();
    // The symbol is square, so it takes the largest centred square that fits in `rect`.
    const double fit = std::min(rect.width(), rect.height());
    painter.drawImage(QRectF(rect.center() - QPointF(fit / 2, fit / 2), QSizeF(fit, fit)), symbol);
}

}  // namespace PanelPainting
