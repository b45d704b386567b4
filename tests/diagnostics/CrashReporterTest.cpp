/*
 * Tests how traces of a crash in an earlier run are collected at launch and offered to the user. A
 * ReporterFixture supplies simulated paths, clock, preferences and alerts; a test puts exception
 * records or system reports on disk with chosen modification times and then calls install(). The
 * results are read back from the log files, the CrashReports folder, the stored lastReportDate and
 * pendingCrashDate(), which promptIfNew() turns into an alert. The later tests drive CrashPrompt
 * directly, for its wording, its buttons and the archive.
 */
#include "diagnostics/CrashReporter.h"
#include "QtPrinters.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "support/TempRoot.h"

#include "base/TimeFormat.h"
#include "platform/alerts/linux/LinuxAlerts.h"
#include "platform/crashreports/CrashReports.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// 2024-05-01 08:20:30 UTC
const TimePoint kNow = TimePoint(std::chrono::seconds(1714551630));

// Modification times decide which reports are new and what date a crash gets. QFile can set a time
// only while the file is open. ReadWrite does not truncate, so the content stays, and on Linux it
// opens a FIFO without waiting for another process, which the FIFO test needs.
void setModified(const QString& path, TimePoint when)
{
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(TimeFormat::toDateTime(when), QFileDevice::FileModificationTime);
}

// The last members are built in the order they are declared, and each after log holds references
// to earlier ones, so that order must stay. The log runs in UTC, which makes names stamped from
// kNow read 08.20.30 on any machine.
struct ReporterFixture : SimFixture {
    explicit ReporterFixture(bool previousRunDirty = false) : log(platform(), QTimeZone("UTC"))
    {
        sim->scheduler.setNow(kNow);
        // Answers are button indexes. 1 is the second button, so a prompt builds no archive unless
        // a test chooses 0.
        sim->alerts.defaultAnswer = 1;
        // startLog() reads this flag to tell whether the previous run ended cleanly, so it has to
        // be stored before that call.
        if (previousRunDirty)
            sim->preferences.set(QStringLiteral("DebugLog.wasRunning"), true);
        log.startLog();
        log.flushLog();
    }

    QString logs() const { return sim->paths.dataFolder() + QStringLiteral("/Tervalin/Logs"); }
    QString crashReports() const { return logs() + QStringLiteral("/CrashReports"); }
    QString systemReports() const
    {
        return sim->paths.home() + QStringLiteral("/.local/state/tervalin/crash-reports");
    }

    // Writes a report as a one-line JSON header followed by a JSON body with the crash details.
    // The default body has no exception entry, so such a report logs just its "crash found" line.
    QString writeReport(const QString& name, TimePoint modified, const QByteArray& body = "{}")
    {
        QDir().mkpath(systemReports());
        const QString path = systemReports() + QLatin1Char('/') + name;
        writeAll(path, R"({"bug_type":"309","bundleID":"com.tervalin.Tervalin","timestamp":"t"})"
                       "\n" +
                           body);
        setModified(path, modified);
        return path;
    }

    QStringList errLines()
    {
        log.flushLog();
        QStringList out;
        const QString text = QString::fromUtf8(readAll(logs() + QStringLiteral("/timeline-a.txt")));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // The marker is 11 characters long (3 before the tag, 3 for ERR, 3 of padding, 2
            // after), so the message starts at + 11.
            const qsizetype at = line.indexOf(QStringLiteral(" | ERR   | "));
            if (at >= 0)
                out << line.mid(at + 11);
        }
        return out;
    }
    QStringList milestoneMessages()
    {
        log.flushLog();
        QStringList out;
        const QString text = QString::fromUtf8(readAll(logs() + QStringLiteral("/milestone-a.txt")));
        // Fields 0 to 2 are the time stamp, the session with its line number, and the tag. Taking
        // all from field 3 on keeps a message whole even when it contains the separator.
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << line.section(QStringLiteral(" | "), 3);
        return out;
    }
    std::optional<QDateTime> lastReportDate() const
    {
        return sim->preferences.date(QStringLiteral("CrashReporter.lastReportDate"));
    }

    DebugLog log;
    DiagnosticsReport report{log};
    CrashPrompt prompt{log, report};
    CrashReporter reporter{log, prompt};
};

