/*
 * Answers with a public field that can be changed between calls.
 */
#pragma once

#include "platform/keyrepeat/KeyRepeat.h"

class SimKeyRepeatSettings final : public KeyRepeatSettings {
public:
    KeyRepeatTiming timing() const override { return value; }

    KeyRepeatTiming value = kDefaultKeyRepeatTiming;
};
