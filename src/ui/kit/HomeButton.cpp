/*
 * Draws a tool button entirely by hand and grows it slightly under the pointer. Enter and leave
 * events go through setHovered(), which runs an animation on the "scale" property; each step calls
 * setScale(), which asks for a repaint. The scale affects only the painting, never the size hint,
 * so neighbours do not move while the button grows.
 */
#include "ui/kit/HomeButton.h"

#include "ui/kit/TintedBlur.h"
#include "ui/kit/VisualEffectView.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace {

constexpr int kVerticalPadding = 6;
constexpr double kCornerRadius = 10;
constexpr double kHoverScale = 1.05;
// Room around the background for the grown button and its shadow.
constexpr int kMargin = 6;

}  // namespace

// Sizes are in pixels, not points, so text keeps its proportion to the pixel-based paddings and
// icon frames.
QFont homeFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The animation finds its property by the name "scale", so renaming the Q_PROPERTY would stop the
// growth without a compile error. The button owns the animation as its child.
HomeButton::HomeButton(Look look, const QString& title, QWidget* parent)
    : QToolButton(parent), m_look(std::move(look)), m_title(title),
      m_animation(new QPropertyAnimation(this, "scale", this))
{
    setPopupMode(QToolButton::InstantPopup);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover);
    setText(title);
    setFont(homeFont(13, QFont::Medium));
    m_animation->setDuration(200);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HomeButton::setTitle(const QString& title)
{
    m_title = title;
    setText(title);
    // The size hint depends on the title's width, so the layout has to be told to ask for it
    // again.
    updateGeometry();
    update();
}

void HomeButton::setScale(double scale)
{
    m_scale = scale;
    update();
}

void HomeButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    // Starting from the current scale avoids a jump: if the pointer leaves when the button has
    // reached 1.03, it shrinks from 1.03, not from 1.05.
    m_animation->stop();
    m_animation->setStartValue(m_scale);
    m_animation->setEndValue(hovered ? kHoverScale : 1.0);
    m_animation->start();
}

void HomeButton::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QToolButton::enterEvent(event);
}

void HomeButton::leaveEvent(QEvent* event)
{
    setHovered(false);
    QToolButton::leaveEvent(event);
}

// The size of the background at scale 1. With the default look and a title 60 wide and 16 high: 24
// + 18 + 6 + 60 = 108 wide and 12 + 18 = 30 high; sizeHint() adds the margin and makes it 120 by
// 42.
QSize HomeButton::contentSize() const
{
    const QFontMetrics metrics(font());
    const int width =
        m_look.horizontalPadding * 2 + m_look.iconSize + m_look.spacing + metrics.horizontalAdvance(m_title);
    const int height = kVerticalPadding * 2 + std::max(m_look.iconSize, metrics.height());
    return {width, height};
}

QSize HomeButton::sizeHint() const
{
    return contentSize() + QSize(2 * kMargin, 2 * kMargin);
}

void HomeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF content = contentSize();
    const QPointF centre = QRectF(rect()).center();
    // With the origin moved to the centre, scaling grows the button evenly on all sides, and
    // everything below is placed relative to that centre.
    painter.translate(centre);
    painter.scale(m_scale, m_scale);
    const QRectF box(-content.width() / 2, -content.height() / 2, content.width(), content.height());

    // The shadow: black at 0.1, radius 8, 2 down, drawn as a few widening faint layers.
    for (int i = 4; i >= 1; --i) {
        QPainterPath shadow;
        // The layers lie over one another, so the shadow is darkest near the box, where all four
        // add up to about 0.09, and fades outwards.
        shadow.addRoundedRect(box.translated(0, 2).adjusted(-i, -i, i, i), kCornerRadius + i,
                              kCornerRadius + i);
        painter.fillPath(shadow, QColor(0, 0, 0, 6));
    }
    QPainterPath background;
    background.addRoundedRect(box, kCornerRadius, kCornerRadius);
    painter.fillPath(background,
                     VisualEffectView::materialColor(VisualEffectMaterial::Popover,
                                                     VisualEffectBlendingMode::WithinWindow, palette()));
    QColor tint = TintedBlur::blurTint(palette());
    tint.setAlphaF(0.6);
    painter.fillPath(background, tint);

    const QRectF iconRect(box.left() + m_look.horizontalPadding, -m_look.iconSize / 2.0, m_look.iconSize,
                          m_look.iconSize);
    m_look.icon.paint(&painter, iconRect.toRect());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    // The right() of a QRectF is its true edge, so this leaves exactly the title's width: in a box
    // 108 wide the icon ends at -24 and the text runs from -18 to 42, 60 in all.
    const QRectF textRect(iconRect.right() + m_look.spacing, box.top(),
                          box.right() - m_look.horizontalPadding - iconRect.right() - m_look.spacing,
                          box.height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_title);
}
