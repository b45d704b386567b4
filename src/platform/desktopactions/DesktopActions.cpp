/*
 * Maps each action to a fixed phrase, which the failure messages of the desktop classes put before
 * the reason.
 */
#include "platform/desktopactions/DesktopActions.h"

QLatin1StringView desktopActionName(DesktopAction action)
{
    switch (action) {
    case DesktopAction::overview:
        return QLatin1StringView("overview");
    case DesktopAction::applicationWindows:
        return QLatin1StringView("application windows");
    case DesktopAction::applicationGrid:
        return QLatin1StringView("application grid");
    case DesktopAction::showDesktop:
        return QLatin1StringView("show desktop");
    case DesktopAction::desktopLeft:
        return QLatin1StringView("desktop left");
    case DesktopAction::desktopRight:
        return QLatin1StringView("desktop right");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return QLatin1StringView("?");
}
