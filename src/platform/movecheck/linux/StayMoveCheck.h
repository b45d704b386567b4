#pragma once

#include "platform/movecheck/MoveCheck.h"

// A Linux program is installed by its package or runs from where it was built: it never
// moves itself.
class StayMoveCheck final : public MoveCheck {
public:
    MoveCheckAnswer run() override { return MoveCheckAnswer::stay; }
};
