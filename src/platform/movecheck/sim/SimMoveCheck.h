/*
 * Counts each run and returns the preset answer, stay unless changed.
 */
#pragma once

#include "platform/movecheck/MoveCheck.h"

class SimMoveCheck final : public MoveCheck {
public:
    MoveCheckAnswer run() override
    {
        ++runs;
        return answer;
    }
    MoveCheckAnswer answer = MoveCheckAnswer::stay;
    int runs = 0;
};
