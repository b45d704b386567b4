#pragma once

#include "screenshots/annotation/Annotation.h"
#include "screenshots/editor/EditorActions.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;
class ScreenshotEditingView;

// What a key press asks of an editor.
enum class EditorKeyCommand { none, undo, redo, save };
// The command of a key press: Ctrl with the key at the Z position undoes, with Shift redoes;
// Ctrl with the key at the Y position redoes; Ctrl with the key at the S position saves. Keys go
// by position: the scan code (evdev code + 8 on X11 and Wayland) when there is one, else the
// key. Alt and Super do not matter.
EditorKeyCommand editorKeyCommand(quint32 nativeScanCode, int key, Qt::KeyboardModifiers modifiers);

// One annotation editor: the image, the one list of annotations that the view, the canvas,
// the text boxes and the bars read and change through it, the history of that list, the
// shortcuts, and the ways out (save, copy, and the edited copy written on close).
//
// Contract:
// - The history holds one step per annotation added by a drag (text boxes included) and per
//   text box deleted, at most 50; text edits and box moves change the list without a step.
// - Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and Ctrl+S act while the editor is the focus window, before
//   the focused widget sees the key (also while a text box is edited).
// - Closing (also by the window manager) writes the edited copy of an annotated capture,
//   unless a copy started from it writes that copy itself; the window is then only hidden,
//   and its owner deletes it.
// - Closing the editor of an opened file whose annotations are neither saved nor copied asks
//   Save / Cancel / Discard first; Save closes once the file is written, Cancel and a failed
//   save keep the editor open.
// - Main thread only.
class ScreenshotEditingWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kContentSize{1000, 700};
    static constexpr int kHistoryLimit = 50;

    // `point` and `screenFrame` in Qt's global coordinates; with no frame the window is left
    // where the window system puts it. The window's frame, title bar and borders included, is
    // kept inside `screenFrame`: it is placed again once the window manager has framed it.
    ScreenshotEditingWindow(const EditorServices& services, const QImage& image, QPointF point,
                            std::optional<QRectF> screenFrame, const QString& savePath,
                            QWidget* parent = nullptr);
    ~ScreenshotEditingWindow() override;

    const QImage& screenshotImage() const { return m_image; }
    const QString& savePath() const { return m_savePath; }
    bool openedFromFile() const { return m_openedFromFile; }
    void setOpenedFromFile(bool opened) { m_openedFromFile = opened; }
    const EditorServices& services() const { return m_services; }
    ScreenshotEditingView* view() const { return m_view; }

    // The list.
    const QList<Annotation>& annotations() const { return m_annotations; }
    // One history step whose first redo appends the annotation.
    void addAnnotation(const Annotation& annotation);
    // One history step that removes the annotation; nothing for an unknown id.
    void deleteAnnotation(QUuid id);
    // No history step.
    void setAnnotationText(QUuid id, const QString& text);
    void setAnnotationRect(QUuid id, const QRectF& rect);

    // A drag on the canvas; its annotation, if any, arrives through addAnnotation.
    void beginDrag();
    void commitDrag();
    bool isDragInProgress() const { return m_dragInProgress; }

    // With the toasts "Undo" and "Redo", or "Nothing to undo" and "Nothing to redo".
    void undo();
    void redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    const QUndoStack& history() const { return m_history; }

    // Ctrl+S and the Save button: over the opened file, else through the save panel. A PNG
    // written beside an opened file (its format cannot be written) becomes the file saved to.
    void save();
    // Whether closing now would drop annotations that were neither saved nor copied.
    bool hasUnsavedAnnotations() const;
    // The Copy button: false (with the "Failed to process image" warning) when the image
    // cannot be rendered.
    bool copyToClipboard();
    // The edited copy of the list as it is.
    void saveEdited();

    bool handleEditorKeyDown(QKeyEvent* event);

signals:
    // Any change of the list.
    void annotationsChanged();
    // After an undo or a redo changed the list.
    void historyApplied();
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    // The editor was closed; emitted once.
    void editorClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Undo or redo one step, with its toast.
    void applyHistoryStep(bool undo);
    std::optional<QImage> renderOrWarn() const;
    // Moves the window so that its frame, once the window manager has drawn one, lies inside
    // the screen; once.
    void placeFramed();
    void listChanged();
    // Save, then `done` with whether the image was written.
    void saveThen(std::function<void(bool saved)> done);
    // Asks before annotations are discarded: whether the close may go on now.
    bool confirmClose();

    EditorServices m_services;
    QImage m_image;
    QString m_savePath;
    bool m_openedFromFile = false;
    QUndoStack m_history;
    bool m_applyingHistory = false;
    bool m_dragInProgress = false;
    QList<Annotation> m_annotations;
    bool m_filterInstalled = false;
    bool m_closed = false;
    // A copy was started that writes the edited copy itself.
    bool m_copyWritesEditedCopy = false;
    // Counts the changes of the list; the count the last save or copy took with it.
    quint64 m_changes = 0;
    quint64 m_keptChanges = 0;
    // A save asked for by the close question is under way.
    bool m_closingAfterSave = false;
    ScreenshotEditingView* m_view = nullptr;
    // Where the window is centred and the screen area it stays in; none when the window system
    // places it.
    QPointF m_anchor;
    std::optional<QRectF> m_screenFrame;
};
