/*
 * Paints a rounded tile with a tinted symbol and an optional label, and keeps the widget fixed at
 * the size these need. The setters store a value and ask for a repaint; setLabel also fixes the
 * size again, because sizeHint depends on the label. sizeHint and paintEvent use the same insets
 * and the same labelFont, so a change to one has to be made in the other.
 */
#include "screenshots/editor/TileButton.h"

#include "ui/kit/IconCatalogue.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

TileButton::TileButton(const QString& symbol, QSize size, double symbolSize, QWidget* parent)
    : QAbstractButton(parent), m_symbol(symbol), m_size(size), m_symbolSize(symbolSize)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(symbol);
    setFixedSize(sizeHint());
}

void TileButton::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    update();
}

void TileButton::setLook(QColor tile, QColor symbolColor)
{
    m_tile = tile;
    m_symbolColor = symbolColor;
    update();
}

void TileButton::setLabel(const QString& label)
{
    m_label = label;
    setAccessibleName(label);
    setFixedSize(sizeHint());
    update();
}

QFont TileButton::labelFont() const
{
    QFont labelFont = font();
    labelFont.setPixelSize(13);
    labelFont.setWeight(QFont::Medium);
    return labelFont;
}

QSize TileButton::sizeHint() const
{
    if (m_label.isEmpty())
        return m_size;
    // Insets of 12 at the sides and 8 above and below, the symbol and the label 6 apart.
    const int text = QFontMetrics(labelFont()).horizontalAdvance(m_label);
    // A 14-point symbol with a label 40 wide gives 12 + 14 + 6 + 40 + 12 = 84 across and 8 + 16 +
    // 8 = 32 down.
    return {12 + int(m_symbolSize) + 6 + text + 12, 8 + std::max(int(m_symbolSize), 16) + 8};
}

void TileButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    QColor fill = m_tile;
    if (isDown())
        fill = fill.darker(120);
    painter.fillPath(tile, fill);
    const int side = int(m_symbolSize);
    // The symbol is rendered in physical pixels and drawn into a logical square, which keeps it
    // sharp: a side of 14 at ratio 2 gives a 28-pixel pixmap in a 14-point target.
    const qreal ratio = devicePixelRatioF();
    const QPixmap symbol =
        IconCatalogue::tinted(m_symbol, m_symbolColor, int(side * ratio)).pixmap(QSize(side, side) * ratio);
    if (m_label.isEmpty()) {
        const QRectF target((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        painter.drawPixmap(target, symbol, QRectF(symbol.rect()));
        return;
    }
    // The symbol leads: on the left, on the right in a right-to-left window.
    const QRect target =
        QStyle::visualRect(layoutDirection(), rect(), QRect(12, (height() - side) / 2, side, side));
    painter.drawPixmap(target, symbol, QRectF(symbol.rect()));
    painter.setFont(labelFont());
    painter.setPen(m_symbolColor);
    painter.drawText(
        QStyle::visualRect(layoutDirection(), rect(), QRect(12 + side + 6, 0, width() - (12 + side + 6), height())),
        QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignVCenter, m_label);
}
