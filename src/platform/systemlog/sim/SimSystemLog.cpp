/*
 * Reads `store` as the system's log, with the same filter the ring uses.
 */
#include "platform/systemlog/sim/SimSystemLog.h"

QList<SystemLogEntry> SimSystemLog::storedEntries(const QString& subsystem, TimePoint since,
                                                  std::size_t limit) const
{
    return matching(store, subsystem, since, limit);
}

std::optional<TimePoint> SimSystemLog::storedEnd() const
{
    std::optional<TimePoint> end;
    for (const SystemLogEntry& entry : store) {
        // Compares dates rather than taking the last element, so `store` may be out of order.
        if (!end || entry.date > *end)
            end = entry.date;
    }
    return end;
}
