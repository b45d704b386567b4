/*
 * Turns pointer drags into annotations or requests, with all progress kept in the caller's
 * DragState. Each movement stores clamped points in area coordinates and rebuilds the preview in
 * image pixels from them. The release picks one outcome from the tool, the drag's length and the
 * last preview, then empties the state. Nothing is remembered here between calls, so one drag must
 * pass the same DragState throughout and be closed by handleDragEnded before another begins.
 */
#include "screenshots/editor/EditorTools.h"

#include "screenshots/annotation/ScreenshotEditingState.h"

#include <QLineF>

#include <algorithm>

ToolSettings ToolSettings::from(const ScreenshotEditingState& state)
{
    return {.tool = state.selectedTool(),
            .color = state.selectedColor(),
            .customColor = state.customColor(),
            .lineWidth = state.lineWidth(),
            .textSize = state.textSize()};
}

namespace {

// Gives the same rectangle whichever way the drag went: (30, 10) to (10, 25) gives x 10, y 10,
// width 20, height 15.
QRectF spanned(QPointF a, QPointF b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y())};
}

void reset(DragState& drag)
{
    drag.currentAnnotation.reset();
    drag.startPoint.reset();
    drag.currentPoint.reset();
    drag.isDragging = false;
    drag.freehandPoints.clear();
}

}  // namespace

std::optional<QRectF> DragState::selectionFrame(const ToolSettings& settings) const
{
    // With no tool selected the optional equals neither value, so that case ends here too.
    if (settings.tool != AnnotationTool::text && settings.tool != AnnotationTool::ocr)
        return std::nullopt;
    if (!isDragging || !startPoint || !currentPoint)
        return std::nullopt;
    const QRectF frame = spanned(*startPoint, *currentPoint);
    // A purely horizontal or vertical drag has no area to frame.
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    return frame;
}

