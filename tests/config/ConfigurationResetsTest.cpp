/*
 * Exercises the four reset functions for button mappings, trackpad mappings, scrolling and
 * keyboard shortcuts. The fixture puts schemes into a ConfigurationState, a reset changes them
 * there, and the tests read the outcome from the state, the last log line, the change signal or
 * the saved file. withSections builds schemes that differ only in their conditions, so a
 * difference in outcome comes from how a reset picks its schemes. Keyboard shortcuts live in the
 * preferences instead and have their own state object. Time is simulated, so the delayed save is
 * reached by advancing the scheduler.
 */
#include "config/state/ConfigurationResets.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/schemes/DefaultMappings.h"
#include "config/state/ConfigurationState.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/systemlog/SystemLog.h"

#include "DocumentTestSupport.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ConfigurationResetsTest : public ::testing::Test {
protected:
    // Must stay the first member: the state and the preferences below are built from it, and
    // members are destroyed in reverse order, so it also outlives them.
    SimFixture fixture;
    ConfigurationState state{fixture.platform()};
    PreferenceStore preferences{fixture.sim->preferences, fixture.sim->paths, fixture.sim->appInfo};

    void setSchemes(const QList<Scheme>& schemes)
    {
        // Starts from the current configuration and replaces only the schemes, so its other fields
        // keep their values.
        Configuration configuration = state.configuration();
        configuration.schemes = schemes;
        state.setConfiguration(configuration);
    }

    QString lastLogLine() const
    {
        // Asks for the entries logged under the bundle identifier of the simulated app. With none,
        // the result is an empty string, so a comparison fails instead of reading past the list.
        const auto entries = fixture.sim->systemLog.recentEntries(
            AppInfoManager(fixture.sim->appInfo).bundleIdentifier(), TimePoint{});
        return entries.isEmpty() ? QString() : entries.last().message;
    }
};

// Every scheme of the selection cases carries these sections, so a reset shows in them.
Scheme withSections(const char* ifText)
{
    Scheme scheme = schemeFrom((std::string("{\"if\":") + ifText + "}").c_str());
    // "null" stands for a scheme with no "if" at all, which the resets treat differently from
    // "[]", a list that is present but empty.
    if (std::string(ifText) == "null")
        scheme.if_ = {};
    scheme.scrolling = schemeFrom(R"({"scrolling":{"reverse":true}})").scrolling;
    scheme.buttons =
        schemeFrom(R"({"buttons":{"universalBackForward":"backOnly","clickDebouncing":{"timeout":40},
        "mappings":[{"button":5,"action":"launchpad"},{"scroll":"up","action":"zoom.in"}]}})")
            .buttons;
    return scheme;
}

// The first list is taken by value, so appending changes a copy and not the list of the caller.
QList<ButtonMapping> concatenated(QList<ButtonMapping> a, const QList<ButtonMapping>& b)
{
    a.append(b);
    return a;
}

