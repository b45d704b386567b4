#pragma once

#include <QString>

// Whether the program may watch and drive input.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    virtual bool isTrusted() const = 0;
    // Asks the user to grant the access: shows how, where the system has no prompt of its
    // own. Main thread only.
    virtual void requestTrust() = 0;
};
