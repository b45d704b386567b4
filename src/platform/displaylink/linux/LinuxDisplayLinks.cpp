#include "platform/displaylink/linux/LinuxDisplayLinks.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

class LinuxDisplayLink final : public DisplayLink {
public:
    LinuxDisplayLink(const Screens& screens, DisplayLinks::FrameCallback onFrame)
        : m_screens(screens), m_onFrame(std::move(onFrame)), m_interval(interval())
    {}
    ~LinuxDisplayLink() override { stop(); }

    void start() override
    {
        if (m_thread.joinable())
            return;
        // The screens are read on the main thread only; started elsewhere (the input thread), the
        // clock keeps the rate it last read there.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread())
            m_interval = this->interval();
        const auto interval = m_interval;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = false;
        }
        m_thread = std::thread([this, interval] { run(interval); });
    }

    void stop() override
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    bool isRunning() const override { return m_thread.joinable(); }

private:
    void run(std::chrono::steady_clock::duration interval)
    {
        auto next = std::chrono::steady_clock::now() + interval;
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_until(lock, next, [this] { return m_stopping; })) {
            lock.unlock();
            m_onFrame();
            lock.lock();
            // A late frame is not made up for: the next one comes an interval after this one.
            const auto now = std::chrono::steady_clock::now();
            next += interval;
            if (next < now)
                next = now + interval;
        }
    }

    std::chrono::steady_clock::duration interval() const
    {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / frameRateUnderPointer(m_screens)));
    }

    const Screens& m_screens;
    DisplayLinks::FrameCallback m_onFrame;
    std::chrono::steady_clock::duration m_interval;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace

std::unique_ptr<DisplayLink> LinuxDisplayLinks::createDisplayLink(FrameCallback onFrame)
{
    return std::make_unique<LinuxDisplayLink>(m_screens, std::move(onFrame));
}
