#pragma once

#include "platform/windowserver/WindowServer.h"

// X11 displays can be captured by any client; others (Wayland, offscreen) cannot be here.
class LinuxWindowServer final : public WindowServer {
public:
    bool canCaptureScreen() const override;
};
