/*
 * Paints the cards that show what each mouse button does and passes clicks on modifier rows to a
 * callback. Setters store the mapping or slot and ask for a repaint; the paint methods then work
 * out fitted text, icons and colours from that state. Hovering drives an animation whose current
 * value the paint methods apply as a scale about the centre, so each widget that grows is larger
 * than the shape it draws. The left button's card keeps one child row per slot, reuses the rows
 * when the slots change, and lays them out again afterwards.
 */
#include "editors/mousemap/MouseMapCards.h"

#include "editors/mousemap/GestureDirectionsPreviewLite.h"
#include "editors/mousemap/MouseMapStyle.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

using Simple = MappingAction::SimpleAction;

QString tapToAssign()
{
    return QCoreApplication::translate("MouseMapView", "Click to assign");
}

// The family and style of the base font are kept, but its size is replaced by pixels, so the text
// height does not follow the base font's size.
QFont pixelFont(const QFont& base, int pixels, QFont::Weight weight)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// Wraps `text` into lines no wider than `width`.
QStringList wrap(const QString& text, const QFont& font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // A word wider than the line is broken inside, so a long word does not run past the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine, since it decides how much text this
        // line takes and so where the next one starts.
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// Draws the lines centred (or leading) in `box`, from its top, scaled by the fit's scale.
double drawLines(QPainter& painter, const FittedText& text, const QRectF& box, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(text.font);
    painter.save();
    painter.setFont(text.font);
    painter.translate(box.topLeft());
    painter.scale(text.scale, text.scale);
    // The painter is scaled, so the width is divided by the scale to cover the same space: a box
    // 100 wide at scale 0.8 becomes 125 units, which draw as 100.
    const double width = box.width() / text.scale;
    double y = 0;
    for (const QString& line : text.lines) {
        const QRectF lineBox(0, y, width, metrics.height());
        painter.drawText(lineBox, int(alignment | Qt::AlignTop) | Qt::TextSingleLine, line);
        // Lines advance by the same spacing that FittedText::height counts, so the drawn block
        // matches the height callers used to place it.
        y += metrics.lineSpacing();
    }
    painter.restore();
    return text.height();
}

void scaleAboutCentre(QPainter& painter, const QRectF& rect, double scale)
{
    // The centre is moved to the origin, scaled there and moved back, so it stays put: at 1.06, a
    // point 10 to its right ends up 10.6 to its right.
    const QPointF centre = rect.center();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
}

QPixmap iconPixmap(const QString& name, const QColor& colour, double side, const QPainter& painter)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Twice the device pixels needed, so the icon has detail to spare when the hover scale
    // enlarges it. A side of 22 at ratio 1.5 gives 66 pixels.
    const int pixels = std::max(1, int(std::ceil(side * ratio * 2)));
    return MouseMapStyle::iconPixmap(name, colour, QSize(pixels, pixels));
}

}  // namespace

std::optional<MappingAction> assignedAction(const std::optional<MappingAction>& action)
{
    if (!action || *action == MappingAction(Simple::auto_) || *action == MappingAction(Simple::none))
        return std::nullopt;
    return action;
}

double FittedText::height() const
{
    const QFontMetricsF metrics(font);
    if (lines.isEmpty())
        return 0;
    // The last line adds its height rather than its spacing, so no leading is counted below the
    // text. Two lines with spacing 14 and height 13 at scale 1 give 27.
    return (metrics.lineSpacing() * double(lines.size() - 1) + metrics.height()) * scale;
}

