/*
 * Draws the deck and strip panels off screen, checks a few pixels and view-model values, and
 * writes PNG files of several states. The tests build their Panels first, show a panel with
 * made-up rows or windows, deliver pictures where needed, and advance the virtual time to the
 * state of interest before drawing. The screen starts at (0, 0) and the panel's frame is that of
 * the screen, so screen positions serve as image positions too.
 */
#include "windows/panels/WindowBrowserOverlayWindow.h"
#include "windows/panels/WindowStackSelectorWindow.h"

#include "platform/screens/sim/SimScreens.h"
#include "platform/windowserver/sim/SimWindowServer.h"
#include "windows/panels/PanelFixtures.h"
#include "windows/panels/PanelPainting.h"

#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Rows and cards take their colours from here by index, and some checks compare pixels with an
// entry, so a new order changes what is expected.
const QColor palette[] = {QColor(70, 130, 180), QColor(200, 120, 60), QColor(90, 160, 90),
                          QColor(170, 80, 150), QColor(190, 180, 70), QColor(80, 170, 170)};

// Draws the panel's window over a plain desktop picture and saves it for a person to look at.
QImage renderOverDesktop(OverlayPanel& panel, const QString& name)
{
    QImage image(panel.frame().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner scope ends this painter before the panel renders, as an image takes one active
        // painter at a time.
        QPainter painter(&image);
        QLinearGradient desktop(0, 0, image.width(), image.height());
        desktop.setColorAt(0, QColor(60, 70, 95));
        desktop.setColorAt(1, QColor(150, 120, 110));
        painter.fillRect(image.rect(), desktop);
    }
    panel.view()->render(&image);
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT "/windows"));
    EXPECT_TRUE(image.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/windows/") + name + QStringLiteral(".png")));
    return image;
}

bool near(QColor a, QColor b, int tolerance = 24)
{
    // The channels are compared one by one and must differ by less than the tolerance, since
    // blending and smoothing can shift painted colours a little.
    return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance &&
           std::abs(a.blue() - b.blue()) < tolerance;
}

QList<StackSelectorRow> deckRows(int count)
{
    QList<StackSelectorRow> rows;
    for (int i = 0; i < count; ++i) {
        const QColor c = palette[i % 6];
        rows.append(
            {iconOf(c.lighter(130)), QStringLiteral("Application number %1").arg(i + 1), pictureOf(c)});
    }
    // One row goes without a name to get that case drawn as well; this needs a count of at least
    // 2.
    rows[1].name.clear();
    return rows;
}

// The panels keep using these objects after construction, so an instance is declared before its
// panel and destroyed after it.
struct Panels {
    VirtualScheduler scheduler;
    SimScreens screens = oneScreen();
    HeldPictureLoader pictures;
    SimWindowServer server;
};

}  // namespace

TEST(PanelRendering, DeckOfFiveWithTheLastRowSelected)
{
    Panels p;
    WindowStackSelectorWindow panel(p.scheduler, p.screens);
    panel.show(deckRows(5), 4, {720, 450});
    // Long enough for the appear animation to come to rest.
    p.scheduler.advance(1s);
    const QImage image = renderOverDesktop(panel, QStringLiteral("stack-selector-deck"));
    // The selected card lies on top, framed in the accent colour.
    const QPointF centre = panel.frame().center() +
                           QPointF(panel.viewModel().contentOffsetX(), panel.viewModel().contentOffsetY());
    // A card at rest is 552 wide, so its left edge is 276 from the centre, and 2 further in lies
    // on the frame line.
    EXPECT_TRUE(
        near(image.pixelColor((centre + QPointF(-276 + 2, 0)).toPoint()), PanelPainting::accentColor()));
    // The middle of the card shows the picture of row 4, well below the darker band that
    // pictureOf() paints along the top.
    EXPECT_TRUE(near(image.pixelColor(centre.toPoint()), palette[4]));
}

TEST(PanelRendering, DeckHalfwayThroughADismissal)
{
    Panels p;
    WindowStackSelectorWindow panel(p.scheduler, p.screens);
    panel.show(deckRows(4), 1, {720, 450});
    p.scheduler.advance(1s);
    // The target's centre, x = 1200, is to the right of the card's at 720, so the offset has to be
    // positive on the way.
    panel.dismiss(QRectF(1000, 80, 400, 260));
    // Half of the 280 ms that a dismissal onto a target takes, so the card is caught in flight.
    p.scheduler.advance(140ms);
    ASSERT_TRUE(panel.isVisible());
    renderOverDesktop(panel, QStringLiteral("stack-selector-dismissing"));
    EXPECT_GT(panel.viewModel().dismissOffsetX(), 0);
    EXPECT_LT(panel.viewModel().dismissOpacity(), 1);
}

