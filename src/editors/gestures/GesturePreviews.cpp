/*
 * Draws gestures for reading: single action squares, the cross made of them, the badge of a
 * gesture's kind and the tile that joins these with a name, a description and a menu.
 * gestureCrossLayout holds the geometry of the cross, and the free paint functions draw a cell
 * into any rectangle, so widgets and other painters can share both. GestureCell owns a
 * GestureDirectionsPreview, builds it anew when the cross changes and paints the frame and texts
 * itself. Its child widgets other than the menu button let the mouse through, so a click on them
 * reaches the tile.
 */
#include "editors/gestures/GesturePreviews.h"

#include "ui/kit/ActionCellPainting.h"
#include "ui/kit/IconCatalogue.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>

using namespace EditorPainting;

namespace {

// The translatable texts of this file.
struct GesturePreviewsTexts {
    Q_DECLARE_TR_FUNCTIONS(GesturePreviews)
};

constexpr double kCaptionSize = 9;
constexpr double kCaptionMinimumScale = 0.6;

// The icon and the two-line caption of a cell, centred in `rect` (padded 2, spacing 3).
void paintCellContent(QPainter& painter, const QRectF& rect, const std::optional<MappingAction>& action,
                      const Preferences& preferences, const QPalette& palette, const QString& emptySymbol,
                      double emptySymbolSize, const QColor& emptySymbolColor, const QString& emptyText,
                      const QColor& emptyTextColor)
{
    // A cell no larger than its padding has no room for content, so nothing is drawn in it.
    const QRectF inner = rect.adjusted(2, 2, -2, -2);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    const QFont captionFont = systemFont(kCaptionSize, QFont::Medium);
    const QString caption = action ? action->description(preferences) : emptyText;
    // The caption may take the height that remains after the spacing of 3 and the smallest icon of
    // 12: an inner height of 50 allows it 35.
    const FittedCaption fitted =
        fitCaption(caption, captionFont, inner.width(), 2, kCaptionMinimumScale, inner.height() - 3 - 12);
    // Wraps with the fitted font and not the original one, so the measured height and the drawn
    // lines belong to the same text.
    const QString shown = wrappedText(caption, fitted.font, inner.width(), 2);
    const double textHeight = captionHeight(shown, fitted.font);
    // The caption keeps its lines; the icon takes the height left, down to a small symbol.
    const double iconSide = std::min({24.0, inner.height(), std::max(12.0, inner.height() - 3 - textHeight)});
    // An inner height of 40 with 22 of text leaves 15 for the icon, and the total is exactly 40.
    // At 60 the icon would get 35 but stops at 24, and the block of 49 is centred with 5.5 above
    // it. At 30 the icon keeps its 12 and the total of 37 exceeds the cell.
    const double total = iconSide + 3 + textHeight;
    // Content taller than the cell starts at the inner top instead of above it, so the excess is
    // cut at the bottom.
    double y = inner.top() + std::max(0.0, (inner.height() - total) / 2);
    const QRectF iconRect(inner.center().x() - iconSide / 2, y, iconSide, iconSide);
    if (action) {
        paintIcon(painter, iconRect, actionIconName(*action), palette.color(QPalette::WindowText));
    } else {
        // The symbol of an empty cell is drawn 2 larger than its nominal size but within the
        // icon's square: 14 gives 16 beside an icon of 24, and 12 beside one of 12.
        const double symbolSide = std::min(emptySymbolSize + 2, iconSide);
        paintIcon(painter,
                  QRectF(iconRect.center() - QPointF(symbolSide / 2, symbolSide / 2),
                         QSizeF(symbolSide, symbolSide)),
                  emptySymbol, emptySymbolColor);
    }
    y += iconSide + 3;
    const QRectF textRect(inner.left(), y, inner.width(), std::max(0.0, inner.bottom() - y));
    painter.save();
    // Keeps a caption that does not fit from running into the neighbouring cell. The clip is set
    // after the icon is drawn and is undone by restore().
    painter.setClipRect(rect);
    painter.setFont(fitted.font);
    painter.setPen(action ? palette.color(QPalette::WindowText) : emptyTextColor);
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop, shown);
    painter.restore();
}

}  // namespace

