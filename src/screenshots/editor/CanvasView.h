#pragma once

#include "screenshots/annotation/Annotation.h"

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

// Draws one annotation as the editor shows it: in image pixels (the painter scaled onto the
// displayed image), in the display colours; arrows, rectangles and ellipses with flat caps and
// miter joins, freehand strokes with round ones. Text and recognition areas draw nothing.
void drawCanvasAnnotation(QPainter& painter, const Annotation& annotation);

// The drawing layer over the displayed image: the image, every committed annotation, the one
// being drawn, and the dashed frame of a text or area drag. It turns pointer drags that start on
// the image into two callbacks, in area coordinates; the first change comes at the press.
// It keeps no state of its own beyond a picture of the image with the committed annotations,
// made again when the list or the bounds change.
class CanvasView : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::function<const QList<Annotation>&()> annotations;
        std::function<const std::optional<Annotation>&()> currentAnnotation;
        // The dashed frame and its colour, in area coordinates; none when not shown.
        std::function<std::optional<std::pair<QRectF, QColor>>()> selectionFrame;
        std::function<void(QPointF start, QPointF current)> onDragChanged;
        std::function<void(QPointF start, QPointF end)> onDragEnded;
    };

    CanvasView(const QImage& image, Inputs inputs, QWidget* parent = nullptr);

    // Where the image is shown, in the coordinates of the canvas's parent (the editor area).
    void setImageBounds(const QRectF& bounds);
    QRectF imageBounds() const { return m_imageBounds; }
    // The committed annotations changed.
    void annotationsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF areaPoint(QPointF local) const;
    void scaleToImage(QPainter& painter) const;
    void paintCommitted();
    // Draws the stroke being drawn; its settled segments come from a layer drawn once.
    void paintCurrentStroke(QPainter& painter, const Annotation& stroke);

    QImage m_image;
    Inputs m_inputs;
    QRectF m_imageBounds;
    std::optional<QPointF> m_dragStart;
    QPixmap m_committed;
    bool m_committedValid = false;
    // The settled segments of the stroke being drawn (see smoothStrokeSegments).
    struct StrokeLayer {
        QPixmap pixmap;
        bool valid = false;
        QPointF first;
        QColor color;
        double width = 0;
        qsizetype points = 0;
        qsizetype settled = 0;  // segments in the layer
    } m_stroke;
};
