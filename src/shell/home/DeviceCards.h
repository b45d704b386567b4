#pragma once

#include "shell/home/HomeItems.h"

#include <QAbstractButton>
#include <QScrollArea>

#include <functional>
#include <vector>

class QHBoxLayout;
class QPropertyAnimation;

// A card of the home grid: a picture and up to three lines on a 280-pixel face inset 16
// pixels, sized from the grid area's height H (face 280 x 0.8 H, picture 0.56 H high). The
// picture grows to 1.15 times while the pointer is over the card (ease-in-out, 0.2 s). A
// click runs the card's action.
class DeviceCardFace : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(double pictureScale READ pictureScale WRITE setPictureScale)
public:
    struct Lines {
        QString headline;
        QString kind;
        QString detail;  // empty: no third line
    };

    DeviceCardFace(QString pictureName, Lines lines, double collectionViewHeight, std::function<void()> onTap,
                   QWidget* parent = nullptr);

    void setCollectionViewHeight(double height);
    double collectionViewHeight() const { return m_height; }
    const Lines& lines() const { return m_lines; }
    const QString& pictureName() const { return m_pictureName; }
    double pictureScale() const { return m_scale; }
    void setPictureScale(double scale);
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    QPropertyAnimation* hoverAnimation() const { return m_animation; }
    // The picture's height before the hover scale: 0.8 x 0.7 x H.
    double pictureHeight() const { return m_height * 0.8 * 0.7; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_pictureName;
    Lines m_lines;
    double m_height;
    double m_scale = 1.0;
    bool m_hovered = false;
    QImage m_picture;
    QPropertyAnimation* m_animation;
};

// A connected device's card: its picture, its name, and "Mouse" or "Trackpad".
class DeviceCard : public DeviceCardFace {
    Q_OBJECT
public:
    DeviceCard(const DevicePtr& device, double collectionViewHeight, std::function<void()> onTap,
               QWidget* parent = nullptr);
};

// The default mouse's card, shown while no mouse is connected.
class DefaultMouseCard : public DeviceCardFace {
    Q_OBJECT
public:
    DefaultMouseCard(double collectionViewHeight, std::function<void()> onTap, QWidget* parent = nullptr);
};

// The keyboard shortcuts' card.
class KeyboardCard : public DeviceCardFace {
    Q_OBJECT
public:
    KeyboardCard(double collectionViewHeight, std::function<void()> onTap, QWidget* parent = nullptr);
};

// What each card does when clicked.
struct DeviceCardActions {
    std::function<void(const DevicePtr&)> openDevice;
    std::function<void()> openDefaultMouse;
    std::function<void()> openKeyboard;
};

// The card for one grid item.
DeviceCardFace* makeDeviceCardView(const DeviceDisplayable& item, double collectionViewHeight,
                                   const DeviceCardActions& actions, QWidget* parent);

// The home grid: one row of cards 24 pixels apart, centred while they fit, scrolling
// horizontally (with a visible bar) when they do not. The cards' height follows the area's.
class DeviceSelectionView : public QScrollArea {
    Q_OBJECT
public:
    DeviceSelectionView(DeviceCardActions actions, QWidget* parent = nullptr);

    void setDisplayableDevices(const std::vector<DeviceDisplayable>& items);
    const std::vector<DeviceCardFace*>& cards() const { return m_cards; }
    double collectionViewHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DeviceCardActions m_actions;
    QWidget* m_row;
    QHBoxLayout* m_layout;
    std::vector<DeviceDisplayable> m_items;
    std::vector<DeviceCardFace*> m_cards;
};
