/*
 * Checks how the one speed slider is translated to and from the scrolling values of a scheme, and
 * how the card with the mouse options uses that. A test starts from schemes as JSON, reads or
 * moves the speed through UnifiedScrollingSpeed or the card's controls, and compares the stored
 * section as compact JSON. Without an application the device's own scheme is edited; with one, a
 * scheme of that application, which falls back to the device's value where it has none. Values are
 * kept per direction, so an edit in one direction must leave the other as it was.
 */
#include "MouseFixture.h"

#include "settings/mouse/MouseOptionView.h"
#include "ui/kit/PageControls.h"
#include "settings/pages/ScrollingSettingsState.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

namespace {

using Direction = ScrollingSettingsState::Direction;

// A scheme for the test mouse without an application. `members` must be empty or start with a
// comma, as it follows the "if" member directly.
QString mouseScheme(const char* members)
{
    return QStringLiteral(R"({"if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}}%1})")
        .arg(QLatin1String(members));
}

// The speed row without an application: what it shows, and what one move to `moveTo` stores
// in the device's scheme.
TEST(UnifiedScrollingSpeedTest, ReadsAndWritesTheDirectionsValueByModeWithoutApplication)
{
    // `shown` is read before the move and `stored` after it. Without `moveTo` the section must
    // come back as it was given, so reading a value outside the slider's range does not correct it
    // in the configuration.
    struct Case {
        const char* name;
        const char* scrolling;
        double shown;
        std::optional<double> moveTo;
        const char* stored;
    } cases[] = {
        {"no scrolling section: smooth, Accelerated, 4", "", 4, std::nullopt, "{}"},
        {"smooth, Accelerated, 5: smooth speed 5 and speed 64", "", 4, 5,
         R"({"speed":{"vertical":64},"smoothSpeed":{"vertical":5}})"},
        {"smooth at 0: stores 0.1", "", 4, 0, R"({"speed":{"vertical":0},"smoothSpeed":{"vertical":0.1}})"},
        {"smooth speed 0.01 shows 0.1", R"(, "scrolling": {"smoothSpeed": 0.01})", 0.1, std::nullopt,
         R"({"smoothSpeed":0.01})"},
        {"smooth speed 25 shows 10", R"(, "scrolling": {"smoothSpeed": 25})", 10, std::nullopt,
         R"({"smoothSpeed":25})"},
        {"smooth off, speed 128 shows 10", R"(, "scrolling": {"smooth": false, "speed": 128})", 10,
         std::nullopt, R"({"speed":128,"smooth":false})"},
        {"smooth off, speed 300 shows 10", R"(, "scrolling": {"smooth": false, "speed": 300})", 10,
         std::nullopt, R"({"speed":300,"smooth":false})"},
        {"smooth off, speed -3 shows 0", R"(, "scrolling": {"smooth": false, "speed": -3})", 0, std::nullopt,
         R"({"speed":-3,"smooth":false})"},
        {"smooth off, speed 64 shows 5; 7 stores 89.6",
         R"(, "scrolling": {"smooth": false, "speed": {"vertical": 64, "horizontal": 12}})", 5, 7,
         R"({"speed":{"vertical":89.6,"horizontal":12},"smooth":false})"},
        {"smooth off, Steady at 0: 0 lines", R"(, "scrolling": {"smooth": false, "distance": 6})", 6, 0,
         R"({"distance":{"vertical":0,"horizontal":6},"smooth":false})"},
        {"smooth off, By Pixels: shows 0, writes nothing",
         R"(, "scrolling": {"smooth": false, "distance": "12px"})", 0, 8,
         R"({"distance":"12px","smooth":false})"},
        {"smooth on, By Pixels: the smooth speed alone",
         R"(, "scrolling": {"distance": "12px", "smoothSpeed": 2})", 2, 8,
         R"({"distance":"12px","smoothSpeed":{"vertical":8,"horizontal":2}})"},
    };
    // Accelerated speed is stored as 12.8 times the slider: 64 shows 5, 7 stores 89.6, and 300
    // would be about 23.4 and is shown as 10. With smoothing on, a move writes both the smooth
    // speed and this speed, except By Pixels, where only the smooth speed is written. Steady
    // stores the slider value itself as the distance. Writing one direction splits a plain value,
    // so a smoothSpeed of 2 becomes 8 vertical and 2 horizontal.
    for (const Case& c : cases) {
        MouseFixture f(QStringLiteral("[%1]").arg(mouseScheme(c.scrolling)));
        EXPECT_DOUBLE_EQ(UnifiedScrollingSpeed::speedValue(f.scrolling, std::nullopt), c.shown) << c.name;
        if (c.moveTo)
            UnifiedScrollingSpeed::setSpeedValue(f.scrolling, std::nullopt, *c.moveTo);
        EXPECT_EQ(f.section("scrolling"), QString::fromLatin1(c.stored)) << c.name;
    }
}