// Tries ever smaller scales until the wrapped text has few enough lines. maxLines must be at least
// 1, because the cut below keeps maxLines - 1 whole lines and a negative count would keep them
// all.
FittedText FittedText::fit(const QString& text, const QFont& font, double width, int maxLines,
                           double minimumScale)
{
    // The clamp makes the last try land exactly on minimumScale, where the test below ends the
    // loop. A minimum of 1.0 means a single try, then the cut.
    for (double scale = 1.0;; scale = std::max(minimumScale, scale - 0.05)) {
        // Text is measured at the full font size in a widened line: 98 wide at scale 0.85 wraps at
        // about 115.3.
        QStringList lines = wrap(text, font, width / scale);
        if (lines.size() <= maxLines)
            return {font, scale, lines};
        if (scale <= minimumScale) {
            // Cut after the last line that fits: the rest of the text, elided at its end.
            QStringList kept = lines.mid(0, maxLines - 1);
            // The lines were trimmed, so a space is put back between them. With maxLines 2 and
            // four wrapped lines, the first is kept and the other three are joined and elided as
            // the second.
            const QString rest = lines.mid(maxLines - 1).join(u' ');
            kept.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width / scale));
            return {font, scale, kept};
        }
    }
}

// The target is also the QObject parent, so it deletes this object and the plain m_target pointer
// stays valid for as long as it is used.
HoverScale::HoverScale(double hoveredScale, QWidget* target)
    : QObject(target), m_target(target), m_animation(new QVariantAnimation(this)),
      m_hoveredScale(hoveredScale)
{
    m_animation->setDuration(150);
    QEasingCurve easeOut(QEasingCurve::BezierSpline);
    // The first control point sits on the start and the second at full height, so the change
    // begins fast and levels off at the end.
    easeOut.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    m_animation->setEasingCurve(easeOut);
    // Each animation step stores the scale and requests a repaint; the target reads the value back
    // through scale() when it paints.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toDouble();
        m_target->update();
    });
}

void HoverScale::setHovered(bool hovered)
{
    // A repeated state is ignored so that it does not restart a running animation.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_animation->stop();
    // Starting from the current scale lets the pointer leave midway without a jump: at 1.03 the
    // way back runs from 1.03 to 1, not from the full hover scale.
    m_animation->setStartValue(m_scale);
    m_animation->setEndValue(hovered ? m_hoveredScale : 1.0);
    m_animation->start();
}

HoverButton::HoverButton(double hoveredScale, QWidget* parent)
    : QAbstractButton(parent), m_hover(new HoverScale(hoveredScale, this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint the widget when the pointer enters or leaves it.
    setAttribute(Qt::WA_Hover);
}

// Only presses inside contentRect count as clicks, whereas the enter and leave events that drive
// the hover scale concern the whole widget.
bool HoverButton::hitButton(const QPoint& position) const
{
    return contentRect().contains(position);
}

void HoverButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    m_hover->setHovered(true);
}

void HoverButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    m_hover->setHovered(false);
}

// The info card.

MouseButtonInfoCard::MouseButtonInfoCard(const Preferences& preferences, QWidget* parent)
    : HoverButton(kHoverScale, parent), m_preferences(&preferences)
{
    // Room for the card at its largest: 130 × 1.06 is 137.8, rounded up to 138, plus 2 gives 140.
    // That leaves 5 on each side, of which hovering uses 3.9.
    const int side = int(std::ceil(kSide * kHoverScale)) + 2;
    setFixedSize(side, side);
}

QSize MouseButtonInfoCard::sizeHint() const
{
    return size();
}

QRectF MouseButtonInfoCard::cardRect() const
{
    const QPointF centre = QRectF(rect()).center();
    return {centre.x() - kSide / 2, centre.y() - kSide / 2, kSide, kSide};
}

void MouseButtonInfoCard::setContent(std::optional<ButtonMapping> mapping, bool isUsingGlobal)
{
    m_mapping = std::move(mapping);
    m_isUsingGlobal = isUsingGlobal;
    // Read from the member, because the parameter has just been moved from.
    const std::optional<MappingAction> action = assignedAction(m_mapping ? m_mapping->action : std::nullopt);
    // Both are cleared first so that nothing from the previous mapping remains when the new one is
    // of another kind.
    m_gesture.reset();
    m_item = {};
    if (!action) {
        m_content = Content::unassigned;
    } else if ((m_gesture = gestureInfoForAction(*action, *m_preferences))) {
        // The condition has just filled m_gesture, which paintEvent dereferences for this content.
        // Gestures are tested first, so an action that is one never shows as a plain icon and
        // title.
        m_content = Content::gesture;
    } else {
        m_content = Content::action;
        m_item = actionDisplayInfo(*action, *m_preferences);
    }
    // An unassigned card gets an empty text, which removes any earlier tooltip.
    setToolTip(m_content == Content::action ? m_item.title : m_gesture ? m_gesture->name : QString());
    update();
}

