/*
 * Checks the geometry and painting behind the mouse map: where the picture, hot-spots and
 * connection lines land, how polylines become rounded paths, and how the pulsing rings run and
 * look. A layout is built from an area size, the picture's natural size and optional button
 * fractions, and its hot-spots and polylines are compared with worked-out coordinates. Painting is
 * tested by rendering into images and sampling pixels, with loose bounds where antialiasing or
 * rounding plays in. Ring timing runs on a virtual scheduler, so time passes only when a test
 * advances it, and window visibility comes from a simulated window server.
 */
#include "editors/mousemap/MouseMapGeometry.h"
#include "editors/mousemap/ConnectionLinesView.h"
#include "editors/mousemap/GesturePreviewLayout.h"
#include "editors/mousemap/PulsingWave.h"

#include "base/VirtualScheduler.h"
#include "platform/windowserver/sim/SimWindowServer.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QVariantAnimation>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace MouseMapGeometry;
using Points = QList<QPointF>;

// The literal coordinates in both layout tests depend on this size. It puts the picture's centre
// at (434, 286), which is 84 right of and 26 below the area's own middle (350, 260), so changing
// it means working out those numbers again.
const QSizeF kArea(700, 520);

// The fractions each button sits at when a device has none of its own.
const ButtonLocations kNoLocations{};