// The record's modification time becomes the crash date, while its new name carries the time of
// the launch: the crash is dated 08:15:30 and the file is named 08.20.30.
TEST(CrashReporter, TheExceptionFileIsConsumedLoggedAndAnnounced)
{
    ReporterFixture f;
    const QString file = f.logs() + QStringLiteral("/last-exception.txt");
    // The file begins with a blank line, so the log has to quote the first line that has text. The
    // stack line is not logged.
    writeAll(file, "\nname=std::runtime_error reason=boom\n0 tervalin(main+0x10)\n");
    setModified(file, kNow - 300s);
    f.reporter.install();

    EXPECT_EQ(f.errLines(),
              QStringList{QStringLiteral("crash uncaught exception name=std::runtime_error reason=boom")});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(QDir(f.crashReports()).entryList(QDir::Files),
              QStringList{QStringLiteral("exception 2024-05-01 08.20.30.txt")});
    EXPECT_EQ(f.reporter.pendingCrashDate(), kNow - 300s);
    EXPECT_FALSE(f.lastReportDate()) << "no system report was collected";

    f.reporter.promptIfNew();
    ASSERT_EQ(f.sim->alerts.shown.size(), 1u);
    EXPECT_EQ(f.sim->alerts.shown[0].title, QStringLiteral("Tervalin quit unexpectedly"));
    f.reporter.promptIfNew();
    EXPECT_EQ(f.sim->alerts.shown.size(), 1u) << "a second call shows nothing";
}

// The bytes FF FE are not valid UTF-8, so the log shows a question mark in place of the text. The
// crash still gets a pending date.
TEST(CrashReporter, ExceptionFileThatIsNoTextStillCounts)
{
    ReporterFixture f;
    writeAll(f.logs() + QStringLiteral("/last-exception.txt"), "\xff\xfe\n");
    f.reporter.install();
    EXPECT_EQ(f.errLines(), QStringList{QStringLiteral("crash uncaught exception ?")});
    EXPECT_TRUE(f.reporter.pendingCrashDate());
}

// The first line is the part install() quotes in the log. A missing reason becomes a dash, and an
// empty stack still leaves one empty line, hence the two newlines at the end.
TEST(CrashReporter, TheExceptionTextNamesTheExceptionAndItsReason)
{
    EXPECT_EQ(CrashReporter::exceptionText(QStringLiteral("std::bad_alloc"), QStringLiteral("std::bad_alloc"),
                                           {QStringLiteral("a"), QStringLiteral("b")}),
              QStringLiteral("name=std::bad_alloc reason=std::bad_alloc\na\nb\n"));
    EXPECT_EQ(CrashReporter::exceptionText(QStringLiteral("int"), std::nullopt, {}),
              QStringLiteral("name=int reason=-\n\n"));
}

// With no stored lastReportDate the search starts 14 days back, so the report of 20 days ago is
// left out and the one of 10 days ago is taken.
TEST(CrashReporter, FirstLaunchLooksBackFourteenDays)
{
    ReporterFixture f;
    f.writeReport(QStringLiteral("tervalin-old.ips"), kNow - 20 * 24h);
    f.writeReport(QStringLiteral("tervalin-recent.ips"), kNow - 10 * 24h);
    f.reporter.install();
    EXPECT_EQ(QDir(f.crashReports()).entryList(QDir::Files),
              QStringList{QStringLiteral("tervalin-recent.ips")});
    // The mark moves to the time of the newest collected report, not to the time of the launch, so
    // a report dated between the two can still be found later.
    EXPECT_EQ(f.lastReportDate(), TimeFormat::toDateTime(kNow - 10 * 24h));
    EXPECT_EQ(f.reporter.pendingCrashDate(), kNow - 10 * 24h);
}

