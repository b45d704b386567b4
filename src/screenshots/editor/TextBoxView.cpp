/*
 * Shows one text annotation as a box that can be dragged, and edited in place after a double
 * click. The entry in m_textView gives place, font and colour, while m_editingText holds the text
 * being typed. Results leave through the callbacks, and setTextView brings a changed entry back
 * in. Editing adds a text editor inside the box and a row of buttons below it, both removed by
 * commitEditing; dragging is off meanwhile.
 */
#include "screenshots/editor/TextBoxView.h"

#include "screenshots/editor/TileButton.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextOption>

namespace {

const QColor kHighlight(0, 122, 255, int(0.1 * 255));
const QColor kDeleteTile(255, 59, 48);
const QColor kDoneTile(0, 122, 255);
constexpr double kRowGap = 30;
constexpr int kRowButton = 32;

}  // namespace

QFont textBoxFont(double size, const QWidget* widget)
{
    QFont font = QGuiApplication::font();
    const int dpi = widget ? widget->logicalDpiY() : 96;
    // Turns pixels into points by the widget's resolution: 24 at 96 dpi gives 18 points. The lower
    // bound of 1 keeps the point size positive, as Qt requires.
    font.setPointSizeF(std::max(1.0, size) * 72.0 / (dpi > 0 ? dpi : 96));
    return font;
}

TextBoxView::TextBoxView(const TextAnnotationView& textView, Callbacks callbacks, bool initialEditing,
                         QWidget* area)
    : QWidget(area), m_textView(textView), m_callbacks(std::move(callbacks)), m_editingText(textView.text)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::OpenHandCursor);
    place();
    if (initialEditing) {
        m_editing = true;
        showEditor();
    }
}

TextBoxView::~TextBoxView()
{
    // The row is a child of the area, not of this box, so it would not be deleted along with the
    // box.
    delete m_row;
}

void TextBoxView::setTextView(const TextAnnotationView& textView)
{
    // Leaves m_editingText alone, so an open editor keeps what has been typed.
    m_textView = textView;
    place();
    update();
}

void TextBoxView::place()
{
    // The entry's position is the centre of the box, and a drag only adds an offset to it until
    // the release.
    const QPointF centre = m_textView.position + m_dragOffset;
    const QSizeF size = m_textView.rect.size();
    setGeometry(
        QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height())
            .toRect());
    if (m_editor) {
        m_editor->setGeometry(rect());
        m_editor->setFont(textBoxFont(m_textView.fontSize, this));
    }
    if (m_row) {
        // The gap runs from the box's bottom edge to the middle of the row. A box 40 high centred
        // at 100 ends at 120, so the row's centre is 150 and its top 134.
        const double rowCentre = centre.y() + size.height() / 2 + kRowGap;
        m_row->setGeometry(
            QRectF(centre.x() - size.width() / 2, rowCentre - kRowButton / 2.0, size.width(), kRowButton)
                .toRect());
        m_row->raise();
    }
}

void TextBoxView::beginEditing()
{
    if (m_editing)
        return;
    m_editing = true;
    m_editingText = m_textView.text;
    showEditor();
}

void TextBoxView::showEditor()
{
    m_editor = new QPlainTextEdit(this);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setAttribute(Qt::WA_TranslucentBackground);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same inset as in paintEvent, so the text keeps its margin when editing starts or ends.
    m_editor->document()->setDocumentMargin(kInset);
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Text, m_textView.displayColor());
    palette.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(palette);
    m_editor->setPlainText(m_editingText);
    m_editor->moveCursor(QTextCursor::End);
    // Connected after setPlainText, so filling the editor is not reported as a change by the user.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        m_editingText = m_editor->toPlainText();
        if (m_callbacks.onTextChange)
            m_callbacks.onTextChange(m_editingText);
    });

    // The row lies below the box, and a child of the box would be clipped to the box's rectangle.
    m_row = new QWidget(parentWidget());
    m_row->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(m_row);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(8);
    m_deleteButton = new TileButton(QStringLiteral("trash"), QSize(kRowButton, kRowButton), 16, m_row);
    m_deleteButton->setLook(kDeleteTile, Qt::white);
    m_deleteButton->setCornerRadius(4);
    m_doneButton = new TileButton(QStringLiteral("checkmark"), QSize(kRowButton, kRowButton), 16, m_row);
    m_doneButton->setLook(kDoneTile, Qt::white);
    m_doneButton->setCornerRadius(4);
    layout->addWidget(m_deleteButton);
    layout->addStretch(1);
    layout->addWidget(m_doneButton);
    connect(m_deleteButton, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onDelete)
            m_callbacks.onDelete();
    });
    connect(m_doneButton, &QAbstractButton::clicked, this, &TextBoxView::commitEditing);
    place();
    m_editor->show();
    m_row->show();
    m_editor->setFocus();
    update();
}

void TextBoxView::commitEditing()
{
    if (!m_editing)
        return;
    // Cleared first, so a call that comes back here from a callback returns at once.
    m_editing = false;
    if (m_editor) {
        m_editor->clearFocus();
        m_editor->hide();
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    if (m_row) {
        m_row->hide();
        // Done is a child of this row and its click may be what called this method, so the row
        // must live until that click has been handled.
        m_row->deleteLater();
        m_row = nullptr;
    }
    m_deleteButton = m_doneButton = nullptr;
    m_textView.text = m_editingText;
    // The box is still used after both callbacks, so neither of them may delete it directly.
    if (m_callbacks.onCommit)
        m_callbacks.onCommit(m_editingText);
    if (m_callbacks.onEditingDone)
        m_callbacks.onEditingDone();
    update();
}

void TextBoxView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 4, 4);
    // The child editor draws the text while editing; painting it here as well would show it twice.
    if (m_editing) {
        painter.fillPath(clip, kHighlight);
        return;
    }
    painter.setClipPath(clip);
    painter.setFont(textBoxFont(m_textView.fontSize, this));
    painter.setPen(m_textView.displayColor());
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString shown = m_textView.text.isEmpty() ? QStringLiteral(" ") : m_textView.text;
    painter.drawText(QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset), shown, option);
}

void TextBoxView::mousePressEvent(QMouseEvent* event)
{
    if (m_editing || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Global positions are used because the box moves under the pointer, which would shift local
    // ones with it.
    m_pressGlobal = event->globalPosition();
    m_dragging = false;
}

void TextBoxView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressGlobal || m_editing)
        return;
    const QPointF translation = event->globalPosition() - *m_pressGlobal;
    // The distance counts only until the drag starts; after that the box follows even small moves,
    // also back to its start.
    if (!m_dragging && std::hypot(translation.x(), translation.y()) < kMinimumDrag)
        return;
    m_dragging = true;
    m_dragOffset = translation;
    place();
}

void TextBoxView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressGlobal || event->button() != Qt::LeftButton)
        return;
    const QPointF translation = event->globalPosition() - *m_pressGlobal;
    const bool moved = m_dragging;
    m_pressGlobal.reset();
    m_dragging = false;
    // Cleared before the callback, which may bring in an entry with the new position; with the
    // offset still set, place() would add the move twice.
    m_dragOffset = {};
    if (moved) {
        if (m_callbacks.onPositionChange)
            m_callbacks.onPositionChange(m_textView.position + translation);
        // The entry may have moved the box already; else it goes back to its place.
    }
    place();
}

void TextBoxView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so m_pressGlobal is empty and the release that
    // follows is ignored.
    if (event->button() == Qt::LeftButton && !m_editing)
        beginEditing();
}
