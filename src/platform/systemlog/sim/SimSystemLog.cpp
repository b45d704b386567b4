#include "platform/systemlog/sim/SimSystemLog.h"

QList<SystemLogEntry> SimSystemLog::storedEntries(const QString& subsystem, TimePoint since,
                                                  std::size_t limit) const
{
    return matching(store, subsystem, since, limit);
}
