#pragma once

#include "base/Scheduler.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>
#include <mutex>
#include <optional>
#include <sys/types.h>

enum class SystemLogLevel { Debug, Info, Default, Error, Fault };

struct SystemLogEntry {
    TimePoint date;
    QString subsystem;
    QString category;
    SystemLogLevel level = SystemLogLevel::Default;
    QString message;
};

// The system log. Every entry written is also kept in a bounded in-process ring. The program
// reads its own recent entries back from the system's store where one keeps them (so entries
// of an earlier run that crashed are included), else from the ring. Safe from any thread.
class SystemLog {
public:
    explicit SystemLog(const Clock& clock, std::size_t capacity = 4000) : m_clock(&clock), m_capacity(capacity) {}
    virtual ~SystemLog() = default;

    void write(const QString& subsystem, const QString& category, SystemLogLevel level, const QString& message);
    // Entries of `subsystem` written at or after `since`, oldest first, at most the ring's
    // capacity (the newest): from the system's store when it gives any, else from the ring.
    QList<SystemLogEntry> recentEntries(const QString& subsystem, TimePoint since) const;

protected:
    virtual void deliver(const SystemLogEntry& entry) {}
    // Entries of `subsystem` at or after `since` in the system's store, oldest first, the
    // newest `limit` of them; empty when there is no store or it cannot be read.
    virtual QList<SystemLogEntry> storedEntries(const QString& subsystem, TimePoint since, std::size_t limit) const {
        return {};
    }

private:
    const Clock* m_clock;
    std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::deque<SystemLogEntry> m_ring;
};

// Keeps entries in the ring only: the test form. `store` stands for the system's store, the
// entries it holds from earlier runs; empty, reading falls back to the ring.
class SimSystemLog final : public SystemLog {
public:
    using SystemLog::SystemLog;

    QList<SystemLogEntry> store;

protected:
    QList<SystemLogEntry> storedEntries(const QString& subsystem, TimePoint since, std::size_t limit) const override;
};

// The fields of one journal record that reading back looks at, as the journal gives them.
struct JournalRecord {
    QByteArray identifier;  // SYSLOG_IDENTIFIER
    QByteArray uid;         // _UID, set by the journal itself, never by the sender
    QByteArray subsystem;
    QByteArray category;
    QByteArray priority;
    QByteArray message;
    quint64 realtimeMicroseconds = 0;
};

// The entry `record` holds when it is one the program wrote, as user `uid`, for `subsystem`,
// at or after `since`; another user's entries under the same name are never taken.
std::optional<SystemLogEntry> journalEntry(const JournalRecord& record, const QString& subsystem, TimePoint since, uid_t uid);

// The journal when one runs, else standard error.
class LinuxSystemLog final : public SystemLog {
public:
    // The program's name in the journal: its entries are written and read back under it.
    static constexpr const char* kJournalIdentifier = "tervalin";

    explicit LinuxSystemLog(const Clock& clock, const QString& journalSocket = QStringLiteral("/run/systemd/journal/socket"));

protected:
    void deliver(const SystemLogEntry& entry) override;
    QList<SystemLogEntry> storedEntries(const QString& subsystem, TimePoint since, std::size_t limit) const override;

private:
    bool m_journal = false;
};