TEST(UnifiedScrollingSpeedTest, WithAnApplicationItsOwnSchemeIsReadAndWritten)
{
    const QString app = QStringLiteral("editor");
    const QString global = mouseScheme(R"(, "scrolling": {"smoothSpeed": 3, "speed": {"horizontal": 20}})");

    // Without a scheme of its own: asking makes an empty one, and the global value shows.
    MouseFixture f(QStringLiteral("[%1]").arg(global));
    // Has to come before the next check, because hasOwnSpeedSettings() adds the application's
    // scheme even though it only answers a question.
    EXPECT_EQ(f.appSection(app, "scrolling"), "-");
    EXPECT_FALSE(UnifiedScrollingSpeed::hasOwnSpeedSettings(f.scrolling, app));
    // The new scheme has a condition and no settings. Its device matcher is written from the mouse
    // itself, with name and category, and not copied from the global scheme's text.
    EXPECT_EQ(
        f.appSection(app, "scheme"),
        R"({"if":{"device":{"vendorID":"0x46d","productID":"0xc52b","productName":"MX","category":"mouse"},)"
        R"("app":"editor"}})");
    EXPECT_DOUBLE_EQ(UnifiedScrollingSpeed::speedValue(f.scrolling, app), 3);

    // One move: the application's own values; the device's scheme keeps its own.
    UnifiedScrollingSpeed::setSpeedValue(f.scrolling, app, 6);
    // 6 × 12.8 = 76.8. The horizontal speed of 20 is not copied into the application's scheme.
    EXPECT_EQ(f.appSection(app, "scrolling"), R"({"speed":{"vertical":76.8},"smoothSpeed":{"vertical":6}})");
    EXPECT_EQ(f.section("scrolling"), R"({"speed":{"horizontal":20},"smoothSpeed":3})");
    EXPECT_TRUE(UnifiedScrollingSpeed::hasOwnSpeedSettings(f.scrolling, app));
    EXPECT_DOUBLE_EQ(UnifiedScrollingSpeed::speedValue(f.scrolling, app), 6);

    // "reset": the direction's three values go, the other direction's stay.
    f.setSchemes(
        QStringLiteral("[%1, %2]")
            .arg(global,
                 mouseAppScheme("editor", R"(, "scrolling": {"reverse": true, "smoothSpeed": 6,)"
                                          R"( "speed": {"vertical": 76.8, "horizontal": 9},)"
                                          R"( "distance": {"vertical": 4}}, "pointer": {"speed": 0.5})")));
    UnifiedScrollingSpeed::useGlobalSpeed(f.scrolling, app);
    // The plain smoothSpeed of 6 applied to both directions, so removing the vertical part leaves
    // 6 for horizontal. "distance" had only a vertical value and disappears entirely.
    EXPECT_EQ(f.appSection(app, "scrolling"),
              R"({"reverse":true,"speed":{"horizontal":9},"smoothSpeed":{"horizontal":6}})");
    EXPECT_EQ(f.appSection(app, "pointer"), R"({"speed":0.5})");
    // The horizontal values that remain do not count, since only the direction being edited is
    // asked about; the speed shown is the global 3 again.
    EXPECT_FALSE(UnifiedScrollingSpeed::hasOwnSpeedSettings(f.scrolling, app));
    EXPECT_DOUBLE_EQ(UnifiedScrollingSpeed::speedValue(f.scrolling, app), 3);
}

// The editor's scheme has no scrolling section, so smoothing off and the distance of 12px come
// from the device's scheme. In that mode the slider has no value to store, yet the scheme is still
// written once.
TEST(UnifiedScrollingSpeedTest, ByPixelsWithAnApplicationWritesItsSchemeBackUnchanged)
{
    MouseFixture f(QStringLiteral("[%1, %2]")
                       .arg(mouseScheme(R"(, "scrolling": {"smooth": false, "distance": "12px"})"),
                            mouseAppScheme("editor", R"(, "pointer": {"speed": 0.5})")));
    // Connected after the fixture has loaded its schemes, so that only the write under test is
    // counted.
    int publications = 0;
    QObject::connect(&f.schemeState, &SchemeState::changed, [&] { ++publications; });
    const QString before = f.appSection(QStringLiteral("editor"), "scheme");
    UnifiedScrollingSpeed::setSpeedValue(f.scrolling, QStringLiteral("editor"), 9);
    EXPECT_EQ(f.appSection(QStringLiteral("editor"), "scheme"), before);
    EXPECT_EQ(publications, 1) << "one write of the whole scheme";
}

