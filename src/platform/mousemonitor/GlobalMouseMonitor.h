#pragma once

#include "base/Subscription.h"

#include <functional>

// Mouse-button presses anywhere on the desktop, in any application, watched without taking
// them: each press still reaches its target. Main thread only.
class GlobalMouseMonitor {
public:
    virtual ~GlobalMouseMonitor() = default;
    // Whether presses in other applications can be seen (not under Wayland).
    virtual bool isAvailable() const = 0;
    // `handler` runs on the main thread for every press of any button; an empty subscription
    // when the monitor is not available.
    [[nodiscard]] virtual Subscription observePresses(std::function<void()> handler) = 0;
};
