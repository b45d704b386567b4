#include "platform/systemlog/SystemLog.h"

void SystemLog::write(const QString& subsystem, const QString& category, SystemLogLevel level, const QString& message) {
    SystemLogEntry entry{m_clock->now(), subsystem, category, level, message};
    deliver(entry);
    std::lock_guard lock(m_mutex);
    m_ring.push_back(std::move(entry));
    if (m_ring.size() > m_capacity) m_ring.pop_front();
}

QList<SystemLogEntry> SystemLog::recentEntries(const QString& subsystem, TimePoint since) const {
    std::lock_guard lock(m_mutex);
    QList<SystemLogEntry> out;
    for (const SystemLogEntry& entry : m_ring) {
        if (entry.subsystem == subsystem && entry.date >= since) out.append(entry);
    }
    return out;
}