QColor MouseButtonInfoCard::titleColor() const
{
    return m_isUsingGlobal ? MouseMapStyle::secondary(palette()) : MouseMapStyle::primary(palette());
}

void MouseButtonInfoCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    const QRectF card = cardRect();
    // Must come before any drawing, so that the background, contents and border grow together.
    scaleAboutCentre(painter, card, hover().scale());
    const QPainterPath shape = MouseMapStyle::roundedRect(card, 10);
    const QPalette& colours = palette();

    if (m_content == Content::gesture) {
        painter.save();
        // Clips the square picture to the rounded card; the restore below lifts the clip before
        // the gesture preview is painted.
        painter.setClipPath(shape);
        const double ratio = devicePixelRatioF();
        const QPixmap pixmap =
            MouseMapStyle::iconPixmap(QStringLiteral("indicator blank"), std::nullopt,
                                      QSize(int(card.width() * ratio), int(card.height() * ratio)));
        painter.drawPixmap(card, pixmap, QRectF(pixmap.rect()));
        painter.restore();
        GestureDirectionsPreviewLite::paint(painter, card.adjusted(6, 6, -6, -6), *m_gesture, 0.2, 0.24,
                                            0.87);
        return;
    }

    MouseMapStyle::fillMaterial(painter, shape, colours);
    const QRectF content = card.adjusted(8, 8, -8, -8);
    if (m_content == Content::unassigned) {
        const double symbol = 22;
        // The minimum scale of 1.0 rules out shrinking: text that needs more than two lines is cut
        // with an ellipsis.
        const FittedText text =
            FittedText::fit(tapToAssign(), pixelFont(font(), 11, QFont::Medium), content.width(), 2, 1.0);
        // Symbol, gap of 6 and text are centred as one block. With text 26 high the block is 54,
        // so it starts 27 above the centre.
        const double height = symbol + 6 + text.height();
        const double top = content.center().y() - height / 2;
        const QColor secondary = MouseMapStyle::secondary(colours);
        // The tint is opaque; the secondary colour's own alpha goes on as opacity.
        QColor opaque = secondary;
        opaque.setAlphaF(1);
        painter.save();
        painter.setOpacity(secondary.alphaF());
        // The empty source rectangle stands for the whole pixmap, which is scaled down into the
        // target.
        painter.drawPixmap(QRectF(content.center().x() - symbol / 2, top, symbol, symbol),
                           iconPixmap(QStringLiteral("plus.circle.dashed"), opaque, symbol, painter),
                           QRectF());
        painter.restore();
        // This pen already carries the secondary colour's alpha, so the opacity had to be restored
        // first or the text would be faded twice.
        painter.setPen(secondary);
        drawLines(painter, text, QRectF(content.left(), top + symbol + 6, content.width(), text.height()),
                  Qt::AlignHCenter);
        QPen dashed(MouseMapStyle::withOpacity(secondary, 0.4), 1);
        // Dash lengths count in pen widths; with a width of 1 they are 4 on and 3 off.
        dashed.setDashPattern({4, 3});
        MouseMapStyle::strokeInside(painter, card, 10, dashed);
        return;
    }

    const double icon = 40;
    const FittedText title =
        FittedText::fit(m_item.title, pixelFont(font(), 11, QFont::DemiBold), content.width(), 2, 1.0);
    const double height = icon + 6 + title.height();
    const double top = content.center().y() - height / 2;
    const QColor primary = MouseMapStyle::primary(colours);
    painter.drawPixmap(QRectF(content.center().x() - icon / 2, top, icon, icon),
                       iconPixmap(m_item.iconName, primary, icon, painter), QRectF());
    // Only the title shows that a mapping is inherited; the icon keeps the primary colour.
    painter.setPen(titleColor());
    drawLines(painter, title, QRectF(content.left(), top + icon + 6, content.width(), title.height()),
              Qt::AlignHCenter);
    MouseMapStyle::strokeInside(painter, card, 10,
                                QPen(MouseMapStyle::withOpacity(MouseMapStyle::accent(colours), 0.35), 1));
}