// A report must be strictly newer than the stored mark: tervalin-seen.ips has exactly that time
// and is left out. The other two are 60 and 120 seconds old and are logged by age, although the
// newer one is written first.
TEST(CrashReporter, NewReportsAreCopiedAndSummarisedOldestFirstOnce)
{
    ReporterFixture f;
    f.sim->preferences.set(QStringLiteral("CrashReporter.lastReportDate"),
                           TimeFormat::toDateTime(kNow - 3600s));
    f.writeReport(QStringLiteral("tervalin-seen.ips"), kNow - 3600s);
    f.writeReport(QStringLiteral("tervalin-b.ips"), kNow - 60s);
    f.writeReport(QStringLiteral("tervalin-a.ips"), kNow - 120s,
                  R"({"exception":{"type":"SEGV_MAPERR","signal":"SIGSEGV","subtype":"at 0x0"}})");
    QDir().mkpath(f.crashReports());
    // The name is already taken in CrashReports. The report is still logged and still counts as a
    // new crash; only the copying is skipped.
    writeAll(f.crashReports() + QStringLiteral("/tervalin-b.ips"), "kept copy");
    f.reporter.install();

    const QStringList lines = f.errLines();
    // Two reports give three lines, because tervalin-a.ips has an exception entry and gets a
    // second line with its type, signal and subtype.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("crash found file=\"tervalin-a.ips\"")));
    EXPECT_EQ(lines[1], QStringLiteral("crash exception=SEGV_MAPERR signal=SIGSEGV at 0x0"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("crash found file=\"tervalin-b.ips\"")));
    EXPECT_EQ(readAll(f.crashReports() + QStringLiteral("/tervalin-b.ips")), QByteArray("kept copy"))
        << "an existing copy stays";
    EXPECT_TRUE(QFile::exists(f.crashReports() + QStringLiteral("/tervalin-a.ips")));
    EXPECT_FALSE(QFile::exists(f.crashReports() + QStringLiteral("/tervalin-seen.ips")));
    EXPECT_EQ(f.lastReportDate(), TimeFormat::toDateTime(kNow - 60s));
    EXPECT_EQ(f.reporter.pendingCrashDate(), kNow - 60s);

    // The next launch finds nothing new.
    ReporterFixture next;
    next.sim->preferences.set(QStringLiteral("CrashReporter.lastReportDate"), *f.lastReportDate());
    QDir().mkpath(next.systemReports());
    for (const QString& name : QDir(f.systemReports()).entryList(QDir::Files)) {
        QFile::copy(f.systemReports() + QLatin1Char('/') + name,
                    next.systemReports() + QLatin1Char('/') + name);
        // QFile::copy gives the copy a fresh modification time. That would be later than the mark
        // and make each report look new, so the original time is put back.
        setModified(
            next.systemReports() + QLatin1Char('/') + name,
            TimeFormat::fromDateTime(QFileInfo(f.systemReports() + QLatin1Char('/') + name).lastModified()));
    }
    next.reporter.install();
    EXPECT_TRUE(next.errLines().isEmpty());
    EXPECT_FALSE(next.reporter.pendingCrashDate());
}

// What sits in the crash-report folder under a report's name is read only when it is a regular
// file: a FIFO would block the launch.
TEST(CrashReporter, AFifoWithAReportsNameIsSkippedAtOnce)
{
    ReporterFixture f;
    f.writeReport(QStringLiteral("tervalin-a.ips"), kNow - 60s);
    const QString fifo = f.systemReports() + QStringLiteral("/tervalin-fifo.ips");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The FIFO is dated later than the real report, so if it were counted, the pending date would
    // be 30 seconds before kNow instead of 60.
    setModified(fifo, kNow - 30s);

    QElapsedTimer timer;
    timer.start();
    f.reporter.install();
    // Opening a FIFO for plain reading waits until a writer opens it, and there is none here, so
    // install() has to check the file type before it opens anything.
    EXPECT_LT(timer.elapsed(), 2000);

    const QStringList lines = f.errLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              QStringLiteral("skipped crash report file=\"tervalin-fifo.ips\" error=not a regular file"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("crash found file=\"tervalin-a.ips\"")));
    EXPECT_EQ(f.reporter.pendingCrashDate(), kNow - 60s);
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    // QDir lists a FIFO only with the System filter. Without it, one placed in CrashReports would
    // go unnoticed.
    EXPECT_EQ(QDir(f.crashReports()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("tervalin-a.ips")});
}

