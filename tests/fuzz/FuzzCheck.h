#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the fuzzer with `what` when a promise of the code under test does not hold.
inline void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}
