#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

// The buttons shown on a device's picture. The value is the button number a mapping stores
// (3 the lower and 4 the upper side button).
enum class MouseButton {
    leftClickButton,
    rightClickButton,
    middleClickButton,
    leftBottomButton,
    leftTopButton
};

inline constexpr std::array<MouseButton, 5> kAllMouseButtons{
    MouseButton::leftClickButton, MouseButton::rightClickButton, MouseButton::middleClickButton,
    MouseButton::leftBottomButton, MouseButton::leftTopButton};

// The button of a mapping's button number; none outside 0...4.
inline std::optional<MouseButton> mouseButtonFromNumber(qint64 number)
{
    if (number < 0 || number > 4)
        return std::nullopt;
    return MouseButton(number);
}

// A device model the program has a picture for, with where its buttons sit in the picture.
struct KnownDevice {
    qint64 vendorID = 0;
    qint64 productID = 0;
    // The maker's and the model's names, kept for the people who edit the catalogue.
    QString vendorName;
    QString productName;
    QString imageName;
    std::optional<QPointF> leftButtonLocation;
    std::optional<QPointF> rightButtonLocation;
    std::optional<QPointF> middleButtonLocation;
    std::optional<QPointF> sideTopButtonLocation;
    std::optional<QPointF> sideBottomButtonLocation;

    friend bool operator==(const KnownDevice&, const KnownDevice&) = default;
};

// The catalogue of known devices. The mapping editors own the data and hand it to the device
// manager; without one no device is known.
class KnownDeviceCatalogue {
public:
    virtual ~KnownDeviceCatalogue() = default;
    // In catalogue order; the first entry of a model wins.
    virtual const QList<KnownDevice>& knownDevices() const = 0;
};