TEST(PanelRendering, StripWithMinimizedCurrentAndOtherDesktopGroups)
{
    Panels p;
    WindowBrowserOverlayWindow panel(p.scheduler, p.screens, p.pictures);
    QList<PanelWindow> entries = windowsIn({Group::Minimized, Group::Minimized, Group::CurrentDesktop,
                                            Group::CurrentDesktop, Group::OtherDesktop});
    for (int i = 0; i < entries.size(); ++i)
        entries[i].ownerIcon = iconOf(palette[i]);
    entries[1].title.clear();
    entries[4].ownerIcon = QImage();  // its application has quit
    panel.show(entries, 2, {720, 450});
    // The request leaves out the minimized windows, so this walks indexes 2 to 4. Card 4 is
    // skipped and ends up with neither picture nor icon.
    for (const auto& [index, window] : p.pictures.requests[0].windows) {
        if (index != 4)
            p.pictures.requests[0].deliver(index, pictureOf(palette[index], {900, 560}));
    }
    p.scheduler.advance(1s);
    const QImage image = renderOverDesktop(panel, QStringLiteral("window-browser-groups"));
    // The dot between the minimized and the current-desktop groups.
    const double rowLeft =
        panel.frame().center().x() + panel.viewModel().contentOffsetX() - panel.viewModel().cardsWidth() / 2;
    // Two cards of 180 and the 10 between them take 370, and the dot sits in the middle of the 38
    // gap that follows: 370 + 19 = 389 from the left of the row.
    const QPoint dot(int(rowLeft + 180 * 2 + 10 + 19),
                     int(panel.frame().center().y() + panel.viewModel().contentOffsetY()));
    EXPECT_GT(image.pixelColor(dot).lightness(), 110);
}

TEST(PanelRendering, TwelveCardsOverflowTheStrip)
{
    Panels p;
    // The row needs 12 * 180 + 11 * 10 = 2270, more than this screen has, so the strip stops at
    // 1280 - 80 = 1200.
    p.screens.list[0] = {QRectF(0, 0, 1280, 800), 1, true, QRectF(0, 25, 1280, 775)};
    WindowBrowserOverlayWindow panel(p.scheduler, p.screens, p.pictures);
    QList<PanelWindow> entries;
    for (int i = 0; i < 12; ++i) {
        entries.append(windowIn(Group::CurrentDesktop, i));
        entries.last().ownerIcon = iconOf(palette[i % 6]);
    }
    panel.show(entries, 5, {640, 600});
    // Even indexes get a picture, so the saved image shows cards with and without one side by
    // side.
    for (int i = 0; i < 12; i += 2)
        p.pictures.requests[0].deliver(i, pictureOf(palette[i % 6]));
    p.scheduler.advance(1s);
    EXPECT_EQ(panel.viewModel().stripWidth(), 1200);
    renderOverDesktop(panel, QStringLiteral("window-browser-overflow"));
}

