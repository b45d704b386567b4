#pragma once

#include <chrono>

// How a held key repeats, as the desktop sets it: the wait before the first repeat and the
// time between repeats. A zero in either means keys do not repeat.
struct KeyRepeatTiming {
    std::chrono::milliseconds delay{0};
    std::chrono::milliseconds interval{0};

    bool repeats() const { return delay.count() > 0 && interval.count() > 0; }
    friend bool operator==(const KeyRepeatTiming&, const KeyRepeatTiming&) = default;
};

// The usual timing when the desktop does not say.
inline constexpr KeyRepeatTiming kDefaultKeyRepeatTiming{std::chrono::milliseconds(660),
                                                         std::chrono::milliseconds(40)};

// The desktop's key-repeat settings, read afresh at every call. Main thread.
class KeyRepeatSettings {
public:
    virtual ~KeyRepeatSettings() = default;
    virtual KeyRepeatTiming timing() const = 0;
};
