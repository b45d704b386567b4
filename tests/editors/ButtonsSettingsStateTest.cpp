/*
 * Checks how edits to button mappings, click debouncing, universal back and forward and tracking
 * speed end up in the configuration's list of schemes. A typical test builds a fixture from JSON
 * text, may pick an application, calls setters on the state object and compares the compact JSON
 * of a scheme found by its index. The selected application decides whether a button setting goes
 * to the device's scheme or to the application's own, which is made on the first write; tracking
 * speed ignores that selection. Further tests count publications, move the fixture's clock to
 * watch saving, and try the text rules of the time-out field.
 */
#include "EditorsFixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>

namespace {

using namespace std::chrono_literals;

// Builds one scheme limited to the test mouse, with the given JSON text as its buttons section.
// EDITORS_MOUSE is joined to the neighbouring literals at compile time, so it has to be a macro
// for a string literal, and the text passed in must be Latin-1.
QString mouseScheme(const char* buttons)
{
    return QStringLiteral(R"({"if": {)" EDITORS_MOUSE R"(}, "buttons": %1})").arg(QLatin1String(buttons));
}

// The whole list is put in order on adding, not just the new entry. In the first row the stored
// key 12 comes after button 3 and ends up before it; in the third row button 0 is added last and
// lands between key 1 and key 2.
TEST(ButtonsSettingsState, AddingSortsByTheMappingOrder)
{
    const struct {
        const char* stored;
        const char* added;
        const char* expected;
    } cases[] = {
        {R"([{"button": 3}, {"key": 12, "shift": true}])", R"({"button": 4, "command": true})",
         R"({"mappings":[{"key":12,"shift":true},{"button":3},{"button":4,"command":true}]})"},
        {R"([{"scroll": "up", "control": true}, {"button": 4}])", R"({"button": 200, "control": true})",
         R"({"mappings":[{"button":4},{"button":200,"control":true},{"scroll":"up","control":true}]})"},
        {R"([{"key": 1, "shift": true}, {"key": 2, "control": true}])", R"({"button": 0, "option": true})",
         R"({"mappings":[{"key":1,"shift":true},{"button":0,"option":true},{"key":2,"control":true}]})"},
        // A trigger already mapped is stored twice, the new mapping after the old one.
        {R"([{"button": 3, "action": "none"}])", R"({"button": 3, "action": "media.mute"})",
         R"({"mappings":[{"button":3,"action":"none"},{"button":3,"action":"media.mute"}]})"},
    };
    for (const auto& c : cases) {
        // The byte array from toUtf8() is a temporary that lives until this whole declaration is
        // done. That is long enough, because mouseScheme copies the text into the string it
        // returns.
        ButtonsFixture f(QStringLiteral("[%1]").arg(mouseScheme(
            QStringLiteral(R"({"mappings": %1})").arg(QLatin1String(c.stored)).toUtf8().constData())));
        f.state.addMapping(mappingFrom(c.added));
        EXPECT_EQ(f.body(0), std::string(R"({"buttons":)") + c.expected + "}") << c.added;
    }
}

// An update to "auto" is stored only where it has something to override. With button 3 inherited
// as "missionControl", the application needs its own "auto" entry; with "auto" or no action
// inherited, the entry would change nothing and is left out.
TEST(ButtonsSettingsState, UpdatingReplacesTheTriggerAndDropsAnUnneededDefault)
{
    // The application's scheme starts with button 4 at index 1, behind the device's scheme at
    // index 0. Its content differs from the device's, so a write that reached the wrong scheme
    // would show in one of the two expected texts.
    const char* appIf =
        R"({"if": {)" EDITORS_MOUSE ", " EDITORS_APP R"(}, "buttons": {"mappings": [{"button": 4}]}})";
    const struct {
        const char* name;
        const char* deviceMappings;
        bool inApp;
        const char* update;
        // A "-" means that the list of mappings is absent, which is not the same as an empty list
        // "[]". Removing the only mapping leaves the list absent.
        const char* deviceAfter;
        const char* appAfter;
    } cases[] = {
        {"only the plain button 3 is replaced", R"([{"button": 3}, {"button": 3, "command": true}])", false,
         R"({"button": 3, "action": "media.mute"})",
         R"([{"button":3,"action":"media.mute"},{"button":3,"command":true}])", R"([{"button":4}])"},
        {"a key of the same button and modifiers is replaced too", R"([{"button": 3, "key": 12}])", false,
         R"({"button": 3, "action": "none"})", R"([{"button":3,"action":"none"}])", R"([{"button":4}])"},
        {"Default with nothing inherited removes the mapping",
         R"([{"button": 3, "action": "missionControl"}])", false, R"({"button": 3, "action": "auto"})", "-",
         R"([{"button":4}])"},
        {"Default over an inherited action stays", R"([{"button": 3, "action": "missionControl"}])", true,
         R"({"button": 3, "action": "auto"})", R"([{"button":3,"action":"missionControl"}])",
         R"([{"button":3,"action":"auto"},{"button":4}])"},
        {"Default over an inherited Default adds nothing", R"([{"button": 3, "action": "auto"}])", true,
         R"({"button": 3, "action": "auto"})", R"([{"button":3,"action":"auto"}])", R"([{"button":4}])"},
        {"Default over an inherited mapping without action adds nothing", R"([{"button": 3}])", true,
         R"({"button": 3, "action": "auto"})", R"([{"button":3}])", R"([{"button":4}])"},
        {"Default replacing the application's own Default over an action stays",
         R"([{"button": 3, "action": "missionControl"}])", true, R"({"button": 3, "action": "auto"})",
         R"([{"button":3,"action":"missionControl"}])", R"([{"button":3,"action":"auto"},{"button":4}])"},
        {"an update without action is stored", R"([])", false, R"({"button": 2, "shift": true})",
         R"([{"button":2,"shift":true}])", R"([{"button":4}])"},
    };
    for (const auto& c : cases) {
        const QString device = mouseScheme(
            QStringLiteral(R"({"mappings": %1})").arg(QLatin1String(c.deviceMappings)).toUtf8().constData());
        ButtonsFixture f(QStringLiteral("[%1, %2]").arg(device, QLatin1String(appIf)));
        // Without a selection the update is aimed at the scheme at index 0, with one at the scheme
        // at index 1. Both schemes are compared in either case, so the untouched one is checked as
        // well.
        if (c.inApp)
            f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
        f.state.updateMapping(mappingFrom(c.update));
        // Looks the scheme up again on each call, so it reads the configuration as it stands after
        // the update. The buttons section must still be present in that scheme, since it is
        // dereferenced without a test.
        const auto mappingsOf = [&](qsizetype index) -> std::string {
            const auto& mappings = f.configuration.configuration().schemes[index].buttons->mappings;
            return mappings ? compact(encodeJson(*mappings)) : "-";
        };
        EXPECT_EQ(mappingsOf(0), c.deviceAfter) << c.name;
        EXPECT_EQ(mappingsOf(1), c.appAfter) << c.name;
    }
}

// Clearing the last mapping of an application removes only the scheme edited for that
// application and the selection, and only when nothing else is left in it.
TEST(ButtonsSettingsState, ClearingTheLastMappingOfAnApplication)
{
    const char* device = R"({"if": {)" EDITORS_MOUSE R"(}, "buttons": {"mappings": [{"button": 3}]}})";
    // This scheme names the application but no device. It must survive each case even though it
    // applies to the same application as the scheme being cleared.
    const char* everywhere = R"({"if": {)" EDITORS_APP R"(}, "pointer": {"speed": 0.5}})";
    const struct {
        const char* name;
        const char* appSections;
        bool appSelected;
        // Three scheme bodies joined by "|", in the order device, application on this mouse,
        // application everywhere. A "-" stands for a scheme that is gone, as in the first row,
        // where the list shrinks from three schemes to two and index 2 no longer exists.
        const char* remaining;
    } cases[] = {
        {"only mappings: the scheme goes", R"("buttons": {"mappings": [{"button": 4}]})", true,
         R"({"buttons":{"mappings":[{"button":3}]}}|-|{"pointer":{"speed":0.5}})"},
        {"a scrolling section stays",
         R"("scrolling": {"reverse": true}, "buttons": {"mappings": [{"button": 4}]})", true,
         R"({"buttons":{"mappings":[{"button":3}]}}|{"scrolling":{"reverse":true},"buttons":{}}|{"pointer":{"speed":0.5}})"},
        {"click debouncing stays",
         R"("buttons": {"mappings": [{"button": 4}], "clickDebouncing": {"timeout": 9}})", true,
         R"({"buttons":{"mappings":[{"button":3}]}}|{"buttons":{"clickDebouncing":{"timeout":9}}}|{"pointer":{"speed":0.5}})"},
        {"universal back and forward stays",
         R"("buttons": {"mappings": [{"button": 4}], "universalBackForward": false})", true,
         R"({"buttons":{"mappings":[{"button":3}]}}|{"buttons":{"universalBackForward":false}}|{"pointer":{"speed":0.5}})"},
    };
    for (const auto& c : cases) {
        // The hand-written scheme for the application on every device comes first.
        const QString app = QStringLiteral(R"({"if": {)" EDITORS_MOUSE ", " EDITORS_APP "}, %1}")
                                .arg(QLatin1String(c.appSections));
        ButtonsFixture f(
            QStringLiteral("[%1, %2, %3]").arg(QLatin1String(everywhere), QLatin1String(device), app));
        f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
        // Selecting an application is itself published, so the count restarts here and covers the
        // clearing alone.
        f.changes = 0;
        f.state.setMappings({});
        // The list was built as everywhere, device, application, that is indexes 0, 1 and 2.
        // Reading 1, 2, 0 gives the order used in the expected texts, and the scheme that may
        // vanish is last in the list, so its removal does not shift the others.
        EXPECT_EQ(f.body(1) + "|" + f.body(2) + "|" + f.body(0), c.remaining) << c.name;
        // Emptying the mappings and removing the scheme reach observers as one change.
        EXPECT_EQ(f.changes, 1) << c.name;
    }
}

// With no application selected the emptied scheme is kept, with its buttons section written as an
// empty object. The same call for an application's scheme with nothing else in it would remove the
// scheme.
TEST(ButtonsSettingsState, ClearingTheLastMappingWithoutApplicationKeepsTheScheme)
{
    ButtonsFixture f(QStringLiteral("[%1]").arg(mouseScheme(R"({"mappings": [{"button": 3}]})")));
    f.state.setMappings({});
    EXPECT_EQ(f.schemeCount(), 1);
    EXPECT_EQ(f.body(0), R"({"buttons":{}})");
}

TEST(ButtonsSettingsState, ApplicationSchemeOfTheDefaultMouse)
{
    ButtonsFixture f(QStringLiteral(R"([{"if": {)" EDITORS_DEFAULT_MOUSE "}}]"), false);
    f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
    f.state.addMapping(mappingFrom(R"({"button": 4, "action": "none"})"));
    ASSERT_EQ(f.schemeCount(), 2);
    // The application's scheme is placed before the one for the mouse category. For a particular
    // mouse, as in the click debouncing test, it comes after the device's scheme and is found at
    // index 1.
    EXPECT_EQ(
        f.all(),
        R"([{"if":{"device":{"category":"mouse"},"app":"com.example.Editor"},"buttons":{"mappings":[{"button":4,"action":"none"}]}},{"if":{"device":{"category":"mouse"}}}])");
    // Nothing is inherited for button 4, so "auto" removes the mapping. That was the last content
    // of the application's scheme, so the scheme goes too and the list is back to its starting
    // text.
    f.state.updateMapping(mappingFrom(R"({"button": 4, "action": "auto"})"));
    EXPECT_EQ(f.all(), R"([{"if":{"device":{"category":"mouse"}}}])");
}

TEST(ButtonsSettingsState, ClickDebouncing)
{
    // Slider values are rounded to whole numbers below 10 and to tens from there on, with halves
    // going up. So 7.5 gives 8, 14.9 gives 10, 15 gives 20 and 499 gives 500.
    const struct {
        double slider;
        qint64 timeout;
    } sliders[] = {{7.4, 7}, {7.5, 8}, {10, 10}, {10.4, 10}, {14.9, 10}, {15, 20}, {499, 500}, {0.5, 1}};
    for (const auto& c : sliders)
        EXPECT_EQ(ButtonsSettingsState::timeoutForSliderValue(c.slider), c.timeout) << c.slider;

    ButtonsFixture f(QStringLiteral("[%1]").arg(
        mouseScheme(R"({"clickDebouncing": {"resetTimerOnMouseUp": true, "buttons": [0, 1]}})")));
    // A record without a time-out counts as switched off, even though it lists buttons and sets
    // the reset flag.
    EXPECT_FALSE(f.state.isClickDebouncingEnabled());
    f.state.setClickDebouncingEnabled(true);
    // Switching on fills in a time-out of 50 and leaves the other two fields as they were.
    EXPECT_EQ(f.body(0),
              R"({"buttons":{"clickDebouncing":{"timeout":50,"resetTimerOnMouseUp":true,"buttons":[0,1]}}})");
    EXPECT_TRUE(f.state.isClickDebouncingEnabled());
    f.state.setClickDebouncingTimeoutFromSlider(14.9);
    // The slider value is stored after rounding, so 14.9 reads back as 10.
    EXPECT_EQ(f.state.clickDebouncingSliderValue(), 10.0);
    f.state.setClickDebouncingEnabled(false);
    // Switching off writes a time-out of 0 instead of dropping the record, so the button list and
    // the reset flag are still there when it is switched on again.
    EXPECT_EQ(f.body(0),
              R"({"buttons":{"clickDebouncing":{"timeout":0,"resetTimerOnMouseUp":true,"buttons":[0,1]}}})");
    EXPECT_FALSE(f.state.isClickDebouncingEnabled());

    // A button already listed is added again; switching it off removes every copy.
    f.state.setDebouncedButton(1, true);
    EXPECT_EQ(
        f.body(0),
        R"({"buttons":{"clickDebouncing":{"timeout":0,"resetTimerOnMouseUp":true,"buttons":[0,1,1]}}})");
    f.state.setDebouncedButton(1, false);
    EXPECT_FALSE(f.state.isDebouncedButton(1));
    EXPECT_TRUE(f.state.isDebouncedButton(0));
    f.state.setResetTimerOnMouseUp(false);
    EXPECT_EQ(f.body(0),
              R"({"buttons":{"clickDebouncing":{"timeout":0,"resetTimerOnMouseUp":false,"buttons":[0]}}})");

    // The first change in an application's scheme starts from the whole inherited record, so
    // ticking a button keeps debouncing on with the inherited time-out.
    f.state.setClickDebouncingEnabled(true);
    f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
    EXPECT_TRUE(f.state.isDebouncedButton(0));
    f.state.setDebouncedButton(4, true);
    // The time-out is 50 and not the 10 set earlier, because switching off had overwritten the 10
    // with 0 and switching on then wrote 50. The list is the inherited button 0 with button 4
    // appended.
    EXPECT_EQ(
        f.body(1),
        R"({"buttons":{"clickDebouncing":{"timeout":50,"resetTimerOnMouseUp":false,"buttons":[0,4]}}})");
    EXPECT_EQ(f.state.clickDebouncingTimeout(), 50);
    EXPECT_TRUE(f.state.isClickDebouncingEnabled());
}

TEST(ButtonsSettingsState, UniversalBackForward)
{
    ButtonsFixture f(QStringLiteral("[%1]").arg(mouseScheme(R"({"universalBackForward": "backOnly"})")));
    // The stored value "backOnly" counts as enabled. The switch writes plain booleans, so going
    // off and on again ends at true and the one-way setting is not restored.
    EXPECT_TRUE(f.state.isUniversalBackForwardEnabled());
    f.state.setUniversalBackForwardEnabled(false);
    EXPECT_EQ(f.body(0), R"({"buttons":{"universalBackForward":false}})");
    EXPECT_FALSE(f.state.isUniversalBackForwardEnabled());
    f.state.setUniversalBackForwardEnabled(true);
    EXPECT_EQ(f.body(0), R"({"buttons":{"universalBackForward":true}})");

    f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
    f.state.setUniversalBackForwardEnabled(false);
    // The application's false is kept in its own scheme and wins on reading, while the device's
    // scheme keeps true for everything else.
    EXPECT_EQ(f.body(0), R"({"buttons":{"universalBackForward":true}})");
    EXPECT_EQ(f.body(1), R"({"buttons":{"universalBackForward":false}})");
    EXPECT_FALSE(f.state.isUniversalBackForwardEnabled());
}

TEST(ButtonsSettingsState, TrackingSpeed)
{
    ButtonsFixture f(QStringLiteral("[%1]").arg(mouseScheme("{}")));
    // From the device's resolution of 800.
    EXPECT_DOUBLE_EQ(f.state.trackingSpeed(), 0.017241379310344824);
    // The rows run in order on one fixture, so each starts from the speed the row before it left.
    // The first value is about 0.0000014 away from the current speed and writes nothing. Later
    // values are kept to four decimals, so 0.123456 becomes 0.1235, and are held between 0 and 1,
    // so 1.3 becomes 1 and -2 becomes 0.
    const struct {
        double set;
        const char* pointer;
    } cases[] = {
        {0.01724, "-"},  // closer than 0.0001: ignored
        {0.5, R"({"speed":0.5})"},
        {0.123456, R"({"speed":0.1235})"},
        {0.12345, R"({"speed":0.1235})"},
        {1.3, R"({"speed":1})"},
        {-2, R"({"speed":0})"},
    };
    for (const auto& c : cases) {
        f.state.setTrackingSpeed(c.set);
        const Scheme& scheme = f.configuration.configuration().schemes[0];
        // A "-" here means that no pointer section was made at all, which tells an ignored value
        // from one that was written.
        EXPECT_EQ(scheme.pointer.isPresent() ? compact(scheme.pointer->toJson()) : "-", c.pointer) << c.set;
    }
    // The application selected for the buttons does not move the tracking speed's scheme.
    f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
    f.state.setTrackingSpeed(0.25);
    EXPECT_EQ(f.schemeCount(), 1);
    EXPECT_DOUBLE_EQ(f.state.trackingSpeed(), 0.25);

    // The reset gives the device back its own resolution and stores what it then has.
    f.simMouse->setProperty(QStringLiteral("HIDPointerResolution"), fixedPoint(1600));
    f.state.resetTracking();
    // The stored speed equals the one read at the start from a resolution of 800. It is therefore
    // taken after the device has its own resolution back, not while it was at 1600. The section is
    // filled with explicit values, not removed.
    EXPECT_EQ(compact(f.configuration.configuration().schemes[0].pointer->toJson()),
              R"({"acceleration":0.6875,"speed":0.017241379310344824,"disableAcceleration":false})");
    EXPECT_EQ(f.deviceOf(f.simMouse)->pointerDevice().pointerResolution(), 800.0);
}

TEST(ButtonsSettingsState, TrackingResetWithoutDevice)
{
    ButtonsFixture f(QStringLiteral(R"([{"if": {)" EDITORS_DEFAULT_MOUSE R"(}, "pointer": {"speed": 0.9}}])"),
                     false);
    EXPECT_DOUBLE_EQ(f.state.trackingSpeed(), 0.9);
    f.state.resetTracking();
    // With no device to read from, the reset stores fixed fallback values. The speed of about
    // 0.069 differs from the 0.017 that a device at 800 gives.
    EXPECT_EQ(
        f.body(0),
        R"({"pointer":{"acceleration":0.6875,"speed":0.0689655172413793,"disableAcceleration":false}})");
    EXPECT_DOUBLE_EQ(f.state.trackingSpeed(), 0.0689655172413793);
}

TEST(ButtonsSettingsState, WithoutSelectionReadsAreAbsentAndWritesChangeNothing)
{
    ButtonsFixture f(
        QStringLiteral("[%1]").arg(mouseScheme(
            R"({"mappings": [{"button": 3}], "universalBackForward": true, "clickDebouncing": {"timeout": 9, "buttons": [1]}})")),
        false);
    f.selectNothing();
    // Lets any save still waiting finish first, so that a pending save at the end can only come
    // from the calls below.
    f.advance(1s);
    const std::string before = f.all();
    f.changes = 0;
    EXPECT_TRUE(f.state.mappings().isEmpty());
    EXPECT_FALSE(f.state.isUniversalBackForwardEnabled());
    EXPECT_EQ(f.state.clickDebouncingTimeout(), 0);
    EXPECT_FALSE(f.state.isDebouncedButton(1));
    // Tracking speed falls back to a default constant, where the other reads give empty, false or
    // zero.
    EXPECT_DOUBLE_EQ(f.state.trackingSpeed(), ButtonsSettingsState::kDefaultSpeed);
    const std::function<void(ButtonsSettingsState&)> writes[] = {
        [](auto& s) { s.addMapping(mappingFrom(R"({"button": 4})")); },
        [](auto& s) { s.updateMapping(mappingFrom(R"({"button": 3, "action": "none"})")); },
        [](auto& s) { s.setMappings({}); },
        [](auto& s) { s.setClickDebouncingEnabled(true); },
        [](auto& s) { s.setDebouncedButton(2, true); },
        [](auto& s) { s.setResetTimerOnMouseUp(true); },
        [](auto& s) { s.setUniversalBackForwardEnabled(true); },
        [](auto& s) { s.setTrackingSpeed(0.5); },
        [](auto& s) { s.resetTracking(); },
    };
    // Each write is tried without and with a selected application, because the second way could
    // otherwise create a scheme for it. The selection is cleared afterwards so that the next write
    // starts from the same state.
    for (const auto& write : writes) {
        write(f.state);
        f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
        write(f.state);
        f.state.setSelectedApp(std::nullopt);
    }
    EXPECT_EQ(f.all(), before);
    // Comparing the text alone would miss a write that put back equal content; a save left waiting
    // would give it away.
    EXPECT_FALSE(f.configuration.isSavePending());
}

TEST(ButtonsSettingsState, EachWritePublishesOnceAndABurstSavesOnce)
{
    ButtonsFixture f(QStringLiteral("[%1]").arg(mouseScheme("{}")));
    f.advance(1s);
    const std::string saved = f.savedFile();
    f.changes = 0;
    f.state.addMapping(mappingFrom(R"({"button": 4, "action": "none"})"));
    EXPECT_EQ(f.changes, 1);
    f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
    EXPECT_EQ(f.changes, 2);
    // The application's scheme does not exist yet: made and written in one publication.
    f.state.setUniversalBackForwardEnabled(true);
    EXPECT_EQ(f.changes, 3);
    // The application inherits "none" for button 4 from the first write, so "auto" has something
    // to override and is stored in the application's scheme.
    f.state.updateMapping(mappingFrom(R"({"button": 4, "action": "auto"})"));
    EXPECT_EQ(f.changes, 4);
    f.advance(150ms);
    f.state.setClickDebouncingEnabled(true);
    f.advance(150ms);
    // The last write came at 150 ms. The file is unchanged at 300 ms and written by 360 ms, so for
    // a wait that each write restarts, the length is more than 150 ms and at most 210 ms.
    EXPECT_EQ(f.savedFile(), saved);
    f.advance(60ms);
    EXPECT_NE(f.savedFile(), saved);
    // The saved file puts spaces around the colon, unlike the compact text compared elsewhere. The
    // time-out of 50 comes from the last write, so the single save holds the end state of the
    // burst.
    EXPECT_NE(f.savedFile().find(R"("timeout" : 50)"), std::string::npos) << f.savedFile();
    EXPECT_FALSE(f.configuration.isSavePending());
}

TEST(ClickDebouncingTimeoutFormatter, ReadsAndChecksTheTypedTimeout)
{
    const ClickDebouncingTimeoutFormatter english(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
    const ClickDebouncingTimeoutFormatter german(nullptr, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(english.text(500), QStringLiteral("500"));
    EXPECT_EQ(german.text(1234), QStringLiteral("1234"));
    // Intermediate marks a number out of range that more typing may still mend, such as 1 on the
    // way to 10. Invalid makes a line edit refuse the keystroke: letters, grouping marks as in
    // "1,000", and the decimal sign of another locale.
    const struct {
        const ClickDebouncingTimeoutFormatter* formatter;
        const char* text;
        std::optional<qint64> value;
        QValidator::State state;
    } cases[] = {
        {&english, "50", 50, QValidator::Acceptable},
        {&english, "4.5", 5, QValidator::Acceptable},
        {&english, "4.4", std::nullopt, QValidator::Intermediate},
        {&english, "12.5", 13, QValidator::Acceptable},
        {&english, "500.4", 500, QValidator::Acceptable},
        {&english, "500.5", std::nullopt, QValidator::Intermediate},
        {&english, "1,000", std::nullopt, QValidator::Invalid},
        {&english, "1", std::nullopt, QValidator::Intermediate},
        {&english, "", std::nullopt, QValidator::Intermediate},
        {&english, "12.", 12, QValidator::Acceptable},
        {&english, "abc", std::nullopt, QValidator::Invalid},
        {&german, "7,5", 8, QValidator::Acceptable},
        {&german, "7.5", std::nullopt, QValidator::Invalid},
    };
    for (const auto& c : cases) {
        // validate() takes the text and the cursor position by non-const reference, so both have
        // to be variables and are made anew for each row.
        QString text = QString::fromUtf8(c.text);
        int position = 0;
        EXPECT_EQ(c.formatter->value(text), c.value) << c.text;
        EXPECT_EQ(c.formatter->validate(text, position), c.state) << c.text;
    }
    QLineEdit field;
    field.setValidator(ButtonsSettingsState::clickDebouncingTimeoutFormatter(&field));
    EXPECT_NE(field.validator(), nullptr);
}

}  // namespace
