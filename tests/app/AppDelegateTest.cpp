#include "app/AppDelegate.h"
#include "app/Components.h"
#include "config/state/ConfigurationState.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ButtonsSettings.h"
#include "settings/buttons/ModifierMappingView.h"
#include "ui/state/SettingsState.h"
#include "settings/window/SettingsPages.h"
#include "support/TempRoot.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(AppDelegate, QuittingWritesAPendingConfigurationChangeAndMarksTheRunClean)
{
    SimFixture fixture;
    Components components(fixture.platform());
    ConfigurationState& configuration = *components.configuration;
    AppDelegate delegate(components, {});
    fixture.platform().system.preferences.set(QStringLiteral("DebugLog.wasRunning"), true);

    Configuration changed = configuration.configuration();
    changed.schemes.append(Scheme{});
    configuration.setConfiguration(changed);  // saved 0.2 s later, after the quit
    ASSERT_TRUE(configuration.isSavePending());

    delegate.applicationWillTerminate();
    EXPECT_TRUE(QFile::exists(configuration.configurationPath()))
        << "the change made just before quitting is kept";
    EXPECT_FALSE(fixture.platform().system.preferences.boolValue(QStringLiteral("DebugLog.wasRunning")));
}

}  // namespace

namespace {

// The composition gives the Buttons page the editors' recorder: adding a mapping records until
// the sheet closes.
TEST(Components, TheButtonsPagesAndSheetsAreRegisteredWithTheEditorsPieces)
{
    SimFixture fixture;
    Components components(fixture.platform());
    ASSERT_TRUE(components.settingsPages->buttonsPage);
    std::unique_ptr<QWidget> page(components.settingsPages->buttonsPage());
    auto* buttons = qobject_cast<ButtonsSettings*>(page.get());
    ASSERT_NE(buttons, nullptr);
    page->show();
    buttons->assignedActions()->openAddSheet();
    ASSERT_NE(buttons->assignedActions()->addSheet(), nullptr);
    EXPECT_TRUE(components.settingsState->recording());
    buttons->assignedActions()->addSheet()->reject();
    EXPECT_FALSE(components.settingsState->recording());

    // The mouse map's modifier-combination sheet is registered too.
    ASSERT_TRUE(components.modifierMappingSheet);
    std::unique_ptr<Sheet> sheet(components.modifierMappingSheet(
        MouseButton::middleClickButton, [] {}, page.get()));
    EXPECT_NE(qobject_cast<ModifierMappingView*>(sheet.get()), nullptr);
}

}  // namespace
