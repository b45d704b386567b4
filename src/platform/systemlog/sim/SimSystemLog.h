#pragma once

#include "platform/systemlog/SystemLog.h"

// Keeps entries in the ring only: the test form. `store` stands for the system's store, the
// entries it holds from earlier runs; empty, reading falls back to the ring.
class SimSystemLog final : public SystemLog {
public:
    using SystemLog::SystemLog;

    QList<SystemLogEntry> store;

protected:
    QList<SystemLogEntry> storedEntries(const QString& subsystem, TimePoint since,
                                        std::size_t limit) const override;
    std::optional<TimePoint> storedEnd() const override;
};
