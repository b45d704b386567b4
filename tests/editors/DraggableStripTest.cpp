/*
 * Drives a horizontally scrolling strip of buttons with simulated mouse events and checks when a
 * press counts as a click and when it becomes a drag. Events go to the top-level window, so Qt
 * finds the widget under the pointer by itself. A press inside the strip arms it, enough sideways
 * movement turns it into a drag that scrolls and cancels the button, and the release ends either
 * one.
 */
#include "editors/gestures/MouseDraggableHScrollView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A strip of five 240-wide buttons, 400 wide, 100 down from the top of its window; every
// mouse event goes to the window, as the display server delivers it.
struct StripFixture : ::testing::Test {
    QWidget window;
    MouseDraggableHScrollView* strip = nullptr;
    std::vector<QPushButton*> tiles;
    std::vector<int> clicks = std::vector<int>(5, 0);

    void SetUp() override
    {
        window.resize(600, 400);
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        // The row is 2 + 5 * 240 + 4 * 12 + 2 = 1252 wide, far more than the 400 of the strip, so
        // there is always something to scroll. Its height of 248 leaves 24 of the strip's 272 for
        // the scroll bar.
        row->setContentsMargins(2, 4, 2, 4);
        row->setSpacing(12);
        for (int i = 0; i < 5; ++i) {
            auto* tile = new QPushButton(QStringLiteral("Tile %1").arg(i), content);
            tile->setFixedSize(240, 240);
            QObject::connect(tile, &QPushButton::clicked,
                             [this, i] { ++clicks[static_cast<std::size_t>(i)]; });
            row->addWidget(tile);
            tiles.push_back(tile);
        }
        strip = new MouseDraggableHScrollView(content, &window);
        strip->setGeometry(50, 100, 400, 272);
        // The native window that send() needs exists only once the widget is shown, and processing
        // events lets the layout settle before positions are used.
        window.show();
        QCoreApplication::processEvents();
    }

    // Override cursors form a stack for the whole application, so one left by a failed test would
    // disturb the next.
    void TearDown() override
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void send(QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, position, position, window.mapToGlobal(position), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
    // Following Qt's convention, the first button is the one that caused the event and the second
    // value holds those still down. A move therefore has no cause but keeps left held, and a
    // release has left as its cause with none held.
    void press(QPointF at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void move(QPointF to) { send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

    int scroll() const { return strip->horizontalScrollBar()->value(); }
    bool anyTileDown() const
    {
        return std::any_of(tiles.begin(), tiles.end(), [](QPushButton* tile) { return tile->isDown(); });
    }
};

// In window coordinates. The strip starts at (50, 100), so this is about (100, 100) inside it,
// within the first tile.
constexpr QPointF kOnFirstTile{150, 200};

TEST_F(StripFixture, ShowsOnlyItsHorizontalBarAlways)
{
    EXPECT_EQ(strip->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(strip->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GT(strip->horizontalScrollBar()->maximum(), 0);
}

TEST_F(StripFixture, AClickOrAMoveWithinTheThresholdChoosesTheTile)
{
    // Four across and three down is five in a straight line and still a click, while the next test
    // starts a drag at five across alone. The threshold is thus not on the diagonal distance.
    for (const double by : {0.0, 4.0, -4.0}) {
        clicks[0] = 0;
        press(kOnFirstTile);
        move(kOnFirstTile + QPointF(by, 3));
        release(kOnFirstTile + QPointF(by, 3));
        EXPECT_EQ(clicks[0], 1) << by;
        EXPECT_EQ(scroll(), 0) << by;
        EXPECT_FALSE(strip->isDragging()) << by;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << by;
    }
}

TEST_F(StripFixture, ADragScrollsWithThePointerAndChoosesNothing)
{
    press(kOnFirstTile);
    move(kOnFirstTile + QPointF(-3, 0));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(tiles[0]->isDown());
    move(kOnFirstTile + QPointF(-5, 0));
    // The crossing event scrolls by its own movement only.
    EXPECT_TRUE(strip->isDragging());
    // The pointer went from -3 to -5, which scrolls by 2; the first 3 are never made up. That is
    // why -105 gives 102 and -95 gives 92 below.
    EXPECT_EQ(scroll(), 2);
    EXPECT_FALSE(anyTileDown());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    move(kOnFirstTile + QPointF(-105, 0));
    EXPECT_EQ(scroll(), 102);
    // Reversing scrolls back at once.
    move(kOnFirstTile + QPointF(-95, 0));
    EXPECT_EQ(scroll(), 92);
    release(kOnFirstTile + QPointF(-95, 0));
    EXPECT_EQ(clicks, std::vector<int>(5, 0));
    EXPECT_FALSE(anyTileDown());
    EXPECT_FALSE(strip->isDragging());
    EXPECT_FALSE(strip->isArmed());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(StripFixture, BothEndsStopTheScroll)
{
    const int maximum = strip->horizontalScrollBar()->maximum();
    press(kOnFirstTile);
    move(kOnFirstTile + QPointF(100, 0));
    EXPECT_EQ(scroll(), 0);
    move(kOnFirstTile + QPointF(-3000, 0));
    EXPECT_EQ(scroll(), maximum);
    move(kOnFirstTile + QPointF(-3010, 0));
    EXPECT_EQ(scroll(), maximum);
    // Movement is counted from the previous event, and what went past the end is not saved up.
    // Coming back by 20 from -3010 therefore scrolls back 20 at once.
    move(kOnFirstTile + QPointF(-2990, 0));
    EXPECT_EQ(scroll(), maximum - 20);
    release(kOnFirstTile);
}

TEST_F(StripFixture, APressOutsideNeverDrags)
{
    // The strip covers x from 50 to 450 and y from 100 to 372, so this point is outside. The move
    // below ends at (300, 200), inside the strip, and still does nothing because only the press
    // can arm it.
    const QPointF outside{500, 50};
    press(outside);
    EXPECT_FALSE(strip->isArmed());
    move(outside + QPointF(-200, 150));
    EXPECT_EQ(scroll(), 0);
    EXPECT_FALSE(strip->isDragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    release(outside + QPointF(-200, 150));
    EXPECT_EQ(clicks, std::vector<int>(5, 0));
}

}  // namespace
