#pragma once

// Typing through the display server itself (XTest on X11), for where the input backend's
// virtual keyboard is not available. Main thread only.
class SyntheticKeyboard {
public:
    virtual ~SyntheticKeyboard() = default;

    virtual bool available() const = 0;
    // Control down, V down, V up, Control up (with Shift held around them when `withShift`,
    // the paste of terminal emulators); false when nothing could be sent.
    virtual bool typeControlV(bool withShift) = 0;
};