// Derives the cross from the height alone; the width just centres it. A size of 200 × 120 with
// padding and spacings of 6 gives c = (120 - 12 - 12) / 3 = 32 and side cells 48 wide. The rows
// start at 6, 44 and 82, and the middle row is 140 wide, from 30 to 170. A caller must therefore
// offer a width of at least 4c plus twice centerSpacing, or the outer cells pass the edges.
GestureCrossLayout gestureCrossLayout(QSizeF size, double verticalPadding, double rowSpacing,
                                      double centerSpacing)
{
    GestureCrossLayout layout;
    // A height smaller than the paddings and spacings gives cells of size 0 rather than negative
    // ones; the paint functions skip those.
    const double c = std::max(0.0, (size.height() - 2 * verticalPadding - 2 * rowSpacing) / 3);
    layout.cell = c;
    const double wide = 1.5 * c;
    const double midX = size.width() / 2;
    const double rowsHeight = 3 * c + 2 * rowSpacing;
    // While c is above 0, both terms come to verticalPadding. Once c is held at 0 the second term
    // falls below it, and the maximum keeps the top row from moving up.
    const double top = std::max(verticalPadding, (size.height() - rowsHeight) / 2);
    layout.top = QRectF(midX - wide / 2, top, wide, c);
    const double middleY = top + c + rowSpacing;
    const double middleWidth = wide + centerSpacing + c + centerSpacing + wide;
    const double middleLeft = midX - middleWidth / 2;
    layout.left = QRectF(middleLeft, middleY, wide, c);
    layout.center = QRectF(middleLeft + wide + centerSpacing, middleY, c, c);
    layout.right = QRectF(layout.center.right() + centerSpacing, middleY, wide, c);
    layout.bottom = QRectF(midX - wide / 2, middleY + c + rowSpacing, wide, c);
    return layout;
}

void paintDirectionSquare(QPainter& painter, const QRectF& rect, const std::optional<MappingAction>& action,
                          const Preferences& preferences, const QPalette& palette)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(secondary(palette, 0.08));
    painter.drawRoundedRect(rect, 8, 8);
    paintCellContent(painter, rect, action, preferences, palette, QStringLiteral("minus"), 14,
                     secondary(palette, 0.5), GesturePreviewsTexts::tr("None"), secondary(palette, 0.7));
    painter.restore();
}

// Draws beyond `rect`: the chevrons stand in the gap around it, so the caller must leave that room
// and must not clip to the cell. With a gap of 6 they reach 6 past each edge.
void paintCenterSquare(QPainter& painter, const QRectF& rect, const std::optional<MappingAction>& action,
                       const Preferences& preferences, const QPalette& palette, double gap)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accentColor = accent(palette);
    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    fill.setColorAt(0, withAlpha(accentColor, 0.22));
    fill.setColorAt(1, withAlpha(accentColor, 0.08));
    painter.setBrush(fill);
    painter.setPen(QPen(withAlpha(accentColor, 0.35), 1));
    // Inset by half the pen's width of 1, so the border stays within the cell.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    paintCellContent(painter, rect, action, preferences, palette, QStringLiteral("hand.tap"), 16,
                     secondary(palette), GesturePreviewsTexts::tr("Click"), secondary(palette));
    // Each chevron in the middle of its gap, at most as large as the gap is wide.
    const double chevron = std::min(9.0, gap);
    // Distance from the cell's edge to a chevron's centre. A gap of 6 gives 3 and a chevron of 6
    // that fills the gap; a gap of 12 gives 6 and a chevron of 9 with 1.5 free on both sides.
    const double out = gap / 2;
    const QPointF c = rect.center();
    paintIcon(painter, QRectF(c.x() - chevron / 2, rect.top() - out - chevron / 2, chevron, chevron),
              QStringLiteral("chevron.up"), accentColor);
    paintIcon(painter, QRectF(c.x() - chevron / 2, rect.bottom() + out - chevron / 2, chevron, chevron),
              QStringLiteral("chevron.down"), accentColor);
    paintIcon(painter, QRectF(rect.left() - out - chevron / 2, c.y() - chevron / 2, chevron, chevron),
              QStringLiteral("chevron.left"), accentColor);
    paintIcon(painter, QRectF(rect.right() + out - chevron / 2, c.y() - chevron / 2, chevron, chevron),
              QStringLiteral("chevron.right"), accentColor);
    painter.restore();
}

