#pragma once

#include "base/Subscription.h"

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
};
