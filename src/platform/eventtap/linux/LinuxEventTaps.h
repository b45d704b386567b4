#pragma once

#include "platform/eventtap/EventTaps.h"

// The session's event stream on Linux. Grabbing the input devices and emitting their events
// again is not built yet, so no tap can be created and posted events go nowhere; callers see
// that as a refused tap and a failed post through a proxy.
class LinuxEventTaps final : public EventTaps {
public:
    std::unique_ptr<EventTapHandle> createTap(const EventTapSpec&, EventTapCallback) override { return nullptr; }
    void post(EventTapLocation, const InputEvent&) override {}
    bool post(EventTapProxy, const InputEvent&) override { return false; }
};