// The tolerance of 1e-9 absorbs floating-point rounding, since fractions such as 0.19 have no
// exact binary form. The text in what tells apart the several points one test checks.
void expectNear(QPointF actual, QPointF expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

void expectPoints(const Points& actual, const Points& expected)
{
    // A fatal check, because the loop indexes both lists by the size of actual. It leaves only
    // this helper, so the calling test carries on with its remaining checks.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        expectNear(actual[i], expected[i], "point");
}

TEST(MouseButtonNumbers, onlyZeroToFourAreButtons)
{
    EXPECT_EQ(mouseButtonFromNumber(-1), std::nullopt);
    EXPECT_EQ(mouseButtonFromNumber(5), std::nullopt);
    // The round trip through qint64 ties each enumerator's own value to the number it is looked up
    // by, so renumbering the enum without changing the lookup fails here.
    for (const MouseButton button : kAllMouseButtons)
        EXPECT_EQ(mouseButtonFromNumber(qint64(button)), button);
    EXPECT_EQ(mouseButtonFromNumber(3), MouseButton::leftBottomButton);
    EXPECT_EQ(mouseButtonFromNumber(4), MouseButton::leftTopButton);
}

// One natural picture size and the size it must be shown at, keeping its proportions with the
// longer side at 320: 400 × 200 is scaled by 0.8 to 320 × 160, and 300 × 300 is enlarged to fill
// the box.
struct PictureCase {
    QSizeF natural;
    QSizeF displayed;
};

TEST(MouseMapGeometry, picturesFitThe320Box)
{
    // A default QSizeF is -1 × -1, and the last two cases have just one side that is zero or
    // negative. All three end up square, so a single unusable side is enough to discard the given
    // proportions, and no division by zero reaches the result.
    const PictureCase cases[] = {
        {{400, 200}, {320, 160}}, {{200, 400}, {160, 320}},
        {{300, 300}, {320, 320}}, {QSizeF(), {320, 320}},  // a missing picture counts as 1 × 1
        {{0, 50}, {320, 320}},    {{50, -1}, {320, 320}},
    };
    for (const PictureCase& c : cases)
        EXPECT_EQ(displayedPictureSize(c.natural), c.displayed)
            << c.natural.width() << "x" << c.natural.height();
}

TEST(MouseMapGeometry, fallbackPlacesAndLinesIn700By520)
{
    // A square picture fills 320 × 320, so its corner is (434 - 160, 286 - 160) = (274, 126). The
    // left button's fallback fraction is (0.4, 0.19), giving 274 + 128 = 402 and 126 + 60.8 =
    // 186.8.
    const Layout map = layout(kArea, QSizeF(300, 300), kNoLocations);
    expectNear(map.picture.topLeft(), {274, 126}, "picture corner");
    expectNear(map.hotSpot(MouseButton::leftClickButton), {402, 186.8}, "left hot-spot");
    // The upper and lower side hot-spots both sit at x = 274 + 0.3 × 320 = 370, and the vertical
    // run of their lines is kept 30 to the left of that.
    EXPECT_DOUBLE_EQ(map.sideLineX(), 340);

    const QList<Points> lines = map.connectionPolylines();
    // Must hold before the lines are indexed below, hence the fatal form.
    ASSERT_EQ(lines.size(), 5);
    // In card order: left, right, middle, upper side, lower side.
    expectPoints(lines[0], {{402, 186.8}, {402, 165}, {90, 165}, {90, 125}});
    // The left and right lines share the bend height 165, while the middle one bends at 145, so
    // its horizontal run stays 20 above theirs.
    expectPoints(lines[1], {{466, 186.8}, {466, 165}, {560, 165}, {560, 125}});
    expectPoints(lines[2], {{434, 202.8}, {434, 145}, {350, 145}, {350, 125}});
    // Card and hot-spot are both at height 254 here, so the vertical run has no length and its two
    // ends coincide. The polyline still has four points, and the path builder has to cope with the
    // repeated one.
    expectPoints(lines[3], {{155, 254}, {340, 254}, {340, 254}, {370, 254}});
    expectPoints(lines[4], {{155, 394.4}, {340, 394.4}, {340, 286}, {370, 286}});
}

TEST(MouseMapGeometry, deviceLocationsScaleWithThePictureAndMissingOnesFallBack)
{
    // The array is indexed by the button's number, and entries left unset stay empty. Only two
    // buttons are given here, so the upper side button shows that the fallback is chosen per
    // button and not for the device as a whole.
    ButtonLocations known;
    known[std::size_t(MouseButton::leftClickButton)] = QPointF(0.48, 0.2);
    known[std::size_t(MouseButton::leftBottomButton)] = QPointF(0.45, 0.56);
    // A 480 × 400 picture is shown 320 × 266.67, its corner at (274, 152.67).
    const Layout map = layout(kArea, QSizeF(480, 400), known);
    // The proportions are 480 / 400 = 1.2, so a width of 320 gives a height of 266.67. Half of
    // that above the centre line at 286 puts the top edge at 152.67.
    const double h = 320.0 / 1.2;
    const QPointF corner(274, 286 - h / 2);
    expectNear(map.picture.topLeft(), corner, "picture corner");
    expectNear(map.hotSpot(MouseButton::leftClickButton), corner + QPointF(0.48 * 320, 0.2 * h), "left");
    expectNear(map.hotSpot(MouseButton::leftBottomButton), corner + QPointF(0.45 * 320, 0.56 * h),
               "lower side");
    expectNear(map.hotSpot(MouseButton::leftTopButton), corner + QPointF(0.3 * 320, 0.4 * h), "upper side");
    // The side lines run left of the nearer side hot-spot.
    EXPECT_DOUBLE_EQ(map.sideLineX(), corner.x() + 0.3 * 320 - 30);
}

// The points a path passes through: where it starts, and the end of each line and curve, a
// point repeated in a row counted once.
Points onPathPoints(const QPainterPath& path)
{
    // Qt stores a cubic curve as one CurveToElement followed by two CurveToDataElements: first
    // control point, second control point, end point. Data followed by more data is therefore the
    // second control point, and only the last one lies on the path.
    Points points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::CurveToElement)
            continue;  // a control point; the end comes two elements on
        if (e.type == QPainterPath::CurveToDataElement &&
            (i + 1 < path.elementCount() && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement))
            continue;
        if (points.isEmpty() || points.last() != QPointF(e.x, e.y))
            points.append(QPointF(e.x, e.y));
    }
    return points;
}

// Each cubic curve holds exactly one CurveToElement, so counting those and ignoring the data
// elements gives the number of rounded corners.
int curveCount(const QPainterPath& path)
{
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).type == QPainterPath::CurveToElement;
    return count;
}

// A polyline, the points its rounded path must pass through in order, and how many of its corners
// become curves. The expected points include where each curve begins and ends, which is how the
// cut at a corner is measured.
struct PathCase {
    const char* name;
    Points points;
    Points passes;
    int curves;
};

