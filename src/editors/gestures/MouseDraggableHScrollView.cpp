/*
 * Lets a scroll area be dragged sideways by filtering the mouse events of its native window. Show,
 * reparent and window id events move the filter to the current QWindow; from there a left press
 * arms, a move past the threshold starts scrolling and the release ends it. The content's size is
 * set here after a resize, a layout request or a change of content. Filter and override cursor
 * reach beyond this widget, so whatever is installed or pushed must be undone, also on
 * destruction.
 */
#include "editors/gestures/MouseDraggableHScrollView.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

#include <cmath>

MouseDraggableHScrollView::MouseDraggableHScrollView(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    if (content)
        setContent(content);
}

MouseDraggableHScrollView::~MouseDraggableHScrollView()
{
    detach();
    // Destroyed in the middle of a drag, the strip must still pop its cursor, as override cursors
    // apply to the whole application.
    if (m_isDragging)
        QGuiApplication::restoreOverrideCursor();
}

void MouseDraggableHScrollView::setContent(QWidget* content)
{
    content->setAutoFillBackground(false);
    setWidget(content);
    fitContentHeight();
}

void MouseDraggableHScrollView::fitContentHeight()
{
    QWidget* content = widget();
    if (!content)
        return;
    // With widgetResizable off the base class leaves this size alone. A size hint of 600 and a
    // minimum hint of 640 give a width of 640, whatever the viewport's width.
    const int width = std::max(content->sizeHint().width(), content->minimumSizeHint().width());
    content->resize(width, viewport()->height());
}

void MouseDraggableHScrollView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitContentHeight();
}

void MouseDraggableHScrollView::scrollHorizontally(double delta)
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(
        std::clamp(bar->value() + static_cast<int>(std::lround(delta)), bar->minimum(), bar->maximum()));
}

bool MouseDraggableHScrollView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::WinIdChange:
        attach();
        break;
    case QEvent::LayoutRequest:
        fitContentHeight();
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

void MouseDraggableHScrollView::attach()
{
    QWindow* window = this->window()->windowHandle();
    if (window == m_window)
        return;
    detach();
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

void MouseDraggableHScrollView::detach()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

bool MouseDraggableHScrollView::eventFilter(QObject* watched, QEvent* event)
{
    // The base class also filters its content widget, to follow its size, so events of other
    // objects go on to it.
    if (watched != m_window)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return handleMouseEvent(static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool MouseDraggableHScrollView::handleMouseEvent(QMouseEvent* event)
{
    if (!isVisible() || window()->windowHandle() != m_window)
        return false;
    const QPointF windowPosition = event->scenePosition();
    const QPoint local = mapFrom(window(), windowPosition.toPoint());
    const bool inside = rect().contains(local);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton && inside) {
            m_dragStartWindowX = windowPosition.x();
            m_pressWindowPosition = windowPosition;
            m_lastWindowX = windowPosition.x();
            m_isDragging = false;
        }
        // Passed on even when armed, so that a press without a drag still clicks the tile.
        return false;
    case QEvent::MouseButtonRelease: {
        if (event->button() != Qt::LeftButton)
            return false;
        const bool wasDragging = m_isDragging;
        m_dragStartWindowX.reset();
        m_isDragging = false;
        if (wasDragging)
            QGuiApplication::restoreOverrideCursor();
        return wasDragging;
    }
    case QEvent::MouseMove: {
        if (!m_dragStartWindowX || !(event->buttons() & Qt::LeftButton))
            return false;
        const double delta = windowPosition.x() - m_lastWindowX;
        m_lastWindowX = windowPosition.x();
        if (m_isDragging) {
            scrollHorizontally(-delta);
            return true;
        }
        // Pressed at 100 and moved to 103, nothing scrolls, but the last position becomes 103. At
        // 105 the distance 5 exceeds 4 and the strip scrolls by -(105 - 103) = -2, without a jump
        // over the whole distance.
        if (std::abs(windowPosition.x() - *m_dragStartWindowX) > dragThreshold) {
            m_isDragging = true;
            cancelPressUnder(m_pressWindowPosition);
            QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
            scrollHorizontally(-delta);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void MouseDraggableHScrollView::cancelPressUnder(QPointF windowPosition)
{
    // Looks at the press position, since the pointer may have left the button by now. childAt
    // gives the deepest widget, perhaps a child of the button, hence the walk upwards; it ends at
    // the strip, so buttons around it stay untouched.
    QWidget* under = window()->childAt(windowPosition.toPoint());
    for (QWidget* w = under; w && w != this; w = w->parentWidget()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->isDown())
                button->setDown(false);
            return;
        }
    }
}