TEST_F(ConfigurationResetsTest, EachResetPicksItsSchemesByTheirConditions)
{
    // The button reset has three outcomes: a scheme with an app condition is deleted, one that can
    // apply to a mouse gets the default mappings, and another stays as it is.
    enum class Buttons { removed, reset, kept };
    struct Case {
        const char* condition;
        Buttons buttons;
        bool trackpad;
        bool scrolling;
    } cases[] = {
        {"null", Buttons::reset, true, true},
        {R"({"app":"com.example.editor"})", Buttons::removed, true, true},
        {R"([{"parentApp":"p"},{"app":"com.example.editor"}])", Buttons::removed, true, true},
        {R"({"parentApp":"p"})", Buttons::reset, true, true},
        {R"({"device":{"vendorID":"0x46d","productID":"0xc52b"}})", Buttons::kept, false, false},
        {R"({"device":{"category":"keyboard"}})", Buttons::kept, false, false},
        {R"({"device":{"category":"trackpad"}})", Buttons::kept, true, false},
        {R"({"device":{"category":["keyboard","mouse"]}})", Buttons::reset, false, true},
        {R"([{"device":{"category":"keyboard"}},{"parentApp":"p"}])", Buttons::reset, true, true},
        {"[]", Buttons::kept, false, true},  // the first scheme with an empty "if"
    };
    // A button reset replaces the whole list, so the scroll mapping from withSections goes as
    // well.
    const QList<ButtonMapping> mouseDefaults = DefaultMouseMappings::defaultMouseMappings();
    // A trackpad reset drops only the scroll mappings. Of the two mappings in withSections, button
    // 5 stays in front, "scroll up" goes, and the trackpad defaults follow.
    QList<ButtonMapping> trackpadResult = concatenated({withSections("null").buttons->mappings->front()},
                                                       DefaultTrackpadMappings::defaultTrackpadMappings());

    for (const Case& c : cases) {
        const Scheme original = withSections(c.condition);

        // The original is put back before each of the three resets, so none sees the result of
        // another.
        setSchemes({original});
        resetButtonMappings(state);
        if (c.buttons == Buttons::removed) {
            EXPECT_TRUE(state.configuration().schemes.isEmpty()) << c.condition;
        } else {
            ASSERT_EQ(state.configuration().schemes.size(), 1) << c.condition;
            const Scheme& after = state.configuration().schemes[0];
            EXPECT_EQ(after.buttons->mappings,
                      c.buttons == Buttons::reset ? mouseDefaults : original.buttons->mappings)
                << c.condition;
            // Only the mappings are reset; the other settings in the same section must survive.
            EXPECT_EQ(after.buttons->clickDebouncing, original.buttons->clickDebouncing) << c.condition;
            EXPECT_EQ(after.buttons->universalBackForward, original.buttons->universalBackForward)
                << c.condition;
        }

        setSchemes({original});
        resetTrackpadMappings(state);
        EXPECT_EQ(state.configuration().schemes[0].buttons->mappings,
                  c.trackpad ? trackpadResult : original.buttons->mappings)
            << c.condition;

        setSchemes({original});
        resetScrollingSettings(state);
        const ImplicitOptional<SchemeScrolling>& scrolling = state.configuration().schemes[0].scrolling;
        // A reset section is present but empty, which is not the same as an absent one.
        EXPECT_EQ(scrolling,
                  c.scrolling ? ImplicitOptional<SchemeScrolling>(SchemeScrolling{}) : original.scrolling)
            << c.condition;
    }
}

TEST_F(ConfigurationResetsTest, CombinedResetOfAnUnconditionalScheme)
{
    setSchemes({withSections("null")});
    KeyboardShortcutsState shortcuts(preferences);

    // The order matters: the button reset replaces the list with the mouse defaults, and the
    // trackpad reset then appends its own. The other way round, the trackpad defaults would be
    // overwritten.
    resetButtonMappings(state);
    resetTrackpadMappings(state);
    resetKeyboardShortcuts(shortcuts, state);
    resetScrollingSettings(state);

    const Scheme& scheme = state.configuration().schemes.at(0);
    EXPECT_EQ(*scheme.buttons->mappings, concatenated(DefaultMouseMappings::defaultMouseMappings(),
                                                      DefaultTrackpadMappings::defaultTrackpadMappings()))
        << "both default tables, in mapping order";
    EXPECT_EQ(scheme.buttons->clickDebouncing, withSections("null").buttons->clickDebouncing);
    EXPECT_TRUE(scheme.scrolling.isPresent());
    EXPECT_EQ(*scheme.scrolling, SchemeScrolling{});
    // The emptied section is still written, as "{}", because it is present.
    EXPECT_EQ(compact(scheme.toJson().object()->value("scrolling")), "{}");

    // One write, 0.2 s after the last change.
    EXPECT_TRUE(state.isSavePending());
    fixture.sim->scheduler.advance(200ms);
    EXPECT_EQ(configurationFrom(readAll(state.configurationPath()).constData()).schemes,
              state.configuration().schemes);
}

