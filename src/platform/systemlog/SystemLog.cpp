#include "platform/systemlog/SystemLog.h"

void SystemLog::write(const QString& subsystem, const QString& category, SystemLogLevel level,
                      const QString& message)
{
    SystemLogEntry entry{m_clock->now(), subsystem, category, level, message};
    deliver(entry);
    std::lock_guard lock(m_mutex);
    m_ring.push_back(std::move(entry));
    if (m_ring.size() > m_capacity)
        m_ring.pop_front();
}

QList<SystemLogEntry> SystemLog::recentEntries(const QString& subsystem, TimePoint since) const
{
    QList<SystemLogEntry> stored = storedEntries(subsystem, since, m_capacity);
    if (!stored.isEmpty())
        return stored;
    std::lock_guard lock(m_mutex);
    return matching(m_ring, subsystem, since, m_capacity);
}
