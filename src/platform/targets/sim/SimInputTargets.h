#pragma once

#include "base/AtomicSnapshot.h"
#include "platform/targets/InputTargets.h"

// Targets a test sets; published as the display's tracker publishes them.
class SimInputTargets final : public InputTargets {
public:
    InputTargetsSnapshot current() const override
    {
        InputTargetsSnapshot targets;
        m_targets.load(targets);
        return targets;
    }
    void set(const InputTargetsSnapshot& targets) { m_targets.store(targets); }

private:
    AtomicSnapshot<InputTargetsSnapshot> m_targets;
};
