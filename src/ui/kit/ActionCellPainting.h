#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;
class QPalette;

// Drawing pieces shared by the action cells, the gesture tiles and the editors' sheets.
namespace EditorPainting {

// The accent, secondary-text and control-background colours of a palette.
QColor accent(const QPalette& palette);
QColor secondary(const QPalette& palette, double opacity = 1.0);
QColor controlBackground(const QPalette& palette);
QColor withAlpha(QColor color, double opacity);

// A system font of `pixelSize` and `weight`.
QFont systemFont(double pixelSize, QFont::Weight weight = QFont::Normal);

// A soft shadow under a rounded rectangle: `color` fading out over `radius`, moved by `offset`.
void paintShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const QColor& color,
                 double radius, QPointF offset = {});

// The icon or symbol `name` of the icon catalogue drawn in `color`, fitted into `rect`
// keeping its aspect ratio. Tinted pictures are kept, so repainting costs no decoding.
void paintIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
QPixmap tintedIcon(const QString& name, const QColor& color, int size);

// A caption of at most `lines` lines, centred in `rect`: in `font`, shrunk step by step down
// to `minimumScale` of its size while it does not fit (wider than `width`, a word broken where
// it may not be, or, when `height` is given, taller than it), then cut with an ellipsis.
struct FittedCaption {
    QFont font;
    bool elided = false;
};
FittedCaption fitCaption(const QString& text, QFont font, double width, int lines, double minimumScale,
                         double height = 0);
void paintCaption(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& color, int lines, double minimumScale,
                  Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop);

// `text` wrapped to at most `lines` lines of `width`, the last one elided when more is left. A
// word wider than `width` is broken where it must be; `elided` tells that too.
QString wrappedText(const QString& text, const QFont& font, double width, int lines, bool* elided = nullptr);

// The height of `text`'s lines (separated by line breaks) in `font`, with the fallback fonts
// their characters are drawn in (Chinese, Japanese and Korean glyphs come from taller fonts).
double captionHeight(const QString& text, const QFont& font);

}  // namespace EditorPainting
