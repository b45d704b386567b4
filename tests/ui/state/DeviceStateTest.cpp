/*
 * Drives DeviceState with simulated devices and a simulated scheduler, and checks which device is
 * current after devices are used, chosen by hand or disconnected. Clicks enter as input values of
 * the simulated clients, and the tests advance the scheduler by hand, so a click's effect is
 * checked only after an advance. The preferences belong to the fixture and outlive a DeviceState,
 * which lets a second one stand for a restarted program. The last test watches the picker and
 * indicator states built on top of the same DeviceState.
 */
#include "input/devices/DevicesFixture.h"

#include "ui/state/DevicePickerStates.h"
#include "ui/state/DeviceState.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The mouse is connected before the touchpad, and the picker test relies on that order: index 0 is
// the mouse and index 1 the touchpad.
struct StateFixture : DevicesFixture {
    std::shared_ptr<SimHidServiceClient> simMouse;
    std::shared_ptr<SimHidServiceClient> simTouchpad;

    StateFixture()
    {
        manager.start();
        simMouse = sim.hid.connect(SimDevices::mouse());
        simTouchpad = sim.hid.connect(SimDevices::acceleratedTouchpad());
    }
    DevicePtr mouse() const { return deviceOf(simMouse); }
    DevicePtr touchpad() const { return deviceOf(simTouchpad); }
    void click(const std::shared_ptr<SimHidServiceClient>& device)
    {
        // A press of button 1 on the HID button page. No release follows, as the press alone
        // counts as use of the device.
        device->sendInputValue(value(0x09, 0x01, 1));
    }
    void following(bool on) { preferences.set(PreferenceKeys::autoSwitchToActiveDevice, on); }
};

TEST(DeviceState, FollowingTakesTheLatestDeviceAtMostTwiceASecond)
{
    StateFixture f;
    DeviceState state(f.preferences, f.manager, f.sim.scheduler);
    std::vector<DevicePtr> followed;
    QObject::connect(&state, &DeviceState::currentDeviceChanged,
                     [&](const DevicePtr& d) { followed.push_back(d); });
    f.sim.scheduler.advance(1s);
    EXPECT_EQ(state.currentDevice(), nullptr) << "no device used yet";

    // Drops whatever was signalled during start-up, so that the counts below begin with the first
    // click.
    followed.clear();
    f.click(f.simMouse);
    f.sim.scheduler.advance(1ms);
    EXPECT_EQ(state.currentDevice(), f.mouse()) << "the first use goes on at once";
    // Ten clicks 40 ms apart, starting with the mouse and ending with the touchpad, take 400 ms.
    // That is within the half second after the first change, so the list still holds only the
    // mouse. The next 500 ms pass the limit and deliver one change, to the touchpad, and not one
    // for each click.
    for (int i = 0; i < 10; ++i) {
        f.click(i % 2 ? f.simTouchpad : f.simMouse);
        f.sim.scheduler.advance(40ms);
    }
    EXPECT_EQ(followed.size(), 1u) << "nothing more within the interval";
    f.sim.scheduler.advance(500ms);
    EXPECT_EQ(followed.size(), 2u);
    EXPECT_EQ(state.currentDevice(), f.touchpad()) << "the last one used";

    state.setCurrentDevice(f.mouse());
    f.sim.scheduler.advance(1s);
    EXPECT_EQ(state.currentDevice(), f.mouse()) << "a hand-chosen device stays until another is used";
    // The touchpad was the last device used before the choice. Clicking the mouse first makes the
    // touchpad click after it a switch from one device to the other.
    f.click(f.simMouse);
    f.sim.scheduler.advance(1s);
    f.click(f.simTouchpad);
    f.sim.scheduler.advance(1s);
    EXPECT_EQ(state.currentDevice(), f.touchpad());
}

