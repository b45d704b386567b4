#pragma once

#include "base/Scheduler.h"

#include <atomic>
#include <map>
#include <utility>

// Virtual time for tests: nothing runs until advance() moves the clocks past a deadline.
// Deadlines are on the monotonic clock: setNow() sets the wall clock alone, as a user changing
// the system time would, and moves no deadline.
class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(TimePoint start = TimePoint(std::chrono::seconds(1'700'000'000)))
        : m_now(start.time_since_epoch().count())
    {}
    ~VirtualScheduler() override;

    TimePoint now() const override { return TimePoint(TimePoint::duration(m_now.load())); }
    MonotonicTime monotonicNow() const override
    {
        return MonotonicTime(MonotonicTime::duration(m_monotonic.load()));
    }
    TimerId schedule(std::chrono::milliseconds delay, std::function<void()> work) override;
    void cancel(TimerId id) override;

    // Moves both clocks forward, running every task that falls due on the way, each at its
    // own deadline, in deadline order (ties in scheduling order).
    void advance(std::chrono::milliseconds by);
    void setNow(TimePoint t) { m_now = t.time_since_epoch().count(); }
    std::size_t pendingCount() const { return m_tasks.size(); }

private:
    void moveTo(MonotonicTime t);

    std::atomic<TimePoint::rep> m_now;
    std::atomic<MonotonicTime::rep> m_monotonic{0};
    TimerId m_lastId = 0;
    std::map<std::pair<MonotonicTime, TimerId>, std::function<void()>> m_tasks;
};