// The rows of the left card.

ModifierSlotRow::ModifierSlotRow(const Preferences& preferences, std::function<void(quint64)> onTap,
                                 QWidget* parent)
    : HoverButton(kHoverScale, parent), m_preferences(&preferences), m_onTap(std::move(onTap))
{
    // The flags are read at the time of the click, so a row given another slot by setSlot reports
    // the new slot's flags.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap(m_slot.modifierFlags);
    });
}

void ModifierSlotRow::setSlot(LeftClickModifierSlot slot)
{
    m_slot = std::move(slot);
    // The row paints its own text instead of using the button's, so the name is set separately for
    // assistive tools.
    setAccessibleName(m_slot.name);
    update();
}

QString ModifierSlotRow::actionText() const
{
    const std::optional<MappingAction> action = assignedAction(m_slot.action);
    if (!action)
        return tapToAssign();
    // Gestures are looked up before the general display info, in the same order as in
    // MouseButtonInfoCard::setContent.
    if (const std::optional<GestureInfo> gesture = gestureInfoForAction(*action, *m_preferences))
        return gesture->name;
    return actionDisplayInfo(*action, *m_preferences).title;
}

QRectF ModifierSlotRow::rowRect() const
{
    return QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

FittedText ModifierSlotRow::fittedActionText() const
{
    // The 16 taken off is the 8 of padding on each side that paintEvent also uses; the two must
    // agree or the text would be wrapped for a different width.
    return FittedText::fit(actionText(), pixelFont(font(), 11, QFont::DemiBold), rowRect().width() - 16, 2,
                           0.85);
}

QRectF ModifierSlotRow::badgeRect() const
{
    const QFont badgeFont = pixelFont(font(), 10, QFont::Bold);
    // Fits the glyph with 4 on each side but is never narrower than it is high. An advance of 20.3
    // gives 21 + 8 = 29, while one of 6.2 gives 15 and is raised to 16.
    const double width =
        std::max(16.0, std::ceil(QFontMetricsF(badgeFont).horizontalAdvance(m_slot.glyph)) + 8);
    const QRectF row = rowRect();
    return {row.left() + 8, row.top() + 6, width, 16};
}

void ModifierSlotRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF row = rowRect();
    scaleAboutCentre(painter, row, hover().scale());
    const QPalette& colours = palette();
    const QColor accent = MouseMapStyle::accent(colours);
    const QColor secondary = MouseMapStyle::secondary(colours);
    const bool assigned = isAssigned();

    QLinearGradient fill(row.topLeft(), row.bottomRight());
    fill.setColorAt(0, MouseMapStyle::withOpacity(assigned ? accent : secondary, assigned ? 0.10 : 0.07));
    fill.setColorAt(1, MouseMapStyle::withOpacity(assigned ? accent : secondary, assigned ? 0.04 : 0.03));
    painter.fillPath(MouseMapStyle::roundedRect(row, 8), fill);
    MouseMapStyle::strokeInside(
        painter, row, 8,
        QPen(MouseMapStyle::withOpacity(assigned ? accent : secondary, assigned ? 0.25 : 0.2), 0.5));

    // The badge, with its soft accent shadow.
    const QRectF badge = badgeRect();
    // Painted before the badge, one lower and one larger on each side, so only its rim shows
    // around the badge.
    painter.fillPath(MouseMapStyle::roundedRect(badge.translated(0, 1).adjusted(-1, -1, 1, 1), 5),
                     MouseMapStyle::withOpacity(accent, 0.35 * 0.5));
    QLinearGradient badgeFill(badge.topLeft(), badge.bottomRight());
    badgeFill.setColorAt(0, accent);
    badgeFill.setColorAt(1, MouseMapStyle::withOpacity(accent, 0.75));
    painter.fillPath(MouseMapStyle::roundedRect(badge, 4), badgeFill);
    painter.setPen(Qt::white);
    painter.setFont(pixelFont(font(), 10, QFont::Bold));
    painter.drawText(badge, Qt::AlignCenter, m_slot.glyph);

    const FittedText text = fittedActionText();
    painter.setPen(assigned ? MouseMapStyle::primary(colours) : MouseMapStyle::withOpacity(secondary, 0.75));
    // The text starts 26 below the row's top: 6 above the badge, 16 of badge and a gap of 4.
    drawLines(painter, text, QRectF(row.left() + 8, badge.bottom() + 4, row.width() - 16, text.height()),
              Qt::AlignLeft);
}

