/*
 * Checks the stack selector panel through its view model: where the deck lands, how it grows in,
 * flies onto a target and hides. The virtual scheduler drives the animations, so values are read
 * at exact moments. show() returns a number for the showing, and row pictures must name it, which
 * keeps late ones out of a newer deck. hide() can be called from another thread and then takes
 * effect once the main thread handles its events.
 */
#include "windows/panels/WindowStackSelectorWindow.h"

#include "platform/screens/sim/SimScreens.h"
#include "windows/panels/PanelFixtures.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

// These rows have no icon or picture, so a picture found in the model later must have come from
// updateRowImage().
QList<StackSelectorRow> rows(int count)
{
    QList<StackSelectorRow> out;
    for (int i = 0; i < count; ++i)
        out.append({QImage(), QStringLiteral("App %1").arg(i), QImage()});
    return out;
}

// The panel goes on using the scheduler and the screens, so they stand before it and outlive it.
struct SelectorFixture {
    VirtualScheduler scheduler;
    SimScreens screens = oneScreen();
    WindowStackSelectorWindow panel{scheduler, screens};
    WindowStackSelectorViewModel& model = panel.viewModel();
};

}  // namespace

TEST(WindowStackSelectorWindow, ShowPlacesTheDeckInsideTheVisibleFrameAndGrowsItIn)
{
    SelectorFixture f;
    f.panel.show(rows(3), 1, {1340, 400});
    EXPECT_TRUE(f.panel.isVisible());
    EXPECT_EQ(f.panel.frame(), QRectF(0, 0, 1440, 900));
    // 792 × 720 content: x held 396 from the right edge, y free.
    EXPECT_EQ(f.model.contentOffsetX(), 1044 - 720);
    // Half of the height 720 is 360, so the centre may go up to 25 + 360 = 385; 400 is below that
    // line and stays.
    EXPECT_EQ(f.model.contentOffsetY(), 400 - 450);
    EXPECT_EQ(f.model.appearScale(), 0.6);
    EXPECT_EQ(f.model.appearOpacity(), 0);

    f.scheduler.advance(0ms);
    f.scheduler.advance(100ms);
    EXPECT_GT(f.model.appearScale(), 0.6);
    EXPECT_LT(f.model.appearOpacity(), 1);
    f.scheduler.advance(1s);
    EXPECT_EQ(f.model.appearScale(), 1);
    EXPECT_EQ(f.model.appearOpacity(), 1);
    // Nothing stays scheduled once the animation has come to rest.
    EXPECT_EQ(f.scheduler.pendingCount(), 0u);
}

TEST(WindowStackSelectorWindow, WithoutScreensShowOnlyUpdatesTheViewModel)
{
    SelectorFixture f;
    // Emptied after the panel was built, so show() has to look at the current list.
    f.screens.list.clear();
    f.panel.show(rows(4), 3, {10, 10});
    EXPECT_FALSE(f.panel.isVisible());
    EXPECT_EQ(f.model.rows().size(), 4);
    EXPECT_EQ(f.model.selectedIndex(), 3);
}

TEST(WindowStackSelectorWindow, DismissFliesTheSelectedCardOntoTheTargetAndHides)
{
    SelectorFixture f;
    f.panel.show(rows(3), 1, {720, 450});
    f.scheduler.advance(1s);
    // The target's centre is (652, 460) and the card's is (720, 450); 1104 by 720 is twice the
    // card's 552 by 360.
    f.panel.dismiss(QRectF(100, 100, 1104, 720));

    f.scheduler.advance(100ms);
    // The other cards are gone by 100 ms, while the selected one is still fading during its 280 ms
    // flight.
    EXPECT_EQ(f.model.nonSelectedDismissOpacity(), 0);
    EXPECT_GT(f.model.dismissOpacity(), 0);
    f.scheduler.advance(170ms);
    EXPECT_TRUE(f.panel.isVisible());
    f.scheduler.advance(10ms);
    EXPECT_FALSE(f.panel.isVisible());
    EXPECT_EQ(f.model.dismissOffsetX(), 652 - 720);
    EXPECT_EQ(f.model.dismissOffsetY(), 460 - 450);
    EXPECT_EQ(f.model.dismissScaleX(), 2);
    EXPECT_EQ(f.model.dismissScaleY(), 2);
    EXPECT_EQ(f.model.dismissOpacity(), 0);
}

