/*
 * Computes where the mouse picture, its button hot spots, the cards and the lines joining them lie
 * in an area of a given size. layout() fits the picture into a fixed box, places it in the area
 * and turns each button's fractional location into a point, using a built-in fraction where none
 * is given. The connection lines are then derived from those hot spots and the card centres.
 * Nothing is stored outside the returned Layout, so a new area or picture needs a new call.
 */
#include "editors/mousemap/MouseMapGeometry.h"

#include <algorithm>

namespace MouseMapGeometry {

namespace {

// The y of a side card's centre for an area of height h.
double sideCardY(MouseButton button, double height)
{
    // In an area 400 high the top side button's card is centred at 200 and the other one at 308.
    return (button == MouseButton::leftTopButton ? 0.45 : 0.72) * height + 20;
}

// The side lines start at the right edge of a card centred at x 90; the top lines end at the
// lower edge of a card centred at y 60.
constexpr double kSideCardEdge = 90 + kCardSize / 2;
// The 90 and 60 repeat the fixed coordinates in cardCentre, and they must change together or the
// lines will miss the card edges.
constexpr double kTopCardEdge = 60 + kCardSize / 2;

}  // namespace

QPointF fallbackLocation(MouseButton button)
{
    switch (button) {
    case MouseButton::leftClickButton:
        return {0.4, 0.19};
    case MouseButton::rightClickButton:
        return {0.6, 0.19};
    case MouseButton::middleClickButton:
        return {0.5, 0.24};
    case MouseButton::leftBottomButton:
        return {0.3, 0.5};
    case MouseButton::leftTopButton:
        return {0.3, 0.4};
    }
    // Reached only for a value outside the enumerators; the result is then the point (0, 0).
    return {};
}

QString tooltip(MouseButton button)
{
    switch (button) {
    case MouseButton::leftClickButton:
        return QStringLiteral("LeftClickButton");
    case MouseButton::rightClickButton:
        return QStringLiteral("RightClickButton");
    case MouseButton::middleClickButton:
        return QStringLiteral("MiddleClickButton");
    case MouseButton::leftBottomButton:
        return QStringLiteral("LeftBottomButton");
    case MouseButton::leftTopButton:
        return QStringLiteral("LeftTopButton");
    }
    return {};
}

QPointF cardCentre(MouseButton button, QSizeF area)
{
    // The left and side cards keep a fixed x of 90, while the right and middle ones move with the
    // width of the area.
    switch (button) {
    case MouseButton::leftClickButton:
        return {90, 60};
    case MouseButton::rightClickButton:
        return {0.8 * area.width(), 60};
    case MouseButton::middleClickButton:
        return {0.5 * area.width(), 60};
    case MouseButton::leftBottomButton:
    case MouseButton::leftTopButton:
        return {90, sideCardY(button, area.height())};
    }
    return {};
}

QSizeF pictureSizeOrUnit(QSizeF natural)
{
    // Written as negated comparisons so that NaN is replaced as well as zero and negative sizes.
    // The division in displayedPictureSize relies on this.
    if (!(natural.width() > 0) || !(natural.height() > 0))
        return {1, 1};
    return natural;
}

QSizeF displayedPictureSize(QSizeF pictureSize)
{
    const QSizeF size = pictureSizeOrUnit(pictureSize);
    // The longer side fills the box and the other follows the proportions: 800 × 400 has aspect 2,
    // so its height is half the box.
    const double aspect = size.width() / size.height();
    if (aspect >= 1)
        return {kPictureBox, kPictureBox / aspect};
    return {kPictureBox * aspect, kPictureBox};
}

QRectF pictureFrame(QSizeF area, QSizeF displayed)
{
    // The picture is centred right of the middle and slightly below it: at (620, 330) in an area
    // of 1000 × 600.
    const QPointF centre(0.62 * area.width(), 0.55 * area.height());
    return {centre - QPointF(displayed.width() / 2, displayed.height() / 2), displayed};
}

QPointF hotSpotOffset(QSizeF displayed, MouseButton button, const std::optional<QPointF>& location)
{
    const QPointF fraction = location.value_or(fallbackLocation(button));
    return {displayed.width() * fraction.x(), displayed.height() * fraction.y()};
}

Layout layout(QSizeF area, QSizeF pictureSize, const ButtonLocations& locations)
{
    Layout result;
    result.area = area;
    result.picture = pictureFrame(area, displayedPictureSize(pictureSize));
    for (const MouseButton button : kAllMouseButtons) {
        // The button's numeric value indexes both the locations and the hot spots, so each
        // enumerator must remain a valid index into them.
        const std::size_t index = std::size_t(button);
        result.hotSpots[index] =
            result.picture.topLeft() + hotSpotOffset(result.picture.size(), button, locations[index]);
    }
    return result;
}

double Layout::sideLineX() const
{
    // Taken from the leftmost of the two hot spots, so the shared vertical stretch passes left of
    // both. Spots at x 500 and 480 put it at 450.
    return std::min(hotSpot(MouseButton::leftTopButton).x(), hotSpot(MouseButton::leftBottomButton).x()) - 30;
}

QList<QList<QPointF>> Layout::connectionPolylines() const
{
    const double k = sideLineX();
    QList<QList<QPointF>> lines;
    for (const MouseButton button : kCardOrder) {
        const QPointF p = hotSpot(button);
        const QPointF card = cardCentre(button);
        switch (button) {
        case MouseButton::leftClickButton:
        case MouseButton::rightClickButton:
        case MouseButton::middleClickButton: {
            // The middle line runs higher so that it does not lie over the other two.
            const double run = button == MouseButton::middleClickButton ? 145 : 165;
            // Runs from the hot spot vertically to the height of the run, across to the card's x,
            // then to the card's lower edge.
            lines.append({p, {p.x(), run}, {card.x(), run}, {card.x(), kTopCardEdge}});
            break;
        }
        case MouseButton::leftTopButton:
        case MouseButton::leftBottomButton:
            // Runs the other way from the top lines, starting at the card and ending at the hot
            // spot. Both side lines turn at the same x, k.
            lines.append({{kSideCardEdge, card.y()}, {k, card.y()}, {k, p.y()}, p});
            break;
        }
    }
    return lines;
}

}  // namespace MouseMapGeometry
