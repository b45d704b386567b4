#pragma once

#include "platform/systemlog/SystemLog.h"

#include <QByteArray>

#include <optional>
#include <sys/types.h>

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
std::optional<SystemLogEntry> journalEntry(const JournalRecord& record, const QString& subsystem,
                                           TimePoint since, uid_t uid);

// The journal when one runs, else standard error.
class LinuxSystemLog final : public SystemLog {
public:
    // The program's name in the journal: its entries are written and read back under it.
    static constexpr const char* kJournalIdentifier = "tervalin";

    explicit LinuxSystemLog(const Clock& clock,
                            const QString& journalSocket = QStringLiteral("/run/systemd/journal/socket"));

protected:
    void deliver(const SystemLogEntry& entry) override;
    QList<SystemLogEntry> storedEntries(const QString& subsystem, TimePoint since,
                                        std::size_t limit) const override;
    std::optional<TimePoint> storedEnd() const override;

private:
    bool m_journal = false;
};