TEST(DeviceState, RememberedDeviceWinsWhileFollowingIsOff)
{
    StateFixture f;
    f.following(false);
    {
        // This state is destroyed at the end of the block, so the choice can reach the second one
        // only through the preferences.
        DeviceState state(f.preferences, f.manager, f.sim.scheduler);
        state.setCurrentDevice(f.touchpad());
        EXPECT_TRUE(f.preferences.value(PreferenceKeys::selectedDevice).has_value());
    }
    f.click(f.simMouse);
    DeviceState restarted(f.preferences, f.manager, f.sim.scheduler);
    f.sim.scheduler.advance(1s);
    EXPECT_EQ(restarted.currentDevice(), f.touchpad()) << "even though the mouse was used last";

    // The touchpad becomes both the chosen and the last used device before it goes. The mouse's
    // earlier click does not count as a fallback; it takes a new one.
    f.click(f.simTouchpad);
    f.sim.hid.disconnect(f.simTouchpad);
    f.sim.scheduler.advance(1s);
    EXPECT_EQ(restarted.currentDevice(), nullptr) << "chosen one gone and nothing in use";
    f.click(f.simMouse);
    f.sim.scheduler.advance(1s);
    EXPECT_EQ(restarted.currentDevice(), f.mouse()) << "chosen one gone: the last active";
    EXPECT_TRUE(f.preferences.value(PreferenceKeys::selectedDevice).has_value()) << "and the choice kept";

    // Switching following on erases the remembered choice immediately, without an advance of the
    // scheduler.
    f.following(true);
    EXPECT_FALSE(f.preferences.value(PreferenceKeys::selectedDevice).has_value());
}

TEST(DeviceState, ChoosingADeviceEndsTheDefaultMouseChoice)
{
    // Following could replace a hand-made choice and the remembered device could restore one, so
    // both modes are run.
    for (const bool following : {true, false}) {
        StateFixture f;
        f.following(following);
        DeviceState state(f.preferences, f.manager, f.sim.scheduler);
        state.setDefaultMouseSelected(true);
        f.sim.scheduler.advance(1s);
        // The default mouse is a selection without a device: the current device is null while the
        // flag is set.
        EXPECT_EQ(state.currentDevice(), nullptr);
        EXPECT_TRUE(f.preferences.value(PreferenceKeys::isDefaultMouseSelected));

        state.setCurrentDevice(f.touchpad());
        f.sim.scheduler.advance(1s);
        EXPECT_EQ(state.currentDevice(), f.touchpad()) << following;
        EXPECT_FALSE(state.isDefaultMouseSelected()) << following;
        EXPECT_FALSE(f.preferences.value(PreferenceKeys::isDefaultMouseSelected)) << following;
    }
}

TEST(DeviceState, PickerModelsAndIndicatorFollowTheSelection)
{
    StateFixture f;
    // Leaves the touchpad without a product name, so that the indicator has to fall back to
    // "(unknown)".
    f.simTouchpad->service.properties.remove("Product");
    DeviceState state(f.preferences, f.manager, f.sim.scheduler);
    DevicePickerState picker(f.manager, state, f.sim.scheduler);
    DeviceIndicatorState indicator(state, f.sim.scheduler);
    f.sim.scheduler.advance(1ms);
    ASSERT_EQ(picker.devices().size(), 2u);

    state.setCurrentDevice(f.touchpad());
    // The selection mark changes within the call, while the indicator's name below needs a turn of
    // the scheduler.
    EXPECT_TRUE(picker.devices()[1]->isSelected()) << "at once";
    f.sim.scheduler.advance(1ms);
    EXPECT_EQ(indicator.activeDeviceName(), QStringLiteral("(unknown)"));

    f.click(f.simMouse);
    // The active mark is held back: it is not there 1 ms after the click, but is at 501 ms.
    f.sim.scheduler.advance(1ms);
    EXPECT_FALSE(picker.devices()[0]->isActive()) << "not within the interval";
    f.sim.scheduler.advance(500ms);
    EXPECT_TRUE(picker.devices()[0]->isActive());

    state.setDefaultMouseSelected(true);
    f.sim.scheduler.advance(1ms);
    // No name at all, as distinct from the "(unknown)" of a device that lacks one.
    EXPECT_EQ(indicator.activeDeviceName(), std::nullopt);
    EXPECT_FALSE(picker.devices()[0]->isSelected() || picker.devices()[1]->isSelected());

    f.sim.hid.disconnect(f.simTouchpad);
    f.sim.scheduler.advance(1ms);
    ASSERT_EQ(picker.devices().size(), 1u);
    EXPECT_EQ(picker.devices()[0]->device(), f.mouse());
}

}  // namespace
