#pragma once

#include "platform/desktopactions/DesktopActions.h"

#include <set>
#include <vector>

// Records each function asked for; those in `unavailable` fail as on a desktop without them.
class SimDesktopActions final : public DesktopActions {
public:
    Status perform(DesktopAction action) override
    {
        if (unavailable.contains(action)) {
            return Status::failure(
                QStringLiteral("%1 is not available on this desktop").arg(desktopActionName(action)));
        }
        performed.push_back(action);
        return {};
    }

    std::vector<DesktopAction> performed;
    std::set<DesktopAction> unavailable;
};
