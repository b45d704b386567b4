#pragma once

#include "screenshots/annotation/Annotation.h"
#include "screenshots/editor/EditorGeometry.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

class ScreenshotEditingState;

// The settings a drag draws with, read from the shared editing state when it moves.
struct ToolSettings {
    std::optional<AnnotationTool> tool;
    AnnotationColor color = AnnotationColor::red;
    std::optional<QColor> customColor;
    double lineWidth = 4;
    int textSize = 16;

    static ToolSettings from(const ScreenshotEditingState& state);
};

// The drag under way in one editor: points in area coordinates, the preview in image pixels.
struct DragState {
    std::optional<Annotation> currentAnnotation;
    std::optional<QPointF> startPoint;
    std::optional<QPointF> currentPoint;
    bool isDragging = false;
    QList<QPointF> freehandPoints;

    // The dashed frame of a text or area drag, in area coordinates; none when not shown.
    std::optional<QRectF> selectionFrame(const ToolSettings& settings) const;
};

// What the end of a drag asks of the editor.
struct DragEnd {
    enum class Kind {
        nothing,
        addAnnotation,  // `annotation` joins the list
        createTextBox,  // `annotation` (a text, rect in pixels) joins the list; its box covers `areaRect`
        recognizeArea,  // recognise the text of `imageRect`
        textTooShort,   // "Please drag to create a text box"
        areaTooShort,   // "Please drag to select an area for OCR"
    };
    Kind kind = Kind::nothing;
    Annotation annotation;
    QRectF areaRect;
    QRectF imageRect;
};

// How pointer drags on the canvas become annotations, per tool. The drag's first movement
// (reported at the press itself) starts it; every movement rebuilds the preview with a new
// id; the end gives the last preview to the editor, opens a text box, or starts the
// recognition of an area. Text and area drags shorter than 5 points are refused.
namespace EditorTools {

inline constexpr double kMinimumTextDrag = 5;

// True when this movement started the drag (the editor then begins its drag).
bool handleDragChanged(DragState& drag, const ToolSettings& settings, QPointF start, QPointF current,
                       const EditorGeometry& geometry);
void updateCurrentAnnotation(DragState& drag, const ToolSettings& settings, const EditorGeometry& geometry);
// Leaves the drag idle. A pen stroke gets the release point when it differs from its last one.
DragEnd handleDragEnded(DragState& drag, const ToolSettings& settings, QPointF start, QPointF end,
                        const EditorGeometry& geometry);

}  // namespace EditorTools
