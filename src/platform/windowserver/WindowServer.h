#pragma once

#include "base/Subscription.h"

#include <QtGlobal>

#include <functional>

// The window server as far as the program asks it.
class WindowServer {
public:
    virtual ~WindowServer() = default;
    // Whether the screen can be captured, asked without prompting the user.
    virtual bool canCaptureScreen() const = 0;
    // Whether a compositing manager draws the screen, so that see-through windows show what
    // lies behind them. Without one, a see-through window shows black where it draws nothing.
    virtual bool isCompositing() const = 0;
    // Calls `changed` on the main thread whenever a compositing manager arrives or leaves, until
    // the subscription ends. Main thread.
    virtual Subscription watchCompositing(std::function<void()> changed) = 0;
    // Calls `changed` on the main thread with a window of the program (its native id) and
    // whether it is now fully covered by other windows, where the window system reports that
    // (X11 without a compositing manager); elsewhere never. Main thread.
    virtual Subscription watchOcclusion(std::function<void(quint64 window, bool covered)> changed)
    {
        (void)changed;
        return {};
    }
    // Puts a window of the program (its native id) on every workspace, where the window system
    // has workspaces (X11 with an EWMH window manager); elsewhere does nothing. Called before
    // each time the window is shown: a window manager forgets it when the window is hidden.
    // Main thread.
    virtual void showOnAllWorkspaces(quint64 window) { (void)window; }
};