GestureSquare::GestureSquare(std::optional<MappingAction> action, const Preferences& preferences,
                             QWidget* parent)
    : QWidget(parent), m_action(std::move(action)), m_preferences(&preferences)
{
    // The square is just a picture: mouse events go to the widget beneath, so a tile that contains
    // it stays clickable there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DirectionSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintDirectionSquare(painter, QRectF(rect()), m_action, *m_preferences, palette());
}

void CenterSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The chevrons stand 6 outside the cell, so the square is drawn inset by that much.
    paintCenterSquare(painter, QRectF(rect()).adjusted(10, 10, -10, -10), m_action, *m_preferences, palette(),
                      m_gap);
}

GestureDirectionsPreview::GestureDirectionsPreview(const GestureInfo& info, bool showClickAction,
                                                   double verticalPadding, double rowSpacing,
                                                   double centerSpacing, const Preferences& preferences,
                                                   QWidget* parent)
    : QWidget(parent), m_verticalPadding(verticalPadding), m_rowSpacing(rowSpacing),
      m_centerSpacing(centerSpacing), m_top(new DirectionSquare(info.topAction, preferences, this)),
      m_left(new DirectionSquare(info.leftAction, preferences, this)),
      m_right(new DirectionSquare(info.rightAction, preferences, this)),
      m_bottom(new DirectionSquare(info.bottomAction, preferences, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The centre is created after the four others and so lies above them, which matters because
    // its widget is larger than its cell and overlaps theirs. Without a click action the middle
    // stays empty and the others keep their places.
    if (showClickAction) {
        m_center = new CenterSquare(info.clickAction, preferences, this);
        // One gap serves the chevrons in both directions, so the narrower spacing decides.
        // Spacings of 6 and 10 give 6; wide ones stop at 12.
        m_center->setGap(std::min({rowSpacing, centerSpacing, 12.0}));
    }
}

void GestureDirectionsPreview::resizeEvent(QResizeEvent*)
{
    const GestureCrossLayout layout =
        gestureCrossLayout(QSizeF(size()), m_verticalPadding, m_rowSpacing, m_centerSpacing);
    m_top->setGeometry(layout.top.toRect());
    m_left->setGeometry(layout.left.toRect());
    m_right->setGeometry(layout.right.toRect());
    m_bottom->setGeometry(layout.bottom.toRect());
    // The click widget gets 10 more on each side for the chevrons outside its cell.
    // CenterSquare::paintEvent takes the same 10 off again; the two numbers must change together,
    // or the square no longer matches the layout.
    if (m_center)
        m_center->setGeometry(layout.center.adjusted(-10, -10, 10, 10).toRect());
}

GestureKindBadge::GestureKindBadge(bool isCustom, QWidget* parent) : QWidget(parent), m_isCustom(isCustom)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The font must be set before the resize, because sizeHint() measures the text with it.
    setFont(systemFont(9, QFont::DemiBold));
    resize(sizeHint());
}

QString GestureKindBadge::text() const
{
    return m_isCustom ? GesturePreviewsTexts::tr("Custom") : GesturePreviewsTexts::tr("Built-in");
}

QColor GestureKindBadge::customColor()
{
    static const QColor color = QColor::fromRgbF(232 / 255.0, 186 / 255.0, 60 / 255.0, 0.7);
    return color;
}

QColor GestureKindBadge::builtInColor()
{
    static const QColor color = QColor::fromRgbF(20 / 255.0, 186 / 255.0, 159 / 255.0, 0.7);
    return color;
}

QSize GestureKindBadge::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Leaves 6 beside the text and 2 above and below it. The width follows the translated word, so
    // it differs between languages.
    return {metrics.horizontalAdvance(text()) + 12, metrics.height() + 4};
}

void GestureKindBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_isCustom ? customColor() : builtInColor());
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

namespace {

// The tile's round accent button with "ellipsis"; its menu pops up at once.
class RoundMenuButton final : public QToolButton {
public:
    explicit RoundMenuButton(QWidget* parent) : QToolButton(parent)
    {
        // The menu opens on the press itself; the button has no action of its own.
        setPopupMode(QToolButton::InstantPopup);
        setAutoRaise(true);
        setFixedSize(22, 22);
        setCursor(Qt::ArrowCursor);
        setToolTip(QCoreApplication::translate("GesturePreviews", "More"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 40));
        // A faint dark disc drawn first and 1 lower than the accent disc, whose lower edge it
        // shows under as a shadow.
        painter.drawEllipse(QRectF(0.5, 1.5, 21, 21));
        painter.setBrush(accent(palette()));
        painter.drawEllipse(QRectF(0.5, 0.5, 21, 20.5));
        paintIcon(painter, QRectF(5.5, 5, 11, 11), QStringLiteral("ellipsis"), Qt::white);
    }
};

// The name's line of 16, a space of 2 and 28 for the description; paintEvent splits the block by
// the same numbers.
constexpr double kTextBlockHeight = 46;
constexpr double kTileCrossGap = 6;

}  // namespace

