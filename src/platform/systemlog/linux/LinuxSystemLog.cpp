/*
 * Writes entries to the systemd journal, or to standard error when there is none, and reads the
 * program's own entries back from the journal. The choice is made once in the constructor and kept
 * in `m_journal`. Each read opens its own journal handle, so concurrent readers share none. The
 * field names deliver() writes are the ones storedEntries() matches and reads, so they have to
 * change together. In a build without systemd the store stays empty and SystemLog reads its ring.
 */
#include "platform/systemlog/linux/LinuxSystemLog.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

#ifdef TERVALIN_HAVE_SYSTEMD
#include <systemd/sd-journal.h>
#endif

namespace {

// Reverses syslogPriority() for the values it writes: 7, 6, 5, 3 and 2 return to their levels.
// Priority 4, which the program does not write, becomes Default, and anything below 3 becomes
// Fault.
SystemLogLevel levelOfSyslogPriority(int priority)
{
    if (priority >= 7)
        return SystemLogLevel::Debug;
    if (priority == 6)
        return SystemLogLevel::Info;
    if (priority >= 4)
        return SystemLogLevel::Default;
    if (priority == 3)
        return SystemLogLevel::Error;
    return SystemLogLevel::Fault;
}

const char* levelName(SystemLogLevel level)
{
    switch (level) {
    case SystemLogLevel::Debug:
        return "debug";
    case SystemLogLevel::Info:
        return "info";
    case SystemLogLevel::Default:
        return "default";
    case SystemLogLevel::Error:
        return "error";
    case SystemLogLevel::Fault:
        return "fault";
    }
    return "default";
}

}  // namespace

// Works on a plain record without a journal handle, so the rules for accepting an entry can be
// exercised with made-up records.
std::optional<SystemLogEntry> journalEntry(const JournalRecord& record, const QString& subsystem,
                                           TimePoint since, uid_t uid)
{
    if (record.identifier != LinuxSystemLog::kJournalIdentifier)
        return std::nullopt;
    bool isNumber = false;
    const qulonglong recordUid = record.uid.toULongLong(&isNumber);
    // A failed conversion yields 0, which is also root's user ID. Without the test of `isNumber`,
    // a record lacking _UID would pass as the program's own when it runs as root.
    if (!isNumber || recordUid != qulonglong(uid))
        return std::nullopt;
    const QString recordSubsystem = QString::fromUtf8(record.subsystem);
    if (recordSubsystem != subsystem)
        return std::nullopt;
    const TimePoint date(std::chrono::duration_cast<TimePoint::duration>(
        std::chrono::microseconds(record.realtimeMicroseconds)));
    if (date < since)
        return std::nullopt;
    // A missing or unreadable priority gives level Default and no stored priority. Priority "4"
    // also gives level Default, but the 4 is kept in `storedPriority`, so the two cases can be
    // told apart.
    const int priority = record.priority.toInt(&isNumber);
    return SystemLogEntry{date,
                          recordSubsystem,
                          QString::fromUtf8(record.category),
                          isNumber ? levelOfSyslogPriority(priority) : SystemLogLevel::Default,
                          QString::fromUtf8(record.message),
                          isNumber ? std::optional<int>(priority) : std::nullopt};
}

LinuxSystemLog::LinuxSystemLog(const Clock& clock, const QString& journalSocket) : SystemLog(clock)
{
#ifdef TERVALIN_HAVE_SYSTEMD
    // Tested once, here: a journal that starts later is not picked up by this object.
    m_journal = access(journalSocket.toLocal8Bit().constData(), W_OK) == 0;
#else
    (void)journalSocket;
#endif
}

void LinuxSystemLog::deliver(const SystemLogEntry& entry)
{
    // Named variables, because the pointers taken from them below must stay valid until the send
    // or print call returns.
    const QByteArray message = entry.message.toUtf8();
    const QByteArray subsystem = entry.subsystem.toUtf8();
    const QByteArray category = entry.category.toUtf8();
#ifdef TERVALIN_HAVE_SYSTEMD
    if (m_journal) {
        // Takes pairs of a format and its argument, ended by the null pointer. The message goes in
        // as an argument, so a percent sign in it is plain text.
        sd_journal_send("MESSAGE=%s", message.constData(), "PRIORITY=%i", syslogPriority(entry.level),
                        "SYSLOG_IDENTIFIER=%s", kJournalIdentifier, "TERVALIN_SUBSYSTEM=%s",
                        subsystem.constData(), "TERVALIN_CATEGORY=%s", category.constData(), nullptr);
        return;
    }
#endif
    std::fprintf(stderr, "tervalin[%s:%s] %s: %s\n", subsystem.constData(), category.constData(),
                 levelName(entry.level), message.constData());
}

