#include "platform/displaylink/linux/LinuxDisplayLinks.h"

#include "platform/eventtap/linux/InputThreadLoop.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace {

class LinuxDisplayLink final : public DisplayLink {
public:
    LinuxDisplayLink(const Screens& screens, DisplayLinks::FrameCallback onFrame)
        : m_screens(screens), m_onFrame(std::move(onFrame)), m_interval(interval())
    {}
    ~LinuxDisplayLink() override
    {
        if (const std::shared_ptr<InputThreadLoop::Ticks> ticks = this->ticks())
            ticks->end();
        stop();
        {
            std::lock_guard lock(m_mutex);
            m_exiting = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Started on the input thread (as a glide begins there), the frames are that thread's own
    // ticks: no thread of its own wakes to hand each frame over. Elsewhere the thread is made at
    // the first start and kept, asleep while stopped. Either way a start after the first makes
    // no thread and allocates nothing.
    void start() override
    {
        if (InputThreadLoop* loop = InputThreadLoop::current()) {
            std::shared_ptr<InputThreadLoop::Ticks> ticks;
            std::chrono::steady_clock::duration interval;
            {
                std::lock_guard lock(m_mutex);
                if (m_running)
                    return;
                if (!m_ticks)
                    m_ticks = loop->makeTicks([this] { m_onFrame(); });
                ticks = m_ticks;
                interval = m_interval;
            }
            ticks->start(interval);
            return;
        }
        // The screens are read on the main thread only; started elsewhere, the clock keeps the
        // rate it last read there.
        QCoreApplication* app = QCoreApplication::instance();
        const bool onMainThread = !app || QThread::currentThread() == app->thread();
        {
            std::lock_guard lock(m_mutex);
            if (m_running || (m_ticks && m_ticks->isRunning()))
                return;
            if (onMainThread)
                m_interval = this->interval();
            m_running = true;
            ++m_starts;
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_all();
    }

    void stop() override
    {
        if (const std::shared_ptr<InputThreadLoop::Ticks> ticks = this->ticks())
            ticks->stop();
        std::unique_lock lock(m_mutex);
        if (!m_running)
            return;
        m_running = false;
        m_wake.notify_all();
        // A frame under way ends before stop() returns.
        m_wake.wait(lock, [this] { return !m_inFrame; });
    }

    bool isRunning() const override
    {
        std::lock_guard lock(m_mutex);
        return m_running || (m_ticks && m_ticks->isRunning());
    }

private:
    std::shared_ptr<InputThreadLoop::Ticks> ticks() const
    {
        std::lock_guard lock(m_mutex);
        return m_ticks;
    }

    void run()
    {
        // Its own name: made from the input thread, it would carry that thread's.
        pthread_setname_np(pthread_self(), "frame clock");
        std::unique_lock lock(m_mutex);
        while (!m_exiting) {
            if (!m_running) {
                m_wake.wait(lock, [this] { return m_running || m_exiting; });
                continue;
            }
            // One run of frames, from a start to its stop (or the next start, if both came
            // between two frames).
            const quint64 starts = m_starts;
            const auto interval = m_interval;
            const auto ended = [this, starts] { return !m_running || m_exiting || m_starts != starts; };
            auto next = std::chrono::steady_clock::now() + interval;
            while (!m_wake.wait_until(lock, next, ended)) {
                m_inFrame = true;
                lock.unlock();
                m_onFrame();
                lock.lock();
                m_inFrame = false;
                m_wake.notify_all();
                if (ended())
                    break;
                // A late frame is not made up for: the next one comes an interval after this one.
                const auto now = std::chrono::steady_clock::now();
                next += interval;
                if (next < now)
                    next = now + interval;
            }
        }
    }

    std::chrono::steady_clock::duration interval() const
    {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / frameRateUnderPointer(m_screens)));
    }

    const Screens& m_screens;
    DisplayLinks::FrameCallback m_onFrame;
    std::chrono::steady_clock::duration m_interval;  // m_mutex
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_running = false;  // m_mutex
    bool m_exiting = false;  // m_mutex
    bool m_inFrame = false;  // m_mutex: the callback runs
    quint64 m_starts = 0;    // m_mutex
    std::thread m_thread;
    // The input thread's ticks, once that thread started the link; m_mutex.
    std::shared_ptr<InputThreadLoop::Ticks> m_ticks;
};

}  // namespace

std::unique_ptr<DisplayLink> LinuxDisplayLinks::createDisplayLink(FrameCallback onFrame)
{
    return std::make_unique<LinuxDisplayLink>(m_screens, std::move(onFrame));
}
