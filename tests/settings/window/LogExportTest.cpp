/*
 * Drives the log exporter from start to finished file and reads back what it wrote. The exporter
 * reports through its finished signal, whose argument is the file's path, or an empty string after
 * a failure. Two tests fill the simulated log and compare the exported text, lines of
 * tab-separated time, level, category and message. The others make an export fail through the
 * settings button, read the machine's own journal where one runs, and check the level names
 * directly.
 */
#include "SettingsFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QUuid>

#include "platform/systemlog/linux/LinuxSystemLog.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The optional priority refines the level: Default with priority 5 is exported as notice, and with
// 4 as level:4. Without a priority the level alone gives the name, as Debug gives debug.
SystemLogEntry entry(TimePoint date, const QString& subsystem, SystemLogLevel level, const QString& message,
                     std::optional<int> priority = std::nullopt)
{
    return SystemLogEntry{date, subsystem, QStringLiteral("Category"), level, message, priority};
}

// Runs one export and gives back the file's text, or none when it failed.
std::optional<QString> runExport(SettingsFixture& f)
{
    // The spy must exist before the export starts, or an early signal would be missed.
    QSignalSpy finished(&f.exporter, &LogExporter::finished);
    f.exporter.exportRecentLogs();
    // The wait counts signals that arrive while it runs the event loop, so the export has to
    // report from there and not inside the call above. A timeout counts as a failure, like an
    // empty path.
    if (!finished.wait(10000))
        return std::nullopt;
    const QString path = finished.first().first().toString();
    if (path.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(readAll(path));
}

TEST(LogExportTest, ExportsTheProgramsRecentEntriesAsLines)
{
    const TimePoint end = TimePoint(std::chrono::seconds(1'700'000'000));
    struct Case {
        const char* name;
        bool store;  // from the system's store, else the ring
        std::function<void(SettingsFixture&)> fill;
        QString expected;
    };
    const QString us = QStringLiteral("com.tervalin.Tervalin");
    // The 300 s count back from the newest entry of any program. Here org.other's entry at
    // 22:13:20 sets the end, so the entry at 22:08:20, exactly 300 s earlier, is kept and the one
    // a second older is dropped. The line break inside a message is written as it is, so that
    // entry takes two lines of the file.
    const std::vector<Case> cases = {
        {"the store: only ours, only the last 300 s before its newest entry, every level", true,
         [&](SettingsFixture& f) {
             f.sim.systemLog.store = {
                 entry(end - 301s, us, SystemLogLevel::Info, "too old"),
                 entry(end - 300s, us, SystemLogLevel::Debug, "oldest kept"),
                 entry(end - 200s, QStringLiteral("org.other"), SystemLogLevel::Info, "not ours"),
                 entry(end - 100s, us, SystemLogLevel::Default, "notice", 5),
                 entry(end - 90s, us, SystemLogLevel::Default, "warning", 4),
                 entry(end - 80s, us, SystemLogLevel::Error, "error", 3),
                 entry(end - 70s, us, SystemLogLevel::Fault, "fault", 2),
                 entry(end - 60s, us, SystemLogLevel::Info, "two\nlines", 6),
                 entry(end, QStringLiteral("org.other"), SystemLogLevel::Info, "the store's end"),
             };
         },
         "2023-11-14 22:08:20 +0000\tdebug\tCategory\toldest kept\n"
         "2023-11-14 22:11:40 +0000\tnotice\tCategory\tnotice\n"
         "2023-11-14 22:11:50 +0000\tlevel:4\tCategory\twarning\n"
         "2023-11-14 22:12:00 +0000\terror\tCategory\terror\n"
         "2023-11-14 22:12:10 +0000\tfault\tCategory\tfault\n"
         "2023-11-14 22:12:20 +0000\tinfo\tCategory\ttwo\nlines\n"},
        {"the ring: its end is now", false,
         [&](SettingsFixture& f) {
             // The store stays empty here, so the entries come from what was written to the log.
             // The first is 301 s old by the time of the export, just outside the window.
             f.sim.systemLog.write(us, QStringLiteral("Ring"), SystemLogLevel::Info, "old");
             f.sim.scheduler.advance(301s);
             f.sim.systemLog.write(us, QStringLiteral("Ring"), SystemLogLevel::Error, "new");
             f.sim.systemLog.write(QStringLiteral("org.other"), QStringLiteral("Ring"), SystemLogLevel::Error,
                                   "x");
         },
         "\terror\tRing\tnew\n"},
        {"no entries: an empty file", false, [](SettingsFixture&) {}, ""},
    };
    for (const Case& c : cases) {
        SettingsFixture f(false);  // no configuration read: the log holds only what a case puts there
        c.fill(f);
        const std::optional<QString> text = runExport(f);
        ASSERT_TRUE(text) << c.name;
        // Store entries carry fixed dates, so their whole text can be compared. Ring entries get
        // no date from the test, so the check is on the end of the line, and the single line break
        // shows that neither the old entry nor the other program's got in.
        if (c.store)
            EXPECT_EQ(*text, c.expected) << c.name;
        else if (c.expected.isEmpty())
            EXPECT_TRUE(text->isEmpty()) << c.name;
        else
            EXPECT_TRUE(text->endsWith(c.expected) && text->count(QLatin1Char('\n')) == 1)
                << c.name << ": " << text->toStdString();
        ASSERT_EQ(f.sim.workspace.selected.size(), 1) << c.name << ": shown in the file manager";
        const QFileInfo file(f.sim.workspace.selected[0]);
        EXPECT_EQ(file.fileName(), QStringLiteral("Tervalin.log")) << c.name;
        // A name that is no UUID parses to the null UUID and so comes back different. Equality
        // therefore means an upper-case UUID without braces.
        EXPECT_TRUE(QUuid::fromString(file.dir().dirName()).toString(QUuid::WithoutBraces).toUpper() ==
                    file.dir().dirName())
            << c.name;
        // The log may hold private details, so the folder around it must not be readable by the
        // group or by others.
        EXPECT_EQ(QFile::permissions(file.path()) & (QFile::ReadGroup | QFile::ReadOther), 0) << c.name;
        EXPECT_FALSE(f.exporter.exporting());
    }
}

TEST(LogExportTest, KeepsTheNewest100000AndGivesEachExportItsOwnFolder)
{
    SettingsFixture f;
    const TimePoint end = TimePoint(std::chrono::seconds(1'700'000'000));
    // Entry i lies 100005 - i ms before the end, so all of them fall within 300 s and the count
    // alone decides. Entries 0 to 4 are dropped, and entry 5, exactly 100 s before the end,
    // becomes the first line at 22:11:40.
    for (int i = 0; i < 100'005; ++i)
        f.sim.systemLog.store.append(entry(end - std::chrono::milliseconds(100'005 - i),
                                           QStringLiteral("com.tervalin.Tervalin"), SystemLogLevel::Info,
                                           QStringLiteral("entry %1").arg(i)));
    const std::optional<QString> first = runExport(f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->count(QLatin1Char('\n')), 100'000);
    EXPECT_TRUE(first->startsWith(QStringLiteral("2023-11-14 22:11:40 +0000\tinfo\tCategory\tentry 5\n")))
        << first->left(80).toStdString();
    // The file name is the same for each export, so a folder of its own keeps the second from
    // replacing the first.
    const std::optional<QString> second = runExport(f);
    ASSERT_TRUE(second);
    ASSERT_EQ(f.sim.workspace.selected.size(), 2);
    EXPECT_NE(QFileInfo(f.sim.workspace.selected[0]).path(), QFileInfo(f.sim.workspace.selected[1]).path());
}

TEST(LogExportTest, AFailureAlertsAndEnablesTheButtonAgain)
{
    SettingsFixture f;
    // Where the private temporary folder would be, a file: no folder can be made.
    ASSERT_TRUE(writeAll(f.fixture.root.path() + QStringLiteral("/tmp"), "not a folder"));
    LoggingSection section(f.exporter, f.preferences, QStringLiteral("Tervalin"));
    // Made before the click, since the click is what starts the export.
    QSignalSpy finished(&f.exporter, &LogExporter::finished);
    section.exportButton()->click();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.first().first().toString().isEmpty());
    ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
    EXPECT_TRUE(f.sim.workspace.selected.isEmpty());
    EXPECT_TRUE(section.exportButton()->isEnabled());
    EXPECT_FALSE(f.exporter.exporting());
}

TEST(LogExportTest, ReadsTheJournalWhereOneRuns)
{
    // Without a writable journal socket the entries below could not be written, so the test is
    // skipped, not failed.
    if (::access("/run/systemd/journal/socket", W_OK) != 0)
        GTEST_SKIP() << "no journal runs here";
    SettingsFixture f;
    LinuxSystemLog journal(systemScheduler());
    // A new subsystem for each run keeps entries left in the journal by earlier runs out of this
    // export.
    const QString subsystem = QStringLiteral("com.tervalin.Tervalin.test-") + QUuid::createUuid().toString();
    journal.write(subsystem, QStringLiteral("Journal"), SystemLogLevel::Error,
                  QStringLiteral("from the journal"));
    journal.write(QStringLiteral("org.other"), QStringLiteral("Journal"), SystemLogLevel::Error,
                  QStringLiteral("not ours"));
    // The log is the real one, while the paths, file manager and alerts stay simulated, so nothing
    // opens on the desktop.
    LogExporter exporter({.systemLog = journal,
                          .paths = f.sim.paths,
                          .workspace = f.sim.workspace,
                          .alerts = f.sim.alerts,
                          .subsystem = subsystem,
                          .appName = QStringLiteral("Tervalin")});
    QSignalSpy finished(&exporter, &LogExporter::finished);
    exporter.exportRecentLogs();
    ASSERT_TRUE(finished.wait(10000));
    const QString text = QString::fromUtf8(readAll(finished.first().first().toString()));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\terror\tJournal\tfrom the journal\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("not ours")));
}

TEST(LogExportTest, LevelNamesByPriority)
{
    // Priorities 4 and 0 have no name of their own and come out as their number.
    const std::vector<std::pair<int, QString>> cases = {
        {7, "debug"}, {6, "info"}, {5, "notice"}, {4, "level:4"}, {3, "error"}, {2, "fault"}, {0, "level:0"}};
    for (const auto& [priority, name] : cases)
        EXPECT_EQ(LogExporter::levelName(priority), name);
}

}  // namespace
