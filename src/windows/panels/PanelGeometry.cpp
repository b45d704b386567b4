/*
 * Computes where the panels and their cards go, from sizes, counts and window groups alone,
 * without keeping any state. The deck functions work on row numbers and wrap around the selection.
 * The strip functions all build on gapBefore(), so widths, centres and hit tests agree on the
 * spacing.
 */
#include "windows/panels/PanelGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace PanelGeometry {

std::optional<ScreenInfo> screenUnderPoint(const QList<ScreenInfo>& screens, QPointF point)
{
    for (const ScreenInfo& screen : screens) {
        const QRectF& f = screen.frame;
        // The right and bottom edges are excluded, so a point on the border of two adjoining
        // screens belongs to just one: x = 1920 falls on the screen that starts there.
        if (point.x() >= f.left() && point.x() < f.right() && point.y() >= f.top() && point.y() < f.bottom())
            return screen;
    }
    for (const ScreenInfo& screen : screens) {
        if (screen.isMain)
            return screen;
    }
    if (screens.isEmpty())
        return std::nullopt;
    return screens.first();
}

QPointF placeInside(QPointF point, QSizeF size, const QRectF& visible)
{
    const double halfW = size.width() / 2;
    const double halfH = size.height() / 2;
    // The outer call decides when the content does not fit. With 140 wide content in 0 to 100, the
    // inner limit is 30 and the outer one 70, which puts the left edge at 0.
    const double x = std::max(visible.left() + halfW, std::min(point.x(), visible.right() - halfW));
    const double y = std::min(visible.bottom() - halfH, std::max(point.y(), visible.top() + halfH));
    return {x, y};
}

QSizeF dismissScale(const QRectF& target, QSizeF cardSize)
{
    return {std::max(target.width() / cardSize.width(), 0.05),
            std::max(target.height() / cardSize.height(), 0.05)};
}

namespace Deck {

double deckHeight(int count)
{
    // The integer division comes first on purpose: it counts the steps on one side, doubled for
    // both. Counts of 4 and 5 both give 4 steps, hence 600.
    return (std::max(count, 0) / 2) * 2 * step + cardHeight;
}

QSizeF contentSize(int count)
{
    return {cardWidth + 2 * padding, deckHeight(count) + 2 * padding};
}

int relativePosition(int index, int selectedIndex, int count)
{
    if (count < 1)
        return 0;
    // The remainder of a negative number is negative in C++, hence the added count. With 5 rows
    // and row 4 selected, row 0 gives -4, then 1, just below the selection. With row 0 selected,
    // row 3 gives 3, which is past half and becomes -2.
    int r = ((index - selectedIndex) % count + count) % count;
    if (r > count / 2)
        r -= count;
    return r;
}

double cardScale(double relative)
{
    return std::max(1 - 0.04 * std::abs(relative), 0.7);
}

double cardOpacity(double relative)
{
    // Two rows away gives 0.56; from three rows on the floor of 0.4 holds.
    return std::max(1 - 0.22 * std::abs(relative), 0.4);
}

}  // namespace Deck

namespace Strip {

double gapBefore(const QList<PanelWindow>& entries, int j)
{
    return entries[j].group == entries[j - 1].group ? gap : groupGap;
}

double cardsWidth(const QList<PanelWindow>& entries)
{
    if (entries.isEmpty())
        return 0;
    double width = cardWidth;
    for (int j = 1; j < entries.size(); ++j)
        width += cardWidth + gapBefore(entries, j);
    return width;
}

QList<double> cardCenters(const QList<PanelWindow>& entries)
{
    QList<double> centers;
    centers.reserve(entries.size());
    // Within one group the centres run 90, 280, 470; a change of group moves the next one 28
    // further.
    for (int j = 0; j < entries.size(); ++j)
        centers.append(j == 0 ? cardWidth / 2 : centers.last() + cardWidth + gapBefore(entries, j));
    return centers;
}

double selectedCardOffset(const QList<PanelWindow>& entries, int selectedIndex)
{
    if (entries.isEmpty())
        return 0;
    // An index out of range counts as the nearest end card. The list must not be empty here, or
    // the upper bound would fall below the lower.
    const int k = std::clamp(selectedIndex, 0, int(entries.size()) - 1);
    // Measured from the middle of the row, negative to the left: the first of two cards in one
    // group is at 90 - 185 = -95.
    return cardCenters(entries)[k] - cardsWidth(entries) / 2;
}

QSizeF stripSize(const QList<PanelWindow>& entries, double visibleWidth)
{
    // An empty list still gets room for one card. The limit from the screen never goes below that
    // either, so a very narrow screen can be exceeded.
    const double natural = std::max(cardsWidth(entries), cardWidth) + 2 * padding;
    return {std::min(std::max(visibleWidth - 80, minimumWidth), natural), height};
}

std::optional<int> nearestCard(const QList<PanelWindow>& entries, double x)
{
    if (entries.isEmpty())
        return std::nullopt;
    const QList<double> centers = cardCenters(entries);
    int best = 0;
    for (int j = 1; j < centers.size(); ++j) {
        if (std::abs(centers[j] - x) < std::abs(centers[best] - x))
            best = j;
    }
    return best;
}

}  // namespace Strip

}  // namespace PanelGeometry