// Reports left at the folder earlier versions used are moved and collected at the next launch.
TEST(CrashReporter, ReportsAtTheOldPlaceAreMovedAndCollected)
{
    ReporterFixture f;
    const QString old = oldCrashReportsFolder(f.sim->paths);
    QDir().mkpath(old);
    // The report is written at the current place and then renamed to the old one. Renaming keeps
    // the modification time, so the crash date is still 60 seconds before kNow.
    const QString report = f.writeReport(QStringLiteral("tervalin-a.ips"), kNow - 60s);
    ASSERT_TRUE(QFile::rename(report, old + QStringLiteral("/tervalin-a.ips")));
    f.reporter.install();
    EXPECT_TRUE(QFile::exists(report));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(QFileInfo(old).path()).path())) << "the emptied parents go too";
    const QStringList lines = f.errLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("crash found file=\"tervalin-a.ips\"")));
    EXPECT_EQ(f.reporter.pendingCrashDate(), kNow - 60s);
}

// The exception record is removed only by moving it into CrashReports; when that fails, it
// stays for the next launch and the log says why.
TEST(CrashReporter, AnExceptionRecordThatCannotBeMovedStays)
{
    ReporterFixture f;
    const QString file = f.logs() + QStringLiteral("/last-exception.txt");
    writeAll(file, "name=std::runtime_error reason=boom\n");
    // Something else under the record's new name.
    const QString taken = f.crashReports() + QStringLiteral("/exception 2024-05-01 08.20.30.txt");
    // A file cannot be renamed onto a directory, so the move fails even for a user whom missing
    // write permission would not stop. The folder inside keeps this one from being removed as
    // empty.
    ASSERT_TRUE(QDir().mkpath(taken + QStringLiteral("/inside")));
    f.reporter.install();

    EXPECT_EQ(readAll(file), "name=std::runtime_error reason=boom\n");
    const QStringList lines = f.errLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("crash uncaught exception name=std::runtime_error reason=boom"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("could not move the exception record to \"") + taken +
                                    QStringLiteral("\" error=")))
        << lines[1].toStdString();
    EXPECT_TRUE(QFileInfo(taken).isDir());
}

// The limit counts exception records and system reports together. The records are 10 to 6 hours
// old and the report makes six files, so "exception 0.txt", the oldest, has to go.
TEST(CrashReporter, CrashReportsKeepsItsFiveNewestFiles)
{
    ReporterFixture f;
    QDir().mkpath(f.crashReports());
    for (int i = 0; i < 5; ++i) {
        const QString path = f.crashReports() + QStringLiteral("/exception %1.txt").arg(i);
        writeAll(path, "x");
        setModified(path, kNow - std::chrono::hours(10 - i));
    }
    f.writeReport(QStringLiteral("tervalin-new.ips"), kNow - 60s);
    f.reporter.install();
    QStringList left = QDir(f.crashReports()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral("exception 1.txt"), QStringLiteral("exception 2.txt"),
                                 QStringLiteral("exception 3.txt"), QStringLiteral("exception 4.txt"),
                                 QStringLiteral("tervalin-new.ips")}));
}

