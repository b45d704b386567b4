/*
 * Stamps each message with the clock, hands it to the derived class's deliver() and keeps it in a
 * bounded ring. Reading asks the derived class for stored entries first and turns to the ring when
 * there are none. The mutex guards the ring alone; delivery and store reads run outside it.
 */
#include "platform/systemlog/SystemLog.h"

void SystemLog::write(const QString& subsystem, const QString& category, SystemLogLevel level,
                      const QString& message)
{
    SystemLogEntry entry{m_clock->now(), subsystem, category, level, message};
    // Comes before the move into the ring, which empties the entry's strings, and before the lock,
    // so slow delivery does not hold up other threads at the ring.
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

QList<SystemLogEntry> SystemLog::entriesBeforeEnd(const QString& subsystem, std::chrono::milliseconds window,
                                                  std::size_t limit) const
{
    if (const std::optional<TimePoint> end = storedEnd()) {
        // Counted back from the newest stored entry, not from now, so the last lines of a run that
        // ended hours ago are still found.
        QList<SystemLogEntry> stored = storedEntries(subsystem, *end - window, limit);
        if (!stored.isEmpty())
            return stored;
    }
    const TimePoint since = m_clock->now() - window;
    std::lock_guard lock(m_mutex);
    return matching(m_ring, subsystem, since, limit);
}

int syslogPriority(SystemLogLevel level)
{
    switch (level) {
    case SystemLogLevel::Debug:
        return 7;
    case SystemLogLevel::Info:
        return 6;
    case SystemLogLevel::Default:
        return 5;
    case SystemLogLevel::Error:
        return 3;
    case SystemLogLevel::Fault:
        return 2;
    }
    return 5;
}
