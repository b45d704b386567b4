/*
 * Draws the home grid's cards and arranges them in a horizontally scrolling row.
 * DeviceSelectionView turns each item into a card through makeDeviceCardView(), which picks the
 * subclass and binds the click action. The subclasses only supply a picture name and text lines;
 * sizing, hover animation and painting all happen in DeviceCardFace. The height of the scroll area
 * drives the geometry: it is passed to each card when built and again on resize, and the card
 * derives its fixed size and picture height from it.
 */
#include "shell/home/DeviceCards.h"

#include "ui/kit/IconCatalogue.h"
#include "ui/kit/HomeButton.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QScrollBar>

namespace {

constexpr double kFaceWidth = 280;
constexpr double kInset = 16;
constexpr double kHoverScale = 1.15;
// Measured between card widgets, which include their insets: neighbouring faces stand 16 + 24 + 16
// = 56 pixels apart.
constexpr int kCardSpacing = 24;
// The system's default inset above and below the row.
constexpr int kRowInset = 16;

}  // namespace

// The animation finds its target by the string "pictureScale", which has to match the Q_PROPERTY
// name in the header.
DeviceCardFace::DeviceCardFace(QString pictureName, Lines lines, double collectionViewHeight,
                               std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), m_pictureName(std::move(pictureName)), m_lines(std::move(lines)),
      m_height(collectionViewHeight), m_animation(new QPropertyAnimation(this, "pictureScale", this))
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animation->setDuration(200);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    // The lines are only painted, never set as the button's text, so assistive technology needs
    // the headline given here.
    setAccessibleName(m_lines.headline);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    setCollectionViewHeight(collectionViewHeight);
}

// Negative heights count as 0. The size is fixed to the hint, so the layout can neither stretch
// nor squeeze a card.
void DeviceCardFace::setCollectionViewHeight(double height)
{
    m_height = std::max(0.0, height);
    setFixedSize(sizeHint());
    update();
}

// For a height of 300 this gives 280 + 32 = 312 by 240 + 32 = 272 pixels.
QSize DeviceCardFace::sizeHint() const
{
    return {int(kFaceWidth + 2 * kInset), int(std::round(m_height * 0.8 + 2 * kInset))};
}

// Called for each animation step. Only a repaint is requested: the widget's size does not depend
// on the scale, so the row is not laid out again while a picture grows.
void DeviceCardFace::setPictureScale(double scale)
{
    m_scale = scale;
    update();
}

void DeviceCardFace::setHovered(bool hovered)
{
    // A repeated call with the same state must not restart a running animation.
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    // Stopped first because start() does nothing on a running animation. Starting from the current
    // scale avoids a jump when the pointer leaves midway: at 1.08 the picture shrinks from 1.08 to
    // 1.0, again over the full 200 ms.
    m_animation->stop();
    m_animation->setStartValue(m_scale);
    m_animation->setEndValue(hovered ? kHoverScale : 1.0);
    m_animation->start();
}

void DeviceCardFace::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void DeviceCardFace::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void DeviceCardFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF face(kInset, kInset, kFaceWidth, m_height * 0.8);

    const QFont headline = homeFont(13, QFont::DemiBold);
    const QFont caption = homeFont(11, QFont::Normal);
    const QFont caption2 = homeFont(10, QFont::Normal);
    const QFontMetricsF headlineMetrics(headline);
    // The headline wraps within the face and is given at most two lines of height; a shorter one
    // takes only what it needs, so the lines below move up.
    const QRectF headlineBounds =
        headlineMetrics.boundingRect(QRectF(0, 0, kFaceWidth, headlineMetrics.height() * 2),
                                     Qt::AlignHCenter | Qt::TextWordWrap, m_lines.headline);
    const double headlineHeight = std::min(headlineBounds.height(), headlineMetrics.height() * 2);
    const double captionHeight = QFontMetricsF(caption).height();
    // Includes the 4-pixel gap above the third line, so a card without detail reserves neither the
    // line nor the gap.
    const double detailHeight = m_lines.detail.isEmpty() ? 0 : QFontMetricsF(caption2).height() + 4;
    const double textHeight = headlineHeight + 4 + captionHeight + detailHeight;
    const double pictureHeight = this->pictureHeight();
    const double total = pictureHeight + 8 + textHeight;
    // Centres picture and text as one block. The unscaled picture height is used, so the text
    // stays still during hover. If the block is taller than the face, it overhangs equally above
    // and below.
    double y = face.top() + (face.height() - total) / 2;

    // Drawn at the hovered size, so growing stays sharp; again only when the size changed.
    const int wanted = int(std::ceil(pictureHeight * kHoverScale));
    // A height of 0 loads nothing. At a grid height of 300 the picture is 168 high and wanted is
    // ceil(193.2) = 194; it does not depend on the current scale, so animation steps can reuse the
    // cached image.
    if (wanted > 0 && (m_picture.isNull() || m_picture.height() != wanted))
        m_picture = IconCatalogue::picture(m_pictureName, wanted);
    if (!m_picture.isNull()) {
        // The width follows the image's proportions, limited to the face before the hover scale is
        // applied. Scaling about a fixed centre makes the picture grow evenly on all sides.
        const double width = pictureHeight * m_picture.width() / std::max(1, m_picture.height());
        const QPointF centre(face.center().x(), y + pictureHeight / 2);
        const QSizeF scaled(std::min(width, kFaceWidth) * m_scale, pictureHeight * m_scale);
        painter.drawImage(QRectF(centre.x() - scaled.width() / 2, centre.y() - scaled.height() / 2,
                                 scaled.width(), scaled.height()),
                          m_picture);
    }
    y += pictureHeight + 8;

    // Read from the palette at each paint, so the text follows a change of theme; the lesser lines
    // use the same colour at 60% opacity.
    const QColor primary = palette().color(QPalette::WindowText);
    QColor secondary = primary;
    secondary.setAlphaF(0.6);
    painter.setPen(primary);
    painter.setFont(headline);
    painter.drawText(QRectF(face.left(), y, kFaceWidth, headlineHeight), Qt::AlignHCenter | Qt::TextWordWrap,
                     m_lines.headline);
    y += headlineHeight + 4;
    painter.setPen(secondary);
    painter.setFont(caption);
    painter.drawText(QRectF(face.left(), y, kFaceWidth, captionHeight), Qt::AlignHCenter, m_lines.kind);
    y += captionHeight + 4;
    if (!m_lines.detail.isEmpty()) {
        painter.setFont(caption2);
        painter.drawText(QRectF(face.left(), y, kFaceWidth, detailHeight), Qt::AlignHCenter, m_lines.detail);
    }
}