// A system report may appear only some time after the launch, so install() schedules one more look
// when the last run ended dirty and no report is there yet. In the other two cases no timer is
// left behind.
TEST(CrashReporter, AfterADirtyEndItLooksAgainTwentySecondsLater)
{
    struct Case {
        const char* name;
        bool dirty;
        bool reportAtOnce;
        std::size_t pendingTimers;
    } cases[] = {
        {"clean previous run", false, false, 0},
        {"dirty, report there at once", true, true, 0},
        {"dirty, no report yet", true, false, 1},
    };
    for (const Case& c : cases) {
        ReporterFixture f(c.dirty);
        if (c.reportAtOnce)
            f.writeReport(QStringLiteral("tervalin-now.ips"), kNow - 5s);
        f.reporter.install();
        EXPECT_EQ(f.sim->scheduler.pendingCount(), c.pendingTimers) << c.name;
        EXPECT_EQ(f.reporter.pendingCrashDate().has_value(), c.reportAtOnce) << c.name;
    }

    // The late report appears at 10 seconds. At 10 + 9 = 19 seconds there is still no alert; one
    // more second runs the timer, which shows the prompt without a call to promptIfNew().
    ReporterFixture f(true);
    f.reporter.install();
    f.sim->scheduler.advance(10s);
    f.writeReport(QStringLiteral("tervalin-late.ips"), kNow + 10s);
    f.sim->scheduler.advance(9s);
    EXPECT_TRUE(f.sim->alerts.shown.empty());
    f.sim->scheduler.advance(1s);
    ASSERT_EQ(f.sim->alerts.shown.size(), 1u);
    EXPECT_EQ(f.sim->alerts.shown[0].buttons.value(1), QStringLiteral("Not Now"));
    EXPECT_TRUE(QFile::exists(f.crashReports() + QStringLiteral("/tervalin-late.ips")));
    EXPECT_FALSE(f.reporter.pendingCrashDate()) << "the second look does not touch the start-up prompt";
}

TEST(CrashReporter, InstallsTheFatalSignalHandlerWithTheProgramsIdentity)
{
    ReporterFixture f;
    f.reporter.install();
    ASSERT_TRUE(f.sim->crashReports.installed);
    EXPECT_EQ(f.sim->crashReports.installed->processName, QStringLiteral("tervalin"));
    EXPECT_EQ(f.sim->crashReports.installed->bundleIdentifier, QStringLiteral("com.tervalin.Tervalin"));
    EXPECT_EQ(f.sim->crashReports.installed->appVersion, QStringLiteral("1.2.3"));
    EXPECT_EQ(f.sim->crashReports.installed->buildVersion, QStringLiteral("45"));
}

// --- The prompt ---

const QString kPrivacy = QStringLiteral("\n\nThe report holds the app's own log, its settings, crash "
                                        "details, your computer's model and system version. It holds no "
                                        "screenshots, clipboard or typed text.");

// The argument of show() picks the variant: a date gives the crash alert, no date the one for a
// report made on request. Both end with the same privacy text.
TEST(CrashPrompt, CrashAndReportVariants)
{
    struct Case {
        const char* name;
        std::optional<TimePoint> date;
        const char* title;
        const char* textStart;
        const char* second;
        const char* shownLine;
    } cases[] = {
        {"after a crash", kNow, "Tervalin quit unexpectedly", "The last crash was on ", "Not Now",
         "crash prompt shown"},
        {"on request", std::nullopt, "Report a Problem",
         "Click Show Report in File Manager and send the .zip file to the Tervalin team, with a few words on "
         "what went wrong.",
         "Cancel", "report prompt shown"},
    };
    for (const Case& c : cases) {
        // 1 is the second button and -1 matches no button. Both count as a dismissal.
        for (int answer : {1, -1}) {
            ReporterFixture f;
            f.sim->alerts.defaultAnswer = answer;
            f.prompt.show(c.date);
            ASSERT_EQ(f.sim->alerts.shown.size(), 1u) << c.name;
            const AlertRequest& alert = f.sim->alerts.shown[0];
            EXPECT_EQ(alert.style, AlertStyle::warning);
            EXPECT_EQ(alert.title, QString::fromUtf8(c.title)) << c.name;
            EXPECT_TRUE(alert.text.startsWith(QString::fromUtf8(c.textStart))) << alert.text.toStdString();
            EXPECT_TRUE(alert.text.endsWith(kPrivacy)) << c.name;
            EXPECT_EQ(alert.buttons, (QStringList{QStringLiteral("Show Report in File Manager"),
                                                  QString::fromUtf8(c.second)}));
            EXPECT_TRUE(f.milestoneMessages().contains(QString::fromUtf8(c.shownLine))) << c.name;
            f.log.flushLog();
            EXPECT_TRUE(
                readAll(f.logs() + QStringLiteral("/timeline-a.txt")).contains("report prompt dismissed"))
                << c.name;
            EXPECT_TRUE(f.sim->workspace.selected.isEmpty()) << "no archive: " << c.name;
        }
    }
}

