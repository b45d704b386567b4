#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

// Wall time: for stamps (log lines, file names, dates shown or stored) and for comparing with
// other stamps, never for measuring how long something took.
using TimePoint = std::chrono::system_clock::time_point;
// Monotonic time: for intervals (deadlines, debounces, time-outs, throttles). It never jumps
// when the wall clock is set.
using MonotonicTime = std::chrono::steady_clock::time_point;

// The wall clock, as a seam: components read time through it so tests can run on virtual time.
// now() may be called from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

// Delayed work on the main thread; delays run on the monotonic clock. A real scheduler runs work from the
// Qt event loop; a virtual one runs it when a test advances time.
class Scheduler : public Clock {
public:
    using TimerId = quint64;

    // The monotonic clock that the delays run on; any thread.
    virtual MonotonicTime monotonicNow() const = 0;

    // Runs `work` once on the main thread after `delay`. Returns an id for cancel().
    virtual TimerId schedule(std::chrono::milliseconds delay, std::function<void()> work) = 0;
    // Cancelling an id that already ran or was cancelled does nothing.
    virtual void cancel(TimerId id) = 0;
};

// The system clock and the Qt event loop.
Scheduler& systemScheduler();

// A one-shot or repeating timer on a Scheduler; stops when destroyed. Main thread only.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : m_scheduler(&scheduler) {}
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(std::chrono::milliseconds interval, bool repeats, std::function<void()> work);
    void stop();
    bool isActive() const { return m_id != 0; }

private:
    void arm();

    Scheduler* m_scheduler;
    std::chrono::milliseconds m_interval{0};
    bool m_repeats = false;
    std::function<void()> m_work;
    Scheduler::TimerId m_id = 0;
};
