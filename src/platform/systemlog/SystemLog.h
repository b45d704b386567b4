#pragma once

#include "base/Scheduler.h"

#include <QList>
#include <QString>

#include <deque>
#include <mutex>

enum class SystemLogLevel { Debug, Info, Default, Error, Fault };

struct SystemLogEntry {
    TimePoint date;
    QString subsystem;
    QString category;
    SystemLogLevel level = SystemLogLevel::Default;
    QString message;
};

// The system log. Every entry written is also kept in a bounded in-process ring, from which
// the program reads back its own recent entries. Safe from any thread.
class SystemLog {
public:
    explicit SystemLog(const Clock& clock, std::size_t capacity = 4000) : m_clock(&clock), m_capacity(capacity) {}
    virtual ~SystemLog() = default;

    void write(const QString& subsystem, const QString& category, SystemLogLevel level, const QString& message);
    // Entries of `subsystem` written at or after `since`, oldest first.
    QList<SystemLogEntry> recentEntries(const QString& subsystem, TimePoint since) const;

protected:
    virtual void deliver(const SystemLogEntry& entry) {}

private:
    const Clock* m_clock;
    std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::deque<SystemLogEntry> m_ring;
};
