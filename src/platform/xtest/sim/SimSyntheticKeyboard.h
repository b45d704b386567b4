#pragma once

#include "platform/xtest/SyntheticKeyboard.h"

class SimSyntheticKeyboard final : public SyntheticKeyboard {
public:
    bool available() const override { return isAvailable; }
    bool typeControlV() override
    {
        if (!isAvailable)
            return false;
        ++pastes;
        return true;
    }

    bool isAvailable = true;
    int pastes = 0;
};
