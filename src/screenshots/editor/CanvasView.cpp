/*
 * Paints the editor's image with its annotations and reports pointer drags. A repaint starts from
 * a cached pixmap of the image and the committed annotations, then adds the annotation in progress
 * and the selection frame on top. A long opaque freehand stroke has a second cached layer, so that
 * only its recent end is stroked again as points arrive. Three coordinate systems meet here: image
 * pixels for annotations, widget coordinates for painting and area coordinates for bounds and
 * drags. Changes to the bounds, size or annotation list must clear the matching valid flags before
 * the next paint.
 */
#include "screenshots/editor/CanvasView.h"

#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/annotation/StrokeSmoothing.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Settled segments go into the stroke layer in batches, so that the seams where two batches meet
// are few; the batch still to come is drawn with the unsettled end on every repaint.
constexpr qsizetype kStrokeBatch = 48;

// Flat caps and miter joins, as shapes are stroked on screen.
QPen shapePen(const QColor& color, double width)
{
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

}  // namespace

void drawCanvasAnnotation(QPainter& painter, const Annotation& annotation)
{
    const QColor color = annotation.displayColor();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (annotation.type) {
    case AnnotationTool::arrow: {
        // Leaves the switch instead of returning, so that the painter's saved state is still
        // restored below.
        if (!annotation.arrowStart || !annotation.arrowEnd)
            break;
        const QPainterPath path = arrowPath(*annotation.arrowStart, *annotation.arrowEnd);
        painter.fillPath(path, color);
        painter.strokePath(path, shapePen(color, annotation.lineWidth));
        break;
    }
    case AnnotationTool::rectangle:
        painter.setPen(shapePen(color, annotation.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(annotation.rect);
        break;
    case AnnotationTool::ellipse:
        painter.setPen(shapePen(color, annotation.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(annotation.rect);
        break;
    case AnnotationTool::freehand: {
        if (annotation.freehandPath)
            StrokeEngine::drawStroke(painter, *annotation.freehandPath, annotation.lineWidth, color);
        break;
    }
    case AnnotationTool::text:
    case AnnotationTool::ocr:
        break;
    }
    painter.restore();
}

CanvasView::CanvasView(const QImage& image, Inputs inputs, QWidget* parent)
    : QWidget(parent), m_image(image), m_inputs(std::move(inputs))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(false);
}

void CanvasView::setImageBounds(const QRectF& bounds)
{
    m_imageBounds = bounds;
    setGeometry(bounds.toAlignedRect());
    // Both caches are cleared here as well as in resizeEvent, because bounds can move by a
    // fraction of a pixel without changing the widget's size, and then no resize event comes.
    m_committedValid = false;
    m_stroke.valid = false;
    update();
}

void CanvasView::annotationsChanged()
{
    m_committedValid = false;
    update();
}

void CanvasView::resizeEvent(QResizeEvent* event)
{
    m_committedValid = false;
    m_stroke.valid = false;
    QWidget::resizeEvent(event);
}

QPointF CanvasView::areaPoint(QPointF local) const
{
    return local + QPointF(pos());
}

void CanvasView::scaleToImage(QPainter& painter) const
{
    // The widget sits on whole pixels while the bounds may not: with bounds starting at 10.3 the
    // widget is at 10 and the painter moves by 0.3. After the scaling, pen widths are in image
    // pixels too, so a width of 4 on an image shown at half size covers 2.
    painter.translate(m_imageBounds.topLeft() - QPointF(pos()));
    painter.scale(m_imageBounds.width() / m_image.width(), m_imageBounds.height() / m_image.height());
}

void CanvasView::paintCommitted()
{
    const qreal ratio = devicePixelRatioF();
    // Allocated in device pixels and then given the ratio, so painting stays in widget units: 400
    // by 300 at ratio 2 makes an 800 by 600 pixmap.
    m_committed = QPixmap(size() * ratio);
    m_committed.setDevicePixelRatio(ratio);
    m_committed.fill(Qt::transparent);
    QPainter painter(&m_committed);
    // Comes after the fill, so the pixmap is transparent and not undefined, and before
    // scaleToImage, which divides by the image's size. The cache stays invalid in this case.
    if (m_image.isNull() || m_image.width() <= 0 || m_image.height() <= 0)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn before the scaling is set, since this rectangle is already in widget coordinates.
    painter.drawImage(m_imageBounds.translated(-QPointF(pos())), m_image);
    scaleToImage(painter);
    for (const Annotation& annotation : m_inputs.annotations())
        drawCanvasAnnotation(painter, annotation);
    m_committedValid = true;
}

void CanvasView::paintEvent(QPaintEvent*)
{
    if (!m_committedValid)
        paintCommitted();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_committed);
    if (m_image.isNull())
        return;
    if (const std::optional<Annotation>& current = m_inputs.currentAnnotation(); current) {
        // The layered path needs 4 points, because smoothStrokeSegments is empty below that. It
        // also needs an opaque colour: the layer and the live end overlap at their round caps, and
        // a translucent colour would show darker there.
        if (current->type == AnnotationTool::freehand && current->freehandPath &&
            current->freehandPath->size() >= 4 && current->displayColor().alpha() == 255) {
            paintCurrentStroke(painter, *current);
        } else {
            m_stroke.valid = false;
            painter.save();
            scaleToImage(painter);
            drawCanvasAnnotation(painter, *current);
            painter.restore();
        }
    }
    if (m_inputs.selectionFrame) {
        if (const auto frame = m_inputs.selectionFrame()) {
            QPen pen(frame->second, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setMiterLimit(10);
            // The pattern is in units of the pen's width: 5 points on, 5 off.
            pen.setDashPattern({2.5, 2.5});
            pen.setDashOffset(0);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frame->first.translated(-QPointF(pos())));
        }
    }
}

void CanvasView::paintCurrentStroke(QPainter& painter, const Annotation& stroke)
{
    const QList<QPointF>& points = *stroke.freehandPath;
    const qsizetype n = points.size();
    const QColor color = stroke.displayColor();
    // A stroke is only ever extended while it is drawn; anything else starts the layer again.
    if (!m_stroke.valid || m_stroke.first != points.first() || m_stroke.color != color ||
        m_stroke.width != stroke.lineWidth || n < m_stroke.points) {
        const qreal ratio = devicePixelRatioF();
        // Zero settled segments means the whole stroke is drawn again from its first point, even
        // when it already has many points.
        m_stroke = {QPixmap(size() * ratio), true, points.first(), color, stroke.lineWidth, n, 0};
        m_stroke.pixmap.setDevicePixelRatio(ratio);
        m_stroke.pixmap.fill(Qt::transparent);
    }
    m_stroke.points = n;
    QList<StrokePoint> strokePoints;
    strokePoints.reserve(n);
    for (const QPointF& point : points)
        strokePoints.append({point, stroke.lineWidth});
    const QPen pen = StrokeEngine::strokePen(color, stroke.lineWidth);
    // Segments 0 .. n - 4 no longer change as points are added.
    const qsizetype settled = n - 3;
    // `settled` is an exclusive end. At 51 points it is 48, so segments 0 to 47 enter the empty
    // layer and 48 and 49 are drawn live; at 50 points it is 47 and nothing is added. The next
    // batch comes at 99 points.
    if (settled - m_stroke.settled >= kStrokeBatch) {
        QPainter layer(&m_stroke.pixmap);
        layer.setRenderHint(QPainter::Antialiasing);
        scaleToImage(layer);
        layer.strokePath(CatmullRom::smoothStrokeSegments(strokePoints, 0.5, m_stroke.settled, settled), pen);
        m_stroke.settled = settled;
    }
    // The layer is already in widget coordinates, so it is drawn before the painter is scaled.
    painter.drawPixmap(0, 0, m_stroke.pixmap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scaleToImage(painter);
    painter.strokePath(CatmullRom::smoothStrokeSegments(strokePoints, 0.5, m_stroke.settled, n - 1), pen);
    painter.restore();
}

void CanvasView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = areaPoint(event->position());
    // Only drags that begin on the displayed image count.
    if (!m_imageBounds.contains(point))
        return;
    // A set start marks a drag in progress; moves and releases without one are ignored.
    m_dragStart = point;
    if (m_inputs.onDragChanged)
        m_inputs.onDragChanged(point, point);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragStart)
        return;
    // The current point is passed on as it is, even when the pointer has left the image.
    if (m_inputs.onDragChanged)
        m_inputs.onDragChanged(*m_dragStart, areaPoint(event->position()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragStart || event->button() != Qt::LeftButton)
        return;
    const QPointF start = *m_dragStart;
    // Cleared before the callback runs, so code called from there finds no drag in progress.
    m_dragStart.reset();
    if (m_inputs.onDragEnded)
        m_inputs.onDragEnded(start, areaPoint(event->position()));
}
