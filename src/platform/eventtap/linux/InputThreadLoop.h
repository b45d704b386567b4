#pragma once

#include "platform/eventtap/EventTaps.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

// The input thread's own turns: work queued from any thread (an eventfd wakes the thread) and
// timers on the monotonic clock (one timerfd, armed for the earliest deadline). The thread that
// owns it waits on both descriptors in its epoll and calls runQueued() and runTimers() when
// they are readable. Until a thread enters, queued work and timers wait.
class InputThreadLoop final : public EventTapThread {
public:
    InputThreadLoop();
    ~InputThreadLoop() override;
    InputThreadLoop(const InputThreadLoop&) = delete;
    InputThreadLoop& operator=(const InputThreadLoop&) = delete;

    TimePoint now() const override { return std::chrono::system_clock::now(); }
    MonotonicTime monotonicNow() const override { return std::chrono::steady_clock::now(); }
    TimerId schedule(std::chrono::milliseconds delay, std::function<void()> work) override;
    void cancel(TimerId id) override;
    void async(std::function<void()> work) override;
    bool isCurrent() const override { return std::this_thread::get_id() == m_thread.load(); }

    // The owning thread: marks the caller as the input thread (an empty id: none).
    void enter() { m_thread.store(std::this_thread::get_id()); }
    void leave() { m_thread.store(std::thread::id()); }
    int queueFd() const { return m_queueFd; }
    int timerFd() const { return m_timerFd; }
    bool isUsable() const { return m_queueFd >= 0 && m_timerFd >= 0; }
    // On the input thread: runs the queued work, then the timers that are due.
    void runQueued();
    void runTimers();

private:
    void insert(TimerId id, MonotonicTime deadline, std::function<void()> work);
    void remove(TimerId id);
    void arm();

    int m_queueFd = -1;
    int m_timerFd = -1;
    std::atomic<std::thread::id> m_thread{};
    std::atomic<TimerId> m_lastId{0};

    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
    std::vector<std::function<void()>> m_running;  // input thread only: the batch being run

    // Input thread only.
    std::map<std::pair<MonotonicTime, TimerId>, std::function<void()>> m_timers;
    std::unordered_map<TimerId, MonotonicTime> m_deadlines;
    MonotonicTime m_armedFor{};
};
