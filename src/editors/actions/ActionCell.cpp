/*
 * Paints the two clickable forms of an action: a fixed-size cell with an icon tile above a wrapped
 * title, and a compact button with the icon beside it. The cell's layout follows from its title:
 * titleFont() picks a size, shownTitle() wraps with that font, and paintEvent() gives the tile the
 * height that is left. These steps must agree on width and line count, or the measured and the
 * drawn text differ.
 */
#include "editors/actions/ActionCell.h"

#include "ui/kit/ActionCellPainting.h"

#include <QPainter>

#include <algorithm>

using namespace EditorPainting;

namespace {

constexpr double kTitleSize = 11;

// A title too long for two lines at the full size is set smaller, down to this share of it,
// before it is cut.
constexpr double kSmallestTitleScale = 0.8;
// The total for both sides; the text starts at half of it, 4 pixels in.
constexpr double kTitleWidthInset = 8;
// The icon's tile: 40 pixels, smaller (down to 28) when the title's lines need the height, as
// taller scripts do; the gap under it and the margin at the top and bottom.
constexpr double kTileSide = 40;
constexpr double kSmallestTileSide = 28;
constexpr double kTileGap = 6;
constexpr double kMargin = 1;

QFont titleFont(const QString& title)
{
    // The most height a title may take, with the tile at its smallest: the cell's height less 2 +
    // 28 + 6 = 36.
    const double room = ActionCell::cellSize.height() - 2 * kMargin - kSmallestTileSide - kTileGap;
    return fitCaption(title, systemFont(kTitleSize), ActionCell::cellSize.width() - kTitleWidthInset, 2,
                      kSmallestTitleScale, room)
        .font;
}

// The pencil badge of an editable cell.
class EditBadge final : public QAbstractButton {
public:
    explicit EditBadge(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(18, 18);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent(palette()));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        // The 9 pixel icon is centred in the 18 pixel badge: (18 - 9) / 2 = 4.5.
        paintIcon(painter, QRectF(4.5, 4.5, 9, 9), QStringLiteral("pencil"), Qt::white);
    }
};

}  // namespace

ActionCell::ActionCell(ActionItem item, bool isSelected, std::function<void()> onTap,
                       std::function<void()> onEdit, QWidget* parent)
    : QAbstractButton(parent), m_item(std::move(item)), m_isSelected(isSelected), m_onTap(std::move(onTap))
{
    setFixedSize(cellSize);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(m_item.title);
    // The callback is looked up at the time of the click, so the one given to update() takes
    // effect without a new connection.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
    // Only the constructor decides on the badge; update() neither adds one nor replaces its
    // callback. As a child button it takes its own clicks, so editing does not also run m_onTap.
    if (onEdit) {
        m_editBadge = new EditBadge(this);
        m_editBadge->move(cellSize.width() - 18 - 6, 6);
        connect(m_editBadge, &QAbstractButton::clicked, this, [onEdit = std::move(onEdit)] { onEdit(); });
    }
}

void ActionCell::update(ActionItem item, bool isSelected, std::function<void()> onTap)
{
    m_item = std::move(item);
    m_isSelected = isSelected;
    m_onTap = std::move(onTap);
    setAccessibleName(m_item.title);
    // The update() of this class hides that of QWidget, so the repaint has to be requested by its
    // qualified name.
    QWidget::update();
}

QString ActionCell::shownTitle() const
{
    return wrappedText(m_item.title, titleFont(m_item.title), cellSize.width() - kTitleWidthInset, 2);
}

void ActionCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    painter.setPen(Qt::NoPen);
    painter.setBrush(controlBackground(pal));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    painter.setPen(QPen(QColor::fromRgbF(0.2, 0.7, 0.3, 0.2), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel line on the pixels, so it stays sharp and inside
    // the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    const QString title = shownTitle();
    // Chosen from the full title, as in shownTitle(); the wrapped text could lead to another size
    // than the one it was wrapped for.
    const QFont font = titleFont(m_item.title);
    const double textHeight = captionHeight(title, font);
    // In a cell 80 high, a text of 28 leaves 80 - 2 - 6 - 28 = 44, cut to 40, whereas a text of 40
    // leaves 32, which is used as it is.
    const double side =
        std::clamp(height() - 2 * kMargin - kTileGap - textHeight, kSmallestTileSide, kTileSide);
    const double total = side + kTileGap + textHeight;
    const double top = std::max(kMargin, (height() - total) / 2);
    const QRectF tile(width() / 2.0 - side / 2, top, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_isSelected ? accent(pal) : secondary(pal, 0.1 / 0.6));
    painter.drawRoundedRect(tile, 6, 6);
    paintIcon(painter, tile.adjusted(4, 4, -4, -4), m_item.iconName,
              m_isSelected ? QColor(Qt::white) : pal.color(QPalette::WindowText));
    painter.setFont(font);
    painter.setPen(pal.color(QPalette::WindowText));
    // No word-wrap flag is given, because shownTitle() has already wrapped the text.
    painter.drawText(
        QRectF(kTitleWidthInset / 2, tile.bottom() + kTileGap, width() - kTitleWidthInset, textHeight + 2),
        Qt::AlignHCenter | Qt::AlignTop, title);
}

ActionButton::ActionButton(ActionItem item, bool isSelected, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), m_item(std::move(item)), m_isSelected(isSelected)
{
    setFocusPolicy(Qt::NoFocus);
    setFont(systemFont(12));
    // paintEvent() draws m_item.title; this text serves the base class, for instance as the
    // accessible name.
    setText(m_item.title);
    // The connection owns the callback, so it stays the same for the button's lifetime.
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

void ActionButton::setSelected(bool selected)
{
    m_isSelected = selected;
    update();
}

QSize ActionButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Left margin, icon, gap, title and right margin: a title 80 wide gives 12 + 18 + 6 + 80 + 12
    // = 128. paintEvent() uses the same numbers, so change both together.
    return {12 + 18 + 6 + metrics.horizontalAdvance(m_item.title) + 12, std::max(18, metrics.height()) + 12};
}

void ActionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    painter.setPen(m_isSelected ? Qt::NoPen : QPen(QColor::fromRgbF(0.2, 0.7, 0.3, 0.2), 1));
    painter.setBrush(m_isSelected ? accent(pal) : controlBackground(pal));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QColor foreground = m_isSelected ? QColor(Qt::white) : pal.color(QPalette::WindowText);
    const QRectF icon(12, (height() - 18) / 2.0, 18, 18);
    paintIcon(painter, icon, m_item.iconName, foreground);
    painter.setPen(foreground);
    painter.setFont(font());
    // QRectF::right() is the true edge, 12 + 18 = 30, so the title starts at 36.
    painter.drawText(QRectF(icon.right() + 6, 0, width() - icon.right() - 6 - 12, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_item.title);
}