TEST_F(ConfigurationResetsTest, OnlyTheFirstSchemeWithoutConditionsHasItsScrollingEmptied)
{
    const Scheme unconditional = withSections("null");
    const Scheme emptyList = withSections("[]");
    // Two empty lists stand around a scheme with no "if". The first list and the unconditional
    // scheme are reset, the second list keeps its scrolling, and so the log counts 2.
    setSchemes({emptyList, unconditional, emptyList});
    resetScrollingSettings(state);
    const QList<Scheme>& schemes = state.configuration().schemes;
    EXPECT_EQ(*schemes[0].scrolling, SchemeScrolling{});
    EXPECT_EQ(*schemes[1].scrolling, SchemeScrolling{});
    EXPECT_EQ(schemes[2].scrolling, emptyList.scrolling);
    EXPECT_EQ(lastLogLine(), QStringLiteral("Reset scrolling settings to defaults for 2 mouse scheme(s)"));
}

TEST_F(ConfigurationResetsTest, LogLinesCountWhatChanged)
{
    // The schemes for apps a and b are removed and the unconditional one is reset, giving 2 and 1.
    // The trackpad reset then finds the unconditional and the trackpad scheme left, giving 2.
    setSchemes({withSections("null"), withSections(R"({"app":"a"})"), withSections(R"({"app":"b"})"),
                withSections(R"({"device":{"category":"trackpad"}})")});
    resetButtonMappings(state);
    EXPECT_EQ(lastLogLine(), QStringLiteral("Reset button mappings to defaults: removed 2 app-specific "
                                            "scheme(s), reset 1 global mouse scheme(s)"));
    resetTrackpadMappings(state);
    EXPECT_EQ(lastLogLine(), QStringLiteral("Reset scroll mappings to defaults for 2 trackpad scheme(s)"));
}

TEST_F(ConfigurationResetsTest, EmptyConfigurationIsAssignedOnceByTheButtonReset)
{
    int published = 0;
    QObject::connect(&state, &ConfigurationState::configurationChanged, [&published] { ++published; });
    resetButtonMappings(state);
    // The button reset assigns the configuration even with no schemes to change, which publishes
    // once. The other two resets still log their zero but assign nothing, so the count stays at 1.
    EXPECT_EQ(published, 1);
    EXPECT_EQ(lastLogLine(), QStringLiteral("Reset button mappings to defaults: removed 0 app-specific "
                                            "scheme(s), reset 0 global mouse scheme(s)"));
    resetTrackpadMappings(state);
    resetScrollingSettings(state);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(lastLogLine(), QStringLiteral("Reset scrolling settings to defaults for 0 mouse scheme(s)"));
}

TEST_F(ConfigurationResetsTest, KeyboardShortcutsBecomeTheTwoDefaults)
{
    QList<KeyboardShortcut> mine;
    for (quint16 key = 0; key < 10; ++key)
        mine.append(KeyboardShortcut{key, 0x100000, MappingAction()});
    // Stored before the state object is created, which then has to load the ten shortcuts. Without
    // them the reset would have nothing of the user's to replace.
    preferences.set(PreferenceKeys::keyboardShortcuts, mine);
    KeyboardShortcutsState shortcuts(preferences);
    ASSERT_EQ(shortcuts.shortcuts().size(), 10);

    resetKeyboardShortcuts(shortcuts, state);

    const QList<KeyboardShortcut> defaults = DefaultKeyboardMappings::shared().defaultKeyboardShortcuts();
    // Stops the test before the two indexed reads below if the table has another length.
    ASSERT_EQ(defaults.size(), 2);
    EXPECT_EQ(defaults[0].id(), QStringLiteral("7-1572864"));
    EXPECT_EQ(defaults[1].id(), QStringLiteral("9-1179648"));
    EXPECT_EQ(shortcuts.shortcuts(), defaults);
    // The state and the stored preference are checked separately, since a reset that changed only
    // the state would be lost on the next start.
    EXPECT_EQ(preferences.value(PreferenceKeys::keyboardShortcuts), defaults);
    EXPECT_EQ(lastLogLine(), QStringLiteral("Reset keyboard shortcuts to defaults (2 shortcut(s))"));
}

}  // namespace
