#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// The editor's tools, in the order of the tool buttons and of drawing.
enum class AnnotationTool { freehand, arrow, rectangle, ellipse, text, ocr };
inline constexpr std::array<AnnotationTool, 6> kAllAnnotationTools{
    AnnotationTool::freehand, AnnotationTool::arrow, AnnotationTool::rectangle,
    AnnotationTool::ellipse,  AnnotationTool::text,  AnnotationTool::ocr};

// The named colours of new annotations, in the order of the colour buttons. Stored and
// compared by their raw texts.
enum class AnnotationColor { red, yellow, green, blue, white };
inline constexpr std::array<AnnotationColor, 5> kAllAnnotationColors{
    AnnotationColor::red, AnnotationColor::yellow, AnnotationColor::green, AnnotationColor::blue,
    AnnotationColor::white};

QString annotationColorRawValue(AnnotationColor color);
// The colour with that raw text; none for any other text.
std::optional<AnnotationColor> annotationColorFromRawValue(const QString& raw);

// The two colour tables. Drawing colours are burnt into saved and copied images: the plain
// colours, red being (1, 0, 0). Display colours are what the editor shows on screen (canvas,
// text boxes, swatches, selection frame): softer tones that read well over screenshots.
QColor annotationDrawingColor(AnnotationColor color);
QColor annotationDisplayColor(AnnotationColor color);

// One shape or text on a screenshot. Geometry is in the image's pixels, origin at the top
// left, y downwards. Annotations compare by id only (see operator==), so a list in which an
// annotation was moved or recoloured equals the list before the change.
struct Annotation {
    QUuid id = QUuid::createUuid();
    AnnotationTool type = AnnotationTool::freehand;
    // The shape's frame, the text box, the recognition area, or the bounding box of the
    // points of an arrow or a freehand stroke.
    QRectF rect;
    AnnotationColor color = AnnotationColor::red;
    // Replaces `color` everywhere when present.
    std::optional<QColor> customColor;
    double lineWidth = 0;  // 0 for text and recognition areas
    std::optional<QString> text;
    std::optional<double> fontSize;
    std::optional<QList<QPointF>> freehandPath;
    std::optional<QPointF> arrowStart;
    std::optional<QPointF> arrowEnd;

    // The colour the renderer draws with: the custom colour when there is one, else the
    // drawing colour of `color`.
    QColor nsColor() const;
    // The colour the editor shows: the custom colour, else the display colour of `color`.
    QColor displayColor() const;

    // Identity: two annotations are equal when their ids are. Two lists are then equal when
    // they have the same length and the same id at every position.
    friend bool operator==(const Annotation& a, const Annotation& b) { return a.id == b.id; }
};
