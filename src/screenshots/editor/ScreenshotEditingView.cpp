/*
 * Builds the editor's window content, a canvas area between two bars, and keeps the movable text
 * boxes in step with the window's annotations. The canvas reports drags here; EditorTools
 * interprets them with freshly read settings, and the outcome goes to the window, the recognition
 * or a toast. Each text annotation shown as a box has an entry in m_textViews and a widget in
 * m_boxes at the same index, so both lists must change together. Boxes work in area coordinates
 * and annotations in image pixels, with geometry() converting between them. User edits go from box
 * to window, while applied history goes from window to boxes through syncTextViews.
 */
#include "screenshots/editor/ScreenshotEditingView.h"

#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/CanvasView.h"
#include "screenshots/editor/EditorToast.h"
#include "screenshots/editor/EditorToolbars.h"
#include "screenshots/editor/ScreenshotEditingWindow.h"
#include "ui/kit/TintedBlur.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Sets the listed roles in all three colour groups, so an inactive window looks like an active
// one; only the disabled window text is greyed. Other roles keep the values of the palette passed
// in.
QPalette editorPalette(QPalette palette)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(30, 30, 32));
        palette.setColor(group, QPalette::WindowText,
                         group == QPalette::Disabled ? QColor(140, 140, 140) : Qt::white);
        palette.setColor(group, QPalette::Base, QColor(40, 40, 42));
        palette.setColor(group, QPalette::Text, Qt::white);
        palette.setColor(group, QPalette::Button, QColor(50, 50, 54));
        palette.setColor(group, QPalette::ButtonText, Qt::white);
    }
    return palette;
}

// Wraps a toolbar in a blurred background of fixed height. The toolbars are made without a parent,
// and this hands them to the background, which then owns them.
TintedBlur* bar(QWidget* content, QWidget* parent)
{
    TintedBlur* background = TintedBlur::standard(VisualEffectMaterial::HudWindow, parent);
    background->setFixedHeight(ScreenshotEditingView::kBarHeight);
    auto* layout = new QHBoxLayout(background);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(background);
    layout->addWidget(content);
    return background;
}

}  // namespace

ScreenshotEditingView::ScreenshotEditingView(ScreenshotEditingWindow& window, QWidget* parent)
    : QWidget(parent), m_window(window),
      m_recognition({.pasteboard = window.services().platform.desktop.pasteboard,
                     .debugLog = window.services().debugLog,
                     .state = window.services().state,
                     .recognizer = window.services().recognizer})
{
    setMinimumSize(800, 600);
    setFocusPolicy(Qt::StrongFocus);
    // The bars' white symbols and labels are made for the dark head-up look, whatever the
    // desktop's scheme: the editor's materials and texts follow a dark palette.
    setPalette(editorPalette(palette()));
    ScreenshotEditingState& state = window.services().state;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_topToolbar = new ScreenshotEditingTopToolbar(state, window);
    m_topBar = bar(m_topToolbar, this);
    layout->addWidget(m_topBar);

    m_area = new QWidget(this);
    // areaResized uses the canvas, the toast and the bottom toolbar unchecked, so all three have
    // to exist before the first resize event arrives. They are made in this constructor, before
    // the view can be shown.
    m_area->installEventFilter(this);
    m_areaBackground = TintedBlur::standard(VisualEffectMaterial::Popover, m_area);
    // The canvas reads the annotations and the preview through these callbacks. The explicit
    // reference return types matter: without them the lambdas would return copies of the list and
    // the preview.
    m_canvas = new CanvasView(
        window.screenshotImage(),
        {.annotations = [this]() -> const QList<Annotation>& { return m_window.annotations(); },
         .currentAnnotation = [this]() -> const std::optional<Annotation>& {
             return m_drag.currentAnnotation;
         },
         .selectionFrame = [this] { return selectionFrame(); },
         .onDragChanged = [this](QPointF start, QPointF current) { handleDragChanged(start, current); },
         .onDragEnded = [this](QPointF start, QPointF end) { handleDragEnded(start, end); }},
        m_area);
    m_toast = new EditorToast(state, m_area);
    layout->addWidget(m_area, 1);

    // The lambda reads m_currentViewSize when called, so the toolbar sees the size of the latest
    // resize and not the one at construction.
    m_bottomToolbar = new ScreenshotEditingBottomToolbar(state, window, [this] { return m_currentViewSize; });
    m_bottomBar = bar(m_bottomToolbar, this);
    layout->addWidget(m_bottomBar);

    connect(&window, &ScreenshotEditingWindow::annotationsChanged, m_canvas, &CanvasView::annotationsChanged);
    // Ordinary edits update the boxes as they happen; an applied history step changes the
    // annotations behind them, so the boxes are matched again here.
    connect(&window, &ScreenshotEditingWindow::historyApplied, this,
            [this] { syncTextViews(m_currentViewSize); });
    // The braced list needs one common member pointer type, so a signal with a different signature
    // has to be connected on its own.
    for (auto signal :
         {&ScreenshotEditingState::selectedColorChanged, &ScreenshotEditingState::customColorChanged,
          &ScreenshotEditingState::selectedToolChanged})
        connect(&state, signal, m_canvas, qOverload<>(&QWidget::update));
}

