/*
 * Shows a gesture's five actions as a cross and lets the user pick one of them. Five child buttons
 * that draw nothing receive the clicks and the hover, while the preview paints the cells itself.
 * resizeEvent and paintEvent compute the same cross layout from the widget's size, which keeps the
 * buttons beneath their pictures. The buttons report the pointer through cellEntered and cellLeft,
 * whose shared hovered direction decides what is enlarged and drawn last.
 */
#include "editors/gestures/EditableGesturePreview.h"

#include "ui/kit/ActionCellPainting.h"
#include "editors/gestures/GesturePreviews.h"

#include <QEnterEvent>
#include <QPainter>

namespace {

// Must keep the order of the GestureDirection enumerators: the constructor stores the buttons by
// position in this array, and cell() finds them by the enumerator's number.
constexpr std::array<GestureDirection, 5> kDirections = {GestureDirection::click, GestureDirection::top,
                                                         GestureDirection::bottom, GestureDirection::left,
                                                         GestureDirection::right};

// A cell's button: it takes the clicks and the hover of its rectangle; the preview draws it,
// so that the enlargement and the centre's chevrons may reach past the rectangle.
class EditableCell final : public QAbstractButton {
public:
    // The button is a child of the preview, which therefore owns it and outlives the pointer kept
    // here. Since it takes no focus, it responds to the pointer and not to the Tab key.
    EditableCell(EditableGesturePreview* preview, GestureDirection direction)
        : QAbstractButton(preview), m_preview(preview), m_direction(direction)
    {
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(rawValue(direction));
    }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        m_preview->cellEntered(m_direction);
        QAbstractButton::enterEvent(event);
    }

    void leaveEvent(QEvent* event) override
    {
        m_preview->cellLeft(m_direction);
        QAbstractButton::leaveEvent(event);
    }

    // QAbstractButton leaves paintEvent pure virtual, so an empty body is needed for a button that
    // stays invisible.
    void paintEvent(QPaintEvent*) override {}

private:
    EditableGesturePreview* m_preview;
    GestureDirection m_direction;
};

}  // namespace

QString rawValue(GestureDirection direction)
{
    switch (direction) {
    case GestureDirection::click:
        return QStringLiteral("click");
    case GestureDirection::top:
        return QStringLiteral("top");
    case GestureDirection::bottom:
        return QStringLiteral("bottom");
    case GestureDirection::left:
        return QStringLiteral("left");
    case GestureDirection::right:
        return QStringLiteral("right");
    }
    return {};
}

std::optional<GestureDirection> gestureDirectionFromRawValue(QStringView text)
{
    // Searches through rawValue, so the two conversions cannot drift apart. Text in other letter
    // case, such as "Top", gives no direction.
    for (GestureDirection direction : kDirections) {
        if (rawValue(direction) == text)
            return direction;
    }
    return std::nullopt;
}

EditableGesturePreview::EditableGesturePreview(Actions actions,
                                               std::function<void(GestureDirection)> onSelect,
                                               const Preferences& preferences, double verticalPadding,
                                               double rowSpacing, double centerSpacing, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)), m_onSelect(std::move(onSelect)),
      m_preferences(&preferences), m_verticalPadding(verticalPadding), m_rowSpacing(rowSpacing),
      m_centerSpacing(centerSpacing)
{
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        const GestureDirection direction = kDirections[i];
        auto* cell = new EditableCell(this, direction);
        // The lambda keeps its own copy of the direction, as the loop variable is gone by the time
        // of a click. The test matters because calling an empty std::function throws.
        connect(cell, &QAbstractButton::clicked, this, [this, direction] {
            if (m_onSelect)
                m_onSelect(direction);
        });
        m_cells[i] = cell;
    }
}

QAbstractButton* EditableGesturePreview::cell(GestureDirection direction) const
{
    return m_cells[static_cast<std::size_t>(direction)];
}

void EditableGesturePreview::setActions(Actions actions)
{
    m_actions = std::move(actions);
    // A repaint is enough: the buttons' places depend on size and spacing, not on the actions.
    update();
}

void EditableGesturePreview::cellEntered(GestureDirection direction)
{
    m_hoveredDirection = direction;
    update();
}

void EditableGesturePreview::cellLeft(GestureDirection direction)
{
    // Leaving clears the hover just if it still belongs to this cell. When the pointer enters
    // right before top has reported its leave, the late report of top must not wipe out right.
    if (m_hoveredDirection != direction)
        return;
    m_hoveredDirection.reset();
    update();
}

void EditableGesturePreview::resizeEvent(QResizeEvent*)
{
    const GestureCrossLayout layout =
        gestureCrossLayout(QSizeF(size()), m_verticalPadding, m_rowSpacing, m_centerSpacing);
    // Widgets need whole pixels, so the button's rectangle is the rounded one, while the painting
    // keeps the exact fractions.
    const auto place = [](QAbstractButton* cell, const QRectF& rect) { cell->setGeometry(rect.toRect()); };
    place(cell(GestureDirection::click), layout.center);
    place(cell(GestureDirection::top), layout.top);
    place(cell(GestureDirection::bottom), layout.bottom);
    place(cell(GestureDirection::left), layout.left);
    place(cell(GestureDirection::right), layout.right);
}

void EditableGesturePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const GestureCrossLayout layout =
        gestureCrossLayout(QSizeF(size()), m_verticalPadding, m_rowSpacing, m_centerSpacing);
    const auto paintCell = [&](GestureDirection direction, const QRectF& cell) {
        const bool hovered = m_hoveredDirection == direction;
        painter.save();
        if (hovered) {
            const QPointF c = cell.center();
            // Moves the cell's centre to the origin, scales and moves back, so the cell grows
            // evenly. At 1.04 a cell 50 wide becomes 52 and reaches 1 further on each side.
            painter.translate(c);
            painter.scale(hoverScale, hoverScale);
            painter.translate(-c);
        }
        const bool center = direction == GestureDirection::click;
        const std::optional<MappingAction>& action = center                               ? m_actions.click
                                                     : direction == GestureDirection::top ? m_actions.top
                                                     : direction == GestureDirection::bottom
                                                         ? m_actions.bottom
                                                     : direction == GestureDirection::left ? m_actions.left
                                                                                           : m_actions.right;
        if (center)
            paintCenterSquare(painter, cell, action, *m_preferences, palette());
        else
            paintDirectionSquare(painter, cell, action, *m_preferences, palette());
        if (hovered && cell.width() > 0) {
            // The radii repeat those of the painted squares, 12 for the centre and 8 for the
            // others, so the outline follows their corners. The inset of 0.75 is half the pen's
            // 1.5 and keeps the stroke inside the cell; the scaling still applies to it.
            const double radius = center ? 12 : 8;
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(EditorPainting::withAlpha(EditorPainting::accent(palette()), 0.7), 1.5));
            painter.drawRoundedRect(cell.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
        }
        painter.restore();
    };
    // The hovered cell last, so its enlargement lies over its neighbours.
    const std::array<std::pair<GestureDirection, QRectF>, 5> cells = {
        {{GestureDirection::top, layout.top},
         {GestureDirection::left, layout.left},
         {GestureDirection::click, layout.center},
         {GestureDirection::right, layout.right},
         {GestureDirection::bottom, layout.bottom}}};
    // With no hovered direction the empty optional differs from each direction, so this loop draws
    // all five cells and the next one none.
    for (const auto& [direction, rect] : cells) {
        if (direction != m_hoveredDirection)
            paintCell(direction, rect);
    }
    for (const auto& [direction, rect] : cells) {
        if (direction == m_hoveredDirection)
            paintCell(direction, rect);
    }
}
