#pragma once

#include "base/Result.h"
#include "base/Subscription.h"

#include <functional>

// Whether the program starts when the user logs in. Main thread only.
class LaunchAtLogin {
public:
    virtual ~LaunchAtLogin() = default;
    virtual bool isEnabled() const = 0;
    // Registers or unregisters the program; observers get the new value.
    virtual Status setEnabled(bool enabled) = 0;
    // The current value at once, then every change.
    [[nodiscard]] virtual Subscription observe(std::function<void(bool)> handler) = 0;
    // Moves a registration kept in an older form to the current one, once per user.
    virtual void migrateIfNeeded() = 0;
};
