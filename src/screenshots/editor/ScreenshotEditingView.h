#pragma once

#include "screenshots/editor/AreaTextRecognition.h"
#include "screenshots/editor/EditorGeometry.h"
#include "screenshots/editor/EditorTools.h"
#include "screenshots/editor/TextBoxView.h"

#include <QList>
#include <QSizeF>
#include <QUuid>
#include <QWidget>

#include <optional>

class CanvasView;
class EditorToast;
class ScreenshotEditingBottomToolbar;
class ScreenshotEditingTopToolbar;
class ScreenshotEditingWindow;
class TintedBlur;

// The editor window's content: the tool bar, the editor area with the image, the canvas, the
// text boxes and the toast, and the bottom bar. It draws and edits the window's one list
// through the window and keeps no copy of it; only the text boxes (in area coordinates) are
// its own, rebuilt from the list after an undo or a redo. Main thread only.
class ScreenshotEditingView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 56;
    static constexpr double kPadding = 20;

    ScreenshotEditingView(ScreenshotEditingWindow& window, QWidget* parent = nullptr);
    ~ScreenshotEditingView() override;

    // The editor area's geometry as it is now.
    EditorGeometry geometry() const;
    QSizeF currentViewSize() const { return m_currentViewSize; }

    // The canvas's drag callbacks, in area coordinates.
    void handleDragChanged(QPointF start, QPointF current);
    void handleDragEnded(QPointF start, QPointF end);
    const DragState& drag() const { return m_drag; }

    // The text boxes.
    const QList<TextAnnotationView>& textViews() const { return m_textViews; }
    const QList<TextBoxView*>& textBoxes() const { return m_boxes; }
    std::optional<QUuid> editingTextAnnotationId() const { return m_editingTextAnnotationId; }
    void syncTextViews(QSizeF areaSize);
    void deleteTextAnnotation(QUuid id);
    void updateTextAnnotationText(QUuid id, const QString& text);
    void moveTextAnnotation(QUuid id, QPointF centre);
    void finishTextEditing(qsizetype index);

    QWidget* editorArea() const { return m_area; }
    CanvasView* canvas() const { return m_canvas; }
    EditorToast* toast() const { return m_toast; }
    TintedBlur* topBar() const { return m_topBar; }
    TintedBlur* bottomBar() const { return m_bottomBar; }
    TintedBlur* areaBackground() const { return m_areaBackground; }
    ScreenshotEditingTopToolbar* topToolbar() const { return m_topToolbar; }
    ScreenshotEditingBottomToolbar* bottomToolbar() const { return m_bottomToolbar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void areaResized();
    void createTextBox(const Annotation& annotation, const QRectF& areaRect);
    // The box of a text annotation shown at `rect` (area coordinates).
    TextAnnotationView textViewFor(const Annotation& annotation, const QRectF& rect,
                                   const EditorGeometry& geometry) const;
    qsizetype textViewIndex(QUuid id) const;
    TextBoxView* makeBox(const TextAnnotationView& entry);
    std::optional<std::pair<QRectF, QColor>> selectionFrame() const;

    ScreenshotEditingWindow& m_window;
    DragState m_drag;
    QList<TextAnnotationView> m_textViews;
    QList<TextBoxView*> m_boxes;  // one per entry of m_textViews, in the same order
    std::optional<QUuid> m_editingTextAnnotationId;
    QSizeF m_currentViewSize;
    AreaTextRecognition m_recognition;

    TintedBlur* m_topBar = nullptr;
    TintedBlur* m_bottomBar = nullptr;
    QWidget* m_area = nullptr;
    TintedBlur* m_areaBackground = nullptr;
    CanvasView* m_canvas = nullptr;
    EditorToast* m_toast = nullptr;
    ScreenshotEditingTopToolbar* m_topToolbar = nullptr;
    ScreenshotEditingBottomToolbar* m_bottomToolbar = nullptr;
};
