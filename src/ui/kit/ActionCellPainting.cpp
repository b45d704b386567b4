/*
 * Holds stateless drawing helpers for colours, shadows, tinted icons and captions; the one thing
 * kept between calls is the icon cache in tintedIcon. paintIcon works out the device size, gets a
 * picture from tintedIcon and scales it into place. For captions, fitCaption tries smaller and
 * smaller fonts, using wrappedText to test the width and captionHeight to test the height.
 * paintCaption then wraps the text again in the chosen font and draws it. The functions that
 * change the painter restore it before they return.
 */
#include "ui/kit/ActionCellPainting.h"

#include "ui/kit/IconCatalogue.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace EditorPainting {

QColor accent(const QPalette& palette)
{
    return palette.color(QPalette::Highlight);
}

// The opacity scales a base of 0.6, so 0.5 gives an alpha of 0.3. The palette colour's own alpha
// is replaced.
QColor secondary(const QPalette& palette, double opacity)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(0.6 * opacity);
    return color;
}

QColor controlBackground(const QPalette& palette)
{
    return palette.color(QPalette::Base);
}

// Multiplies the alpha the colour already has: 0.5 applied to a half-transparent colour gives
// 0.25.
QColor withAlpha(QColor color, double opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QFont systemFont(double pixelSize, QFont::Weight weight)
{
    QFont font;
    // Qt needs a pixel size above zero, so sizes are rounded and held at 1 or more: 11.5 becomes
    // 12 and 0.3 becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(weight);
    return font;
}

// Imitates a blur with stacked translucent rounded rectangles, drawn from the largest to the
// smallest, so the overlap is densest near the shape. A radius of zero or less, or a fully
// transparent colour, draws nothing.
void paintShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const QColor& color,
                 double radius, QPointF offset)
{
    if (radius <= 0 || color.alpha() == 0)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    const int steps = std::max(2, static_cast<int>(std::ceil(radius / 2)));
    for (int i = steps; i >= 1; --i) {
        const double spread = radius * i / steps;
        QColor c = color;
        // For a radius of 8 there are 4 steps, which grow the rectangle by 4, 3, 2 and 1 on each
        // side at 0.1, 0.2, 0.3 and 0.4 of the colour's alpha. With at least 2 steps the factor
        // peaks at 0.8, so the alpha stays in range.
        c.setAlphaF(color.alphaF() * (1.0 - static_cast<double>(i - 1) / steps) / steps * 1.6);
        painter.setBrush(c);
        const QRectF r = rect.translated(offset).adjusted(-spread / 2, -spread / 2, spread / 2, spread / 2);
        painter.drawRoundedRect(r, cornerRadius + spread / 2, cornerRadius + spread / 2);
    }
    painter.restore();
}

QPixmap tintedIcon(const QString& name, const QColor& color, int size)
{
    // Shared by all callers and holding pixmaps, so it belongs to the GUI thread. The key includes
    // the alpha because the faded picture is what gets stored.
    static QHash<QString, QPixmap> cache;
    const QString key =
        name + QLatin1Char('|') + color.name(QColor::HexArgb) + QLatin1Char('|') + QString::number(size);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    // The tint is made opaque and the alpha is applied once afterwards, through the painter's
    // opacity.
    QPixmap pixmap = IconCatalogue::tinted(name, QColor(color.rgb()), size).pixmap(size, size);
    if (!pixmap.isNull() && color.alphaF() < 1.0) {
        QPixmap faded(pixmap.size());
        faded.fill(Qt::transparent);
        QPainter p(&faded);
        p.setOpacity(color.alphaF());
        p.drawPixmap(0, 0, pixmap);
        // Painting must end before the pixmap is copied, since a pixmap should not be copied while
        // a painter is active on it.
        p.end();
        pixmap = faded;
    }
    // The cache is emptied as a whole once it holds more than 2000 pictures, which bounds it
    // without tracking use. Pictures still needed are made again on their next request.
    if (cache.size() > 2000)
        cache.clear();
    cache.insert(key, pixmap);
    return pixmap;
}

void paintIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The picture is requested in device pixels for the shorter side: a 16 by 20 rectangle at a
    // ratio of 2 asks for 32. It is then fitted to 16 by 16 and centred, with 2 free above and
    // below.
    const int side = std::max(1, static_cast<int>(std::ceil(std::min(rect.width(), rect.height()) * ratio)));
    const QPixmap pixmap = tintedIcon(name, color, side);
    if (pixmap.isNull())
        return;
    const QSizeF natural = QSizeF(pixmap.size()) / ratio;
    const QSizeF fitted = natural.scaled(rect.size(), Qt::KeepAspectRatio);
    const QRectF target(rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    painter.restore();
}

// Lays the text out line by line and returns the lines joined by line breaks, ready for drawing
// without further wrapping. lines must be at least 1, because a smaller value never meets the test
// for the last line.
QString wrappedText(const QString& text, const QFont& font, double width, int lines, bool* elided)
{
    if (elided)
        *elided = false;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    layout.beginLayout();
    QStringList out;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The last permitted line takes all the remaining text, not just what the layout put on
        // it, so the ellipsis stands for everything left over.
        if (out.size() == lines - 1) {
            const QString rest = text.mid(line.textStart());
            const QFontMetricsF metrics(font);
            const QString shown = metrics.elidedText(rest, Qt::ElideRight, width);
            if (elided && shown != rest)
                *elided = true;
            out.append(shown);
            break;
        }
        const int end = line.textStart() + line.textLength();
        breaks.setPosition(end);
        // A line that ends where no break is allowed means a word was split. "Screenshot" cut
        // after "Screen" is reported as elided even if "shot" fits on the next line, which makes
        // fitCaption try a smaller font.
        if (elided && end < text.size() && !breaks.isAtBoundary())
            *elided = true;
        out.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return out.join(QLatin1Char('\n'));
}

// Measures each part as one unwrapped line and takes the larger of the font's line spacing and the
// laid-out height. With a spacing of 14, a plain line and one 17 high in a fallback font give 31.
// Empty text still counts as one line.
double captionHeight(const QString& text, const QFont& font)
{
    const double spacing = QFontMetricsF(font).lineSpacing();
    double height = 0;
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(part, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        double lineHeight = spacing;
        if (line.isValid()) {
            line.setLineWidth(1e6);
            lineHeight = std::max(spacing, line.height());
        }
        layout.endLayout();
        height += lineHeight;
    }
    return height;
}

FittedCaption fitCaption(const QString& text, QFont font, double width, int lines, double minimumScale,
                         double height)
{
    // pixelSize is -1 for a font set in points, and the point size then serves as the starting
    // number.
    const double full = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    const double smallest = full * minimumScale;
    // A size of 12 with a scale of 0.75 goes from 12 down to 9 in steps of 0.5, each rounded down
    // to whole pixels. The 0.01 keeps rounding errors from skipping the smallest size.
    for (double size = full; size >= smallest - 0.01; size -= 0.5) {
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(size))));
        bool elided = false;
        const QString shown = wrappedText(text, font, width, lines, &elided);
        // A height of zero or less means there is no height limit.
        if (!elided && (height <= 0 || captionHeight(shown, font) <= height))
            return {font, false};
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(smallest))));
    return {font, true};
}

void paintCaption(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& color, int lines, double minimumScale, Qt::Alignment alignment)
{
    const FittedCaption fitted = fitCaption(text, font, rect.width(), lines, minimumScale);
    painter.save();
    painter.setFont(fitted.font);
    painter.setPen(color);
    // fitCaption returns only the font, so the text is wrapped again with the same width and line
    // count to get the same lines. No height is passed to the fit, so the caption may run below
    // the rectangle.
    painter.drawText(rect, static_cast<int>(alignment), wrappedText(text, fitted.font, rect.width(), lines));
    painter.restore();
}

}  // namespace EditorPainting