TEST(PanelRendering, ANewSelectionComesOnTopAtOnceAndSpringsIntoPlace)
{
    Panels p;
    WindowStackSelectorWindow panel(p.scheduler, p.screens);
    // Warm pictures, so that only the frame is blue.
    QList<StackSelectorRow> rows = deckRows(3);
    // Shifted by one to leave out palette[0], which is itself a blue.
    for (int i = 0; i < 3; ++i)
        rows[i].windowImage = pictureOf(palette[i + 1]);
    panel.show(rows, 0, {720, 450});
    p.scheduler.advance(1s);
    const QPointF centre = panel.frame().center() +
                           QPointF(panel.viewModel().contentOffsetX(), panel.viewModel().contentOffsetY());
    // The top edge of the accent frame, looked for down a column inside the cards.
    const auto selectedTop = [&] {
        QImage image(panel.frame().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        panel.view()->render(&image);
        // 200 is inside a card's half width of 276, and also inside the 265 of a card one step
        // back at scale 0.96.
        const int x = int(centre.x() - 200);
        for (int y = 0; y < image.height(); ++y) {
            // The card fading in from further back lets a little of what is below show through.
            if (near(image.pixelColor(x, y), PanelPainting::accentColor(), 48))
                return y - centre.y();
        }
        // No accent pixel was found; -1 lies outside the ranges expected below, so the test then
        // fails.
        return -1.0;
    };
    EXPECT_NEAR(selectedTop(), -180, 2);

    panel.setSelectedIndex(1);
    // A row one step back sits 60 lower at scale 0.96, so its top is 60 - 172.8 = -112.8 from the
    // centre. The stacking order changes at once, while the position waits for the animation.
    EXPECT_NEAR(selectedTop(), 60 - 180 * 0.96, 2);  // on top, still where row 1 was
    p.scheduler.advance(64ms);
    // By now the card must have left its old place by more than 10 and still be more than 10 short
    // of its rest at -180.
    const double moving = selectedTop();
    EXPECT_LT(moving, 60 - 180 * 0.96 - 10);
    EXPECT_GT(moving, -170);
    p.scheduler.advance(1s);
    EXPECT_NEAR(selectedTop(), -180, 2);
}

// Without a compositing manager the window shows its pixels over black, so it is cut to what
// it draws: a screenshot then shows the desktop everywhere else. With one it is whole again.
TEST(PanelRendering, WithoutACompositorThePanelsAreCutToWhatTheyDraw)
{
    struct Case {
        const char* name;
        // Builds, connects and shows one kind of panel; returning the base type lets the loop
        // treat both alike.
        std::function<std::unique_ptr<OverlayPanel>(Panels&)> show;
    };
    const Case cases[] = {
        {"stack-selector-shaped",
         [](Panels& p) {
             auto panel = std::make_unique<WindowStackSelectorWindow>(p.scheduler, p.screens);
             panel->followCompositing(p.server);
             panel->show(deckRows(3), 1, {720, 450});
             return panel;
         }},
        {"browse-overlay-shaped",
         [](Panels& p) {
             auto panel = std::make_unique<WindowBrowserOverlayWindow>(p.scheduler, p.screens, p.pictures);
             panel->followCompositing(p.server);
             panel->show(windowsIn({Group::Minimized, Group::CurrentDesktop, Group::CurrentDesktop}), 1,
                         {720, 450});
             return panel;
         }},
    };
    for (const Case& c : cases) {
        Panels p;
        // Set before a panel follows the server, so the panel starts without a compositor. The
        // later changes go through setCompositing(), to which the panel reacts.
        p.server.compositing = false;
        const std::unique_ptr<OverlayPanel> panel = c.show(p);
        p.scheduler.advance(1s);
        QCoreApplication::processEvents();  // the shape follows the content
        const QRegion shape = panel->view()->mask();
        // An empty mask means an uncut widget in Qt, so an empty shape has to end the test before
        // the points are looked up in it.
        ASSERT_FALSE(shape.isEmpty()) << c.name;
        EXPECT_TRUE(shape.contains(panel->view()->rect().center())) << c.name;
        EXPECT_FALSE(shape.contains(QPoint(5, 5))) << c.name;
        EXPECT_FALSE(shape.contains(panel->view()->rect().bottomRight() - QPoint(5, 5))) << c.name;

        // A compositing manager arrives: whole and see-through again.
        p.server.setCompositing(true);
        EXPECT_TRUE(panel->view()->mask().isEmpty()) << c.name;

        // What the screen showed without it: the desktop, and inside the shape the window's
        // pixels over black.
        QImage screen(panel->frame().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        QImage window(screen.size(), QImage::Format_ARGB32_Premultiplied);
        window.fill(Qt::black);
        // DrawChildren alone leaves out the widget's own window background, which keeps the black
        // fill behind translucent pixels.
        panel->view()->render(&window, {}, {}, QWidget::DrawChildren);
        {
            QPainter painter(&screen);
            painter.fillRect(screen.rect(), QColor(60, 110, 90));
            painter.setClipRegion(shape);
            painter.drawImage(0, 0, window);
        }
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT "/windows"));
        EXPECT_TRUE(screen.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/windows/%1.png").arg(c.name)));
        EXPECT_EQ(screen.pixelColor(5, 5), QColor(60, 110, 90)) << c.name;

        p.server.setCompositing(false);
        // The mask is back without another processEvents(), and it equals the first one because
        // the content has not changed since.
        EXPECT_EQ(panel->view()->mask(), shape) << c.name << ": cut again when it leaves";
    }
}
