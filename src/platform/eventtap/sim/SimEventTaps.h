#pragma once

#include "base/Scheduler.h"
#include "platform/eventtap/EventTaps.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class Accessibility;

// The event stream in memory: taps see events in stream order, and whatever comes out at the
// end is recorded as having reached the applications. Time-outs are measured on `clock`: a
// callback that moves that clock past the time limit has overrun it.
class SimEventTaps final : public EventTaps {
public:
    SimEventTaps(const Clock& clock, const Accessibility& accessibility);
    ~SimEventTaps() override;

    std::unique_ptr<EventTapHandle> createTap(const EventTapSpec& spec, EventTapCallback callback) override;
    void post(EventTapLocation location, const InputEvent& event) override;
    bool post(EventTapProxy after, const InputEvent& event) override;

    // A device produces an event: it enters at the HID location.
    void deviceEvent(const InputEvent& event);
    // Switches the tap off as user input would, and sends it the notice.
    void disableByUserInput(EventTapProxy tap);

    // Taps that are installed now (enabled or not), and how many were ever created.
    int installedTapCount() const;
    int createdTapCount() const { return m_created; }

    // What reached the applications, in order.
    std::vector<InputEvent> delivered;
    std::chrono::milliseconds timeLimit{1000};
    // Makes creation fail as a refusing system would.
    bool refuseCreation = false;

    std::vector<BusyDevice> busyDevices() const override { return m_busy; }
    Subscription observeBusyDevices(std::function<void()> changed) override
    {
        const int id = m_nextBusyWatcher++;
        m_busyWatchers.emplace(id, std::move(changed));
        return Subscription([this, id] { m_busyWatchers.erase(id); });
    }
    // Another program holds these devices now; the watchers hear of it.
    void setBusyDevices(std::vector<BusyDevice> busy)
    {
        m_busy = std::move(busy);
        const auto watchers = m_busyWatchers;
        for (const auto& [id, watcher] : watchers)
            watcher();
    }

private:
    std::vector<BusyDevice> m_busy;
    std::map<int, std::function<void()>> m_busyWatchers;
    int m_nextBusyWatcher = 0;
    struct Tap;
    class Handle;
    struct Pending {
        InputEvent event;
        EventTapLocation location;
        quint64 afterTap = 0;            // enter just after this tap; 0: at the location's start
        std::shared_ptr<Tap> noticeFor;  // a disabled notice for this tap only
    };

    void enqueue(Pending pending);
    void run(Pending& pending);
    // Answers false when the event was dropped.
    bool passTap(const std::shared_ptr<Tap>& tap, InputEvent& event);
    std::vector<std::shared_ptr<Tap>>& taps(EventTapLocation location);
    void prune();

    const Clock* m_clock;
    const Accessibility* m_accessibility;
    std::vector<std::shared_ptr<Tap>> m_hidTaps;
    std::vector<std::shared_ptr<Tap>> m_sessionTaps;
    std::deque<Pending> m_queue;
    bool m_running = false;
    quint64 m_lastId = 0;
    int m_created = 0;
};
