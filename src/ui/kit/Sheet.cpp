/*
 * Turns dialogs into frameless sheets that draw their own outline and title row and can be dragged
 * by it. A SheetFrame, attached as a child object and event filter, does this for any QDialog and
 * reserves its space through the dialog's contents margins. Sheet builds on that: it adds those
 * margins to the designed content size, and sizes itself again when they change, for example after
 * setSheetHeader() removes the title row. Content has to be in place before present(), which may
 * take the height from it. The remaining functions build common parts of a sheet's inside.
 */
#include "ui/kit/Sheet.h"

#include "ui/kit/ActionCellPainting.h"
#include "ui/kit/GradientBackgroundModifier.h"
#include "ui/kit/IconCatalogue.h"
#include "ui/kit/PageKit.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// The height of a sheet's own title row, and the width of its outline.
constexpr int kTitleRowHeight = 32;
constexpr int kOutline = 1;

// What makes a dialog a sheet: the title row (or the sheet's own header) that moves it, and
// the outline. A child of the dialog, found by its object name.
class SheetFrame final : public QObject {
public:
    // Owned by the dialog as its child, so the reference to it stays valid for the frame's
    // lifetime.
    explicit SheetFrame(QDialog& dialog) : QObject(&dialog), m_dialog(dialog)
    {
        setObjectName(QStringLiteral("sheetFrame"));
        // Placed by layOut() and not by the dialog's layout, because it sits in the margin that
        // the layout keeps free.
        m_row = new QWidget(&dialog);
        m_row->setObjectName(QStringLiteral("sheetTitleRow"));
        auto* layout = new QHBoxLayout(m_row);
        layout->setContentsMargins(10, 0, 8, 0);
        layout->setSpacing(6);
        // As wide as the close button, so that the title stays centred.
        layout->addSpacing(18);
        m_title = new QLabel(m_row);
        m_title->setAlignment(Qt::AlignCenter);
        m_title->setTextFormat(Qt::PlainText);
        QFont font = m_title->font();
        font.setBold(true);
        m_title->setFont(font);
        layout->addWidget(m_title, 1);
        m_close = new PlainIconButton(
            IconCatalogue::tinted(QStringLiteral("xmark.circle.fill"), secondaryTextColor(dialog.palette()), 36),
            18, m_row);
        m_close->setObjectName(QStringLiteral("sheetClose"));
        m_close->setFixedSize(18, 18);
        m_close->setToolTip(Sheet::tr("Close"));
        // Ends the dialog through reject(), so closing here counts as cancelling.
        connect(m_close, &QAbstractButton::clicked, &dialog, &QDialog::reject);
        layout->addWidget(m_close);
        m_handle = m_row;
        m_row->installEventFilter(this);
        dialog.installEventFilter(this);
        // The margins become 1, 33, 1 and 1, which keeps the dialog's own layout below the title
        // row and inside the outline.
        dialog.setContentsMargins(kOutline, kOutline + kTitleRowHeight, kOutline, kOutline);
        layOut();
    }

    void setHeader(QWidget* header)
    {
        if (m_row) {
            // Deletion waits for the event loop, in case the row is still handling an event.
            // Hiding it makes it disappear at once.
            m_row->deleteLater();
            m_row->hide();
            // From here on layOut() and paintOutline() leave out the title and the divider. The
            // title label and close button go with the row, so they may be used only while m_row
            // is set.
            m_row = nullptr;
        }
        // An earlier header may keep its filter, but eventFilter() acts only on the current
        // handle. A null header leaves the sheet without a part to drag.
        m_handle = header;
        if (header)
            header->installEventFilter(this);
        // The top margin falls from 33 to 1. In a Sheet this change leads to fit(), which makes
        // the window shorter by the height of the row.
        m_dialog.setContentsMargins(kOutline, kOutline, kOutline, kOutline);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_dialog) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::WindowTitleChange:
                layOut();
                break;
            case QEvent::Paint:
                paintOutline();
                break;
            default:
                break;
            }
            // The dialog still handles these events itself. On a paint event the outline is
            // therefore drawn first, and the dialog's own painting comes after it.
            return false;
        }
        if (watched == m_handle)
            return moveBy(static_cast<QWidget*>(watched), event);
        return false;
    }

