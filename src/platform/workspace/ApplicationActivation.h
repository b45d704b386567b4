#pragma once

#include "base/Subscription.h"

#include <functional>
#include <optional>
#include <sys/types.h>

// Which application is in front, and notice when another one comes to the front.
//
// Contract:
// - frontmostProcess() answers the process of the frontmost application now; absent when no
//   application is in front or it cannot be told.
// - observeActivation() calls the handler on the main thread after each change of the
//   frontmost application, until the subscription ends.
// - Main thread only.
class ApplicationActivation {
public:
    virtual ~ApplicationActivation() = default;

    virtual std::optional<pid_t> frontmostProcess() const = 0;
    [[nodiscard]] virtual Subscription observeActivation(std::function<void()> handler) = 0;
};
