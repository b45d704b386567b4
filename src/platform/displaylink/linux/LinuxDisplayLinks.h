#pragma once

#include "platform/displaylink/DisplayLinks.h"

class Screens;

// Frame clocks that tick at the refresh rate of the screen under the pointer, read each time a
// link starts on the main thread: started on the input thread, as that thread's own ticks;
// elsewhere, as a thread of the link's own.
class LinuxDisplayLinks final : public DisplayLinks {
public:
    explicit LinuxDisplayLinks(const Screens& screens) : m_screens(screens) {}

    std::unique_ptr<DisplayLink> createDisplayLink(FrameCallback onFrame) override;

private:
    const Screens& m_screens;
};
