#pragma once

#include "base/Result.h"

#include <QtGlobal>

#include <optional>

class DesktopActions;
class EventTaps;

// The system-wide hot keys, by their numbers.
enum class SymbolicHotKey : qint32 {
    toggleFullKeyboardAccess = 12,
    focusMenubar = 7,
    focusDock = 8,
    focusNextGlobalWindow = 9,
    focusToolbar = 10,
    focusFloatingWindow = 11,
    focusApplicationWindow = 27,
    focusNextControl = 13,
    focusDrawer = 51,
    focusStatusItems = 57,
    screenshot = 28,
    screenshotToClipboard = 29,
    screenshotRegion = 30,
    screenshotRegionToClipboard = 31,
    toggleZoom = 15,
    zoomOut = 19,
    zoomIn = 17,
    zoomToggleSmoothing = 23,
    increaseContrast = 25,
    decreaseContrast = 26,
    invertScreen = 21,
    toggleVoiceOver = 59,
    toggleDockAutohide = 52,
    exposeAllWindows = 32,
    exposeAllWindowsSlow = 34,
    exposeApplicationWindows = 33,
    exposeApplicationWindowsSlow = 35,
    exposeDesktop = 36,
    exposeDesktopsSlow = 37,
    dashboard = 62,
    dashboardSlow = 63,
    spaces = 75,
    spacesSlow = 76,
    spaceLeft = 79,
    spaceLeftSlow = 80,
    spaceRight = 81,
    spaceRightSlow = 82,
    spaceDown = 83,
    spaceDownSlow = 84,
    spaceUp = 85,
    spaceUpSlow = 86,
    toggleCharacterPallette = 50,
    selectPreviousInputSource = 60,
    selectNextInputSource = 61,
    spotlightSearchField = 64,
    spotlightWindow = 65,
    toggleFrontRow = 73,
    lookUpWordInDictionary = 70,
    help = 98,
    decreaseDisplayBrightness = 53,
    increaseDisplayBrightness = 54,
};

// The hot key with that number; none for a number that names none.
std::optional<SymbolicHotKey> symbolicHotKeyFromRawValue(qint32 raw);

// The media, brightness, volume and keyboard-light keys, by their key-type numbers.
enum class SystemDefinedKey : int {
    soundUp,
    soundDown,
    brightnessUp,
    brightnessDown,
    capsLock,
    help,
    power,
    mute,
    arrowUp,
    arrowDown,
    numLock,
    contrastUp,
    contrastDown,
    launchPanel,
    eject,
    vidmirror,
    play,
    next,
    previous,
    fast,
    rewind,
    illuminationUp,
    illuminationDown,
    illuminationToggle,
};

std::optional<SystemDefinedKey> systemDefinedKeyFromRawValue(int raw);

// Triggers the desktop function that the hot key stands for. The desktop does the function
// itself, so no key combination is posted and no user setting is switched on or off; a hot
// key whose function the desktop does not offer is a failure, and nothing happens.
Status postSymbolicHotKey(DesktopActions& desktop, SymbolicHotKey hotKey);

// Posts a press and a release of the key at the HID location, marked as the program's own.
void postSystemDefinedKey(EventTaps& taps, SystemDefinedKey key);