TEST(RoundedPolylinePath, cornersAreRoundedByAtMostHalfTheirSegments)
{
    // With radius 10 and sides of 100, the corner at (100, 0) is cut from (90, 0) to (100, 10). On
    // a side of length 6 the cut is limited to 3, so it runs from (97, 0) to (100, 3) and the next
    // curve starts right there.
    const PathCase cases[] = {
        {"none", {}, {}, 0},
        {"one", {{3, 4}}, {{3, 4}}, 0},
        {"two", {{0, 0}, {10, 5}}, {{0, 0}, {10, 5}}, 0},
        {"longSegments", {{0, 0}, {100, 0}, {100, 100}}, {{0, 0}, {90, 0}, {100, 10}, {100, 100}}, 1},
        // The two corners of a 6-long segment each take 3 and meet at its middle.
        {"shortMiddle",
         {{0, 0}, {100, 0}, {100, 6}, {200, 6}},
         {{0, 0}, {97, 0}, {100, 3}, {103, 6}, {200, 6}},
         2},
        // A side hot-spot level with its card: no rounding at the repeated point.
        {"repeatedPoint",
         {{155, 254}, {340, 254}, {340, 254}, {370, 254}},
         {{155, 254}, {340, 254}, {370, 254}},
         0},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPainterPath path = roundedPolylinePath(c.points, 10);
        expectPoints(onPathPoints(path), c.passes);
        EXPECT_EQ(curveCount(path), c.curves);
        // A repeated point makes a segment of length zero, and dividing by that length would give
        // NaN. Control points are checked here as well, because onPathPoints skips them and a bad
        // one would go unnoticed.
        for (int i = 0; i < path.elementCount(); ++i) {
            EXPECT_TRUE(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
        }
    }
}

TEST(ConnectionLinesView, laterLineCoversEarlierOneAndTheLayerIsLaidDownOnce)
{
    // The line at x = 50.5 runs through the centres of pixel column 50, so samples at column 50
    // hit its core. Column 52 is exactly 2 away from the centre, which falls on the rim.
    ConnectionLinesView view(10, 3, 1);
    view.resize(100, 100);
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
    // A horizontal line first, then a vertical one across it; pixel centres lie on both.
    view.setPolylines({{{0.5, 50.5}, {99.5, 50.5}}, {{50.5, 0.5}, {50.5, 99.5}}, {{20, 20}}, {}});
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without the window background flag, the widget's own background is not painted over the
    // transparent image, so any alpha found afterwards comes from the lines.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    image.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/connection-lines-crossing.png"));

    const int layerAlpha = qRound(255 * ConnectionLinesView::kOpacity);
    // Straight alpha gives the colour as painted, independent of the layer's opacity, so the red
    // and blue limits below test the paint itself.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    const auto pixel = [&](int x, int y) { return straight.pixelColor(x, y); };
    // Where they cross, the later line's blue at the layer's opacity, never doubled.
    EXPECT_NEAR(pixel(50, 50).alpha(), layerAlpha, 2);
    EXPECT_GT(pixel(50, 50).blue(), 200);
    EXPECT_LT(pixel(50, 50).red(), 50);
    // The later line's rim lies over the earlier line's blue.
    EXPECT_NEAR(pixel(52, 50).alpha(), layerAlpha, 2);
    EXPECT_GT(pixel(52, 50).red(), 240);
    // The earlier line alone, and nothing for a one-point line.
    EXPECT_LT(pixel(20, 50).red(), 50);
    EXPECT_EQ(pixel(20, 20).alpha(), 0);
}

// The drawn lines are kept between paints; new lines and a new size draw afresh.
TEST(ConnectionLinesView, showsTheLinesOfTheLatestChange)
{
    ConnectionLinesView view(10, 3, 1);
    view.resize(100, 100);
    // Renders the whole view anew on each call and returns the alpha at one pixel, where zero
    // means no line was drawn there.
    const auto alphaAt = [&](QPoint at) {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(at).alpha();
    };
    view.setPolylines({{{0.5, 50.5}, {99.5, 50.5}}});
    EXPECT_GT(alphaAt({20, 50}), 0);
    view.setPolylines({{{50.5, 0.5}, {50.5, 99.5}}});
    EXPECT_EQ(alphaAt({20, 50}), 0);
    EXPECT_GT(alphaAt({50, 20}), 0);
    // This line lies below the 100-high view and cannot be seen yet, but the pixel at (50, 50)
    // shows that the previous vertical line is gone. After the resize it must appear without
    // another setPolylines call, so the view has to keep the points and not just what it drew.
    view.setPolylines({{{0.5, 150.5}, {199.5, 150.5}}});
    EXPECT_EQ(alphaAt({50, 50}), 0);
    view.resize(200, 200);
    EXPECT_GT(alphaAt({150, 150}), 0);
}

TEST(GesturePreviewLayout, iconsSitAtTheirPlacesAndFollowTheShorterSide)
{
    // On a 118 square, the four outer icons are 0.2 × 118 = 23.6 wide and the centre one 0.24 ×
    // 118 = 28.32. The fraction 0.87 places the bottom icon's centre at 102.66 and mirrors it to
    // 15.34 for the top.
    const GesturePreviewLayout card = GesturePreviewLayout::of({118, 118}, 0.2, 0.24, 0.87);
    EXPECT_NEAR(card.top.width(), 23.6, 1e-9);
    EXPECT_NEAR(card.centre.width(), 28.32, 1e-9);
    expectNear(card.top.center(), {59, 118 - 0.87 * 118}, "top");
    expectNear(card.bottom.center(), {59, 0.87 * 118}, "bottom");
    expectNear(card.left.center(), {118 - 0.87 * 118, 59}, "left");
    expectNear(card.right.center(), {0.87 * 118, 59}, "right");
    expectNear(card.centre.center(), {59, 59}, "centre");

    // Wider than high: sizes from the height, places from both.
    const GesturePreviewLayout wide = GesturePreviewLayout::of({200, 100}, 0.2, 0.24, 0.87);
    EXPECT_DOUBLE_EQ(wide.left.width(), 20);
    EXPECT_DOUBLE_EQ(wide.centre.height(), 24);
    expectNear(wide.left.center(), {200 - 87, 50}, "left");
    expectNear(wide.right.center(), {87, 50}, "right");
    expectNear(wide.top.center(), {100, 13}, "top");
}

TEST(PulsingWaveButton, ringsRunHalfASecondApartOnlyWhileShown)
{
    // Declared before the window, so it is destroyed after it. The button is a child of the window
    // and refers to the scheduler until it is deleted.
    VirtualScheduler scheduler;
    QWidget window;
    auto* spot = new PulsingWaveButton(MouseButton::middleClickButton, scheduler, nullptr, &window);
    EXPECT_EQ(spot->toolTip(), QStringLiteral("MiddleClickButton"));
    const auto running = [&] {
        std::vector<bool> states;
        for (const PulsingWave* ring : spot->rings())
            states.push_back(ring->isRunning());
        return states;
    };
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false}));

    // The second round proves that hiding resets the sequence: the rings must start one by one
    // again with the same delays, not all at once or from where they stopped.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        window.show();
        // Advancing by zero runs what is due now without moving the clock. The later rings are due
        // at 500 and 1000 ms, and 499 followed by 1 tests the first of those limits exactly.
        scheduler.advance(std::chrono::milliseconds(0));
        EXPECT_EQ(running(), (std::vector<bool>{true, false, false}));
        scheduler.advance(std::chrono::milliseconds(499));
        EXPECT_EQ(running(), (std::vector<bool>{true, false, false}));
        scheduler.advance(std::chrono::milliseconds(1));
        EXPECT_EQ(running(), (std::vector<bool>{true, true, false}));
        scheduler.advance(std::chrono::milliseconds(500));
        EXPECT_EQ(running(), (std::vector<bool>{true, true, true}));

        window.hide();
        EXPECT_EQ(running(), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(scheduler.pendingCount(), 0u);
        // A stopped ring goes back to its starting look, so nothing left over from the last pulse
        // shows when the window reappears.
        for (const PulsingWave* ring : spot->rings()) {
            EXPECT_EQ(ring->scale(), PulsingWave::kStartScale);
            EXPECT_EQ(ring->opacity(), PulsingWave::kStartOpacity);
        }
    }
}