TEST(CrashPrompt, TheCrashTextNamesTheDateAndTheTeam)
{
    ReporterFixture f;
    f.prompt.show(kNow);
    const QString text = f.sim->alerts.shown.at(0).text;
    EXPECT_EQ(text, QStringLiteral("The last crash was on ") + CrashPrompt::dateText(kNow) +
                        QStringLiteral(". To help fix it, click Show Report in File Manager and send the "
                                       ".zip file to the Tervalin team.") +
                        kPrivacy);
}

// The time is built as local time and then converted, so 10:20 comes out again in whatever zone
// the test runs. Seconds are dropped, and the locale decides the order and the 12 or 24 hour
// clock.
TEST(CrashPrompt, DateTextIsMediumDateAndShortTime)
{
    const QDateTime local(QDate(2024, 5, 1), QTime(10, 20, 30));
    const TimePoint when = TimeFormat::fromDateTime(local);
    EXPECT_EQ(CrashPrompt::dateText(when, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("May 1, 2024, 10:20 AM"));
    EXPECT_EQ(CrashPrompt::dateText(when, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("1. Mai 2024, 10:20"));
}

TEST(CrashPrompt, ShowReportBuildsAndRevealsTheArchive)
{
    ReporterFixture f;
    // 0 is the first button, the answer that builds the archive and selects it in the file
    // manager.
    f.sim->alerts.defaultAnswer = 0;
    f.prompt.show(kNow);
    ASSERT_EQ(f.sim->workspace.selected.size(), 1);
    EXPECT_TRUE(
        f.sim->workspace.selected[0].endsWith(QStringLiteral("/Tervalin Report 2024-05-01 08.20.30.zip")));
    EXPECT_TRUE(QFile::exists(f.sim->workspace.selected[0]));
    EXPECT_TRUE(f.milestoneMessages().contains(
        QStringLiteral("made report for the user file=\"Tervalin Report 2024-05-01 08.20.30.zip\"")));
}

}  // namespace

namespace {

// The real alert as a person sees it, rendered offscreen and kept as a picture in the build
// folder (test-output/crash-prompt.png).
TEST(CrashPrompt, TheRealAlertShowsTheTitleTextAndButtons)
{
    // The simulated alert records the request that show() makes, and makeBox() turns that same
    // request into a Qt dialog. Its title becomes the main text and its text the informative text.
    ReporterFixture f;
    f.prompt.show(kNow);
    const std::unique_ptr<QMessageBox> box = LinuxAlerts::makeBox(f.sim->alerts.shown.at(0));
    box->show();
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QStringLiteral("Tervalin quit unexpectedly"));
    EXPECT_TRUE(box->informativeText().startsWith(QStringLiteral("The last crash was on ")));
    ASSERT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("Show Report in File Manager"));
    // The cast gives both sides the same pointer type. Enter presses the default button and Escape
    // the escape button, so Escape closes the alert without making a report.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->buttons()[0]);
    EXPECT_EQ(box->escapeButton(), box->buttons()[1]);
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    EXPECT_TRUE(box->grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/crash-prompt.png")));
}

}  // namespace
