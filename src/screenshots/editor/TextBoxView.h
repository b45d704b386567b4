#pragma once

#include "screenshots/annotation/Annotation.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;
class TileButton;

// One text box as the editor area shows it, in area coordinates.
struct TextAnnotationView {
    QUuid id;
    QString text;
    QPointF position;      // the box's centre
    double fontSize = 16;  // points on screen
    AnnotationColor color = AnnotationColor::red;
    std::optional<QColor> customColor;
    QRectF rect;

    QColor displayColor() const { return customColor ? *customColor : annotationDisplayColor(color); }
};

// The font of `size` points on screen (`size` device-independent pixels).
QFont textBoxFont(double size, const QWidget* widget);

// A text annotation over the image. In display mode it shows the text (a single space when
// empty), moves with a drag of 5 points or more, and opens its editor on a double click. In
// editing mode a transparent text editor holds the focus over a faint blue highlight, with a
// row 30 points below the box holding the delete and done buttons. Every change of the text is
// reported at once; the box's own value changes only through setTextView and commitEditing.
class TextBoxView : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onDelete;
        std::function<void(const QString&)> onTextChange;
        std::function<void(QPointF centre)> onPositionChange;
        // Editing was committed with this text (written into the box's entry first).
        std::function<void(const QString&)> onCommit;
        std::function<void()> onEditingDone;
    };

    static constexpr double kMinimumDrag = 5;
    static constexpr double kInset = 4;

    TextBoxView(const TextAnnotationView& textView, Callbacks callbacks, bool initialEditing, QWidget* area);
    ~TextBoxView() override;

    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    const TextAnnotationView& textView() const { return m_textView; }
    // The entry changed (a rebuild, a move, a text change): placed and drawn again.
    void setTextView(const TextAnnotationView& textView);

    bool isEditing() const { return m_editing; }
    void beginEditing();
    void commitEditing();
    QPlainTextEdit* editor() const { return m_editor; }
    QWidget* actionRow() const { return m_row; }
    TileButton* deleteButton() const { return m_deleteButton; }
    TileButton* doneButton() const { return m_doneButton; }
    QPointF dragOffset() const { return m_dragOffset; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void place();
    void showEditor();

    TextAnnotationView m_textView;
    Callbacks m_callbacks;
    bool m_editing = false;
    QString m_editingText;
    QPointF m_dragOffset;
    std::optional<QPointF> m_pressGlobal;
    bool m_dragging = false;
    QPlainTextEdit* m_editor = nullptr;
    QPointer<QWidget> m_row;
    TileButton* m_deleteButton = nullptr;
    TileButton* m_doneButton = nullptr;
};