private:
    void layOut()
    {
        if (!m_row)
            return;
        m_row->setGeometry(kOutline, kOutline, m_dialog.width() - 2 * kOutline, kTitleRowHeight);
        m_title->setText(m_dialog.windowTitle());
    }

    void paintOutline()
    {
        QPainter painter(&m_dialog);
        const QColor line = secondaryTextColor(m_dialog.palette());
        if (m_row) {
            QColor divider = line;
            divider.setAlphaF(0.25);
            // The last pixel line of the title row, at y 32, directly above the content that
            // begins at 33.
            painter.fillRect(QRect(kOutline, kOutline + kTitleRowHeight - 1, m_dialog.width() - 2 * kOutline, 1),
                             divider);
        }
        QColor outline = line;
        outline.setAlphaF(0.6);
        painter.setPen(QPen(outline, kOutline));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(m_dialog.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // A press on the handle moves the sheet. On Wayland only the compositor can move a window;
    // elsewhere the sheet follows the pointer itself: on X11 the window manager's move, as Qt
    // asks for it, starts from the press's place in the window taken as a place on the screen,
    // and the sheet jumps away by its own position.
    bool moveBy(QWidget* handle, QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::LeftButton)
                return false;
            QWindow* window = m_dialog.windowHandle();
            // If the compositor does not take over the move, the code below tries the sheet's own
            // dragging instead.
            if (window && QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
                window->startSystemMove()) {
                m_dragFrom.reset();
                return true;
            }
            // The pointer's distance from the sheet's corner, kept constant during the drag:
            // pressed at (150, 110) on a sheet at (100, 100) it is (50, 10), so a pointer at (170,
            // 130) puts the sheet at (120, 120).
            m_dragFrom = press->globalPosition().toPoint() - m_dialog.pos();
            // Keeps the move and release events coming to the handle when the pointer runs ahead
            // of it. The release branch has to undo this.
            handle->grabMouse();
            return true;
        }
        case QEvent::MouseMove:
            if (m_dragFrom) {
                m_dialog.move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - *m_dragFrom);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (m_dragFrom) {
                m_dragFrom.reset();
                handle->releaseMouse();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

    QDialog& m_dialog;
    QPointer<QWidget> m_row;
    QLabel* m_title = nullptr;
    QAbstractButton* m_close = nullptr;
    QPointer<QWidget> m_handle;
    // Set only while the sheet moves itself, which is also the time the handle holds the mouse
    // grab.
    std::optional<QPoint> m_dragFrom;
};

// Null for a dialog that is not a sheet. The cast relies on the object name alone, so no other
// direct child of a sheet may be called "sheetFrame".
SheetFrame* frameOf(const QDialog& dialog)
{
    return static_cast<SheetFrame*>(
        dialog.findChild<QObject*>(QStringLiteral("sheetFrame"), Qt::FindDirectChildrenOnly));
}

}  // namespace

void makeSheetWindow(QDialog& dialog)
{
    // Changing the window flags hides a visible window, so this belongs before the dialog is
    // shown.
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A second call keeps the existing frame, along with any header it was given.
    if (!frameOf(dialog))
        new SheetFrame(dialog);
}

// Has no effect unless makeSheetWindow() was called on the dialog before.
void setSheetHeader(QDialog& dialog, QWidget* header)
{
    if (SheetFrame* frame = frameOf(dialog))
        frame->setHeader(header);
}

Sheet::Sheet(QWidget* presenter, QSize size)
    : QDialog(presenter ? presenter->window() : nullptr), m_designedSize(size),
      m_under(presenter ? presenter->window() : nullptr)
{
    // Comes before fit(), which reads the margins that the frame sets.
    makeSheetWindow(*this);
    // With a presenter only its window is blocked; without one, the whole application.
    setWindowModality(m_under ? Qt::WindowModal : Qt::ApplicationModal);
    // Closing destroys the sheet, so it has to be created with new, and a plain pointer to it must
    // not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
    if (m_under)
        m_under->installEventFilter(this);
    fit();
}

// Content of 400 by 300 gives a window of 402 by 334 with the title row, or 402 by 302 with a
// header of its own. A designed height of zero or less fixes only the width and leaves the height
// to present().
void Sheet::fit()
{
    // The designed size is the content's; the title row and the outline come on top.
    const QMargins frame = contentsMargins();
    const QSize outer = m_designedSize.grownBy(frame);
    const QScreen* screen = m_under ? m_under->screen() : this->screen();
    if (m_designedSize.height() > 0)
        setFixedSize(fittedSize(outer, screen ? screen->availableGeometry().height() : outer.height()));
    else
        setFixedWidth(outer.width());
}

bool Sheet::event(QEvent* event)
{
    // Sent when the contents margins change. fit() alters the size but not the margins, so it does
    // not set this off again.
    if (event->type() == QEvent::ContentsRectChange)
        fit();
    return QDialog::event(event);
}

// Limits the height only: 402 by 900 on a screen with 768 available becomes 402 by 768.
QSize Sheet::fittedSize(QSize designed, int availableHeight)
{
    return {designed.width(), std::max(0, std::min(designed.height(), availableHeight))};
}

void Sheet::present()
{
    if (m_designedSize.height() <= 0) {
        // The height follows the content.
        const QScreen* screen = m_under ? m_under->screen() : this->screen();
        // heightForWidth() is not positive when the content's height does not depend on its width;
        // the size hint serves then.
        const int content = heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height();
        setFixedHeight(screen ? std::min(content, screen->availableGeometry().height()) : content);
    }
    // Returns at once instead of waiting for an answer, so callers learn the result from the
    // dialog's signals.
    open();
    activateWindow();
}

bool Sheet::eventFilter(QObject* watched, QEvent* event)
{
    // A sheet does not outlast the window it belongs to: when that window is hidden, the sheet is
    // cancelled.
    if (watched == m_under && event->type() == QEvent::Hide && isVisible())
        reject();
    return QDialog::eventFilter(watched, event);
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    // Accepting the key without acting on it keeps QDialog from rejecting the sheet. The title
    // row's close button still works in this state.
    if (!m_escapeCloses && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Callers add their content to the returned column. It has no margins or spacing, so they set
// their own distances.
QVBoxLayout* sheetBackgroundColumn(QWidget* sheet)
{
    auto* column = new QVBoxLayout(GradientBackgroundModifier::filling(sheet));
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QFrame* sheetDivider(QWidget* parent, double opacity)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    // A plain line frame is drawn in the window text colour, so changing that role colours the
    // divider.
    palette.setColor(QPalette::WindowText, EditorPainting::secondary(palette, opacity));
    line->setPalette(palette);
    return line;
}

QScrollArea* transparentScrollArea(QWidget* parent, QWidget* content)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    // The scroll area takes ownership of the content and, being resizable, fits its width to the
    // viewport.
    scroll->setWidget(content);
    return scroll;
}