namespace EditorTools {

// The start position counts only on the first movement, which isDragging marks; later calls just
// extend the stroke or move the current point.
bool handleDragChanged(DragState& drag, const ToolSettings& settings, QPointF start, QPointF current,
                       const EditorGeometry& geometry)
{
    if (!settings.tool)
        return false;
    const QPointF clampedStart = geometry.clamped(start);
    const QPointF clampedCurrent = geometry.clamped(current);
    bool began = false;
    if (*settings.tool == AnnotationTool::freehand) {
        if (!drag.isDragging) {
            drag.isDragging = true;
            // The first movement stores the start and then, below, the current point, so even a
            // press without motion gives a stroke of two points.
            drag.freehandPoints = {clampedStart};
            began = true;
        }
        drag.freehandPoints.append(clampedCurrent);
    } else {
        if (!drag.isDragging) {
            drag.isDragging = true;
            drag.startPoint = clampedStart;
            began = true;
        }
        drag.currentPoint = clampedCurrent;
    }
    // Has to follow the storing of the points, since the preview is built from the drag state and
    // not from the arguments.
    updateCurrentAnnotation(drag, settings, geometry);
    return began;
}

void updateCurrentAnnotation(DragState& drag, const ToolSettings& settings, const EditorGeometry& geometry)
{
    if (!settings.tool) {
        drag.currentAnnotation.reset();
        return;
    }
    Annotation annotation;
    annotation.type = *settings.tool;
    annotation.color = settings.color;
    annotation.customColor = settings.customColor;
    if (*settings.tool == AnnotationTool::freehand) {
        if (drag.freehandPoints.isEmpty()) {
            drag.currentAnnotation.reset();
            return;
        }
        QList<QPointF> path;
        path.reserve(drag.freehandPoints.size());
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (const QPointF& point : std::as_const(drag.freehandPoints)) {
            const QPointF pixel = geometry.viewToImagePoint(point);
            if (path.isEmpty()) {
                // The bounds start at the first point; left at zero they would stretch to the
                // image's origin. Points (50, 40) and (70, 90) give a rect at (50, 40) of 20 by
                // 50.
                minX = maxX = pixel.x();
                minY = maxY = pixel.y();
            } else {
                minX = std::min(minX, pixel.x());
                maxX = std::max(maxX, pixel.x());
                minY = std::min(minY, pixel.y());
                maxY = std::max(maxY, pixel.y());
            }
            path.append(pixel);
        }
        annotation.freehandPath.emplace(std::move(path));
        annotation.rect = QRectF(minX, minY, maxX - minX, maxY - minY);
        annotation.lineWidth = settings.lineWidth;
        drag.currentAnnotation.emplace(std::move(annotation));
        return;
    }
    if (!drag.startPoint || !drag.currentPoint) {
        drag.currentAnnotation.reset();
        return;
    }
    const QPointF a = geometry.viewToImagePoint(*drag.startPoint);
    const QPointF b = geometry.viewToImagePoint(*drag.currentPoint);
    annotation.rect = spanned(a, b);
    switch (*settings.tool) {
    case AnnotationTool::ocr:
        annotation.lineWidth = 0;
        break;
    case AnnotationTool::text:
        annotation.lineWidth = 0;
        annotation.text = QString();
        // The size is stored in image pixels: 16 at 2 pixels per point becomes 16 * 2 * 1.05 =
        // 33.6.
        annotation.fontSize = settings.textSize * geometry.pixelsPerPoint() * 1.05;
        break;
    case AnnotationTool::arrow:
        annotation.lineWidth = settings.lineWidth;
        // The rect is normalised and has lost the drag's direction, so the arrow keeps its two
        // ends itself.
        annotation.arrowStart = a;
        annotation.arrowEnd = b;
        break;
    case AnnotationTool::rectangle:
    case AnnotationTool::ellipse:
    case AnnotationTool::freehand:
        annotation.lineWidth = settings.lineWidth;
        break;
    }
    drag.currentAnnotation.emplace(std::move(annotation));
}

DragEnd handleDragEnded(DragState& drag, const ToolSettings& settings, QPointF start, QPointF end,
                        const EditorGeometry& geometry)
{
    const QPointF a = geometry.clamped(start);
    const QPointF b = geometry.clamped(end);
    const double distance = QLineF(a, b).length();
    // A stroke ends where the button was let go, also when no move reported that place.
    if (settings.tool == AnnotationTool::freehand && drag.isDragging && !drag.freehandPoints.isEmpty() &&
        drag.freehandPoints.last() != b) {
        drag.freehandPoints.append(b);
        // The preview predates the added point, and the annotation handed over below is a copy of
        // that preview.
        updateCurrentAnnotation(drag, settings, geometry);
    }
    DragEnd result;
    // Lengths are measured between the clamped points. From (10, 10) to (13, 14) is exactly 5,
    // which passes.
    if (settings.tool == AnnotationTool::text && distance < kMinimumTextDrag) {
        result.kind = DragEnd::Kind::textTooShort;
    } else if (settings.tool == AnnotationTool::ocr && distance < kMinimumTextDrag) {
        result.kind = DragEnd::Kind::areaTooShort;
    } else if (settings.tool == AnnotationTool::ocr) {
        result.kind = DragEnd::Kind::recognizeArea;
        result.areaRect = spanned(a, b);
        result.imageRect = geometry.viewToImageRect(result.areaRect);
    } else if (settings.tool == AnnotationTool::text && drag.currentAnnotation &&
               drag.currentAnnotation->type == AnnotationTool::text) {
        // The preview's own type is checked too, because the settings are read again at the
        // release and may name another tool.
        result.kind = DragEnd::Kind::createTextBox;
        result.areaRect = spanned(a, b);
        result.annotation = *drag.currentAnnotation;
        // The rect is taken from the release point, which the last movement may not have reached.
        result.annotation.rect = geometry.viewToImageRect(result.areaRect);
    } else if (drag.currentAnnotation && drag.currentAnnotation->type != AnnotationTool::text &&
               drag.currentAnnotation->type != AnnotationTool::ocr) {
        result.kind = DragEnd::Kind::addAnnotation;
        result.annotation = *drag.currentAnnotation;
    }
    // Runs for every outcome, once the result has its copies; a drag left marked as running would
    // swallow the start of the next one.
    reset(drag);
    return result;
}

}  // namespace EditorTools
