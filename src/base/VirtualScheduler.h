#pragma once

#include "base/Scheduler.h"

#include <atomic>
#include <map>
#include <utility>

// Virtual time for tests: nothing runs until advance() moves the clock past a deadline.
class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(TimePoint start = TimePoint(std::chrono::seconds(1'700'000'000)))
        : m_now(start.time_since_epoch().count()) {}

    TimePoint now() const override { return TimePoint(TimePoint::duration(m_now.load())); }
    TimerId schedule(std::chrono::milliseconds delay, std::function<void()> work) override;
    void cancel(TimerId id) override;

    // Moves the clock forward, running every task that falls due on the way, each at its
    // own deadline, in deadline order (ties in scheduling order).
    void advance(std::chrono::milliseconds by);
    void setNow(TimePoint t) { m_now = t.time_since_epoch().count(); }
    std::size_t pendingCount() const { return m_tasks.size(); }

private:
    std::atomic<TimePoint::rep> m_now;
    TimerId m_lastId = 0;
    std::map<std::pair<TimePoint, TimerId>, std::function<void()>> m_tasks;
};
