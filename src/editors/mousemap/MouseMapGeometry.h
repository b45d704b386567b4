#pragma once

#include "input/devices/KnownDevices.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

// Where the mouse map puts its picture, hot-spots, cards and lines, as pure functions of the
// map area's size, the picture's natural size and the device's button locations. Points are
// in the area's coordinates: origin top-left, y down.
namespace MouseMapGeometry {

inline constexpr double kPictureBox = 320;
inline constexpr double kCardSize = 130;

// The order the hot-spots are laid down in, and the order of the cards and lines.
inline constexpr std::array<MouseButton, 5> kHotSpotOrder = kAllMouseButtons;
inline constexpr std::array<MouseButton, 5> kCardOrder{
    MouseButton::leftClickButton, MouseButton::rightClickButton, MouseButton::middleClickButton,
    MouseButton::leftTopButton, MouseButton::leftBottomButton};

// A button's location on a picture without one of its own, as fractions of the picture.
QPointF fallbackLocation(MouseButton button);
// The hot-spot's tooltip: the button's name, shown as it stands.
QString tooltip(MouseButton button);
// Where a button's card is centred in an area of `area`.
QPointF cardCentre(MouseButton button, QSizeF area);

// A picture's size, 1 × 1 when it is missing (invalid) or not positive.
QSizeF pictureSizeOrUnit(QSizeF natural);
// The picture fitted into the 320 box with its aspect ratio kept.
QSizeF displayedPictureSize(QSizeF pictureSize);
// The displayed picture's frame: centred at (0.62 W, 0.55 H).
QRectF pictureFrame(QSizeF area, QSizeF displayed);
// A button's point within the displayed picture: its location, or its fallback, scaled.
QPointF hotSpotOffset(QSizeF displayed, MouseButton button, const std::optional<QPointF>& location);

// A device's button locations by button number; none where it has none.
using ButtonLocations = std::array<std::optional<QPointF>, 5>;

// Everything laid out for one area.
struct Layout {
    QSizeF area;
    QRectF picture;
    // By button number.
    std::array<QPointF, 5> hotSpots;

    QPointF hotSpot(MouseButton button) const { return hotSpots[std::size_t(button)]; }
    QPointF cardCentre(MouseButton button) const { return MouseMapGeometry::cardCentre(button, area); }
    // Where the side lines run down: 30 left of the nearer side hot-spot.
    double sideLineX() const;
    // One four-point line per button, in card order, from the hot-spot to the card's edge.
    QList<QList<QPointF>> connectionPolylines() const;
};

Layout layout(QSizeF area, QSizeF pictureSize, const ButtonLocations& locations);

}  // namespace MouseMapGeometry
