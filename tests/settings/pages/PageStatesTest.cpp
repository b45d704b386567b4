/*
 * Checks the state objects behind the scrolling and pointer pages without any widgets, along with
 * the decimal rounding used for their values. Calls on a state object travel through the selected
 * scheme into the configuration, and the tests compare the compact JSON that results, so key order
 * and number text count too. The scrolling state reads and writes the currently chosen direction,
 * which makes setDirection() part of the set-up. Simulated time drives the delayed save, so saves
 * are observed by advancing the scheduler.
 */
#include "PagesFixture.h"

#include "ui/state/DecimalRounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Mode = ScrollingSettingsState::ScrollingMode;
using Direction = ScrollingSettingsState::Direction;

// Wraps the given sections in a list of one scheme that applies to the test mouse. With
// "scrolling": {"distance": 5} the result is a single object holding the "if" condition followed
// by that section.
QString mouseSchemes(const QString& sections)
{
    return QStringLiteral("[{%1, %2}]").arg(QLatin1String(kPagesMouseIf), sections);
}

TEST(DecimalRounding, RoundsTheShortestTextHalvesAwayFromZero)
{
    // 12.25 is exactly halfway in binary too, so rounding to even would give 12.2 where 12.3 is
    // wanted. Negative halves move away from zero as well, 9.999 carries over to 10, and trailing
    // zeros are dropped.
    struct Case {
        double value;
        int places;
        const char* expected;
    } cases[] = {
        {1.239, 2, "1.24"},   {0.125, 2, "0.13"},     {12.25, 1, "12.3"}, {0.075, 1, "0.1"},
        {-0.125, 2, "-0.13"}, {0.12345, 4, "0.1235"}, {9.999, 2, "10"},   {2, 2, "2"},
        {0.004, 2, "0"},      {1.5, 0, "2"},
    };
    for (const Case& c : cases) {
        const std::optional<Decimal> rounded = roundedDecimal(c.value, c.places);
        ASSERT_TRUE(rounded) << c.value;
        EXPECT_EQ(rounded->toString(), QString::fromLatin1(c.expected)) << c.value;
    }
    // Neither value has a decimal form, so the result is empty and a caller has to check it before
    // use.
    EXPECT_FALSE(roundedDecimal(std::numeric_limits<double>::quiet_NaN(), 2));
    EXPECT_FALSE(roundedDecimal(std::numeric_limits<double>::infinity(), 2));
}

TEST(ScrollingSettingsState, ReadsDefaultsAndStoredValues)
{
    // The form of the distance picks the mode: a number means lines, a "px" text means pixels, and
    // "auto" or no distance means accelerated. The unit not in use still reports its default, so
    // five lines come with 36 pixels and 12.5 pixels come with 3 lines.
    struct Case {
        const char* name;
        QString schemes;
        Mode mode;
        double lines;
        double pixels;
        double acceleration;
        bool reverse;
    } cases[] = {
        {"no scrolling section", QStringLiteral("[]"), Mode::accelerated, 3, 36, 2, false},
        {"five lines", mouseSchemes(R"("scrolling": {"distance": 5})"), Mode::byLines, 5, 36, 2, false},
        {"auto", mouseSchemes(R"("scrolling": {"distance": "auto", "reverse": true})"), Mode::accelerated, 3,
         36, 2, true},
        {"pixels", mouseSchemes(R"("scrolling": {"distance": "12.5px", "acceleration": 1.5})"),
         Mode::byPixels, 3, 12.5, 1.5, false},
    };
    for (const Case& c : cases) {
        PagesFixture f(c.schemes);
        EXPECT_EQ(f.scrolling.scrollingMode(), c.mode) << c.name;
        EXPECT_EQ(f.scrolling.distanceInLines(), c.lines) << c.name;
        EXPECT_EQ(f.scrolling.distanceInPixels(), c.pixels) << c.name;
        EXPECT_EQ(f.scrolling.acceleration(), c.acceleration) << c.name;
        EXPECT_EQ(f.scrolling.reverse(), c.reverse) << c.name;
        // No case stores a speed, smoothness or modifiers, so these must read as defaults whatever
        // else the section holds.
        EXPECT_EQ(f.scrolling.speed(), 0) << c.name;
        EXPECT_TRUE(f.scrolling.smooth()) << c.name;
        EXPECT_EQ(f.scrolling.modifiers(), ScrollingModifiers{}) << c.name;
        EXPECT_FALSE(f.scrolling.isScrollingDisabled()) << c.name;
    }
}

