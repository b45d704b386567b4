/*
 * Records each setFlat call twice, in order in one list and as the latest state per device in a
 * map.
 */
#pragma once

#include "platform/pointeraccel/DesktopAcceleration.h"

#include <map>
#include <utility>
#include <vector>

// Keeps what the program asked for each device.
class SimDesktopAcceleration final : public DesktopAcceleration {
public:
    void setFlat(quint64 device, bool on) override
    {
        calls.emplace_back(device, on);
        flat[device] = on;
    }
    bool isFlat(quint64 device) const
    {
        // A device without an entry reads as not flat.
        const auto found = flat.find(device);
        return found != flat.end() && found->second;
    }

    std::vector<std::pair<quint64, bool>> calls;
    std::map<quint64, bool> flat;
};
