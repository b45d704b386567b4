#pragma once

#include "platform/windowserver/WindowServer.h"

class SimWindowServer final : public WindowServer {
public:
    bool canCaptureScreen() const override { return captureAllowed; }
    bool captureAllowed = true;
};
