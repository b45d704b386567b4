/*
 * Turns raw numbers into hot keys and media keys, and triggers them by two different routes. A hot
 * key is looked up in a table and performed by the desktop as a function, while a media key is
 * posted through the event taps as a press and a release.
 */
#include "actions/hotkeys/SymbolicHotKeys.h"

#include "events/OwnEventMarkers.h"
#include "platform/desktopactions/DesktopActions.h"
#include "platform/events/SystemDefinedKeyEvent.h"
#include "platform/eventtap/EventTaps.h"

#include <algorithm>
#include <array>

namespace {

// Must hold the same numbers as the SymbolicHotKey enum, since a number absent here is refused.
// The order is irrelevant to the search, but the array size must match the count: unfilled places
// would be zero, and 0 would then pass as a hot key.
constexpr std::array<qint32, 51> kHotKeyNumbers = {
    12, 7,  8,  9,  10, 11, 27, 13, 51, 57, 28, 29, 30, 31, 15, 19, 17, 23, 25, 26, 21, 59, 52, 32, 34, 33,
    35, 36, 37, 62, 63, 75, 76, 79, 80, 81, 82, 83, 84, 85, 86, 50, 60, 61, 64, 65, 73, 70, 98, 53, 54};

// The desktop function each hot key stands for, where the desktop has one.
struct HotKeyFunction {
    SymbolicHotKey hotKey;
    DesktopAction action;
};
// The slow variants share the action of their normal ones. Hot keys without a row, such as
// dashboard, make postSymbolicHotKey fail.
constexpr HotKeyFunction kHotKeyFunctions[] = {
    {SymbolicHotKey::spaceLeft, DesktopAction::desktopLeft},
    {SymbolicHotKey::spaceLeftSlow, DesktopAction::desktopLeft},
    {SymbolicHotKey::spaceRight, DesktopAction::desktopRight},
    {SymbolicHotKey::spaceRightSlow, DesktopAction::desktopRight},
    {SymbolicHotKey::exposeAllWindows, DesktopAction::overview},
    {SymbolicHotKey::exposeAllWindowsSlow, DesktopAction::overview},
    {SymbolicHotKey::exposeApplicationWindows, DesktopAction::applicationWindows},
    {SymbolicHotKey::exposeApplicationWindowsSlow, DesktopAction::applicationWindows},
    {SymbolicHotKey::exposeDesktop, DesktopAction::showDesktop},
    {SymbolicHotKey::exposeDesktopsSlow, DesktopAction::showDesktop},
};

}  // namespace

std::optional<SymbolicHotKey> symbolicHotKeyFromRawValue(qint32 raw)
{
    // A range check would not do, because the numbers have gaps: 13 and 15 are hot keys, 14 is
    // not.
    if (std::find(kHotKeyNumbers.begin(), kHotKeyNumbers.end(), raw) == kHotKeyNumbers.end())
        return std::nullopt;
    return SymbolicHotKey(raw);
}

std::optional<SystemDefinedKey> systemDefinedKeyFromRawValue(int raw)
{
    // These keys run without gaps from 0 to 23, so the two bounds suffice and 24 is refused. A key
    // added after the last one needs the upper bound moved.
    if (raw < 0 || raw > int(SystemDefinedKey::illuminationToggle))
        return std::nullopt;
    return SystemDefinedKey(raw);
}

Status postSymbolicHotKey(DesktopActions& desktop, SymbolicHotKey hotKey)
{
    for (const HotKeyFunction& function : kHotKeyFunctions) {
        if (function.hotKey == hotKey)
            return desktop.perform(function.action);
    }
    return Status::failure(QStringLiteral("hot key %1 has no function on this desktop").arg(qint32(hotKey)));
}

void postSystemDefinedKey(EventTaps& taps, SystemDefinedKey key)
{
    // The press has to come before the release, or the key would be left down.
    for (const bool down : {true, false}) {
        InputEvent event = makeSystemDefinedKeyEvent(int(key), down);
        event.setUserData(OwnEventMarker::keystroke);
        taps.post(EventTapLocation::hid, event);
    }
}