// With the window server, the rings also stop while their window is fully covered or
// minimised, and start afresh when it is visible again: a map nobody sees costs nothing.
TEST(PulsingWaveButton, ringsStopWhileTheirWindowIsCoveredOrMinimised)
{
    VirtualScheduler scheduler;
    SimWindowServer windowServer;
    QWidget window;
    window.resize(200, 200);
    auto* spot = new PulsingWaveButton(MouseButton::middleClickButton, scheduler, &windowServer, &window);
    const auto started = [&] { return spot->rings().front()->isStarted(); };
    // Several rounds, because handling one event can post another, and a single pass might leave
    // the follow-up undelivered.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    EXPECT_TRUE(started()) << "shown and visible";

    // The native window exists only once the widget has been shown, so the id is read after the
    // exposure wait. The simulated server is told about coverage by this id.
    const quint64 id = window.windowHandle()->winId();
    const struct {
        const char* name;
        std::function<void()> change;
        bool running;
    } steps[] = {
        {"covered", [&] { windowServer.setCovered(id, true); }, false},
        {"uncovered", [&] { windowServer.setCovered(id, false); }, true},
        {"minimised", [&] { window.showMinimized(); }, false},
        {"restored", [&] { window.showNormal(); }, true},
        {"hidden", [&] { window.hide(); }, false},
    };
    for (const auto& step : steps) {
        step.change();
        settle();
        EXPECT_EQ(started(), step.running) << step.name;
        if (!step.running) {
            // The scheduler is never advanced in this test, so the delayed starts of the second
            // and third ring are still waiting when the window is covered. A count of zero shows
            // that stopping withdraws them too.
            EXPECT_EQ(scheduler.pendingCount(), 0u) << step.name << ": nothing is left to run";
        }
    }
}

