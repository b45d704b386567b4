#pragma once

#include "base/Result.h"

#include <QLatin1StringView>

// Functions of the desktop itself that actions trigger: the overview of all windows, the
// windows of the front application, the application grid, showing the desktop and moving
// to the neighbouring desktop.
enum class DesktopAction {
    overview,
    applicationWindows,
    applicationGrid,
    showDesktop,
    desktopLeft,
    desktopRight
};

QLatin1StringView desktopActionName(DesktopAction action);

// Contract: perform() does the function at once and answers success, or a failure naming
// why the running desktop cannot do it (then nothing happened). showDesktop toggles: a
// second call brings the windows back. Moving past the first or last desktop does nothing
// and is no failure. Main thread only.
class DesktopActions {
public:
    virtual ~DesktopActions() = default;
    virtual Status perform(DesktopAction action) = 0;
};
