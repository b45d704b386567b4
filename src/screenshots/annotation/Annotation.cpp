/*
 * Translates the named annotation colours into their stored texts and into the drawing and display
 * tables, and texts back into colours. The way back compares against annotationColorRawValue(), so
 * the texts are written in one place only. The two Annotation methods consult a table only when no
 * custom colour is set.
 */
#include "screenshots/annotation/Annotation.h"

QString annotationColorRawValue(AnnotationColor color)
{
    switch (color) {
    case AnnotationColor::red:
        return QStringLiteral("red");
    case AnnotationColor::yellow:
        return QStringLiteral("yellow");
    case AnnotationColor::green:
        return QStringLiteral("green");
    case AnnotationColor::blue:
        return QStringLiteral("blue");
    case AnnotationColor::white:
        return QStringLiteral("white");
    }
    // Reached only by a value outside the enumeration, since each named colour returns above.
    return {};
}

std::optional<AnnotationColor> annotationColorFromRawValue(const QString& raw)
{
    // The match is exact, so "Red" finds nothing. A new colour must also join
    // kAllAnnotationColors, or its text cannot be read back.
    for (AnnotationColor color : kAllAnnotationColors) {
        if (annotationColorRawValue(color) == raw)
            return color;
    }
    return std::nullopt;
}

QColor annotationDrawingColor(AnnotationColor color)
{
    switch (color) {
    case AnnotationColor::red:
        return QColor::fromRgbF(1, 0, 0);
    case AnnotationColor::yellow:
        return QColor::fromRgbF(1, 1, 0);
    case AnnotationColor::green:
        return QColor::fromRgbF(0, 1, 0);
    case AnnotationColor::blue:
        return QColor::fromRgbF(0, 0, 1);
    case AnnotationColor::white:
        return QColor::fromRgbF(1, 1, 1);
    }
    // An unknown value is drawn in the same red as the named one; the display table does likewise
    // with its own red.
    return QColor::fromRgbF(1, 0, 0);
}

QColor annotationDisplayColor(AnnotationColor color)
{
    switch (color) {
    case AnnotationColor::red:
        return QColor(255, 59, 48);
    case AnnotationColor::yellow:
        return QColor(255, 204, 0);
    case AnnotationColor::green:
        return QColor(52, 199, 89);
    case AnnotationColor::blue:
        return QColor(0, 122, 255);
    case AnnotationColor::white:
        return QColor(255, 255, 255);
    }
    return QColor(255, 59, 48);
}

QColor Annotation::nsColor() const
{
    return customColor ? *customColor : annotationDrawingColor(color);
}

QColor Annotation::displayColor() const
{
    return customColor ? *customColor : annotationDisplayColor(color);
}
