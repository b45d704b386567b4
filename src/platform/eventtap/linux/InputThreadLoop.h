#pragma once

#include "platform/eventtap/EventTaps.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

// The input thread's own turns: work queued from any thread (an eventfd wakes the thread; work
// the input thread queues itself needs no wake-up), timers on the monotonic clock, and periodic
// ticks (one timerfd, armed for the earliest deadline of both). The thread that owns it waits on
// both descriptors in its epoll and calls runQueued() and runTimers() when they are readable,
// and runOwnQueued() before each wait. Until a thread enters, queued work and timers wait.
class InputThreadLoop final : public EventTapThread {
public:
    // Work run on the input thread once per interval while started, with nothing allocated per
    // period (a frame clock's ticks). Made by makeTicks(); started and stopped on the input thread
    // (from another thread, start() is queued to it and stop() waits for a tick under way).
    class Ticks : public std::enable_shared_from_this<Ticks> {
    public:
        void start(std::chrono::steady_clock::duration interval);
        void stop();
        bool isRunning() const { return m_started.load(); }
        // Any thread: once it returns the work is not running and never runs again.
        void end();

    private:
        friend class InputThreadLoop;
        InputThreadLoop* m_loop = nullptr;
        std::function<void()> m_work;
        // Held while the work runs, and by another thread that stops or ends the ticks (which
        // waits for a tick under way); the input thread only tries it.
        std::mutex m_running;
        bool m_ended = false;  // m_running
        std::atomic<bool> m_started{false};
        std::chrono::steady_clock::duration m_interval{};  // input thread
        MonotonicTime m_next{};                            // input thread
    };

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
    // The loop whose thread calls, if it is one's.
    static InputThreadLoop* current() { return t_current; }

    // The owning thread: marks the caller as the input thread (an empty id: none).
    void enter()
    {
        m_thread.store(std::this_thread::get_id());
        t_current = this;
    }
    void leave()
    {
        m_thread.store(std::thread::id());
        t_current = nullptr;
    }
    int queueFd() const { return m_queueFd; }
    int timerFd() const { return m_timerFd; }
    bool isUsable() const { return m_queueFd >= 0 && m_timerFd >= 0; }
    // On the input thread: runs the queued work, then the timers and ticks that are due.
    void runQueued();
    void runTimers();
    // On the input thread: runs what it queued itself (no wake-up came for it), until none is left.
    void runOwnQueued();
    // On the input thread: periodic work, stopped until started. Made once (it allocates).
    std::shared_ptr<Ticks> makeTicks(std::function<void()> work);

private:
    void runBatch();
    void insert(TimerId id, MonotonicTime deadline, std::function<void()> work);
    void remove(TimerId id);
    void arm();

    int m_queueFd = -1;
    int m_timerFd = -1;
    std::atomic<std::thread::id> m_thread{};
    std::atomic<TimerId> m_lastId{0};

    // Work queued by other threads, newest first: they push without a lock, and the input thread
    // takes the whole list at once, so that neither ever waits for the other (a thread that
    // queues may be descheduled halfway through).
    struct Queued {
        std::function<void()> work;
        Queued* next = nullptr;
    };
    std::atomic<Queued*> m_queued{nullptr};
    std::vector<std::function<void()>> m_own;      // input thread only: what it queued itself
    std::vector<std::function<void()>> m_running;  // input thread only: the batch being run
    bool m_ownQueued = false;  // input thread only: it queued work that no wake-up announced

    // Input thread only.
    std::map<std::pair<MonotonicTime, TimerId>, std::function<void()>> m_timers;
    std::unordered_map<TimerId, MonotonicTime> m_deadlines;
    std::vector<std::shared_ptr<Ticks>> m_ticks;
    MonotonicTime m_armedFor{};
    static thread_local InputThreadLoop* t_current;
};
