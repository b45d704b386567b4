#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing shared by the window panels. Everything is drawn in the painter's current
// coordinates, so a card's transform scales its shadow and border with it.
namespace PanelPainting {

struct Shadow {
    double opacity;
    double radius;
    QPointF offset;
};

// A grey level of the sRGB colour space, fully opaque.
QColor grey(double level);
// The system's accent colour.
QColor accentColor();
// The tint laid over translucent backgrounds.
QColor blurTint();

// A rounded rectangle filled with `fill` over a soft black shadow.
void fillWithShadow(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
                    const Shadow& shadow);
// A border of `width` drawn inside the rounded rectangle.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width);

// A one-line label on a dark rounded pill: an optional icon, then the text truncated at the end.
struct Label {
    QImage icon;
    double iconSize;
    QString text;
    double fontSize;
    double paddingX;
    double paddingY;
    double cornerRadius;
};
// Draws the label inside `bounds` against its top-left corner, or its bottom-left one when
// `bottom`, with `margin` around it.
void drawLabel(QPainter& painter, const QRectF& bounds, bool bottom, double margin, const Label& label);

// A white crossed-out eye fitted into `rect`.
void drawEyeSlash(QPainter& painter, const QRectF& rect);

}  // namespace PanelPainting