// The left card.

LeftClickModifierCard::LeftClickModifierCard(const Preferences& preferences,
                                             std::function<void(quint64)> onTap, QWidget* parent)
    : QWidget(parent), m_preferences(&preferences), m_onTap(std::move(onTap))
{
    setFixedSize(int(kWidth) + 2 * kMargin, int(kHeight) + 2 * kMargin);
}

QSize LeftClickModifierCard::sizeHint() const
{
    return size();
}

QRectF LeftClickModifierCard::cardRect() const
{
    return QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

void LeftClickModifierCard::setSlots(const QList<LeftClickModifierSlot>& slotList)
{
    // Rows are matched to slots by position: surplus ones go from the end, missing ones are added,
    // and the rest are refilled, so they keep their hover state.
    while (m_rows.size() > slotList.size())
        delete m_rows.takeLast();
    while (m_rows.size() < slotList.size()) {
        auto* row = new ModifierSlotRow(
            *m_preferences,
            [this](quint64 flags) {
                if (m_onTap)
                    m_onTap(flags);
            },
            this);
        // A child added to a parent that is already visible stays hidden until it is shown.
        row->show();
        m_rows.append(row);
    }
    for (qsizetype i = 0; i < slotList.size(); ++i)
        m_rows[i]->setSlot(slotList[i]);
    layoutRows();
}

void LeftClickModifierCard::resizeEvent(QResizeEvent*)
{
    layoutRows();
}

void LeftClickModifierCard::layoutRows()
{
    // Without rows the height below would be divided by zero.
    if (m_rows.isEmpty())
        return;
    const QRectF content = cardRect().adjusted(8, 8, -8, -8);
    const double spacing = 8;
    // The rows share what the gaps leave. Three rows in a content height of 114 get (114 - 16) /
    // 3, about 32.7 each.
    const double height = (content.height() - spacing * double(m_rows.size() - 1)) / double(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QRectF row(content.left(), content.top() + double(i) * (height + spacing), content.width(),
                         height);
        const int m = ModifierSlotRow::kMargin;
        // The widget is made larger by the margin that rowRect takes off again, so the painted row
        // falls on its cell. The spacing of 8 holds the 4 of margin from each of two neighbours.
        m_rows[i]->setGeometry(row.toAlignedRect().adjusted(-m, -m, m, m));
    }
}

void LeftClickModifierCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    // A soft shadow, 2 down: rings fading outwards.
    for (int i = 8; i >= 1; --i) {
        // Each ring is a filled shape with alpha 2 of 255, and the smaller ones lie over the
        // larger, so the shade builds up towards the card. The widest reaches 8 + 2 = 10 below it,
        // exactly kMargin.
        const double spread = double(i);
        painter.fillPath(MouseMapStyle::roundedRect(
                             card.translated(0, 2).adjusted(-spread, -spread, spread, spread), 12 + spread),
                         QColor(0, 0, 0, int(255 * 0.08 / 8)));
    }
    const QPainterPath shape = MouseMapStyle::roundedRect(card, 12);
    MouseMapStyle::fillMaterial(painter, shape, palette());
    MouseMapStyle::strokeInside(painter, card, 12, QPen(QColor(255, 255, 255, int(255 * 0.18)), 0.5));
}