// The device is dereferenced at once, so it must not be null. Its name and picture name are read
// only here; an existing card does not follow later changes to them.
DeviceCard::DeviceCard(const DevicePtr& device, double collectionViewHeight, std::function<void()> onTap,
                       QWidget* parent)
    : DeviceCardFace(device->imageName(),
                     {deviceDisplayName(*device), isTrackpad(*device) ? tr("Touchpad") : tr("Mouse"), {}},
                     collectionViewHeight, std::move(onTap), parent)
{}

DefaultMouseCard::DefaultMouseCard(double collectionViewHeight, std::function<void()> onTap, QWidget* parent)
    : DeviceCardFace(QStringLiteral("mouse image example"),
                     {tr("Default Mouse"), tr("Mouse"), tr("Settings for new mice")}, collectionViewHeight,
                     std::move(onTap), parent)
{}

KeyboardCard::KeyboardCard(double collectionViewHeight, std::function<void()> onTap, QWidget* parent)
    : DeviceCardFace(QStringLiteral("default keyboard example"),
                     {tr("Keyboard"), tr("Keyboard Shortcuts"), tr("Assign actions to key combinations")},
                     collectionViewHeight, std::move(onTap), parent)
{}

// The caller's actions are copied into the card, so changing them afterwards does not affect cards
// already built. An item that is neither a device nor the default mouse gets the keyboard card.
DeviceCardFace* makeDeviceCardView(const DeviceDisplayable& item, double collectionViewHeight,
                                   const DeviceCardActions& actions, QWidget* parent)
{
    if (const DevicePtr* device = item.device()) {
        DevicePtr shown = *device;
        // The click handler keeps its own copy of the device pointer, because the one inside the
        // item may be gone by the time of a click.
        return new DeviceCard(
            shown, collectionViewHeight,
            [open = actions.openDevice, shown] {
                if (open)
                    open(shown);
            },
            parent);
    }
    if (item.isDefaultMouse())
        return new DefaultMouseCard(collectionViewHeight, actions.openDefaultMouse, parent);
    return new KeyboardCard(collectionViewHeight, actions.openKeyboard, parent);
}

// The layout is created on m_row, so m_row has to stay declared before m_layout in the class.
DeviceSelectionView::DeviceSelectionView(DeviceCardActions actions, QWidget* parent)
    : QScrollArea(parent), m_actions(std::move(actions)), m_row(new QWidget), m_layout(new QHBoxLayout(m_row))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the row fill the viewport when the cards need less room; otherwise the stretches beside
    // them would have no space to share.
    setWidgetResizable(true);
    // The page's background shows through the row.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    m_row->setAutoFillBackground(false);
    // The transparent brushes are needed besides the flags above, because setWidget() turns
    // auto-fill on again for the row. The text colour is left alone, since the cards inherit it
    // for painting.
    QPalette clear = palette();
    clear.setBrush(QPalette::Window, Qt::transparent);
    clear.setBrush(QPalette::Base, Qt::transparent);
    viewport()->setPalette(clear);
    m_row->setPalette(clear);
    m_layout->setContentsMargins(0, kRowInset, 0, kRowInset);
    m_layout->setSpacing(kCardSpacing);
    setWidget(m_row);
}

// The area's own height, not the viewport's: a horizontal bar takes height from the viewport, and
// cards sized from that would change whenever the bar came or went.
double DeviceSelectionView::collectionViewHeight() const
{
    return height();
}

void DeviceSelectionView::setDisplayableDevices(const std::vector<DeviceDisplayable>& items)
{
    // An unchanged list keeps its cards, along with any hover animation in progress. With no cards
    // yet the row is built regardless, even for an empty list.
    if (items == m_items && !m_cards.empty())
        return;
    m_items = items;
    for (DeviceCardFace* card : m_cards)
        delete card;
    m_cards.clear();
    // Clears what is left in the layout, such as the old stretches. takeAt() passes ownership to
    // the caller, so each item is deleted here.
    while (QLayoutItem* item = m_layout->takeAt(0))
        delete item;
    // Equal stretches before and after the cards centre them. They shrink to nothing when space
    // runs out: three cards need 3 × 312 + 2 × 24 = 984 pixels, and a narrower area scrolls.
    m_layout->addStretch(1);
    for (const DeviceDisplayable& item : m_items) {
        DeviceCardFace* card = makeDeviceCardView(item, collectionViewHeight(), m_actions, m_row);
        m_cards.push_back(card);
        m_layout->addWidget(card, 0, Qt::AlignVCenter);
    }
    m_layout->addStretch(1);
}

void DeviceSelectionView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A change of width alone leaves the cards as they are. Cards built before the area got its
    // final height are corrected here.
    if (event->size().height() != event->oldSize().height()) {
        for (DeviceCardFace* card : m_cards)
            card->setCollectionViewHeight(collectionViewHeight());
    }
}
