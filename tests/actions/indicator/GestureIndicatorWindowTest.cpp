/*
 * Shows the gesture indicator on a simulated platform and checks it in two ways: through the
 * model's opacities and through the pixels of a rendered picture. A test shows a gesture, passes a
 * drag to highlightDirection, then renders the view over a painted backdrop and compares the
 * brightness at chosen points. The order matters, because showing a gesture puts the arrows back
 * to their resting opacity. Custom gestures are looked up through the preferences that the fixture
 * shares with the window.
 */
#include "actions/indicator/GestureIndicatorWindow.h"

#include "config/preferences/PreferenceKeys.h"
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Simple = MappingAction::SimpleAction;

// The order of the members matters: the store and the window are both built from the simulated
// platform in the first one, and are destroyed before it.
struct IndicatorFixture {
    SimFixture fixture;
    PreferenceStore preferences{fixture.sim->preferences, fixture.sim->paths, fixture.sim->appInfo};
    // Every action gets the same plain icon: a filled square.
    GestureIndicatorWindow window{fixture.sim->preferences, [](const MappingAction&) {
                                      QImage icon(24, 24, QImage::Format_ARGB32_Premultiplied);
                                      icon.fill(Qt::transparent);
                                      // The painter is a temporary, so it has finished with the
                                      // icon before the icon is returned. The square is black, yet
                                      // a later test expects a bright spot in its place, so the
                                      // window has to recolour it.
                                      QPainter(&icon).fillRect(4, 4, 16, 16, Qt::black);
                                      return icon;
                                  }};
};

// Draws the indicator over a plain desktop picture and saves it for a person to look at.
QImage render(GestureIndicatorWindow& window, const QString& name)
{
    QWidget& w = window.window();
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner scope ends this painter before the view is rendered, since an image can have
        // only one active painter at a time.
        QPainter painter(&image);
        QLinearGradient desktop(0, 0, image.width(), image.height());
        desktop.setColorAt(0, QColor(60, 70, 95));
        desktop.setColorAt(1, QColor(150, 120, 110));
        painter.fillRect(image.rect(), desktop);
    }
    window.view()->render(&image);
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT "/actions"));
    EXPECT_TRUE(image.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/actions/gesture-indicator-") + name +
                           QStringLiteral(".png")));
    return image;
}

// The HSV value, which is the largest of red, green and blue on a scale from 0 to 1: white gives
// 1.0, and the backdrop's QColor(150, 120, 110) gives 150 / 255, about 0.59.
double brightness(const QImage& image, QPoint at)
{
    return QColor(image.pixel(at)).valueF();
}

TEST(GestureIndicatorWindow, EachDirectionLightsItsArrow)
{
    struct Case {
        const char* name;
        QPointF drag;
        QPoint litArrow;  // a point inside the arrow that must be the brightest of the four
    };
    // The window is 148 points; each arrow lies 20 to 33 points out from the centre.
    const Case cases[] = {
        {"top", {0, -10}, {74, 74 - 24}},
        {"bottom", {0, 10}, {74, 74 + 24}},
        {"left", {-10, 0}, {74 - 24, 74}},
        {"right", {10, 0}, {74 + 24, 74}},
    };
    const QPoint arrows[] = {{74, 74 - 24}, {74, 74 + 24}, {74 - 24, 74}, {74 + 24, 74}};
    for (const Case& c : cases) {
        IndicatorFixture f;
        f.window.show(MappingAction(Simple::windowManagementGesture), {400, 300});
        // Has to come after show, which resets the arrows. Y grows downwards, so a drag of (0,
        // -10) lights the top arrow.
        f.window.highlightDirection(c.drag.x(), c.drag.y());
        const QImage image = render(f.window, QString::fromLatin1(c.name));
        ASSERT_EQ(image.size(), QSize(148, 148)) << c.name;
        for (const QPoint& other : arrows) {
            if (other != c.litArrow) {
                EXPECT_GT(brightness(image, c.litArrow), brightness(image, other) + 0.2) << c.name;
            }
        }
    }
}