// The badge, the button and the menu are children of the tile, which deletes them with itself. The
// click handler reads m_callbacks when it runs, so callbacks replaced by update() take effect
// without a new connection.
GestureCell::GestureCell(GestureInfo info, bool isSelected, Callbacks callbacks, bool isCustom,
                         bool showClickAction, const Preferences& preferences, QWidget* parent)
    : QAbstractButton(parent), m_info(std::move(info)), m_isSelected(isSelected),
      m_callbacks(std::move(callbacks)), m_isCustom(isCustom), m_showClickAction(showClickAction),
      m_preferences(&preferences), m_badge(new GestureKindBadge(isCustom, this)),
      m_menuButton(new RoundMenuButton(this)), m_menu(new QMenu(this))
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_Hover);
    m_menuButton->setMenu(m_menu);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onTap)
            m_callbacks.onTap();
    });
    rebuildPreview();
    rebuildMenu();
    m_badge->move(10, 10);
    // Puts the button's right edge 10 from the tile's; the 22 is the fixed width set in
    // RoundMenuButton and must follow it.
    m_menuButton->move(side - 10 - 22, 10);
}

void GestureCell::update(GestureInfo info, bool isSelected, Callbacks callbacks, bool isCustom,
                         bool showClickAction)
{
    // Compared before the new info is moved into m_info, after which the old actions are gone.
    // Name and description are left out because paintEvent draws them straight from m_info, so a
    // new name needs no new cross.
    const bool crossChanged = info.clickAction != m_info.clickAction || info.topAction != m_info.topAction ||
                              info.bottomAction != m_info.bottomAction ||
                              info.leftAction != m_info.leftAction ||
                              info.rightAction != m_info.rightAction || showClickAction != m_showClickAction;
    m_info = std::move(info);
    m_isSelected = isSelected;
    m_callbacks = std::move(callbacks);
    m_showClickAction = showClickAction;
    if (isCustom != m_isCustom) {
        m_isCustom = isCustom;
        // The badge takes its kind and size in its constructor, so a change of kind replaces it.
        // The explicit show() is needed because a child added to a visible widget stays hidden.
        delete m_badge;
        m_badge = new GestureKindBadge(isCustom, this);
        m_badge->move(10, 10);
        m_badge->show();
    }
    if (crossChanged)
        rebuildPreview();
    // Rebuilt at each update: std::function objects cannot be compared, and which callbacks are
    // set decides the entries.
    rebuildMenu();
    // The class's own update() hides the inherited one, so the repaint has to be requested by its
    // qualified name.
    QWidget::update();
}

void GestureCell::rebuildPreview()
{
    delete m_preview;
    // Gaps of 6 hold the click cell's chevrons, drawn to fit them, clear of the labels around.
    m_preview = new GestureDirectionsPreview(m_info, m_showClickAction, 4, kTileCrossGap, kTileCrossGap,
                                             *m_preferences, this);
    // A new child lies on top of its siblings; lowering it keeps the badge and the menu button
    // above the cross.
    m_preview->lower();
    // The tile's size is fixed, so no resize event would follow to place the new preview. The
    // handler ignores its argument, which makes the null pointer acceptable.
    resizeEvent(nullptr);
    // In a visible tile the new child must be shown by hand; in a hidden one it appears together
    // with the tile.
    if (isVisible())
        m_preview->show();
}