ScreenshotEditingView::~ScreenshotEditingView() = default;

// Computed anew on each call from the area's present size, so a conversion made after a resize
// uses the new scale.
EditorGeometry ScreenshotEditingView::geometry() const
{
    return {.pixelSize = imagePixelSize(m_window.screenshotImage()),
            .areaSize = QSizeF(m_area->size()),
            .horizontalPadding = kPadding,
            .verticalPadding = kPadding};
}

bool ScreenshotEditingView::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to the area through the base class's result.
    if (watched == m_area && event->type() == QEvent::Resize)
        areaResized();
    return QWidget::eventFilter(watched, event);
}

void ScreenshotEditingView::areaResized()
{
    // Stored before the toolbar's refresh below, which can read it through the callback given at
    // construction.
    m_currentViewSize = QSizeF(m_area->size());
    m_areaBackground->setGeometry(m_area->rect());
    // Stacking order matters among the area's children: the background goes beneath the canvas and
    // the text boxes, and the toast is raised above them further down.
    m_areaBackground->lower();
    m_canvas->setImageBounds(geometry().fittedImageRect());
    m_toast->relayout();
    m_toast->raise();
    m_bottomToolbar->refresh();
}

std::optional<std::pair<QRectF, QColor>> ScreenshotEditingView::selectionFrame() const
{
    const ScreenshotEditingState& state = m_window.services().state;
    const std::optional<QRectF> frame = m_drag.selectionFrame(ToolSettings::from(state));
    if (!frame)
        return std::nullopt;
    // A custom colour, when set, wins over the selected preset.
    QColor color = state.customColor() ? *state.customColor() : annotationDisplayColor(state.selectedColor());
    color.setAlphaF(0.7f);
    return std::pair(*frame, color);
}

void ScreenshotEditingView::handleDragChanged(QPointF start, QPointF current)
{
    // Settings are read at every movement, so a colour or width changed during a drag shows in the
    // next preview.
    const ToolSettings settings = ToolSettings::from(m_window.services().state);
    // Only the movement that starts a drag returns true, so the window's beginDrag runs once per
    // drag and not at each move.
    if (EditorTools::handleDragChanged(m_drag, settings, start, current, geometry()))
        m_window.beginDrag();
    m_canvas->update();
}

