/*
 * Keeps one editor's annotation list and turns shortcuts, history steps, saves, copies and the
 * close into changes or outputs of it. The history commands are handed listChanged and the direct
 * edits call it, so m_changes moves on with the list. A finished save or a copy stores the count
 * it took with it in m_keptChanges, and confirmClose compares the two to decide whether to ask.
 * Saves finish through callbacks that may outlive the window, so they hold a QPointer to it.
 * closeEvent does the closing work once, guarded by m_closed.
 */
#include "screenshots/editor/ScreenshotEditingWindow.h"

#include "keys/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/evdev/KeyEventCodes.h"
#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/EditorGeometry.h"
#include "screenshots/editor/EditorHistory.h"
#include "screenshots/editor/ScreenshotEditingView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

EditorKeyCommand editorKeyCommand(quint32 nativeScanCode, int key, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::ControlModifier))
        return EditorKeyCommand::none;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const std::optional<quint16> code = virtualKeyForKeyEvent(nativeScanCode, key);
    if (!code)
        return EditorKeyCommand::none;
    if (*code == KeyCode::ansiZ)
        return shift ? EditorKeyCommand::redo : EditorKeyCommand::undo;
    // Z was handled above because Shift gives it a second meaning. With the other keys Shift means
    // no command: Ctrl+Shift+S gives none, and the focused widget gets the key.
    if (shift)
        return EditorKeyCommand::none;
    if (*code == KeyCode::ansiY)
        return EditorKeyCommand::redo;
    if (*code == KeyCode::ansiS)
        return EditorKeyCommand::save;
    return EditorKeyCommand::none;
}

