#pragma once

#include "base/Subscription.h"
#include "platform/launcher/ProcessLauncher.h"

#include <functional>
#include <optional>

// The program's helper inside the compositor that the user turns on once (GNOME Shell's
// extension): whether the session has one that is not working yet, and the command that turns
// it on. Sessions without such a helper never need one. Main thread only.
class CompositorHelper {
public:
    virtual ~CompositorHelper() = default;

    // Whether the session has a helper of the program's that is not working now.
    virtual bool setupNeeded() const = 0;
    // The command that turns the helper on (a program and its arguments, run without a shell);
    // an empty program where the session has no helper.
    virtual LaunchRequest setupCommand() const = 0;
    // Turns the helper on within the program, where the session has a way to (why not, or an
    // empty text: on, or on from the next login); none: setupCommand() is what turns it on.
    virtual std::optional<QString> turnOn() { return std::nullopt; }
    // Calls `changed` on the main thread whenever setupNeeded() may have changed, until the
    // subscription ends.
    virtual Subscription observe(std::function<void()> changed) = 0;
};
