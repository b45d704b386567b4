#include "app/AppDelegate.h"
#include "app/Components.h"
#include "config/state/ConfigurationState.h"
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