void GestureCell::rebuildMenu()
{
    // Clearing also deletes the old entries, which belong to the menu, and their connections go
    // with them.
    m_menu->clear();
    // Each entry runs the callback as it is when chosen: the tile may have been updated since.
    if (m_isCustom && m_callbacks.onEdit) {
        connect(m_menu->addAction(IconCatalogue::icon(QStringLiteral("pencil")),
                                  GesturePreviewsTexts::tr("Edit")),
                &QAction::triggered, this, [this] {
                    if (m_callbacks.onEdit)
                        m_callbacks.onEdit();
                });
    }
    // Offered for built-in gestures too, unlike Edit and Delete, which need a custom one.
    if (m_callbacks.onDuplicate) {
        connect(m_menu->addAction(IconCatalogue::icon(QStringLiteral("plus.square.on.square")),
                                  GesturePreviewsTexts::tr("Duplicate")),
                &QAction::triggered, this, [this] {
                    if (m_callbacks.onDuplicate)
                        m_callbacks.onDuplicate();
                });
    }
    if (m_isCustom && m_callbacks.onDelete) {
        // Menus have no destructive role here: the trash symbol marks the entry.
        connect(m_menu->addAction(IconCatalogue::icon(QStringLiteral("trash")),
                                  GesturePreviewsTexts::tr("Delete")),
                &QAction::triggered, this, [this] {
                    if (m_callbacks.onDelete)
                        m_callbacks.onDelete();
                });
    }
}

QRectF GestureCell::textBlock() const
{
    // The area of the name and description, 12 from the tile's sides and bottom. resizeEvent
    // places the cross above it and paintEvent the divider, so moving the block moves both.
    return QRectF(12, side - 12 - kTextBlockHeight, side - 24, kTextBlockHeight);
}

namespace {

// A tile's name on one line and its description on two, set smaller (down to this share of
// their size) before they are cut.
constexpr double kTileTextMinimumScale = 0.8;

QFont tileNameFont(const QString& name, double width)
{
    return fitCaption(name, systemFont(12, QFont::DemiBold), width, 1, kTileTextMinimumScale).font;
}

QFont tileDescriptionFont(const QString& description, double width)
{
    return fitCaption(description, systemFont(10), width, 2, kTileTextMinimumScale).font;
}

}  // namespace

QString GestureCell::shownDescription() const
{
    const double width = textBlock().width();
    // Wraps with the font that paintEvent sets for the description. Another font here would break
    // the lines at places that do not fit the drawn text.
    return wrappedText(m_info.description, tileDescriptionFont(m_info.description, width), width, 2);
}

void GestureCell::resizeEvent(QResizeEvent*)
{
    if (!m_preview)
        return;
    // Padding 6 on top, 12 at the sides; the cross takes what the divider and text leave.
    const QRectF block = textBlock();
    // Counted up from the text block: 4 of space, 1 for the divider and 4 of space, so the cross
    // ends 9 above the text. The last 6 is the top padding, taken off because the rectangle starts
    // there.
    m_preview->setGeometry(QRectF(12, 6, side - 24, block.top() - 4 - 1 - 4 - 6).toRect());
}

void GestureCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, controlBackground(pal));
    fill.setColorAt(1, withAlpha(controlBackground(pal), 0.85));
    painter.setBrush(fill);
    if (m_isSelected)
        painter.setPen(QPen(accent(pal), 2));
    else
        painter.setPen(QPen(secondary(pal, 0.15), 1));
    // Half of the pen's width, 2 or 1, so the border's outer edge stays in the same place when the
    // tile is selected.
    const double inset = m_isSelected ? 1 : 0.5;
    painter.drawRoundedRect(tile.adjusted(inset, inset, -inset, -inset), 16, 16);

    const QRectF block = textBlock();
    painter.setPen(QPen(secondary(pal, 0.3), 1));
    // Centres the line of width 1 on 4.5 above the text, the middle of the strip that resizeEvent
    // leaves for it.
    painter.drawLine(QPointF(12, block.top() - 4.5), QPointF(side - 12, block.top() - 4.5));

    painter.save();
    painter.setClipRect(block);
    const QFont nameFont = tileNameFont(m_info.name, block.width());
    painter.setFont(nameFont);
    painter.setPen(pal.color(QPalette::WindowText));
    const QRectF nameRect(block.left(), block.top(), block.width(), 16);
    // The font has already been shrunk as far as allowed; a name still too wide for its line ends
    // in an ellipsis.
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(nameFont).elidedText(m_info.name, Qt::ElideRight, block.width()));
    painter.setFont(tileDescriptionFont(m_info.description, block.width()));
    painter.setPen(secondary(pal));
    // The height left is the block's 46 less the name's 16 and the space of 2, that is 28.
    painter.drawText(QRectF(block.left(), nameRect.bottom() + 2, block.width(), block.height() - 18),
                     Qt::AlignLeft | Qt::AlignTop, shownDescription());
    painter.restore();
}