// A ring is laid down from a picture drawn once per step of its growth; at every point of the
// animation it looks like the ring stroked directly with its scale and opacity, centred alike.
TEST(PulsingWave, paintsTheRingOfItsProgressAboutTheCentre)
{
    VirtualScheduler scheduler;
    PulsingWave wave(std::chrono::milliseconds(0), scheduler);
    auto* animation = wave.findChild<QVariantAnimation*>();
    ASSERT_NE(animation, nullptr);
    const QSize size(80, 80);
    // Deliberately off the middle of the 80 × 80 image, so a ring painted around the image's
    // centre instead of the given point would show up as a difference.
    const QPointF centre(41, 37);
    const auto render = [&](const std::function<void(QPainter&)>& draw) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        return image;
    };
    // -1 stands for a ring whose animation was never started. The other values pin the animation
    // at that time: it is started, paused so that the clock cannot move it, and then set.
    for (const int ms : {-1, 0, 375, 750, 1200}) {
        SCOPED_TRACE(ms);
        if (ms >= 0) {
            animation->start();
            animation->pause();
            animation->setCurrentTime(ms);
        }
        const QImage painted = render([&](QPainter& painter) { wave.paint(painter, centre); });
        const QImage stroked = render([&](QPainter& painter) {
            painter.setOpacity(wave.opacity());
            painter.translate(centre);
            painter.scale(wave.scale(), wave.scale());
            painter.setPen(QPen(QColor(0, 122, 255), 2));
            painter.drawEllipse(QPointF(0, 0), PulsingWave::kDiameter / 2, PulsingWave::kDiameter / 2);
        });
        int worst = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor a = painted.pixelColor(x, y);
                const QColor b = stroked.pixelColor(x, y);
                worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        }
        // The limit is per colour channel out of 255 and leaves room for slightly different
        // antialiased edges. A faint ring might stay within it even if nothing were painted, so
        // the next check also requires the result to differ from a blank image.
        EXPECT_LE(worst, 24);
        EXPECT_NE(painted, render([](QPainter&) {}));
        animation->stop();
    }
}

TEST(PulsingWaveButton, onlyTheDotTakesClicks)
{
    VirtualScheduler scheduler;
    PulsingWaveButton spot(MouseButton::leftTopButton, scheduler, nullptr);
    int clicks = 0;
    QObject::connect(&spot, &QAbstractButton::clicked, [&] { ++clicks; });
    // QRect::center() rounds to a whole pixel, which for an even size lies just up and left of the
    // true middle; the offset moves to the pixel on the other side.
    const QPoint centre = spot.rect().center() + QPoint(1, 1);
    for (const QPoint& at : {centre, centre + QPoint(9, 0), centre + QPoint(20, 0)}) {
        QTest::mouseClick(&spot, Qt::LeftButton, {}, at);
    }
    // The clicks at the centre and 9 to the right count, while the one 20 to the right is ignored
    // although it is sent straight to the widget.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
