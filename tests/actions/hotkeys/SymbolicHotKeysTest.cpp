#include "actions/hotkeys/SymbolicHotKeys.h"
#include "events/OwnEventMarkers.h"
#include "platform/desktopactions/sim/SimDesktopActions.h"
#include "platform/events/SystemDefinedKeyEvent.h"
#include "platform/eventtap/EventTaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Numbers that name a hot key or a key, and numbers in the gaps and beyond the ends.
TEST(Chordwick, RawValuesNameOnlyTheirCases)
{
    const std::pair<qint32, std::optional<SymbolicHotKey>> hotKeys[] = {
        {79, SymbolicHotKey::spaceLeft},
        {81, SymbolicHotKey::spaceRight},
        {7, SymbolicHotKey::focusMenubar},
        {98, SymbolicHotKey::help},
        {6, std::nullopt},
        {14, std::nullopt},
        {99, std::nullopt},
        {-1, std::nullopt},
        {66, std::nullopt},
    };
    for (const auto& [raw, hotKey] : hotKeys)
        EXPECT_EQ(symbolicHotKeyFromRawValue(raw), hotKey) << raw;
    const std::pair<int, std::optional<SystemDefinedKey>> keys[] = {
        {0, SystemDefinedKey::soundUp},
        {23, SystemDefinedKey::illuminationToggle},
        {24, std::nullopt},
        {-1, std::nullopt}};
    for (const auto& [raw, key] : keys)
        EXPECT_EQ(systemDefinedKeyFromRawValue(raw), key) << raw;
}

struct RecordingTaps final : EventTaps {
    std::unique_ptr<EventTapHandle> createTap(const EventTapSpec&, EventTapCallback) override
    {
        return nullptr;
    }
    void post(EventTapLocation location, const InputEvent& event) override
    {
        posted.push_back({location, event});
    }
    bool post(EventTapProxy, const InputEvent&) override { return false; }
    std::vector<std::pair<EventTapLocation, InputEvent>> posted;
};

// A key press and release as the desktop's key codes expect them: the state words in data1,
// the marker, the HID location, and the key that the Linux side posts for it.
TEST(Chordwick, SystemDefinedKeyIsAMarkedPressAndRelease)
{
    RecordingTaps taps;
    postSystemDefinedKey(taps, SystemDefinedKey::play);
    ASSERT_EQ(taps.posted.size(), 2u);
    const qint64 data1[] = {(16 << 16) | 0xa00, (16 << 16) | 0xb00};
    for (int i = 0; i < 2; ++i) {
        const auto& [location, event] = taps.posted[std::size_t(i)];
        EXPECT_EQ(location, EventTapLocation::hid);
        EXPECT_EQ(event.userData(), OwnEventMarker::keystroke);
        EXPECT_EQ(event.integerField(SystemDefinedField::subtype), 8);
        EXPECT_EQ(event.integerField(SystemDefinedField::data1), data1[i]);
        EXPECT_EQ(event.integerField(SystemDefinedField::data2), -1);
        const auto press = systemDefinedKeyPress(event);
        ASSERT_TRUE(press);
        EXPECT_EQ(press->keyDown, i == 0);
        EXPECT_EQ(evdevKeyForSystemDefinedKey(press->keyType), std::optional<quint16>(164));  // KEY_PLAYPAUSE
    }
}

// The desktop-switching hot keys reach the desktop; one with no desktop function, or one the
// desktop cannot do, fails and nothing happens.
TEST(Chordwick, HotKeysReachTheDesktopOrFail)
{
    struct Case {
        SymbolicHotKey hotKey;
        bool desktopCanSwitch;
        std::vector<DesktopAction> performed;
        bool ok;
    };
    const Case cases[] = {
        {SymbolicHotKey::spaceLeft, true, {DesktopAction::desktopLeft}, true},
        {SymbolicHotKey::spaceRight, true, {DesktopAction::desktopRight}, true},
        {SymbolicHotKey::spaceRight, false, {}, false},
        {SymbolicHotKey::toggleVoiceOver, true, {}, false},
    };
    for (const Case& c : cases) {
        SimDesktopActions desktop;
        if (!c.desktopCanSwitch)
            desktop.unavailable = {DesktopAction::desktopLeft, DesktopAction::desktopRight};
        EXPECT_EQ(postSymbolicHotKey(desktop, c.hotKey).ok(), c.ok) << qint32(c.hotKey);
        EXPECT_EQ(desktop.performed, c.performed) << qint32(c.hotKey);
    }
}

}  // namespace