// `window` owns the card and is destroyed before the base members the card uses. The card asks for
// the application through the function it is given, and assigning chosenApp notifies nobody, so a
// test has to call refresh() afterwards.
struct CardFixture : MouseFixture {
    QWidget window;
    MouseOptionView* card;

    explicit CardFixture(const QString& schemes) : MouseFixture(schemes)
    {
        card = new MouseOptionView(
            scrolling, [this] { return chosenApp; }, &window);
        window.resize(700, card->sizeHint().height());
        card->setGeometry(0, 0, 700, card->sizeHint().height());
        window.show();
    }
};

TEST(MouseOptionViewTest, ShowsDefaultsAndResetsOnlyTheScrollingStatesScheme)
{
    CardFixture f(QStringLiteral("[%1, %2]")
                      .arg(mouseScheme(R"(, "pointer": {"speed": 0.3})"),
                           mouseAppScheme("editor", R"(, "scrolling": {"smoothSpeed": 7})")));
    EXPECT_FALSE(f.card->reverseToggle()->isChecked());
    EXPECT_TRUE(f.card->smoothToggle()->isChecked());
    EXPECT_TRUE(f.card->modeButton(0)->isChecked()) << "Accelerated";
    EXPECT_DOUBLE_EQ(f.card->speedRow()->slider()->value(), 4);
    // isHidden() tells whether the widget itself was hidden, whatever the state of its window, so
    // the test need not wait until the window is on screen.
    EXPECT_TRUE(f.card->horizontalWarning()->isHidden());
    EXPECT_TRUE(f.card->speedRow()->resetButton()->isHidden());
    EXPECT_TRUE(f.card->speedRow()->useFromGlobal()->isHidden()) << "no application chosen";
    f.save(f.window, QStringLiteral("mouse-options-defaults.png"));

    f.chosenApp = QStringLiteral("editor");
    f.card->refresh();
    EXPECT_DOUBLE_EQ(f.card->speedRow()->slider()->value(), 7);
    // The row's reset button appears because the editor has a smooth speed of its own.
    EXPECT_FALSE(f.card->speedRow()->resetButton()->isHidden());

    f.scrolling.setDirection(Direction::horizontal);
    f.settle();
    EXPECT_FALSE(f.card->horizontalWarning()->isHidden());
    // Changes a value first so that the reset has something to undo. The application is still
    // chosen here, yet both clicks act on the device's scheme; only the speed row follows the
    // chosen application.
    f.card->reverseToggle()->click();
    f.card->resetButton()->click();
    // Resetting writes the default values out instead of removing the members, and only for the
    // direction being edited.
    EXPECT_EQ(
        f.section("scrolling"),
        R"({"reverse":{"horizontal":false},"distance":{"horizontal":"auto"},"acceleration":{"horizontal":2},)"
        R"("speed":{"horizontal":0},"smooth":{"horizontal":true},"smoothDuration":{"horizontal":2.5},)"
        R"("smoothStep":{"horizontal":40},"smoothSpeed":{"horizontal":4}})")
        << "the scheme the scrolling state edits, horizontal only";
    EXPECT_EQ(f.section("pointer"), R"({"speed":0.3})");
    EXPECT_EQ(f.appSection(QStringLiteral("editor"), "scrolling"), R"({"smoothSpeed":7})");
}

TEST(MouseOptionViewTest, HorizontalShowsTheWarningAndTheRowsEditHorizontalValues)
{
    CardFixture f(QStringLiteral("[%1]").arg(mouseScheme("")));
    f.scrolling.setDirection(Direction::horizontal);
    f.settle();
    // Smoothing goes off first: while it is on, the slider would edit the smooth speed instead of
    // the distance.
    f.card->smoothToggle()->click();
    f.card->modeButton(1)->click();
    f.settle();
    // In this mode the value is stored unscaled, so 8 becomes a distance of 8; in Accelerated mode
    // it would be a speed of 102.4.
    f.card->speedRow()->slider()->moveTo(8);
    f.settle();
    EXPECT_EQ(f.section("scrolling"),
              R"({"distance":{"horizontal":8},"acceleration":{"horizontal":2},"speed":{"horizontal":0},)"
              R"("smooth":{"horizontal":false}})");
    EXPECT_DOUBLE_EQ(f.card->speedRow()->slider()->value(), 8);
    EXPECT_FALSE(f.card->horizontalWarning()->isHidden());
    f.save(f.window, QStringLiteral("mouse-options-horizontal.png"));
}

}  // namespace
