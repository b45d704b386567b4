#pragma once

// Whether the program should first move itself to where programs are installed and start
// again from there.
enum class MoveCheckAnswer { stay, relaunching };

class MoveCheck {
public:
    virtual ~MoveCheck() = default;
    // Answers relaunching when the program is being moved and started again: the caller then
    // ends its start-up. Main thread, at start-up.
    virtual MoveCheckAnswer run() = 0;
};