TEST(ScrollingSettingsState, WritesOneSideOfOneField)
{
    // Each expected text is the whole section after one write, so a stray key fails the case.
    // Writing one side of a plain value splits it: distance 5 reverted for vertical becomes "auto"
    // there and stays 5 for horizontal. Copying from vertical makes both sides equal, and they
    // fold back into a plain 4, while an acceleration that was never set stays absent.
    struct Case {
        const char* name;
        QString schemes;
        Direction direction;
        std::function<void(ScrollingSettingsState&)> write;
        const char* expected;
    } cases[] = {
        {"acceleration rounded, vertical unset", "[]", Direction::horizontal,
         [](auto& s) { s.setAcceleration(0.125); }, R"({"acceleration":{"horizontal":0.13}})"},
        {"smooth step to one place", "[]", Direction::vertical, [](auto& s) { s.setSmoothStep(12.25); },
         R"({"smoothStep":{"vertical":12.3}})"},
        {"reverse false is stored", "[]", Direction::vertical, [](auto& s) { s.setReverse(false); },
         R"({"reverse":{"vertical":false}})"},
        {"steady for horizontal only", mouseSchemes(R"("scrolling": {"acceleration": {"vertical": 4}})"),
         Direction::horizontal, [](auto& s) { s.setScrollingMode(Mode::byLines); },
         R"({"distance":{"horizontal":3},"acceleration":{"vertical":4,"horizontal":2},"speed":{"horizontal":0}})"},
        {"lines truncated", "[]", Direction::vertical, [](auto& s) { s.setDistanceInLines(7.9); },
         R"({"distance":{"vertical":7}})"},
        {"pixels to one place", "[]", Direction::vertical, [](auto& s) { s.setDistanceInPixels(20.25); },
         R"({"distance":{"vertical":"20.3px"}})"},
        {"not a number is not written", "[]", Direction::vertical,
         [](auto& s) { s.setSpeed(std::numeric_limits<double>::quiet_NaN()); }, "{}"},
        {"revert", mouseSchemes(R"("scrolling": {"distance": 5, "speed": 3})"), Direction::vertical,
         [](auto& s) { s.revertToSystemDefaults(); },
         R"({"distance":{"vertical":"auto","horizontal":5},"acceleration":{"vertical":1},"speed":{"vertical":0,"horizontal":3}})"},
        {"copy with unset vertical acceleration",
         mouseSchemes(R"("scrolling": {"distance": {"vertical": 4}, "speed": {"vertical": 2}})"),
         Direction::vertical, [](auto& s) { s.copySettingsFromVertical(); }, R"({"distance":4,"speed":2})"},
    };
    for (const Case& c : cases) {
        PagesFixture f(c.schemes);
        // Has to come before the write, because the setters touch only the direction selected at
        // that moment.
        f.scrolling.setDirection(c.direction);
        c.write(f.scrolling);
        EXPECT_EQ(f.section("scrolling"), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(ScrollingSettingsState, ReadsAfterRevertAndDisabledScrolling)
{
    PagesFixture f;
    f.scrolling.setDirection(Direction::horizontal);
    f.scrolling.revertToSystemDefaults();
    // Reverting stores an "auto" distance, which reads back as accelerated. The acceleration
    // becomes 1, not the 2 that an unset value gives.
    EXPECT_EQ(f.scrolling.scrollingMode(), Mode::accelerated);
    EXPECT_EQ(f.scrolling.acceleration(), 1);
    EXPECT_FALSE(f.scrolling.isScrollingDisabled());

    // The revert left the speed at 0, so acceleration and speed are now both 0 and scrolling
    // counts as disabled. A speed of 5 alone is enough to end that.
    f.scrolling.setAcceleration(0);
    EXPECT_TRUE(f.scrolling.isScrollingDisabled());
    f.scrolling.setSpeed(5);
    EXPECT_FALSE(f.scrolling.isScrollingDisabled());
    f.scrolling.setDirection(Direction::vertical);
    EXPECT_EQ(f.scrolling.acceleration(), 2) << "the other direction is untouched";
}

TEST(ScrollingSettingsState, SettingTheModeCreatesTheSchemeOnceAndSavesOnceAfterABurst)
{
    PagesFixture f;
    // Lets any save caused by the set-up finish, so that a pending save seen later comes from this
    // test's own changes.
    f.advance(std::chrono::seconds(1));
    ASSERT_FALSE(f.configuration.isSavePending());
    const qsizetype before = f.configuration.configuration().schemes.size();
    int changes = 0;
    QObject::connect(&f.scrolling, &ScrollingSettingsState::changed, [&] { ++changes; });
    f.scrolling.setScrollingMode(Mode::byPixels);
    // The scheme for the mouse is already there by now, so the change has to edit it and not add
    // another.
    EXPECT_EQ(f.configuration.configuration().schemes.size(), before);
    EXPECT_EQ(f.section("scrolling"),
              R"({"distance":{"vertical":"36px"},"acceleration":{"vertical":2},"speed":{"vertical":0}})");
    // Setting the mode stores distance, acceleration and speed, hence at least three signals. It
    // is a lower bound, so further notifications do not fail the test.
    EXPECT_GE(changes, 3);

    // Changes fall at 0, 100, 200, 300 and 400 ms. The save is still pending 199 ms after the last
    // one (100 + 99) and done at 201 ms, so the delay of about 200 ms runs from the final change.
    for (int step = 0; step < 5; ++step) {
        f.scrolling.setDistanceInPixels(40 + step);
        f.advance(std::chrono::milliseconds(100));
        EXPECT_TRUE(f.configuration.isSavePending()) << step;
    }
    f.advance(std::chrono::milliseconds(99));
    EXPECT_TRUE(f.configuration.isSavePending());
    f.advance(std::chrono::milliseconds(2));
    EXPECT_FALSE(f.configuration.isSavePending());
}

TEST(ScrollingSettingsState, WithoutASelectionNothingIsStored)
{
    PagesFixture f(QStringLiteral("[]"), false);
    // The fixture selects the default mouse when no device is connected; clearing that leaves
    // nothing selected at all.
    f.deviceState.setDefaultMouseSelected(false);
    ASSERT_FALSE(f.schemeState.hasDeviceSelection());
    const QList<Scheme> before = f.configuration.configuration().schemes;
    f.scrolling.setAcceleration(5);
    f.scrolling.setScrollingMode(Mode::byLines);
    EXPECT_EQ(f.configuration.configuration().schemes, before);
    // The 5 was dropped, so reading falls back to the default of 2.
    EXPECT_EQ(f.scrolling.acceleration(), 2);
}

TEST(PointerSettingsState, ReadsTheSchemeThenTheDeviceThenDefaults)
{
    {
        PagesFixture f(QStringLiteral("[]"), false);
        EXPECT_EQ(f.pointer.acceleration(), PointerSettingsState::kDefaultAcceleration);
        EXPECT_EQ(f.pointer.speed(), PointerSettingsState::kDefaultSpeed);
    }
    {
        PagesFixture f;
        // Set after the fixture is built, so the getter has to ask the device when called and
        // cannot rely on a value taken earlier.
        f.simMouse->service.properties["HIDMouseAcceleration"] = fixedPoint(1.5);
        EXPECT_DOUBLE_EQ(f.pointer.acceleration(), 1.5) << "the device's own";
        EXPECT_DOUBLE_EQ(f.pointer.speed(), PointerSettingsState::speedForResolution(800));
    }
    {
        // A mouse is connected here as well, so these values show that the scheme wins over the
        // device.
        PagesFixture f(
            mouseSchemes(R"("pointer": {"acceleration": 3, "speed": 0.5, "disableAcceleration": true})"));
        EXPECT_EQ(f.pointer.acceleration(), 3);
        EXPECT_EQ(f.pointer.speed(), 0.5);
        EXPECT_TRUE(f.pointer.disableAcceleration());
    }
}

TEST(PointerSettingsState, WritesRoundedAndClampedValues)
{
    // Acceleration is held to 0 through 20, so 25 becomes 20 and -1 becomes 0; a speed of 2
    // becomes 1. Speed keeps four places: 0.12345 is stored as 0.1235. Switching off stores an
    // explicit false and does not remove the key.
    struct Case {
        const char* name;
        std::function<void(PointerSettingsState&)> write;
        const char* expected;
    } cases[] = {
        {"acceleration above the range", [](auto& s) { s.setAcceleration(25); }, R"({"acceleration":20})"},
        {"acceleration below", [](auto& s) { s.setAcceleration(-1); }, R"({"acceleration":0})"},
        {"speed above", [](auto& s) { s.setSpeed(2); }, R"({"speed":1})"},
        {"speed rounded", [](auto& s) { s.setSpeed(0.12345); }, R"({"speed":0.1235})"},
        {"disable", [](auto& s) { s.setDisableAcceleration(true); }, R"({"disableAcceleration":true})"},
        {"enable stores false", [](auto& s) { s.setDisableAcceleration(false); },
         R"({"disableAcceleration":false})"},
    };
    for (const Case& c : cases) {
        PagesFixture f;
        c.write(f.pointer);
        EXPECT_EQ(f.section("pointer"), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(PointerSettingsState, ASmallChangeWritesNothing)
{
    PagesFixture f(mouseSchemes(R"("pointer": {"acceleration": 2})"));
    // Clears saves left from the set-up; otherwise the last check could see one of those.
    f.advance(std::chrono::seconds(1));
    const QList<Scheme> before = f.configuration.configuration().schemes;
    // The difference from the stored 2 is 0.00005, too small to count as a change. NaN must be
    // ignored too, and neither call may start a save.
    f.pointer.setAcceleration(2.00005);
    f.pointer.setAcceleration(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(f.configuration.configuration().schemes, before);
    EXPECT_FALSE(f.configuration.isSavePending());
}

TEST(PointerSettingsState, RevertRestoresTheDeviceOrStoresDefaults)
{
    // This scheme has no "if", so it supplies values to the default mouse and the test mouse
    // alike.
    const QString inherited = QStringLiteral(R"([{"pointer": {"acceleration": 5, "speed": 0.9}}])");
    {
        // With no device to ask, the defaults are stored explicitly in a scheme at index 0. Merely
        // removing values would let the inherited 5 and 0.9 show through; that scheme moves to
        // index 1 unchanged.
        PagesFixture f(inherited, false);
        ASSERT_TRUE(f.schemeState.hasDeviceSelection());
        f.pointer.revertToSystemDefaults();
        EXPECT_EQ(f.section("pointer"),
                  R"({"acceleration":0.6875,"speed":0.0689655172413793,"disableAcceleration":false})");
        EXPECT_EQ(f.section("pointer", 1), R"({"acceleration":5,"speed":0.9})");
    }
    {
        PagesFixture f(inherited);
        f.simMouse->service.properties["HIDMouseAcceleration"] = fixedPoint(3);
        // Drops the writes made while connecting, so the order checked below belongs to the revert
        // alone.
        f.simMouse->writes.clear();
        f.pointer.revertToSystemDefaults();
        QStringList keys;
        for (const auto& write : f.simMouse->writes)
            keys << write.first;
        ASSERT_GE(keys.size(), 2);
        EXPECT_EQ(keys.front(), "HIDPointerResolution") << "speed first";
        EXPECT_EQ(keys.back(), "HIDMouseAcceleration");
        // The device holds acceleration in 16.16 fixed point: 1.0 is written as 65536. The state
        // must report the value last written to the device, not the inherited 5.
        EXPECT_EQ(f.pointer.acceleration(), f.simMouse->writes.back().second.toDouble() / 65536.0);
        EXPECT_FALSE(f.pointer.disableAcceleration());
        EXPECT_DOUBLE_EQ(f.pointer.speed(), PointerSettingsState::speedForResolution(800));
    }
}

}  // namespace