void ScreenshotEditingView::handleDragEnded(QPointF start, QPointF end)
{
    ScreenshotEditingState& state = m_window.services().state;
    // This already resets m_drag, so the code below must work from the returned value; the preview
    // is gone by then.
    const DragEnd ended =
        EditorTools::handleDragEnded(m_drag, ToolSettings::from(state), start, end, geometry());
    switch (ended.kind) {
    case DragEnd::Kind::nothing:
        break;
    case DragEnd::Kind::textTooShort:
        state.postToast(tr("Please drag to create a text box"),
                        ScreenshotEditingState::NotificationType::warning);
        break;
    case DragEnd::Kind::areaTooShort:
        state.postToast(tr("Please drag to select an area for OCR"),
                        ScreenshotEditingState::NotificationType::warning);
        break;
    case DragEnd::Kind::recognizeArea:
        m_recognition.recognizeSelectedArea(m_window.screenshotImage(), ended.imageRect);
        break;
    case DragEnd::Kind::createTextBox:
        createTextBox(ended.annotation, ended.areaRect);
        break;
    case DragEnd::Kind::addAnnotation:
        m_window.addAnnotation(ended.annotation);
        break;
    }
    // Comes after the switch so that an annotation made by this drag is in the window's list
    // before the drag is committed. Refused drags reach it as well.
    m_window.commitDrag();
    m_canvas->update();
}

qsizetype ScreenshotEditingView::textViewIndex(QUuid id) const
{
    for (qsizetype i = 0; i < m_textViews.size(); ++i) {
        if (m_textViews[i].id == id)
            return i;
    }
    return -1;
}

// Builds the entry for one box from an annotation in pixels and its rect already converted to area
// coordinates.
TextAnnotationView ScreenshotEditingView::textViewFor(const Annotation& annotation, const QRectF& rect,
                                                      const EditorGeometry& geometry) const
{
    const double size = annotation.fontSize.value_or(m_window.services().state.textSize());
    // Undoes the scaling applied when the text was created: a stored 33.6 at 0.5 points per pixel
    // gives 0.5 * 33.6 / 1.05 = 16. The factor 1.05 must stay the same in both places.
    return {.id = annotation.id,
            .text = annotation.text.value_or(QString()),
            .position = rect.center(),
            .fontSize = geometry.pointsPerPixel() * size / 1.05,
            .color = annotation.color,
            .customColor = annotation.customColor,
            .rect = rect};
}

void ScreenshotEditingView::createTextBox(const Annotation& annotation, const QRectF& areaRect)
{
    const TextAnnotationView entry = textViewFor(annotation, areaRect, geometry());
    // Set before makeBox, which compares this id with the entry's to decide whether the new box
    // opens for editing.
    m_editingTextAnnotationId = annotation.id;
    m_textViews.append(entry);
    m_boxes.append(makeBox(entry));
    m_window.addAnnotation(annotation);
}

// Makes the widget but does not list it: the caller appends it to m_boxes, at the index its entry
// already has in m_textViews. The area is its parent and owns it.
TextBoxView* ScreenshotEditingView::makeBox(const TextAnnotationView& entry)
{
    auto* box = new TextBoxView(entry, {}, m_editingTextAnnotationId == entry.id, m_area);
    // Each callback finds its box's entry by the box's place in the list now, and does nothing
    // once the box is gone.
    const auto indexOf = [this, box] { return m_boxes.indexOf(box); };
    TextBoxView::Callbacks callbacks{
        .onDelete =
            [this, indexOf] {
                // The id is passed by value, since the entry it is read from is removed during the
                // call.
                if (const qsizetype i = indexOf(); i >= 0)
                    deleteTextAnnotation(m_textViews[i].id);
            },
        .onTextChange =
            [this, indexOf](const QString& text) {
                if (const qsizetype i = indexOf(); i >= 0)
                    updateTextAnnotationText(m_textViews[i].id, text);
            },
        .onPositionChange =
            [this, indexOf](QPointF centre) {
                if (const qsizetype i = indexOf(); i >= 0)
                    moveTextAnnotation(m_textViews[i].id, centre);
            },
        .onCommit =
            [this, indexOf](const QString& text) {
                // Changes the entry alone; the window's annotation gets its text through
                // onTextChange.
                if (const qsizetype i = indexOf(); i >= 0)
                    m_textViews[i].text = text;
            },
        .onEditingDone =
            [this, indexOf] {
                if (const qsizetype i = indexOf(); i >= 0)
                    finishTextEditing(i);
            },
    };
    // The callbacks need the box itself, so they are set once it exists.
    box->setCallbacks(std::move(callbacks));
    box->show();
    box->raise();
    // The new box was just raised to the top and would otherwise cover the toast.
    m_toast->raise();
    return box;
}

