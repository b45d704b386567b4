#pragma once

#include "base/Scheduler.h"

#include <QList>
#include <QString>

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

enum class SystemLogLevel { Debug, Info, Default, Error, Fault };

struct SystemLogEntry {
    TimePoint date;
    QString subsystem;
    QString category;
    SystemLogLevel level = SystemLogLevel::Default;
    QString message;
    // The syslog priority the system's store keeps for the entry, where it was read from one.
    std::optional<int> storedPriority = std::nullopt;
};

// The syslog priority an entry of `level` is written with: 7 debug, 6 info, 5 default
// (notice), 3 error, 2 fault.
int syslogPriority(SystemLogLevel level);

// The system log. Every entry written is also kept in a bounded in-process ring. The program
// reads its own recent entries back from the system's store where one keeps them (so entries
// of an earlier run that crashed are included), else from the ring. Safe from any thread.
class SystemLog {
public:
    explicit SystemLog(const Clock& clock, std::size_t capacity = 4000)
        : m_clock(&clock), m_capacity(capacity)
    {}
    virtual ~SystemLog() = default;

    void write(const QString& subsystem, const QString& category, SystemLogLevel level,
               const QString& message);
    // Entries of `subsystem` written at or after `since`, oldest first, at most the ring's
    // capacity (the newest): from the system's store when it gives any, else from the ring.
    QList<SystemLogEntry> recentEntries(const QString& subsystem, TimePoint since) const;
    // Entries of `subsystem` from `window` before the end of the log: the system's store when
    // it gives any (its end is its newest entry's time), else the ring (its end is now).
    // Oldest first, the newest `limit` of them.
    QList<SystemLogEntry> entriesBeforeEnd(const QString& subsystem, std::chrono::milliseconds window,
                                           std::size_t limit) const;

protected:
    virtual void deliver(const SystemLogEntry& entry) {}
    // Entries of `subsystem` at or after `since` in the system's store, oldest first, the
    // newest `limit` of them; empty when there is no store or it cannot be read.
    virtual QList<SystemLogEntry> storedEntries(const QString& subsystem, TimePoint since,
                                                std::size_t limit) const
    {
        return {};
    }
    // The time of the newest entry in the system's store, of any subsystem; none when there
    // is no store or it is empty.
    virtual std::optional<TimePoint> storedEnd() const { return std::nullopt; }

    // The entries of `subsystem` at or after `since`, oldest first, the newest `limit` of them.
    template <typename Entries>
    static QList<SystemLogEntry> matching(const Entries& entries, const QString& subsystem, TimePoint since,
                                          std::size_t limit)
    {
        QList<SystemLogEntry> out;
        for (const SystemLogEntry& entry : entries) {
            if (entry.subsystem == subsystem && entry.date >= since)
                out.append(entry);
        }
        if (std::size_t(out.size()) > limit)
            out.remove(0, out.size() - qsizetype(limit));
        return out;
    }

private:
    const Clock* m_clock;
    std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::deque<SystemLogEntry> m_ring;
};

// Where an operation writes its log lines: the system log with the subsystem and category of
// the component that started it.
struct SystemLogHandle {
    SystemLog& log;
    QString subsystem;
    QString category;

    void info(const QString& message) const { log.write(subsystem, category, SystemLogLevel::Info, message); }
    void error(const QString& message) const
    {
        log.write(subsystem, category, SystemLogLevel::Error, message);
    }
};