ScreenshotEditingWindow::ScreenshotEditingWindow(const EditorServices& services, const QImage& image,
                                                 QPointF point, std::optional<QRectF> screenFrame,
                                                 const QString& savePath, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services), m_image(image), m_savePath(savePath)
{
    setWindowTitle(tr("Edit Screenshot"));
    setMinimumSize(800, 600);
    resize(kContentSize);
    // Qt takes an undo limit only while the stack is empty, so this must come before the first
    // push. With 50 steps held, one more push drops the oldest step, which can then no longer be
    // undone.
    m_history.setUndoLimit(kHistoryLimit);
    connect(&m_history, &QUndoStack::canUndoChanged, this, &ScreenshotEditingWindow::canUndoChanged);
    connect(&m_history, &QUndoStack::canRedoChanged, this, &ScreenshotEditingWindow::canRedoChanged);

    // The compositor places windows on Wayland.
    if (screenFrame && QGuiApplication::platformName() != QLatin1String("wayland")) {
        // A set m_screenFrame also marks that placeFramed still has work to do; on Wayland it
        // stays empty and placeFramed returns at once.
        m_anchor = point;
        m_screenFrame = screenFrame;
        // The frame is not known before the window is shown: a first place by its content.
        move(editorWindowOrigin(point, *screenFrame, QSizeF(kContentSize)).toPoint());
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new ScreenshotEditingView(*this, this);
    layout->addWidget(m_view);
    m_view->setFocus();

    // On the application, the filter runs before the text editor's own Ctrl+Z handling. It also
    // sees the keys of other windows, which eventFilter has to sort out.
    qApp->installEventFilter(this);
    m_filterInstalled = true;
}

ScreenshotEditingWindow::~ScreenshotEditingWindow()
{
    // Still set only when the window is deleted without an accepted close, since closeEvent
    // removes the filter and clears the flag.
    if (m_filterInstalled)
        qApp->removeEventFilter(this);
}

void ScreenshotEditingWindow::listChanged()
{
    // Counted before the signal, so a slot that asks hasUnsavedAnnotations already gets the new
    // answer.
    ++m_changes;
    emit annotationsChanged();
}

void ScreenshotEditingWindow::addAnnotation(const Annotation& annotation)
{
    // QUndoStack::push runs the command's redo at once and discards any steps that were undone
    // before it.
    m_history.push(new AddAnnotationCommand(m_annotations, annotation, [this] { listChanged(); }));
}

void ScreenshotEditingWindow::deleteAnnotation(QUuid id)
{
    // Without this test an unknown id would still leave a step in the history that undoes nothing.
    if (annotationIndex(m_annotations, id) < 0)
        return;
    m_history.push(new RemoveAnnotationCommand(m_annotations, id, [this] { listChanged(); }));
}

void ScreenshotEditingWindow::setAnnotationText(QUuid id, const QString& text)
{
    const qsizetype index = annotationIndex(m_annotations, id);
    if (index < 0)
        return;
    // Written straight into the list, so typing does not fill the history. It still counts as a
    // change: text edited after a save makes the annotations unsaved again.
    m_annotations[index].text = text;
    listChanged();
}

void ScreenshotEditingWindow::setAnnotationRect(QUuid id, const QRectF& rect)
{
    const qsizetype index = annotationIndex(m_annotations, id);
    if (index < 0)
        return;
    m_annotations[index].rect = rect;
    listChanged();
}

void ScreenshotEditingWindow::beginDrag()
{
    m_dragInProgress = true;
}

void ScreenshotEditingWindow::commitDrag()
{
    m_dragInProgress = false;
}

void ScreenshotEditingWindow::undo()
{
    applyHistoryStep(true);
}

void ScreenshotEditingWindow::redo()
{
    applyHistoryStep(false);
}

void ScreenshotEditingWindow::applyHistoryStep(bool undo)
{
    // QUndoStack ignores an undo or redo it cannot do, so without this check the success toast
    // would appear for nothing.
    if (undo ? !m_history.canUndo() : !m_history.canRedo()) {
        m_services.state.postToast(undo ? tr("Nothing to undo") : tr("Nothing to redo"),
                                   ScreenshotEditingState::NotificationType::warning);
        return;
    }
    if (undo)
        m_history.undo();
    else
        m_history.redo();
    emit historyApplied();
    m_services.state.postToast(undo ? tr("Undo") : tr("Redo"),
                               ScreenshotEditingState::NotificationType::success);
}

std::optional<QImage> ScreenshotEditingWindow::renderOrWarn() const
{
    std::optional<QImage> rendered = renderAnnotatedImage(m_image, m_annotations);
    if (!rendered)
        m_services.state.postToast(tr("Failed to process image"),
                                   ScreenshotEditingState::NotificationType::warning);
    return rendered;
}

void ScreenshotEditingWindow::save()
{
    saveThen({});
}

// Calls `done` with false at once when rendering fails; otherwise it is called when EditorActions
// reports the end of the save, with true only if a path came back.
void ScreenshotEditingWindow::saveThen(std::function<void(bool saved)> done)
{
    const std::optional<QImage> rendered = renderOrWarn();
    if (!rendered) {
        if (done)
            done(false);
        return;
    }
    // The count belongs to the image just rendered. If a save starts at 3 and an annotation is
    // added while it runs, m_changes is 4 but m_keptChanges becomes 3, so the new annotation still
    // counts as unsaved.
    const quint64 changes = m_changes;
    QPointer<ScreenshotEditingWindow> self(this);
    EditorActions::SaveDone saved = [self, changes, done](const std::optional<QString>& savedTo) {
        if (self && savedTo) {
            self->m_keptChanges = changes;
            if (self->m_openedFromFile)
                self->m_savePath = *savedTo;
        }
        // Runs even when the window is gone, so `done` needs a guard of its own, as the one in
        // confirmClose has.
        if (done)
            done(savedTo.has_value());
    };
    if (m_openedFromFile && !m_savePath.isEmpty())
        EditorActions::saveOverFile(m_services, *rendered, m_savePath, std::move(saved));
    else
        EditorActions::saveAs(m_services, *rendered, !m_annotations.isEmpty(), std::move(saved));
}

bool ScreenshotEditingWindow::hasUnsavedAnnotations() const
{
    // An empty list has nothing to lose: after every annotation is undone the counts differ, yet
    // no question is asked.
    return !m_annotations.isEmpty() && m_changes != m_keptChanges;
}

bool ScreenshotEditingWindow::confirmClose()
{
    // A capture's annotations go into its edited copy on close; only an opened file's are lost.
    if (!m_openedFromFile || !hasUnsavedAnnotations())
        return true;
    // While that save runs, another close request is refused without asking a second time.
    if (m_closingAfterSave)
        return false;
    const QString name = QFileInfo(m_savePath).fileName();
    enum Answer { save = 0, cancel = 1, discard = 2 };
    // The answer is compared with positions in `buttons`, so the enum and the button list must be
    // kept in the same order.
    const int answer = m_services.platform.desktop.alerts.runModal(
        {.style = AlertStyle::warning,
         .title = tr("Save the annotations of “%1”?").arg(name),
         .text = tr("If you don’t save them, they are lost when the editor closes."),
         .buttons = {tr("Save"), tr("Cancel"), tr("Discard")}});
    if (answer == discard)
        return true;
    // Any answer other than Save or Discard keeps the editor open, just as Cancel does.
    if (answer != save)
        return false;
    // Set before saveThen, which may call back before it returns, as on a failed render; set
    // afterwards, the flag would stay on and block later closes.
    m_closingAfterSave = true;
    QPointer<ScreenshotEditingWindow> self(this);
    saveThen([self](bool saved) {
        if (!self)
            return;
        self->m_closingAfterSave = false;
        // Queued: the save may end within this very close, which cannot close twice.
        if (saved)
            QMetaObject::invokeMethod(self, &QWidget::close, Qt::QueuedConnection);
    });
    return false;
}

bool ScreenshotEditingWindow::copyToClipboard()
{
    const std::optional<QImage> rendered = renderOrWarn();
    if (!rendered)
        return false;
    const bool editedCopy = !m_annotations.isEmpty() && !m_openedFromFile;
    if (editedCopy)
        m_copyWritesEditedCopy = true;
    // The user took the annotated image with them: closing after a copy loses nothing.
    m_keptChanges = m_changes;
    EditorActions::copyToClipboard(m_services, *rendered, m_annotations, editedCopy);
    return true;
}

void ScreenshotEditingWindow::saveEdited()
{
    EditorActions::saveEdited(m_services, m_image, m_annotations);
}

bool ScreenshotEditingWindow::handleEditorKeyDown(QKeyEvent* event)
{
    switch (editorKeyCommand(event->nativeScanCode(), event->key(), event->modifiers())) {
    case EditorKeyCommand::none:
        return false;
    case EditorKeyCommand::undo:
        undo();
        return true;
    case EditorKeyCommand::redo:
        redo();
        return true;
    case EditorKeyCommand::save:
        save();
        return true;
    }
    return false;
}

bool ScreenshotEditingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Each editor filters the whole application, so only the one whose native window has the focus
    // may act. Returning true keeps the key from the focused widget.
    if (event->type() == QEvent::KeyPress && !m_closed && isVisible() && windowHandle() &&
        QGuiApplication::focusWindow() == windowHandle()) {
        if (handleEditorKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenshotEditingWindow::placeFramed()
{
    if (!m_screenFrame || !isVisible() || !windowHandle())
        return;
    const QMargins margins = windowHandle()->frameMargins();
    // Null margins mean that no frame has been reported yet. m_screenFrame stays set, so the next
    // move or resize tries again.
    if (margins.isNull())
        return;
    // With margins of 1 left, right and bottom and 30 on top, a 1000 by 700 window needs 1002 by
    // 731.
    const QSizeF frame(width() + margins.left() + margins.right(), height() + margins.top() + margins.bottom());
    const QPoint origin = editorWindowOrigin(m_anchor, *m_screenFrame, frame).toPoint();
    // Placed once: later moves are the user's.
    m_screenFrame.reset();
    // move() places the frame's corner, not the content's. It can lead back here through
    // moveEvent, which then finds m_screenFrame already reset.
    if (frameGeometry().topLeft() != origin)
        move(origin);
}

void ScreenshotEditingWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placeFramed();
}

void ScreenshotEditingWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFramed();
}

void ScreenshotEditingWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closed && !confirmClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    qApp->removeEventFilter(this);
    m_filterInstalled = false;
    // An opened file's annotations were settled by confirmClose, so only a capture is written
    // here.
    if (!m_annotations.isEmpty() && !m_openedFromFile && !m_copyWritesEditedCopy)
        saveEdited();
    emit editorClosed();
}
