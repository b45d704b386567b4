/*
 * Opens the settings window on its Buttons page in each looked-at language and checks texts, fit
 * and the side the sidebar stands on. ButtonsWindowFixture adds to the buttons fixture the states
 * and services a whole window needs, and windowServices gathers them for SettingsWindow. The
 * fixture is made after the language and before the window, so the window goes first at the end,
 * while the states it was given still exist.
 */
#include "translations/LocalizedViews.h"

#include "settings/buttons/ButtonsFixture.h"

#include "settings/buttons/ButtonsSettings.h"
#include "settings/window/LogExport.h"
#include "settings/window/SettingsWindow.h"
#include "settings/window/Sidebar.h"
#include "ui/state/DevicePickerStates.h"

#include <gtest/gtest.h>

namespace {

// The settings window on its Buttons page for the test mouse, with three mappings of its own
// (one with modifier keys, whose names are built at run time).
struct ButtonsWindowFixture : ButtonsFixture {
    // The scheme is wrapped in brackets because the base takes a JSON array of schemes. The base
    // is built from it first, then the members below, and only then does this body run, so `pages`
    // can be filled here.
    ButtonsWindowFixture()
        : ButtonsFixture(
              QStringLiteral("[%1]").arg(mouseScheme(R"({"clickDebouncing": {"timeout": 80, "buttons": [0]},
            "mappings": [{"button": 1, "control": true, "option": true, "action": "launchpad"},
                         {"button": 3, "action": "missionControl"}, {"button": 4, "action": "showDesktop"}]})")))
    {
        // The function keeps `this`, so the fixture must outlive the window that may call it.
        pages.buttonsPage = [this] { return new ButtonsSettings(services()); };
        // Set before the window is built, which then opens on this page.
        settingsState.setNavigation(SettingsState::Navigation::buttons);
    }

    // Designated initialisers must follow the order in which the fields are declared in
    // Settings::Services.
    Settings::Services windowServices()
    {
        return {
            .state = settingsState,
            .schemeState = schemeState,
            .deviceIndicatorState = indicatorState,
            .picker = {.preferences = preferences, .pickerState = pickerState, .sectionState = sectionState},
            .general = {.preferences = preferences,
                        .launchAtLogin = sim.launchAtLogin,
                        .configuration = configuration,
                        .workspace = sim.workspace,
                        .logExporter = exporter,
                        .appName = QStringLiteral("Tervalin"),
                        .productSite = QUrl(QStringLiteral("https://tervalin.app/")),
                        .reportUrl = QUrl(QStringLiteral("https://tervalin.app/report"))},
            .pages = pages};
    }

    // These members draw on the manager, device state and simulated platform of the base class,
    // which is built before them and destroyed after them.
    DevicePickerState pickerState{manager, deviceState, sim.scheduler};
    DeviceIndicatorState indicatorState{deviceState, sim.scheduler};
    DevicePickerSectionState sectionState{deviceState};
    LogExporter exporter{{.systemLog = sim.systemLog,
                          .paths = sim.paths,
                          .workspace = sim.workspace,
                          .alerts = sim.alerts,
                          .subsystem = QStringLiteral("com.tervalin.Tervalin"),
                          .appName = QStringLiteral("Tervalin")}};
    SettingsPages pages;
};

class LocalizedSettings : public testing::TestWithParam<QString> {};

TEST_P(LocalizedSettings, TheButtonsPageReadsInTheLanguageFitsAndMirrorsRightToLeft)
{
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed);
    const Catalogue catalogue(GetParam());
    ButtonsWindowFixture f;
    SettingsWindow window(QStringLiteral("Tervalin"), f.windowServices());
    window.showAndActivate();
    f.settle();
    // These must stop the test, not just mark it failed: the detail column is dereferenced further
    // down.
    ASSERT_NE(window.settings()->detail(), nullptr);
    ASSERT_NE(window.settings()->detail()->content(), nullptr);

    int translated = 0;
    const QStringList problems = textProblems(&window, catalogue, translated);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_GE(translated, 10);

    // The sidebar leads: on the left, and on the right when the language is written right to left.
    const bool rightToLeft = GetParam() == QLatin1String("ar");
    EXPECT_EQ(window.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Both left edges are taken in the window's coordinates so they can be compared. With the
    // sidebar at 0 and the page at 220 the comparison is false, as left to right wants; with the
    // page at 0 and the sidebar at 600 it is true, as right to left wants.
    const int sidebar = window.settings()->sidebarColumn()->mapTo(&window, QPoint(0, 0)).x();
    const int page = window.settings()->detail()->mapTo(&window, QPoint(0, 0)).x();
    EXPECT_EQ(sidebar > page, rightToLeft) << sidebar << " " << page;

    EXPECT_TRUE(
        saveImage(window.grab().toImage(), QStringLiteral("l10n-settings-buttons-%1.png").arg(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedSettings, testing::ValuesIn(kLookedAtLanguages),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
