#include "base/VirtualScheduler.h"

Scheduler::TimerId VirtualScheduler::schedule(std::chrono::milliseconds delay, std::function<void()> work)
{
    const TimerId id = ++m_lastId;
    m_tasks.emplace(std::make_pair(monotonicNow() + delay, id), std::move(work));
    return id;
}

VirtualScheduler::~VirtualScheduler()
{
    // Destroying a task may cancel another (a timer owned by what the task holds): each task
    // leaves the map before it is destroyed, so such a cancel never meets a half-destroyed map.
    while (!m_tasks.empty())
        (void)m_tasks.extract(m_tasks.begin());
}

void VirtualScheduler::cancel(TimerId id)
{
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if (it->first.second == id) {
            m_tasks.erase(it);
            return;
        }
    }
}

void VirtualScheduler::moveTo(MonotonicTime t)
{
    const auto step = t - monotonicNow();
    m_monotonic = t.time_since_epoch().count();
    m_now = (now() + std::chrono::duration_cast<TimePoint::duration>(step)).time_since_epoch().count();
}

void VirtualScheduler::advance(std::chrono::milliseconds by)
{
    const MonotonicTime end = monotonicNow() + by;
    while (!m_tasks.empty() && m_tasks.begin()->first.first <= end) {
        auto node = m_tasks.extract(m_tasks.begin());
        moveTo(node.key().first);
        node.mapped()();
    }
    moveTo(end);
}