// Makes the boxes match the window's text annotations in two passes: boxes whose annotation is
// gone are dropped, then the remaining ones are updated and missing ones made. Without a usable
// area size nothing can be placed, so it leaves everything as it is.
void ScreenshotEditingView::syncTextViews(QSizeF areaSize)
{
    if (areaSize.width() <= 0 || areaSize.height() <= 0)
        return;
    // These pointers lead into the window's list, which must not change until the loops below are
    // done.
    QList<const Annotation*> texts;
    for (const Annotation& annotation : m_window.annotations()) {
        if (annotation.type == AnnotationTool::text)
            texts.append(&annotation);
    }
    // Goes backwards so that a removal does not shift the entries still to be checked.
    for (qsizetype i = m_textViews.size() - 1; i >= 0; --i) {
        const bool kept = std::any_of(texts.begin(), texts.end(),
                                      [&](const Annotation* a) { return a->id == m_textViews[i].id; });
        if (!kept) {
            m_textViews.removeAt(i);
            m_boxes.takeAt(i)->deleteLater();
        }
    }
    EditorGeometry geometry = this->geometry();
    // The rects follow the size the caller passed, in place of the area's current one.
    geometry.areaSize = areaSize;
    for (const Annotation* annotation : texts) {
        const QRectF rect = geometry.imageToViewRect(annotation->rect);
        if (const qsizetype i = textViewIndex(annotation->id); i >= 0) {
            // An existing box keeps its font size.
            m_textViews[i].text = annotation->text.value_or(QString());
            m_textViews[i].position = rect.center();
            m_textViews[i].rect = rect;
            m_boxes[i]->setTextView(m_textViews[i]);
        } else {
            const TextAnnotationView entry = textViewFor(*annotation, rect, geometry);
            m_textViews.append(entry);
            m_boxes.append(makeBox(entry));
        }
    }
}

void ScreenshotEditingView::deleteTextAnnotation(QUuid id)
{
    for (qsizetype i = m_textViews.size() - 1; i >= 0; --i) {
        if (m_textViews[i].id == id) {
            m_textViews.removeAt(i);
            TextBoxView* box = m_boxes.takeAt(i);
            // Hiding takes the box off the screen at once. Its deletion waits for the event loop
            // because the request can come from the box's own callback, which is still running.
            box->hide();
            box->deleteLater();
        }
    }
    m_window.deleteAnnotation(id);
}

// The box is not updated in return, as the text came from it; only the entry and the window's
// annotation follow.
void ScreenshotEditingView::updateTextAnnotationText(QUuid id, const QString& text)
{
    const qsizetype i = textViewIndex(id);
    if (i < 0)
        return;
    m_textViews[i].text = text;
    m_window.setAnnotationText(id, text);
}

void ScreenshotEditingView::moveTextAnnotation(QUuid id, QPointF centre)
{
    const qsizetype i = textViewIndex(id);
    if (i < 0)
        return;
    TextAnnotationView& entry = m_textViews[i];
    const QSizeF size = entry.rect.size();
    entry.position = centre;
    // The size stays and the centre moves: a 40 by 20 box centred at (100, 60) gets its top left
    // corner at (80, 50).
    entry.rect =
        QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    m_boxes[i]->setTextView(entry);
    // The window keeps rects in image pixels, so the moved rect is converted back before it is
    // stored.
    m_window.setAnnotationRect(id, geometry().viewToImageRect(entry.rect));
}

void ScreenshotEditingView::finishTextEditing(qsizetype index)
{
    // Clears the mark only when it belongs to this box, so an older box finishing late does not
    // end the editing of a newer one.
    if (index >= 0 && index < m_textViews.size() && m_editingTextAnnotationId == m_textViews[index].id)
        m_editingTextAnnotationId.reset();
}
