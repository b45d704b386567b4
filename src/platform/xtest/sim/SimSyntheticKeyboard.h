/*
 * Counts paste requests instead of sending keys; while isAvailable is false they are refused and
 * not counted.
 */
#pragma once

#include "platform/xtest/SyntheticKeyboard.h"

class SimSyntheticKeyboard final : public SyntheticKeyboard {
public:
    bool available() const override { return isAvailable; }
    bool typeControlV(bool withShift) override
    {
        if (!isAvailable)
            return false;
        ++pastes;
        /* A shifted paste counts in both totals. */
        shiftedPastes += withShift ? 1 : 0;
        return true;
    }

    bool isAvailable = true;
    int pastes = 0;
    int shiftedPastes = 0;
};
