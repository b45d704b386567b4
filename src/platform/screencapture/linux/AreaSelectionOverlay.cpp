/*
 * Runs one selection over a frozen picture of the screens. A left press sets the anchor, moves
 * stretch the rectangle from it, and the release hides the window and emits either the cropped
 * image or a cancellation; Escape and closing cancel as well. `m_finished` is set before each of
 * these signals and not cleared again, so an overlay emits one result and serves one selection.
 */
#include "platform/screencapture/linux/AreaSelectionOverlay.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

AreaSelectionOverlay::AreaSelectionOverlay(QImage screens, QRect desktop) : m_screens(std::move(screens))
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    // Closing leaves the object alive, so its creator has to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCursor(Qt::CrossCursor);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(desktop);
}

QImage AreaSelectionOverlay::crop(QRect area) const
{
    if (width() <= 0 || height() <= 0)
        return {};
    // The image may be denser than the widget: 3840 pixels across a width of 1920 give a factor of
    // 2, so an area at x 100, 50 wide, is cut at x 200, 100 wide.
    const double sx = double(m_screens.width()) / width();
    const double sy = double(m_screens.height()) / height();
    const QRect pixels(qRound(area.x() * sx), qRound(area.y() * sy), qRound(area.width() * sx),
                       qRound(area.height() * sy));
    return m_screens.copy(pixels.intersected(m_screens.rect()));
}

void AreaSelectionOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_screens);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
    if (m_selection.isEmpty())
        return;
    painter.drawImage(m_selection, crop(m_selection));
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DashLine));
    // A one-pixel pen draws an outline one pixel larger than the rectangle, so shrinking it keeps
    // the border inside the selection.
    painter.drawRect(m_selection.adjusted(0, 0, -1, -1));
    const QString size = QStringLiteral("%1 × %2").arg(m_selection.width()).arg(m_selection.height());
    QFont font = painter.font();
    font.setPointSizeF(11);
    painter.setFont(font);
    const QRect label = painter.fontMetrics().boundingRect(size).adjusted(-6, -3, 6, 3);
    QRect place = label.translated(m_selection.bottomRight() - label.topLeft() + QPoint(-label.width(), 6));
    if (place.bottom() > height())
        place.moveBottom(m_selection.top() - 6);
    painter.fillRect(place, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(place, Qt::AlignCenter, size);
}

void AreaSelectionOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_anchor = event->position().toPoint();
    m_selection = {};
    update();
}

void AreaSelectionOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_anchor)
        return;
    // The rectangle spans from the anchor to the pointer, the pointer's own pixel excluded.
    const QPoint to = event->position().toPoint();
    // Taking minimum and distance lets the drag go in any direction: from (100, 80) to (60, 120)
    // gives origin (60, 80) and size 40 × 40.
    m_selection = QRect(QPoint(std::min(m_anchor->x(), to.x()), std::min(m_anchor->y(), to.y())),
                        QSize(std::abs(to.x() - m_anchor->x()), std::abs(to.y() - m_anchor->y())))
                      .intersected(rect());
    update();
}

void AreaSelectionOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_anchor || m_finished)
        return;
    m_anchor.reset();
    m_finished = true;
    hide();
    // A press that moved less than two pixels in either direction counts as a click.
    if (m_selection.width() < 2 || m_selection.height() < 2) {
        emit cancelled();
        return;
    }
    emit areaChosen(crop(m_selection));
}

void AreaSelectionOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || m_finished)
        return;
    m_finished = true;
    hide();
    emit cancelled();
}

void AreaSelectionOverlay::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (m_finished)
        return;
    m_finished = true;
    m_anchor.reset();
    emit cancelled();
}
