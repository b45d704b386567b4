#pragma once

#include "platform/displaylink/DisplayLinks.h"

#include <memory>
#include <vector>

// Frame clocks whose frames the test gives: tick() runs one frame of every started link, on
// the calling thread.
class SimDisplayLinks final : public DisplayLinks {
public:
    std::unique_ptr<DisplayLink> createDisplayLink(FrameCallback onFrame) override;

    // One frame of every started link; answers how many links ran it.
    int tick();
    // Links alive now that are started.
    int runningCount() const;
    // How many times a link was started or stopped (a start of a started link not counted).
    int startCount = 0;
    int stopCount = 0;

    // Makes creation fail as a system with no frame clock would.
    bool refuseCreation = false;

private:
    class Link;
    struct Slot {
        FrameCallback onFrame;
        bool running = false;
        bool alive = true;
    };
    std::vector<std::shared_ptr<Slot>> m_slots;
};
