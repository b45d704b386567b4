#pragma once

#include "platform/workspace/ApplicationActivation.h"

// The frontmost application on Linux. Following the active window is not built yet, so no
// application is known to be in front and no activation is reported.
class LinuxApplicationActivation final : public ApplicationActivation {
public:
    std::optional<pid_t> frontmostProcess() const override { return std::nullopt; }
    Subscription observeActivation(std::function<void()>) override { return {}; }
};
