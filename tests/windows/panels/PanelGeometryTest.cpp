/*
 * Pins the layout arithmetic of the two panels with tables of inputs and expected numbers. The
 * Deck cases cover a stack of cards around a selected row, the Strip cases a row of cards split
 * into groups, and the placement cases fit content into a screen and scale a card onto a target.
 * The functions are called directly with plain values, so no window or scheduler is needed.
 * Windows come from windowsIn(), which keeps the given order of groups.
 */
#include "windows/panels/PanelGeometry.h"

#include "windows/panels/PanelFixtures.h"

#include <gtest/gtest.h>

using namespace PanelGeometry;

TEST(DeckGeometry, HeightGrowsByTwoStepsEveryOtherRow)
{
    // The expected heights follow 360 + 120 * (rows / 2) with integer division: 5 rows give 360 +
    // 240 = 600, and the content is then 792 by 840.
    const struct {
        int rows;
        double deck;
    } cases[] = {
        {0, 360}, {1, 360}, {2, 480}, {3, 480}, {4, 600}, {5, 600}, {6, 720},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Deck::deckHeight(c.rows), c.deck) << c.rows;
        EXPECT_EQ(Deck::contentSize(c.rows), QSizeF(792, c.deck + 240)) << c.rows;
    }
}

TEST(DeckGeometry, RelativePositionsWrapAroundToBalanceTheDeck)
{
    // Positions count from the selected row, modulo the number of rows, and those beyond half the
    // count turn negative. With 5 rows and row 4 selected, row 0 is one step on at 1, while row 2
    // would be 3 steps on and becomes 3 - 5 = -2.
    const struct {
        int count;
        int selected;
        QList<int> expected;
    } cases[] = {
        {5, 4, {1, 2, -2, -1, 0}},
        {6, 2, {-2, -1, 0, 1, 2, 3}},  // r equal to n / 2 stays below
        {2, 1, {1, 0}},
        {4, 0, {0, 1, 2, -1}},
        {1, 0, {0}},
        {3, 7, {-1, 0, 1}},  // a selection past the end counts round
    };
    for (const auto& c : cases) {
        QList<int> got;
        for (int i = 0; i < c.count; ++i)
            got.append(Deck::relativePosition(i, c.selected, c.count));
        EXPECT_EQ(got, c.expected) << c.count << " rows, selected " << c.selected;
    }
    // With no rows there is nothing to take a remainder by, so the answer must be a plain 0.
    EXPECT_EQ(Deck::relativePosition(0, 0, 0), 0);
}

TEST(DeckGeometry, CardsShrinkAndFadeWithDistanceDownToAFloor)
{
    // The scale loses 0.04 and the opacity 0.22 per step, whatever the sign. At 3 steps the
    // opacity would be 0.34 and is held at 0.4; at 8 the scale would be 0.68 and is held at 0.7.
    const struct {
        int r;
        double scale;
        double opacity;
    } cases[] = {
        {0, 1, 1},      {1, 0.96, 0.78}, {-1, 0.96, 0.78}, {2, 0.92, 0.56},
        {3, 0.88, 0.4}, {8, 0.7, 0.4},   {12, 0.7, 0.4},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Deck::cardScale(c.r), c.scale, 1e-9) << c.r;
        EXPECT_NEAR(Deck::cardOpacity(c.r), c.opacity, 1e-9) << c.r;
    }
}

TEST(PanelPlacement, ContentIsMovedTheLeastToStayInsideTheVisibleFrame)
{
    const QRectF visible(0, 25, 1440, 875);  // a top bar of 25
    // The point and the result are centres of the content, so the limits lie half its size inside
    // the frame: 1440 - 792 / 2 = 1044 on the right, 25 + 600 / 2 = 325 at the top.
    const struct {
        const char* name;
        QPointF point;
        QSizeF size;
        QRectF visible;
        QPointF centre;
    } cases[] = {
        {"inside", {700, 400}, {792, 600}, visible, {700, 400}},
        {"near the right edge", {1340, 400}, {792, 600}, visible, {1044, 400}},
        {"near the left edge", {10, 400}, {792, 600}, visible, {396, 400}},
        {"under the top bar", {700, 5}, {792, 600}, visible, {700, 325}},
        {"near the bottom", {700, 890}, {792, 600}, visible, {700, 600}},
        {"on a second screen", {1500, 300}, {216, 151}, QRectF(1440, 0, 1280, 1024), {1548, 300}},
        // Too small a frame: the left and the bottom edges hold.
        {"narrow frame", {100, 100}, {792, 600}, QRectF(0, 0, 500, 400), {396, 100}},
        {"short frame", {100, 100}, {300, 600}, QRectF(0, 0, 500, 400), {150, 100}},  // bottom at 400
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeInside(c.point, c.size, c.visible), c.centre) << c.name;
}

