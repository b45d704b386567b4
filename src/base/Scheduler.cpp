/*
 * Runs delayed work from single-shot QTimers, kept by id in m_timers until they fire or are
 * cancelled. Timer builds repetition on top by scheduling each next firing from the current one.
 * Ids start at 1, which leaves 0 in Timer::m_id to mean that nothing is pending.
 */
#include "base/Scheduler.h"

#include <QObject>
#include <QTimer>

#include <unordered_map>

namespace {

class QtScheduler final : public Scheduler {
public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }
    MonotonicTime monotonicNow() const override { return std::chrono::steady_clock::now(); }

    TimerId schedule(std::chrono::milliseconds delay, std::function<void()> work) override
    {
        const TimerId id = ++m_lastId;
        auto* timer = new QTimer(&m_owner);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, &m_owner, [this, id, timer, work = std::move(work)] {
            // The entry goes before the work runs, so cancelling this id from inside the work
            // finds nothing. The timer is still emitting its signal here, hence deleteLater().
            m_timers.erase(id);
            timer->deleteLater();
            work();
        });
        m_timers.emplace(id, timer);
        timer->start(delay);
        return id;
    }

    void cancel(TimerId id) override
    {
        auto it = m_timers.find(id);
        if (it == m_timers.end())
            return;
        it->second->stop();
        it->second->deleteLater();
        m_timers.erase(it);
    }

private:
    QObject m_owner;
    TimerId m_lastId = 0;
    std::unordered_map<TimerId, QTimer*> m_timers;
};

}  // namespace

Scheduler& systemScheduler()
{
    // Never destroyed: background threads read the clock until the process ends.
    static QtScheduler* scheduler = new QtScheduler;
    return *scheduler;
}

void Timer::start(std::chrono::milliseconds interval, bool repeats, std::function<void()> work)
{
    stop();
    m_interval = interval;
    m_repeats = repeats;
    m_work = std::move(work);
    arm();
}

void Timer::stop()
{
    if (m_id != 0)
        m_scheduler->cancel(m_id);
    m_id = 0;
}

void Timer::arm()
{
    m_id = m_scheduler->schedule(m_interval, [this] {
        // The fired id is cleared first. A repeating timer is armed again before its work runs, so
        // a stop() inside the work cancels the next firing.
        m_id = 0;
        if (m_repeats)
            arm();
        // The work may stop or restart this timer; copy it so a restart cannot destroy it mid-call.
        auto work = m_work;
        work();
    });
}
