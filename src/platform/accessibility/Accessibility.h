#pragma once

#include <QString>

// Whether the program may watch and drive input.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    virtual bool isTrusted() const = 0;
};
