/*
 * Checks the window browser panel through its view model: placement, picture delivery, selection,
 * the search for the nearest card, and dismissal. show() replaces the entries and asks the loader
 * for pictures; the held loader keeps that request, so a test chooses when pictures arrive and in
 * what order. The virtual scheduler runs the appear and dismiss animations. The last test covers
 * the title that a card falls back to.
 */
#include "windows/panels/WindowBrowserOverlayWindow.h"

#include "platform/screens/sim/SimScreens.h"
#include "windows/panels/PanelFixtures.h"
#include "windows/panels/WindowBrowserOverlayView.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Member order matters: the panel is built from the three members above it and destroyed before
// them, and the model is a reference into the panel.
struct OverlayFixture {
    VirtualScheduler scheduler;
    SimScreens screens = oneScreen();
    HeldPictureLoader pictures;
    WindowBrowserOverlayWindow panel{scheduler, screens, pictures};
    WindowBrowserOverlayViewModel& model = panel.viewModel();
};

// As a row these span 588 with centres at 90, 308 and 498, which the numbers below rely on.
const QList<PanelWindow> threeCards =
    windowsIn({Group::Minimized, Group::CurrentDesktop, Group::CurrentDesktop});

}  // namespace

TEST(WindowBrowserOverlayWindow, ShowSizesAndPlacesTheStripAndAppears)
{
    OverlayFixture f;
    f.screens.list[0].visibleFrame = QRectF(0, 25, 800, 875);
    f.panel.show(
        windowsIn({Group::Minimized, Group::CurrentDesktop, Group::CurrentDesktop, Group::OtherDesktop}), 1,
        {100, 30});
    EXPECT_TRUE(f.panel.isVisible());
    // The strip is 800 - 80 = 720 wide, so held at the left edge its centre is x = 360. Offsets
    // count from the screen's centre, (720, 450). The top is held as well, at 25 plus half of the
    // height 151.
    EXPECT_EQ(f.model.stripWidth(), 720);
    EXPECT_EQ(f.model.contentOffsetX(), 360 - 720);
    EXPECT_EQ(f.model.contentOffsetY(), 25 + 75.5 - 450);
    EXPECT_EQ(f.model.appearScale(), 0.85);
    f.scheduler.advance(1s);
    EXPECT_EQ(f.model.appearScale(), 1);
    EXPECT_EQ(f.model.appearOpacity(), 1);
}

TEST(WindowBrowserOverlayWindow, PicturesAreAskedForWindowsOnScreenAndStoredForTheirShowingOnly)
{
    OverlayFixture f;
    f.panel.show(threeCards, 1, {720, 450});
    ASSERT_EQ(f.pictures.requests.size(), 1);
    QList<int> asked;
    for (const auto& [index, window] : f.pictures.requests[0].windows)
        asked.append(index);
    // Card 0 is minimized and is not asked for.
    EXPECT_EQ(asked, (QList<int>{1, 2}));

    // A copy, because the second show() appends to the requests and may move the stored ones.
    const auto first = f.pictures.requests[0].deliver;
    first(1, pictureOf(Qt::red));
    first(2, QImage());            // nothing pictured
    first(3, pictureOf(Qt::red));  // outside the entries
    EXPECT_EQ(f.model.thumbnails().keys(), QList<int>{1});

    f.panel.show(windowsIn({Group::CurrentDesktop, Group::CurrentDesktop}), 0, {720, 450});
    EXPECT_TRUE(f.model.thumbnails().isEmpty());
    // Index 0 is valid in the new showing as well, so it is the showing and not the index that
    // turns this picture away.
    first(0, pictureOf(Qt::red));  // late, from the last showing
    EXPECT_TRUE(f.model.thumbnails().isEmpty());
    f.pictures.requests[1].deliver(0, pictureOf(Qt::green));
    EXPECT_EQ(f.model.thumbnails().keys(), QList<int>{0});
}

TEST(WindowBrowserOverlayWindow, OnlyIndexesInsideTheEntriesCanBeSelected)
{
    OverlayFixture f;
    f.panel.show(threeCards, 1, {720, 450});
    const struct {
        int index;
        int selected;
    } cases[] = {{-1, 1}, {3, 1}, {2, 2}, {0, 0}};
    // The cases build on one another: the first two are refused and leave the 1 that was given to
    // show().
    for (const auto& c : cases) {
        f.panel.setSelectedIndex(c.index);
        EXPECT_EQ(f.model.selectedIndex(), c.selected) << c.index;
    }
}

TEST(WindowBrowserOverlayWindow, NearestCardCountsFromTheRowCentredOnTheStrip)
{
    OverlayFixture f;
    EXPECT_EQ(f.panel.nearestCardIndex(100), std::nullopt);
    f.screens.list = {{QRectF(1440, 0, 1280, 1024), 1, true}};
    f.panel.show(threeCards, 0, {2000, 500});
    // Positions are in screen coordinates. The row of 588 is centred at 2000, so it begins 294 to
    // the left; 600 is past its end and still finds the last card.
    const double rowLeft = 2000 - 294;
    const struct {
        double x;
        int card;
    } cases[] = {{rowLeft + 200, 1}, {rowLeft + 199, 0}, {rowLeft + 600, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(f.panel.nearestCardIndex(c.x), c.card) << c.x - rowLeft;
}

TEST(WindowBrowserOverlayWindow, DismissFliesOntoAFrameOrFadesWithoutOne)
{
    // The flight ends at the target's centre, 500 + 360 / 2 = 680, and starts from the selected
    // card, 14 right of the strip's centre at 720; 360 / 180 gives the scale. A target one point
    // wide counts as none, with the shorter fade and no movement.
    const struct {
        const char* name;
        std::optional<QRectF> target;
        int hideMs;
        double offsetX;
        double scale;
    } cases[] = {
        {"window frame", QRectF(500, 300, 360, 230), 260, 680 - (720 + 14), 2},
        {"no frame", std::nullopt, 180, 0, 1},
        {"one point wide", QRectF(500, 300, 1, 230), 180, 0, 1},
    };
    for (const auto& c : cases) {
        OverlayFixture f;
        f.panel.show(threeCards, 1, {720, 450});
        f.scheduler.advance(1s);
        f.panel.dismiss(c.target);
        f.scheduler.advance(std::chrono::milliseconds(c.hideMs - 10));
        EXPECT_TRUE(f.panel.isVisible()) << c.name;
        f.scheduler.advance(10ms);
        EXPECT_FALSE(f.panel.isVisible()) << c.name;
        EXPECT_EQ(f.model.nonSelectedDismissOpacity(), 0) << c.name;
        EXPECT_EQ(f.model.dismissOpacity(), 0) << c.name;
        EXPECT_EQ(f.model.dismissOffsetX(), c.offsetX) << c.name;
        EXPECT_EQ(f.model.dismissScaleX(), c.scale) << c.name;
    }
}

TEST(WindowBrowserOverlayView, CardTitleFallsBackToTheOwnerThenToWindow)
{
    // An empty title falls back, but one made of blanks counts as a title and is kept.
    const struct {
        QString title;
        QString owner;
        QString shown;
    } cases[] = {
        {"Report", "Writer", "Report"},
        {"", "Writer", "Writer"},
        {"", "", "Window"},
        {"   ", "Writer", "   "},
    };
    for (const auto& c : cases) {
        PanelWindow w;
        w.title = c.title;
        w.ownerName = c.owner;
        EXPECT_EQ(WindowBrowserOverlayView::displayTitle(w), c.shown) << c.title.toStdString();
    }
}
