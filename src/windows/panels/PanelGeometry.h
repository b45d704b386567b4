#pragma once

#include "platform/screens/Screens.h"
#include "windows/panels/PanelWindow.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Pure geometry of the two window panels, in points. Global coordinates have y downward.
namespace PanelGeometry {

// The screen a panel shows on: the first whose frame holds the point, else the main screen,
// else the first one; absent without screens.
std::optional<ScreenInfo> screenUnderPoint(const QList<ScreenInfo>& screens, QPointF point);

// The centre of content of `size` placed at `point`, moved the least so that it lies inside
// `visible`. Where `visible` is narrower or shorter than the content, the content's left or
// bottom edge sits on the matching edge of `visible`.
QPointF placeInside(QPointF point, QSizeF size, const QRectF& visible);

// The scales that take a card of `cardSize` to `target`'s size, never below 0.05.
QSizeF dismissScale(const QRectF& target, QSizeF cardSize);

// The deck of the stack selector.
namespace Deck {
inline constexpr double cardWidth = 552;
inline constexpr double cardHeight = 360;
inline constexpr double step = 60;
inline constexpr double padding = 120;

double deckHeight(int count);
QSizeF contentSize(int count);  // the deck with its padding
// Row i's place relative to the selected one: 0 for the selection, positive below it,
// wrapping so that the deck is balanced.
int relativePosition(int index, int selectedIndex, int count);
double cardScale(double relative);
double cardOpacity(double relative);
}  // namespace Deck

// The strip of the window browser.
namespace Strip {
inline constexpr double cardWidth = 180;
inline constexpr double cardHeight = 115;
inline constexpr double gap = 10;
inline constexpr double groupGap = 38;
inline constexpr double padding = 18;
inline constexpr double height = cardHeight + 2 * padding;
inline constexpr double minimumWidth = cardWidth + 2 * padding;

// The gap before card j (j >= 1).
double gapBefore(const QList<PanelWindow>& entries, int j);
double cardsWidth(const QList<PanelWindow>& entries);
// Card centres from the card row's left edge.
QList<double> cardCenters(const QList<PanelWindow>& entries);
double selectedCardOffset(const QList<PanelWindow>& entries, int selectedIndex);
// The strip's size on a visible frame `visibleWidth` wide.
QSizeF stripSize(const QList<PanelWindow>& entries, double visibleWidth);
// The card whose centre is nearest to `x`, measured from the card row's left edge; the lower
// index on a tie.
std::optional<int> nearestCard(const QList<PanelWindow>& entries, double x);
}  // namespace Strip

}  // namespace PanelGeometry
