#pragma once

#include "platform/displaylink/DisplayLinks.h"

class Screens;

// Frame clocks as threads that wake at the refresh rate of the screen under the pointer, read
// each time a link starts.
class LinuxDisplayLinks final : public DisplayLinks {
public:
    explicit LinuxDisplayLinks(const Screens& screens) : m_screens(screens) {}

    std::unique_ptr<DisplayLink> createDisplayLink(FrameCallback onFrame) override;

private:
    const Screens& m_screens;
};
