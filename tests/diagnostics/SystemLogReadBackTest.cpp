/*
 * Checks how entries are read back from the system log, along two paths. The first turns single
 * journal records into entries and rejects those of other programs, users, subsystems or times;
 * the second reads from memory when no journal can be reached. Both use a fixed time, so the edge
 * of the time window can be tested exactly.
 */
#include "base/VirtualScheduler.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/systemlog/linux/LinuxSystemLog.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const TimePoint kSystemLogReadBackSince = TimePoint(std::chrono::seconds(1714551630));

TEST(SystemLogReadBack, JournalRecordsAreTakenOnlyWhenTheyAreThisUsersProgramEntries)
{
    const uid_t uid = 1000;
    // Journal times are counted in microseconds since the epoch, so the start of the window is
    // converted to the same unit.
    const quint64 atSince = quint64(
        std::chrono::duration_cast<std::chrono::microseconds>(kSystemLogReadBackSince.time_since_epoch())
            .count());
    // The record that passes every check: error priority 3, 2.5 milliseconds after the start of
    // the window. The cases below copy it and change only what they test, so a rejection can be
    // traced to one field.
    const JournalRecord mine{"tervalin", "1000",        "com.tervalin.Tervalin", "AppDelegate",
                             "3",        "line\nbreak", atSince + 2500};
    // The level matters only for records that are taken; the rejected cases leave it at its
    // default and it is not compared.
    struct Case {
        const char* name;
        JournalRecord record;
        bool taken;
        SystemLogLevel level = SystemLogLevel::Default;
    } cases[] = {
        {"the program's own error", mine, true, SystemLogLevel::Error},
        {"another program",
         [&] {
             auto r = mine;
             r.identifier = "tervalin-helper";
             return r;
         }(),
         false},
        {"another user under the same name",
         [&] {
             auto r = mine;
             r.uid = "1001";
             return r;
         }(),
         false},
        {"no user recorded",
         [&] {
             // An entry without a user cannot be shown to be this user's, so it is left out, not
             // let through.
             auto r = mine;
             r.uid = "";
             return r;
         }(),
         false},
        {"another subsystem",
         [&] {
             // The wanted subsystem is a prefix of this one, so only a comparison of the whole
             // name rejects it.
             auto r = mine;
             r.subsystem = "com.tervalin.Tervalin.other";
             return r;
         }(),
         false},
        {"just before the window",
         [&] {
             // One millisecond too early; together with the next case this fixes the start of the
             // window as inclusive.
             auto r = mine;
             r.realtimeMicroseconds = atSince - 1000;
             return r;
         }(),
         false},
        {"at the window's start",
         [&] {
             auto r = mine;
             r.realtimeMicroseconds = atSince;
             r.priority = "6";
             return r;
         }(),
         true, SystemLogLevel::Info},
        {"a warning",
         [&] {
             // There is no level for warnings among those tested here, so priority 4 is expected
             // as Default, the same as a missing priority.
             auto r = mine;
             r.priority = "4";
             return r;
         }(),
         true, SystemLogLevel::Default},
        {"a critical entry",
         [&] {
             auto r = mine;
             r.priority = "2";
             return r;
         }(),
         true, SystemLogLevel::Fault},
        {"no priority",
         [&] {
             // Unlike a missing user, a missing priority does not reject the record.
             auto r = mine;
             r.priority = "";
             return r;
         }(),
         true, SystemLogLevel::Default},
    };
    for (const Case& c : cases) {
        const std::optional<SystemLogEntry> entry =
            journalEntry(c.record, QStringLiteral("com.tervalin.Tervalin"), kSystemLogReadBackSince, uid);
        ASSERT_EQ(entry.has_value(), c.taken) << c.name;
        if (!entry)
            continue;
        EXPECT_EQ(entry->level, c.level) << c.name;
        // The time must survive to the microsecond: the first case has to keep its 2500
        // microseconds past the start.
        EXPECT_EQ(entry->date, TimePoint(std::chrono::microseconds(c.record.realtimeMicroseconds))) << c.name;
    }
    const std::optional<SystemLogEntry> entry =
        journalEntry(mine, QStringLiteral("com.tervalin.Tervalin"), kSystemLogReadBackSince, uid);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->subsystem, QStringLiteral("com.tervalin.Tervalin"));
    EXPECT_EQ(entry->category, QStringLiteral("AppDelegate"));
    EXPECT_EQ(entry->message, QStringLiteral("line\nbreak")) << "kept as written; the report escapes it";
}

TEST(SystemLogReadBack, WithoutAJournalThisRunsEntriesAreReadFromMemory)
{
    VirtualScheduler clock;
    clock.setNow(kSystemLogReadBackSince);
    // No socket exists at this path, which forces the reading from memory.
    LinuxSystemLog log(clock, QStringLiteral("/nonexistent/journal/socket"));
    log.write(QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("AppDelegate"), SystemLogLevel::Info,
              QStringLiteral("old"));
    clock.advance(16min);
    log.write(QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("AppDelegate"), SystemLogLevel::Info,
              QStringLiteral("new"));
    log.write(QStringLiteral("org.other"), QStringLiteral("AppDelegate"), SystemLogLevel::Info,
              QStringLiteral("foreign"));
    // The clock has moved on 16 minutes, so a window of 15 starts one minute after "old" was
    // written. "foreign" is recent enough and is dropped for its subsystem alone.
    const QList<SystemLogEntry> entries =
        log.recentEntries(QStringLiteral("com.tervalin.Tervalin"), clock.now() - 15min);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].message, QStringLiteral("new"));
}

}  // namespace