TEST(PanelPlacement, ScreenUnderThePointElseTheMainElseTheFirst)
{
    const ScreenInfo left{QRectF(0, 0, 1440, 900), 2, false};
    const ScreenInfo main{QRectF(1440, 0, 1920, 1080), 1, true};
    const QList<ScreenInfo> both{left, main};
    // A point on no screen goes to the main one, even when it lies straight below another, as
    // (100, 1000) does.
    const struct {
        const char* name;
        QList<ScreenInfo> screens;
        QPointF point;
        std::optional<QRectF> frame;
    } cases[] = {
        {"first screen", both, {100, 100}, left.frame},
        {"second screen", both, {1500, 100}, main.frame},
        {"shared edge belongs to the right screen", both, {1440, 100}, main.frame},
        {"below both", both, {100, 1000}, main.frame},
        {"no main screen", {left}, {-50, 0}, left.frame},
        {"no screens", {}, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ScreenInfo> got = screenUnderPoint(c.screens, c.point);
        // Ends the test on a mismatch, since c.frame is dereferenced below whenever a screen was
        // found.
        ASSERT_EQ(got.has_value(), c.frame.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(got->frame, *c.frame) << c.name;
        }
    }
}

TEST(PanelPlacement, DismissScalesMatchTheTargetWithAFloor)
{
    // Width and height scale separately as target over card: 1104 / 552 = 2. The floor of 0.05
    // catches 20 / 552 and the empty target, so the card does not shrink to nothing.
    const struct {
        QRectF target;
        QSizeF card;
        QSizeF scale;
    } cases[] = {
        {QRectF(0, 0, 20, 10), {552, 360}, {0.05, 0.05}},
        {QRectF(5, 5, 1104, 720), {552, 360}, {2, 2}},
        {QRectF(0, 0, 360, 230), {180, 115}, {2, 2}},
        {QRectF(0, 0, 0, 0), {180, 115}, {0.05, 0.05}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dismissScale(c.target, c.card), c.scale) << c.target.width();
}

TEST(StripGeometry, WidthFollowsTheGroupsAndIsClampedToTheVisibleFrame)
{
    const QList<PanelWindow> twelve = windowsIn(
        {Group::CurrentDesktop, Group::CurrentDesktop, Group::CurrentDesktop, Group::CurrentDesktop,
         Group::CurrentDesktop, Group::CurrentDesktop, Group::CurrentDesktop, Group::CurrentDesktop,
         Group::CurrentDesktop, Group::CurrentDesktop, Group::CurrentDesktop, Group::CurrentDesktop});
    const QList<PanelWindow> mixed =
        windowsIn({Group::Minimized, Group::CurrentDesktop, Group::CurrentDesktop, Group::OtherDesktop});
    // A card is 180 wide, with 10 between neighbours of one group and 38 where the group changes.
    // The mixed row is 4 * 180 + 38 + 10 + 38 = 806, and the fixed 36 makes it 842. The clamp
    // leaves 80 of the visible width free, 800 - 80 = 720, but does not go below the 216 of a
    // single card.
    const struct {
        const char* name;
        QList<PanelWindow> entries;
        double visible;
        double natural;
        double width;
    } cases[] = {
        {"no entries", {}, 1440, 216, 216},
        {"one entry", windowsIn({Group::Minimized}), 1440, 216, 216},
        {"one group of three", windowsIn({Group::OtherDesktop, Group::OtherDesktop, Group::OtherDesktop}),
         1440, 596, 596},
        {"three groups", mixed, 1440, 842, 842},
        {"three groups on 800", mixed, 800, 842, 720},
        {"three groups on 250", mixed, 250, 842, 216},
        {"twelve on 1280", twelve, 1280, 2306, 1200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::max(Strip::cardsWidth(c.entries), Strip::cardWidth) + 36, c.natural) << c.name;
        EXPECT_EQ(Strip::stripSize(c.entries, c.visible), QSizeF(c.width, 151)) << c.name;
    }
}

TEST(StripGeometry, CardCentresAndTheSelectedCardsOffset)
{
    const QList<PanelWindow> entries =
        windowsIn({Group::Minimized, Group::CurrentDesktop, Group::CurrentDesktop});
    // The first centre is half a card, 90. Then 90 + 180 + 38 = 308 crosses a group change, and
    // 308 + 180 + 10 = 498 does not.
    EXPECT_EQ(Strip::cardCenters(entries), (QList<double>{90, 308, 498}));
    EXPECT_EQ(Strip::cardsWidth(entries), 588);
    // Offsets run from the middle of the row, 588 / 2 = 294, so card 1 gives 308 - 294 = 14.
    // Indexes outside the row take the nearest end card.
    const struct {
        int selected;
        double offset;
    } cases[] = {
        {0, -204}, {1, 14}, {2, 204}, {-1, -204}, {9, 204},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strip::selectedCardOffset(entries, c.selected), c.offset) << c.selected;
    EXPECT_EQ(Strip::selectedCardOffset({}, 0), 0);
    EXPECT_TRUE(Strip::cardCenters({}).isEmpty());
    EXPECT_EQ(Strip::cardsWidth({}), 0);
}

TEST(StripGeometry, NearestCardPrefersTheLowerIndexOnATie)
{
    const QList<PanelWindow> three =
        windowsIn({Group::Minimized, Group::CurrentDesktop, Group::CurrentDesktop});
    // Here x counts from the left edge of the row, with the centres at 90, 308 and 498. At 199
    // cards 0 and 1 are both 109 away; positions past either end still find the end card.
    const struct {
        const char* name;
        QList<PanelWindow> entries;
        double x;
        std::optional<int> card;
    } cases[] = {
        {"108 against 110", three, 200, 1},
        {"tie at 109", three, 199, 0},
        {"far left", three, -500, 0},
        {"far right", three, 5000, 2},
        {"one entry", windowsIn({Group::OtherDesktop}), 4000, 0},
        {"no entries", {}, 10, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strip::nearestCard(c.entries, c.x), c.card) << c.name;
}
