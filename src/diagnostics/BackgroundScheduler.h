#pragma once

#include "base/Scheduler.h"

#include <QString>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

// Delayed work on one background thread of its own, on the monotonic clock; for services whose
// timers must keep running while the main thread is busy. schedule() and cancel() may be
// called from any thread; work runs on the scheduler's thread, one item at a time. `threadName`
// (at most 15 bytes kept) names that thread in the system's thread lists and the watchdog's lines.
class BackgroundScheduler final : public Scheduler {
public:
    explicit BackgroundScheduler(QString threadName = {});
    ~BackgroundScheduler() override;  // drops what has not run

    TimePoint now() const override { return std::chrono::system_clock::now(); }
    MonotonicTime monotonicNow() const override { return std::chrono::steady_clock::now(); }
    TimerId schedule(std::chrono::milliseconds delay, std::function<void()> work) override;
    void cancel(TimerId id) override;

private:
    using Deadline = std::chrono::steady_clock::time_point;
    void run();

    QString m_threadName;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<std::pair<Deadline, TimerId>, std::function<void()>> m_tasks;
    TimerId m_lastId = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
