#pragma once

#include "base/Subscription.h"

#include <QString>

#include <functional>

// Whether the program may watch and drive input.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    virtual bool isTrusted() const = 0;
    // Asks the user to grant the access: shows how, where the system has no prompt of its
    // own. Main thread only.
    virtual void requestTrust() = 0;
    // Calls `mayHaveChanged` on the main thread whenever what isTrusted() reads may have
    // changed (it then asks again), without polling; until the subscription ends. Main thread
    // only.
    [[nodiscard]] virtual Subscription watchTrust(std::function<void()> mayHaveChanged) const = 0;
};
