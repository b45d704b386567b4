#pragma once

// The window server as far as the program asks it.
class WindowServer {
public:
    virtual ~WindowServer() = default;
    // Whether the screen can be captured, asked without prompting the user.
    virtual bool canCaptureScreen() const = 0;
};
