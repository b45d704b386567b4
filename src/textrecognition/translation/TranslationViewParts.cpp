/*
 * Supplies the colours, label and button factories, and custom-painted widgets of the translation
 * views. Neutral colours come from a widget's palette, while the warning, success and removal
 * colours are fixed. The factories return plain Qt widgets that belong to the given parent, or to
 * the caller until a layout adopts them. The painted widgets store their content and draw it in
 * paintEvent. In CapsuleChip, sizeHint and paintEvent add up the same widths and must be changed
 * together.
 */
#include "textrecognition/translation/TranslationViewParts.h"

#include "ui/kit/IconCatalogue.h"

#include <QPainter>
#include <QPainterPath>

namespace TranslationViewParts {

// The opacity replaces the palette colour's own alpha and does not multiply it, so it must lie
// between 0 and 1.
QColor primary(const QWidget& widget, double opacity)
{
    QColor color = widget.palette().color(QPalette::WindowText);
    color.setAlphaF(float(opacity));
    return color;
}

QColor secondary(const QWidget& widget)
{
    return primary(widget, 0.55);
}

QColor accent(const QWidget& widget)
{
    return widget.palette().color(QPalette::Highlight);
}

QColor orange()
{
    return QColor(0xF5, 0x8A, 0x07);
}

QColor green()
{
    return QColor(0x2E, 0xA0, 0x43);
}

QColor red()
{
    return QColor(0xE0, 0x3A, 0x3A);
}

QLabel* label(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    QFont font = result->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    result->setFont(font);
    QPalette palette = result->palette();
    // Setting the role without a colour group covers active, inactive and disabled alike, so the
    // label keeps this colour in all three. The colour is fixed here and does not follow later
    // palette changes.
    palette.setColor(QPalette::WindowText, color);
    result->setPalette(palette);
    return result;
}

QToolButton* symbolButton(const QString& symbol, int symbolSize, const QColor& color, int frame,
                          const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(IconCatalogue::tinted(symbol, color, symbolSize * 2));
    button->setIconSize(QSize(symbolSize, symbolSize));
    // The frame is the clickable area and may be larger than the symbol: a symbol of 11 in a frame
    // of 16 leaves a margin around it that still takes clicks.
    button->setFixedSize(frame, frame);
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    return button;
}

QToolButton* linkButton(const QString& text, int pixelSize, const QColor& color, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The font and colour are set in the style sheet together with the borderless look. HexArgb
    // keeps the alpha, so the opaque red becomes #ffe03a3a and a translucent colour stays
    // translucent.
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; "
                                         "color: %1; font-size: %2px; font-weight: 500; }")
                              .arg(color.name(QColor::HexArgb))
                              .arg(pixelSize));
    return button;
}

}  // namespace TranslationViewParts

SymbolBadge::SymbolBadge(QWidget* parent) : QWidget(parent)
{
    setFixedSize(32, 32);
}

// Only stores the values and schedules a repaint; the icon is fetched when the badge is painted.
void SymbolBadge::setSymbol(const QString& symbol, const QColor& color)
{
    m_symbol = symbol;
    m_color = color;
    update();
}

void SymbolBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_color;
    fill.setAlphaF(0.15f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(rect());
    const QIcon icon = IconCatalogue::tinted(m_symbol, m_color, 32);
    const QRect symbolRect(QPoint(0, 0), QSize(16, 16));
    // Centres the symbol with integer rectangles: the centres are 15 for the 32-pixel badge and 7
    // for the 16-pixel symbol, so it moves by 8 and has 8 pixels free on each side.
    icon.paint(&painter, symbolRect.translated(rect().center() - symbolRect.center()));
}

// The tint is needed before the base class is built, so it comes from the parent's palette, or
// from a default palette when there is no parent.
SectionFrame::SectionFrame(QWidget* parent)
    : TintedBlur(VisualEffectMaterial::Popover, VisualEffectBlendingMode::WithinWindow,
                 TintedBlur::blurTint(parent ? parent->palette() : QPalette()), 0.6, parent)
{
    setCornerRadius(8);
}

