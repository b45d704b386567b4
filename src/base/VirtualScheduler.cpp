#include "base/VirtualScheduler.h"

Scheduler::TimerId VirtualScheduler::schedule(std::chrono::milliseconds delay, std::function<void()> work) {
    const TimerId id = ++m_lastId;
    m_tasks.emplace(std::make_pair(now() + delay, id), std::move(work));
    return id;
}

void VirtualScheduler::cancel(TimerId id) {
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if (it->first.second == id) {
            m_tasks.erase(it);
            return;
        }
    }
}

void VirtualScheduler::advance(std::chrono::milliseconds by) {
    const TimePoint end = now() + by;
    while (!m_tasks.empty() && m_tasks.begin()->first.first <= end) {
        auto node = m_tasks.extract(m_tasks.begin());
        setNow(node.key().first);
        node.mapped()();
    }
    setNow(end);
}
