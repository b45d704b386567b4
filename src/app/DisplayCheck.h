#pragma once

// Held while QApplication starts. When Qt cannot open a display (no DISPLAY or WAYLAND_DISPLAY,
// or none that answers), Qt ends the program with a fatal error and an abort, after warnings of
// its own; instead the program says so in one line on standard error and exits with status 1,
// without a core dump. Qt's messages while it starts are held back and passed on, in order,
// when it has started (release()).
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Qt has started: the held messages go to the previous handler, which takes over again.
    void release();
};