void SectionFrame::paintEvent(QPaintEvent* event)
{
    // The base paints the background first, so the border lies on top of it.
    TintedBlur::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(TranslationViewParts::primary(*this, 0.06), 0.5));
    painter.setBrush(Qt::NoBrush);
    // Half of a 0.5 stroke falls on each side of its path, so an inset of 0.25 keeps the whole
    // line inside the widget. The radius of 8 repeats the one given to setCornerRadius.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 8, 8);
}

CapsuleChip::CapsuleChip(double fillOpacity, double borderOpacity, int horizontalPadding, int spacing,
                         QWidget* parent)
    : QToolButton(parent), m_fillOpacity(fillOpacity), m_borderOpacity(borderOpacity),
      m_padding(horizontalPadding), m_spacing(spacing)
{
    // The menu opens on press, without waiting for a held button.
    setPopupMode(QToolButton::InstantPopup);
    setCursor(Qt::PointingHandCursor);
    QFont chipFont = font();
    chipFont.setPixelSize(11);
    chipFont.setWeight(QFont::DemiBold);
    setFont(chipFont);
}

// Leading text takes precedence over a leading symbol when both are given. The wanted width
// depends on the content, so the layout is told to ask for it again before the repaint.
void CapsuleChip::setContent(const QString& leading, const QString& leadingSymbol, const QString& title)
{
    m_leading = leading;
    m_leadingSymbol = leadingSymbol;
    m_title = title;
    setText(title);
    updateGeometry();
    update();
}

QSize CapsuleChip::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The trailing 8 is the chevron. With a padding of 8, a spacing of 4, a title 40 wide and a
    // symbol of 10, the width is 16 + 40 + 4 + 8 + 10 + 4 = 82.
    int width = m_padding * 2 + metrics.horizontalAdvance(m_title) + m_spacing + 8;
    if (!m_leading.isEmpty())
        width += metrics.horizontalAdvance(m_leading) + m_spacing;
    else if (!m_leadingSymbol.isEmpty())
        width += 10 + m_spacing;
    return QSize(width, metrics.height() + 4);
}

void CapsuleChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    // Half the height as radius turns both ends into semicircles.
    const double radius = capsule.height() / 2;
    painter.setPen(QPen(TranslationViewParts::primary(*this, m_borderOpacity), 0.5));
    // A pressed chip doubles its fill, so the fill opacity given to the constructor must not
    // exceed 0.5.
    painter.setBrush(TranslationViewParts::primary(*this, isDown() ? m_fillOpacity * 2 : m_fillOpacity));
    painter.drawRoundedRect(capsule, radius, radius);

    const QFontMetrics metrics(font());
    // x runs from left to right over the widths sizeHint counted. In its example the symbol starts
    // at 8, the title at 22 and the chevron at 66, which ends at 74 and leaves the right padding
    // of 8.
    int x = m_padding;
    const int centreY = height() / 2;
    painter.setPen(TranslationViewParts::primary(*this));
    if (!m_leading.isEmpty()) {
        const int width = metrics.horizontalAdvance(m_leading);
        painter.drawText(QRect(x, 0, width, height()), Qt::AlignVCenter | Qt::AlignLeft, m_leading);
        x += width + m_spacing;
    } else if (!m_leadingSymbol.isEmpty()) {
        IconCatalogue::tinted(m_leadingSymbol, TranslationViewParts::primary(*this), 20)
            .paint(&painter, QRect(x, centreY - 5, 10, 10));
        x += 10 + m_spacing;
    }
    const int titleWidth = metrics.horizontalAdvance(m_title);
    painter.drawText(QRect(x, 0, titleWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, m_title);
    x += titleWidth + m_spacing;
    IconCatalogue::tinted(QStringLiteral("chevron.down"), TranslationViewParts::primary(*this, 0.75), 16)
        .paint(&painter, QRect(x, centreY - 4, 8, 8));
}
