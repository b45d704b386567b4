#pragma once

// The window server as far as the program asks it.
class WindowServer {
public:
    virtual ~WindowServer() = default;
    // Whether the screen can be captured, asked without prompting the user.
    virtual bool canCaptureScreen() const = 0;
};

// X11 displays can be captured by any client; others (Wayland, offscreen) cannot be here.
class X11WindowServer final : public WindowServer {
public:
    bool canCaptureScreen() const override;
};

class SimWindowServer final : public WindowServer {
public:
    bool canCaptureScreen() const override { return captureAllowed; }
    bool captureAllowed = true;
};