TEST(WindowStackSelectorWindow, AShowingAfterADismissalIsNotCutShortByIt)
{
    SelectorFixture f;
    f.panel.show(rows(3), 1, {720, 450});
    f.scheduler.advance(1s);
    f.panel.dismiss(QRectF(0, 0, 20, 10));
    f.scheduler.advance(150ms);

    // Shown again 150 ms into the 280 ms dismissal. The 1 s that follows passes the moment at
    // which the old run would have hidden the panel and left its opacity at 0.
    f.panel.show(rows(2), 1, {720, 450});
    f.scheduler.advance(1s);
    EXPECT_TRUE(f.panel.isVisible());
    EXPECT_EQ(f.model.dismissOpacity(), 1);
    EXPECT_EQ(f.model.nonSelectedDismissOpacity(), 1);
    EXPECT_EQ(f.model.dismissScaleX(), 1);
    EXPECT_EQ(f.model.appearOpacity(), 1);
}

TEST(WindowStackSelectorWindow, DismissingAHiddenPanelHidesAtOnce)
{
    SelectorFixture f;
    f.panel.dismiss(QRectF(0, 0, 300, 200));
    EXPECT_FALSE(f.panel.isVisible());
    EXPECT_EQ(f.scheduler.pendingCount(), 0u);
    // The scale keeps its resting 1, as no flight was prepared for a panel that was not on screen.
    EXPECT_EQ(f.model.dismissScaleX(), 1);
}

TEST(WindowStackSelectorWindow, RowPicturesLandOnlyOnTheirOwnShowingAndRow)
{
    SelectorFixture f;
    // Both showings have three rows, so an index valid in one is valid in the other and the
    // showing's number has to tell them apart.
    const quint64 first = f.panel.show(rows(3), 1, {720, 450});
    const quint64 second = f.panel.show(rows(3), 2, {720, 450});
    f.panel.updateRowImage(second, 0, pictureOf(Qt::red));
    // The cases run in order on one deck, and row0 and row2 say whether those rows hold a picture
    // after the step. Row 0 starts with one, keeps it through four cases and loses it to the null
    // image.
    const struct {
        const char* name;
        quint64 showing;
        int index;
        QImage image;
        bool row0;
        bool row2;
    } cases[] = {
        {"earlier showing", first, 2, pictureOf(Qt::blue), true, false},
        {"index -1", second, -1, pictureOf(Qt::blue), true, false},
        {"index = count", second, 3, pictureOf(Qt::blue), true, false},
        {"row 2", second, 2, pictureOf(Qt::blue), true, true},
        {"null clears", second, 0, QImage(), false, true},
    };
    for (const auto& c : cases) {
        f.panel.updateRowImage(c.showing, c.index, c.image);
        EXPECT_EQ(!f.model.rows()[0].windowImage.isNull(), c.row0) << c.name;
        EXPECT_EQ(!f.model.rows()[2].windowImage.isNull(), c.row2) << c.name;
        EXPECT_EQ(f.model.rows()[1].windowImage.isNull(), true) << c.name;
    }
}

TEST(WindowStackSelectorWindow, HideFromAnotherThreadTakesEffectOnTheMainQueue)
{
    SelectorFixture f;
    f.panel.show(rows(2), 0, {720, 450});
    // join() makes sure that the call has returned, so a panel that is still visible shows that
    // hiding waits for the main thread's events.
    std::thread([&] { f.panel.hide(); }).join();
    EXPECT_TRUE(f.panel.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.panel.isVisible());
    // Hiding leaves the rows in the model.
    EXPECT_EQ(f.model.rows().size(), 2);
}
