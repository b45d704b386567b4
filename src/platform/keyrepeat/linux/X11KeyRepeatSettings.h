#pragma once

#include "platform/keyrepeat/KeyRepeat.h"

// The X server's keyboard control: auto-repeat off gives no repeat; on, or no X11 connection,
// gives the usual timing (the core protocol does not report the rate).
class X11KeyRepeatSettings final : public KeyRepeatSettings {
public:
    KeyRepeatTiming timing() const override;
};
