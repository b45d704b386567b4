#include "input/buttons/ButtonsFixture.h"

#include <gtest/gtest.h>

// The recording flag as the recorder drives it: while on, a mapped press reaches the recorder
// unchanged; once it is set back, mapped buttons act again.
TEST(SettingsState, RecordingGatesTheButtonActions)
{
    ButtonsFixture f(R"([{"button": 2, "action": "missionControl"}])");
    int changes = 0;
    QObject::connect(&f.settings, &SettingsState::recordingChanged, [&] { ++changes; });
    f.settings.setRecording(true);
    f.settings.setRecording(true);
    EXPECT_EQ(f.run({press(2), release(2)}), (std::vector<std::string>{"down 2", "up 2"}));
    f.settings.setRecording(false);
    EXPECT_EQ(f.run({press(2), release(2)}), std::vector<std::string>{});
    EXPECT_EQ(f.runner.ran, std::vector<std::string>{"missionControl"});
    EXPECT_EQ(changes, 2);
}

TEST(SettingsState, StartsOnTheScrollingPage)
{
    SettingsState state;
    EXPECT_TRUE(state.hasNavigation());
    EXPECT_EQ(state.navigation(), SettingsState::Navigation::scrolling);
    state.clearNavigation();
    EXPECT_FALSE(state.hasNavigation());
    state.setNavigation(SettingsState::Navigation::buttons);
    EXPECT_EQ(state.navigation(), SettingsState::Navigation::buttons);
}
