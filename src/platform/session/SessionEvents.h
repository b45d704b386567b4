#pragma once

#include "base/Subscription.h"

#include <functional>

enum class SessionChange {
    resignedActive,  // the user switched to another session, or the screen was handed over
    becameActive,    // the program's session is the active one again
    didWake,         // the machine woke from sleep
};

// The user's login session coming and going, and the machine waking. Handlers run on the
// main thread.
class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    [[nodiscard]] virtual Subscription observe(std::function<void(SessionChange)> handler) = 0;
};