#ifdef TERVALIN_HAVE_SYSTEMD
namespace {

// The value of `name` in the journal's current record, empty when it has none.
QByteArray journalField(sd_journal* journal, const char* name)
{
    const void* data = nullptr;
    size_t length = 0;
    if (sd_journal_get_data(journal, name, &data, &length) < 0)
        return {};
    // The journal returns "PRIORITY=6" as bytes without a closing zero, in memory that is good
    // only until the next read, so it is copied by length. Cutting at the first equals sign gives
    // "6" and leaves later ones in a message alone.
    const QByteArray field(static_cast<const char*>(data), qsizetype(length));
    const qsizetype separator = field.indexOf('=');
    return separator < 0 ? QByteArray() : field.mid(separator + 1);
}

}  // namespace
#endif

std::optional<TimePoint> LinuxSystemLog::storedEnd() const
{
#ifdef TERVALIN_HAVE_SYSTEMD
    if (!m_journal)
        return std::nullopt;
    sd_journal* opened = nullptr;
    if (sd_journal_open(&opened, SD_JOURNAL_LOCAL_ONLY) < 0)
        return std::nullopt;
    // Closes the journal on each of the returns below.
    const std::unique_ptr<sd_journal, decltype(&sd_journal_close)> journal(opened, sd_journal_close);
    uint64_t realtime = 0;
    // Seeking to the tail stops behind the last record, so one step back is needed to stand on it;
    // that step returns 0 when the journal is empty. No match is set, so records of other programs
    // count towards the end too.
    if (sd_journal_seek_tail(journal.get()) < 0 || sd_journal_previous(journal.get()) <= 0 ||
        sd_journal_get_realtime_usec(journal.get(), &realtime) < 0)
        return std::nullopt;
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::microseconds(realtime)));
#else
    return std::nullopt;
#endif
}

QList<SystemLogEntry> LinuxSystemLog::storedEntries(const QString& subsystem, TimePoint since,
                                                    std::size_t limit) const
{
#ifdef TERVALIN_HAVE_SYSTEMD
    if (!m_journal)
        return {};
    sd_journal* opened = nullptr;
    if (sd_journal_open(&opened, SD_JOURNAL_LOCAL_ONLY) < 0)
        return {};
    const std::unique_ptr<sd_journal, decltype(&sd_journal_close)> journal(opened, sd_journal_close);

    // The journal narrows the records down; journalEntry() checks each one again.
    const uid_t uid = getuid();
    // Matches on different fields must all hold; two on the same field would be alternatives.
    const QByteArray matches[] = {
        QByteArray("SYSLOG_IDENTIFIER=") + kJournalIdentifier,
        QByteArray("_UID=") + QByteArray::number(qulonglong(uid)),
        QByteArray("TERVALIN_SUBSYSTEM=") + subsystem.toUtf8(),
    };
    for (const QByteArray& match : matches) {
        if (sd_journal_add_match(journal.get(), match.constData(), size_t(match.size())) < 0)
            return {};
    }
    const auto sinceMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(since.time_since_epoch()).count();
    // A time before 1970 is negative and would become a huge unsigned number, placing the start
    // beyond the newest record; it is raised to 0, which starts at the oldest.
    if (sd_journal_seek_realtime_usec(
            journal.get(), uint64_t(std::max<decltype(sinceMicroseconds)>(sinceMicroseconds, 0))) < 0) {
        return {};
    }
    std::deque<SystemLogEntry> entries;
    // Returns 0 at the end and a negative number on failure; either ends the loop, and the entries
    // gathered so far are kept.
    while (sd_journal_next(journal.get()) > 0) {
        JournalRecord record{journalField(journal.get(), "SYSLOG_IDENTIFIER"),
                             journalField(journal.get(), "_UID"),
                             journalField(journal.get(), "TERVALIN_SUBSYSTEM"),
                             journalField(journal.get(), "TERVALIN_CATEGORY"),
                             journalField(journal.get(), "PRIORITY"),
                             journalField(journal.get(), "MESSAGE")};
        uint64_t realtime = 0;
        if (sd_journal_get_realtime_usec(journal.get(), &realtime) < 0)
            continue;
        record.realtimeMicroseconds = realtime;
        if (std::optional<SystemLogEntry> entry = journalEntry(record, subsystem, since, uid)) {
            entries.push_back(std::move(*entry));
            // Records arrive oldest first, so dropping the front keeps the newest: with a limit of
            // 2, entries A, B, C leave B and C. At most one entry above the limit is held at a
            // time.
            if (entries.size() > limit)
                entries.pop_front();
        }
    }
    return QList<SystemLogEntry>(entries.begin(), entries.end());
#else
    (void)subsystem;
    (void)since;
    (void)limit;
    return {};
#endif
}