TEST(GestureIndicatorWindow, HighlightOpacities)
{
    struct Case {
        QPointF drag;
        double top, bottom, left, right;
    };
    // An arrow rests at 0.3 and gains 0.7 times the drag's share in its direction. For (-5, -5)
    // that share is 1 / sqrt(2), giving about 0.795 for both top and left. The length does not
    // count: (0, -3) already lights the top arrow fully, and (0, 0) has no direction and lights
    // none.
    const double diagonal = 0.3 + 0.7 / std::sqrt(2.0);
    const Case cases[] = {
        {{0, 0}, 0.3, 0.3, 0.3, 0.3},
        {{10, 0}, 0.3, 0.3, 0.3, 1.0},
        {{0, 10}, 0.3, 1.0, 0.3, 0.3},
        {{0, -3}, 1.0, 0.3, 0.3, 0.3},
        {{-5, -5}, diagonal, 0.3, diagonal, 0.3},
    };
    // One window serves all cases, so each call must also dim what the previous one lit: after
    // (10, 0), the drag (0, 10) has to bring the right arrow back to 0.3.
    IndicatorFixture f;
    for (const Case& c : cases) {
        f.window.highlightDirection(c.drag.x(), c.drag.y());
        const GestureIndicatorViewModel& m = f.window.model();
        EXPECT_NEAR(m.topOpacity(), c.top, 1e-9) << c.drag.x() << "," << c.drag.y();
        EXPECT_NEAR(m.bottomOpacity(), c.bottom, 1e-9);
        EXPECT_NEAR(m.leftOpacity(), c.left, 1e-9);
        EXPECT_NEAR(m.rightOpacity(), c.right, 1e-9);
    }
}

TEST(GestureIndicatorWindow, ContentFollowsTheGestureAndSurvivesHiding)
{
    IndicatorFixture f;
    f.window.hide();  // never shown: still hidden far away
    EXPECT_FALSE(f.window.window().isVisible());
    EXPECT_EQ(f.window.window().pos(), QPoint(-10000, -10000));

    f.window.show(MappingAction(Simple::snapWindowGesture), {400, 300});
    EXPECT_TRUE(f.window.window().isVisible());
    // The window is centred on the given point: half of 148 is 74, so (400, 300) puts its corner
    // at (326, 226).
    EXPECT_EQ(f.window.window().pos(), QPoint(400 - 74, 300 - 74));
    f.window.highlightDirection(10, 0);
    f.window.show(MappingAction(Simple::snapWindowGesture), {10, 10});
    EXPECT_EQ(f.window.contentBuilds(), 1) << "same gesture keeps its content";
    EXPECT_DOUBLE_EQ(f.window.model().rightOpacity(), 0.3) << "arrows reset";

    // A custom gesture with only left and right actions shows two icons; a deleted one none.
    DirectionalGestureActions actions;
    actions.leftAction = MappingAction(Simple::launchpad);
    actions.rightAction = MappingAction(Simple::appExpose);
    // Stored only after the window has already been shown, so the next show must pick up the
    // current preferences.
    f.preferences.set(PreferenceKeys::customGestures,
                      {CustomGestureConfig(QStringLiteral("G"), QStringLiteral("Two"), {}, actions)});
    f.window.show(MappingAction::customGesture(QStringLiteral("G")), {400, 300});
    EXPECT_EQ(f.window.contentBuilds(), 2);
    const QImage two = render(f.window, QStringLiteral("custom-two-icons"));
    f.window.show(MappingAction::customGesture(QStringLiteral("deleted")), {400, 300});
    const QImage none = render(f.window, QStringLiteral("custom-deleted"));
    // The icon discs sit 52 points left and right of the centre: a white icon on a dark disc,
    // only where the gesture has an action.
    EXPECT_GT(brightness(two, {74 - 52, 74}), 0.9);
    // Thirteen points below the disc's centre misses the icon and reads the dark disc itself. The
    // next check uses the same offset on the left, where the deleted gesture must leave the
    // brighter background without a disc.
    EXPECT_LT(brightness(two, {74 + 52, 74 + 13}), 0.2);
    EXPECT_GT(brightness(none, {74 - 52, 74 + 13}), brightness(two, {74 - 52, 74 + 13}) + 0.1);
    // Neither gesture has a top action, so both pictures must match at the place where that disc
    // would be.
    EXPECT_NEAR(brightness(two, {74, 74 - 52 + 13}), brightness(none, {74, 74 - 52 + 13}), 0.02)
        << "no top icon";

    f.window.hide();
    EXPECT_FALSE(f.window.window().isVisible());
}

}  // namespace
