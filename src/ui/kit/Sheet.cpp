#include "ui/kit/Sheet.h"

#include "ui/kit/ActionCellPainting.h"
#include "ui/kit/GradientBackgroundModifier.h"
#include "ui/kit/PageKit.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

Sheet::Sheet(QWidget* presenter, QSize size)
    : QDialog(presenter ? presenter->window() : nullptr), m_designedSize(size),
      m_under(presenter ? presenter->window() : nullptr)
{
    makeSheetWindow(*this);
    setWindowModality(m_under ? Qt::WindowModal : Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
    if (m_under)
        m_under->installEventFilter(this);
    const QScreen* screen = m_under ? m_under->screen() : this->screen();
    if (size.height() > 0)
        setFixedSize(fittedSize(size, screen ? screen->availableGeometry().height() : size.height()));
    else
        setFixedWidth(size.width());
}

QSize Sheet::fittedSize(QSize designed, int availableHeight)
{
    return {designed.width(), std::max(0, std::min(designed.height(), availableHeight))};
}

void Sheet::present()
{
    if (m_designedSize.height() <= 0) {
        // The height follows the content.
        const QScreen* screen = m_under ? m_under->screen() : this->screen();
        const int content = heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height();
        setFixedHeight(screen ? std::min(content, screen->availableGeometry().height()) : content);
    }
    open();
    activateWindow();
}

bool Sheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_under && event->type() == QEvent::Hide && isVisible())
        reject();
    return QDialog::eventFilter(watched, event);
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    if (!m_escapeCloses && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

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
    scroll->setWidget(content);
    return scroll;
}
