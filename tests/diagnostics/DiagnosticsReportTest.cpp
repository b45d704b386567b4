/*
 * Drives the report builder over simulated services and checks what the user ends up with: the
 * report text, the folder, the zip archive, and the alerts and revealed paths. A fixture starts a
 * log at a fixed time, so time stamps and file names can be compared literally. The tests follow
 * the report outward, from the sections of the text to a folder that adds the configuration and
 * the diagnostics files, then to the archive made from such a folder, and last to the calls that
 * show the result. Failure cases check that a missing part leaves the rest intact and that an
 * error reaches the log or an alert.
 */
#include "diagnostics/DiagnosticsReport.h"
#include "QtPrinters.h"
#include "diagnostics/DebugLog.h"
#include "support/TempRoot.h"

#include "base/TimeFormat.h"
#include "platform/paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

using namespace std::chrono_literals;

namespace {

// 2024-05-01 08:20:30 UTC
const TimePoint kDiagnosticsReportNow = TimePoint(std::chrono::seconds(1714551630));

// The clock is set before the log starts, so the session's own lines and the report carry the same
// second. The report keeps working through the log it is given, which is why the log is declared
// first and destroyed last.
struct ReportFixture : SimFixture {
    ReportFixture() : log(platform(), QTimeZone("UTC"))
    {
        sim->scheduler.setNow(kDiagnosticsReportNow);
        log.startLog();
        log.flushLog();
    }

    QString logs() const { return sim->paths.dataFolder() + QStringLiteral("/Tervalin/Logs"); }
    QString temporary() const { return sim->paths.temporaryFolder().value(); }
    // Places a file in one of the log's diagnostics folders. The folder is dereferenced unchecked,
    // so this works only where the logs folder could be made; the test with a blocked data folder
    // does not use this fixture.
    void put(DiagnosticsFolder which, const QString& name, const QByteArray& text)
    {
        const QString folder = *log.diagnosticsFolder(which);
        writeAll(folder + QLatin1Char('/') + name, text);
    }
    void writeConfiguration(const QByteArray& text)
    {
        // The configuration's folder does not exist in a fresh root, and writing the file would
        // not create it.
        const QString path = configurationFilePath(sim->paths);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeAll(path, text);
    }

    DebugLog log;
    DiagnosticsReport report{log};
};

// Lists the entry names in the order the archive holds them, folders included with their trailing
// slash. An archive that cannot be opened gives one placeholder name, so a comparison fails with a
// readable reason instead of an empty list.
QStringList zipEntries(const QString& archive)
{
    QStringList names;
    unzFile zip = unzOpen64(QFile::encodeName(archive).constData());
    if (!zip)
        return {QStringLiteral("(not a zip archive)")};
    // Both the end of the list and a read error end the loop; a damaged archive therefore shows as
    // missing names.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[1024];
        unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
        names << QString::fromUtf8(name);
    }
    unzClose(zip);
    return names;
}

// Returns the unpacked bytes of one entry. A missing archive, a missing entry and an empty entry
// all give an empty array, so callers check for text they expect to find. The name must match in
// case.
QByteArray zipEntry(const QString& archive, const QString& entry)
{
    unzFile zip = unzOpen64(QFile::encodeName(archive).constData());
    QByteArray out;
    if (zip && unzLocateFile(zip, entry.toUtf8().constData(), 1) == UNZ_OK &&
        unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[4096];
        int n = 0;
        // Zero marks the end of the entry and a negative count an error; either one stops the
        // reading, and what was read so far is kept.
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            out.append(buffer, n);
        unzCloseCurrentFile(zip);
    }
    if (zip)
        unzClose(zip);
    return out;
}

TEST(DiagnosticsReport, TextHoldsTheLogSectionsInOrder)
{
    ReportFixture f;
    // The last argument marks a line as rare, which puts it among the milestones; the two device
    // lines leave it out and must stay away from there.
    f.log.logLine(DebugLogCategory::app, QStringLiteral("rare"), true);
    f.log.logLine(DebugLogCategory::device, QStringLiteral("moved"));
    f.log.logLine(DebugLogCategory::device, QStringLiteral("moved"));  // pending repeat
    f.sim->systemLog.write(QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("AppDelegate"),
                           SystemLogLevel::Info, QStringLiteral("configuration loaded"));
    const QString text = f.report.reportText();
    const QString milestones = QStringLiteral("===== MILESTONES (rare events, long history) =====\n");
    const QString timeline = QStringLiteral("\n===== TIMELINE (everything, recent) =====\n");
    const QString os =
        QStringLiteral("\n===== OS LOG (last 15 minutes, subsystem com.tervalin.Tervalin) =====\n");
    EXPECT_TRUE(text.startsWith(QStringLiteral("===== TERVALIN DEBUG LOG =====\nExported: 2024-05-01 "
                                               "08:20:30.000 Z\nSession: s1\nLog folder: ") +
                                f.logs() + QStringLiteral("\n\n") + milestones));
    // A missing header gives -1, which breaks the chain of comparisons below, so one assertion
    // covers both presence and order. The slices that follow rely on it.
    const qsizetype m = text.indexOf(milestones), t = text.indexOf(timeline), o = text.indexOf(os);
    ASSERT_TRUE(m >= 0 && m < t && t < o);
    EXPECT_TRUE(text.mid(m, t - m).contains(QStringLiteral("| APP   | rare")));
    EXPECT_FALSE(text.mid(m, t - m).contains(QStringLiteral("moved")));
    // The OS header starts with the blank line between the sections, so the timeline slice ends
    // exactly at its last entry. That entry has to be the repeat count, which the log was still
    // holding back when the report was asked for.
    EXPECT_TRUE(
        text.mid(t, o - t).endsWith(QStringLiteral("↑ repeated ×1 (until 2024-05-01 08:20:30.000 Z)\n")))
        << "the pending repeat reaches the timeline before it is read";
    // The header is followed directly by the single expected entry, so anything the debug log
    // itself had sent to the system log would make this fail.
    EXPECT_TRUE(text.endsWith(
        os + QStringLiteral("2024-05-01 08:20:30.000 Z | AppDelegate | configuration loaded\n")))
        << "the debug log's own entries are not repeated";
}

TEST(DiagnosticsReport, SystemLogSectionKeepsTheLastFifteenMinutes)
{
    ReportFixture f;
    EXPECT_EQ(f.report.recentSystemLog(15), QStringLiteral("(none)\n"));
    f.sim->systemLog.write(QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("AppDelegate"),
                           SystemLogLevel::Info, QStringLiteral("old"));
    // The clock goes from 08:20:30 to 08:36:30, so a window of 15 minutes starts at 08:21:30 and
    // "old" falls out of it by one minute.
    f.sim->scheduler.advance(16min);
    f.sim->systemLog.write(QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("AppDelegate"),
                           SystemLogLevel::Info, QStringLiteral("new"));
    f.sim->systemLog.write(QStringLiteral("org.other"), QStringLiteral("AppDelegate"), SystemLogLevel::Info,
                           QStringLiteral("foreign"));
    // The message holds a line break followed by text shaped like an entry. The report must write
    // the break as a backslash and an n, otherwise the second half would read as an entry of
    // AppDelegate.
    f.sim->systemLog.write(QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("Workspace"),
                           SystemLogLevel::Info,
                           QStringLiteral("app=x\n2024-05-01 08:36:30.000 Z | AppDelegate | forged"));
    EXPECT_EQ(f.report.recentSystemLog(15),
              QStringLiteral("2024-05-01 08:36:30.000 Z | AppDelegate | new\n"
                             "2024-05-01 08:36:30.000 Z | Workspace | app=x\\n2024-05-01 08:36:30.000 Z | "
                             "AppDelegate | forged\n"));
}

TEST(DiagnosticsReport, SystemLogSectionReadsAnEarlierRunsEntriesFromTheStore)
{
    ReportFixture f;
    // This entry is written in the running session and also listed in the store below; the
    // expected text has it once.
    f.sim->systemLog.write(QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("AppDelegate"),
                           SystemLogLevel::Info, QStringLiteral("this run"));
    // With the clock at 08:20:30 the window opens at 08:05:30. The first entry, from 08:00:30, is
    // too old, and the one from 08:15:30 is kept although this run did not write it. The DebugLog
    // entry is inside the window and of the right subsystem, so only its category can keep it out.
    f.sim->systemLog.store = {
        {kDiagnosticsReportNow - 20min, QStringLiteral("com.tervalin.Tervalin"),
         QStringLiteral("AppDelegate"), SystemLogLevel::Info, QStringLiteral("too old")},
        {kDiagnosticsReportNow - 5min, QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("Workspace"),
         SystemLogLevel::Error, QStringLiteral("before the crash")},
        {kDiagnosticsReportNow - 4min, QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("DebugLog"),
         SystemLogLevel::Default, QStringLiteral("APP x")},
        {kDiagnosticsReportNow, QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("AppDelegate"),
         SystemLogLevel::Info, QStringLiteral("this run")},
    };
    EXPECT_EQ(f.report.recentSystemLog(15),
              QStringLiteral("2024-05-01 08:15:30.000 Z | Workspace | before the crash\n"
                             "2024-05-01 08:20:30.000 Z | AppDelegate | this run\n"));
}

TEST(DiagnosticsReport, FolderHoldsTheTextTheConfigurationAndTheDiagnostics)
{
    ReportFixture f;
    f.writeConfiguration("{ \"schemes\": [] }\n");
    // With false as the second argument below, the failed capture is copied along; the archive
    // test further down expects it to be left out.
    f.put(DiagnosticsFolder::failedCaptures, QStringLiteral("EditorAreaOCR 1.png"), "png");
    // The report folder is flat, so files of the same name from two diagnostics folders compete
    // for one place. The CPU sample is expected to win over the crash report, which makes the
    // order of copying part of the behaviour.
    f.put(DiagnosticsFolder::cpuSamples, QStringLiteral("same.txt"), "cpu sample");
    f.put(DiagnosticsFolder::crashReports, QStringLiteral("same.txt"), "crash report");
    f.put(DiagnosticsFolder::crashReports, QStringLiteral("tervalin-1.ips"), "{}\n{}");

    const Result<QString> folder =
        f.report.buildReportFolder(QStringLiteral("Tervalin Debug Log 2024-05-01 08.20.30"), false);
    ASSERT_TRUE(folder) << folder.message().toStdString();
    EXPECT_EQ(folder.value(), f.temporary() + QStringLiteral("/Tervalin Debug Log 2024-05-01 08.20.30"));
    // Sorting by name is case-sensitive here, so the capital E comes before the lower-case names.
    EXPECT_EQ(QDir(folder.value()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("EditorAreaOCR 1.png"), QStringLiteral("debug-log.txt"),
                           QStringLiteral("same.txt"), QStringLiteral("tervalin-1.ips"),
                           QStringLiteral("tervalin.json")}));
    EXPECT_EQ(readAll(folder.value() + QStringLiteral("/same.txt")), QByteArray("cpu sample"))
        << "the first copy stays";
    EXPECT_EQ(readAll(folder.value() + QStringLiteral("/tervalin.json")),
              QByteArray("{ \"schemes\": [] }\n"));
    EXPECT_TRUE(readAll(folder.value() + QStringLiteral("/debug-log.txt"))
                    .startsWith("===== TERVALIN DEBUG LOG ====="));

    // The same name a second time must fail as a whole, so files of two reports are not mixed.
    const Result<QString> again =
        f.report.buildReportFolder(QStringLiteral("Tervalin Debug Log 2024-05-01 08.20.30"), false);
    EXPECT_FALSE(again) << "an existing folder is never written into";
}

// A configuration that cannot be copied (here a FIFO, which would block a plain copy) leaves
// the report without it, and the log says why.
TEST(DiagnosticsReport, AConfigurationThatCannotBeCopiedIsLoggedAndLeftOut)
{
    ReportFixture f;
    const QString configuration = configurationFilePath(f.sim->paths);
    QDir().mkpath(QFileInfo(configuration).absolutePath());
    // The folder has to exist first, since mkfifo creates only the last part of the path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(configuration).constData(), 0600), 0);

    // Opening a FIFO for reading waits for a writer, and none comes here. The time limit also
    // catches a copy that waits for a while and then gives up.
    QElapsedTimer timer;
    timer.start();
    const Result<QString> folder = f.report.buildReportFolder(QStringLiteral("r"), false);
    EXPECT_LT(timer.elapsed(), 2000);
    ASSERT_TRUE(folder) << folder.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.value() + QStringLiteral("/tervalin.json")));
    // The check reads the file on disk, so the log has to write out what it still holds.
    f.log.flushLog();
    const QString timeline = QString::fromUtf8(readAll(f.logs() + QStringLiteral("/timeline-a.txt")));
    EXPECT_TRUE(timeline.contains(QStringLiteral("could not copy the configuration into the report error=") +
                                  configuration + QStringLiteral(" is not a regular file")))
        << timeline.toStdString();
}

TEST(DiagnosticsReport, WithoutALogsFolderTheReportStillHasTheRest)
{
    // The plain fixture is used because ReportFixture starts its log in the constructor, before
    // the obstacle could be put in place.
    SimFixture fixture;
    // A file where the data folder should be: "Logs" cannot be made.
    QDir().mkpath(fixture.sim->paths.home() + QStringLiteral("/.local"));
    // This has to happen before startLog, which would otherwise find a usable data folder.
    writeAll(fixture.sim->paths.dataFolder(), "in the way");
    fixture.sim->scheduler.setNow(kDiagnosticsReportNow);
    DebugLog log(fixture.platform(), QTimeZone("UTC"));
    log.startLog();
    DiagnosticsReport report(log);
    // The configuration does not depend on the blocked data folder, so it can still be written
    // here and copied into the report.
    const QString configuration = configurationFilePath(fixture.sim->paths);
    QDir().mkpath(QFileInfo(configuration).absolutePath());
    writeAll(configuration, "{}");

    const Result<QString> folder = report.buildReportFolder(QStringLiteral("r"), false);
    ASSERT_TRUE(folder);
    const QString text = QString::fromUtf8(readAll(folder.value() + QStringLiteral("/debug-log.txt")));
    // Without a folder the session stays at s0, where the other tests see s1, and each log section
    // says "(none)" instead of vanishing, so the layout is the same in both situations.
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Session: s0\nLog folder: (none)\n\n===== MILESTONES (rare events, long history) =====\n(none)\n\n"
        "===== TIMELINE (everything, recent) =====\n(none)\n\n===== OS LOG")));
    EXPECT_EQ(QDir(folder.value()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("debug-log.txt"), QStringLiteral("tervalin.json")}));
}

TEST(DiagnosticsReport, ArchiveHoldsTheFolderWithoutFailedCaptures)
{
    ReportFixture f;
    f.writeConfiguration("{}");
    f.put(DiagnosticsFolder::failedCaptures, QStringLiteral("EditorAreaOCR 1.png"), "png");
    f.put(DiagnosticsFolder::cpuSamples, QStringLiteral("cpu 2024-05-01 08.00.00.txt"),
          "Sort by top of stack\n");
    f.put(DiagnosticsFolder::crashReports, QStringLiteral("exception 2024-05-01 08.10.00.txt"),
          "name=x reason=-\n");

    // No Downloads folder is set up in this test, so the archive is expected in the home folder.
    const Result<QString> archive = f.report.makeReportArchive();
    ASSERT_TRUE(archive) << archive.message().toStdString();
    // The trailing slash makes this both the archive's own folder entry and the prefix of the
    // files in it; chopping it off gives the name of the zip file.
    const QString top = QStringLiteral("Tervalin Report 2024-05-01 08.20.30/");
    EXPECT_EQ(archive.value(),
              f.sim->paths.home() + QLatin1Char('/') + top.chopped(1) + QStringLiteral(".zip"));
    QStringList entries = zipEntries(archive.value());
    // The order of entries in the archive is not part of the check. After sorting, the folder
    // entry comes first because it is a prefix of the others.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{top, top + QStringLiteral("cpu 2024-05-01 08.00.00.txt"),
                                    top + QStringLiteral("debug-log.txt"),
                                    top + QStringLiteral("exception 2024-05-01 08.10.00.txt"),
                                    top + QStringLiteral("tervalin.json")}));
    EXPECT_TRUE(zipEntry(archive.value(), top + QStringLiteral("debug-log.txt")).contains("===== TIMELINE"));
    // The folder built for packing is only an intermediate step and must not outlive the archive.
    EXPECT_TRUE(QDir(f.temporary()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "the folder is removed";
}

// The archive is saved where the user keeps files (the Downloads folder when there is one,
// else home), never in the temporary folder; the alert names it, and the folder opens where a
// file manager is. A second report in the same second gets a name of its own.
TEST(DiagnosticsReport, TheArchiveIsSavedWhereTheUserKeepsFilesAndItsPathShown)
{
    // The first three flags set up the desktop; inDownloads is the expected outcome. A Downloads
    // folder that is set but not on disk must lead to home, just as when none is set.
    struct Case {
        const char* name;
        bool downloadsSet;
        bool downloadsExists;
        bool fileManager;
        bool inDownloads;
    };
    for (const Case& c : {Case{"downloads folder", true, true, true, true},
                          Case{"downloads folder missing", true, false, true, false},
                          Case{"no downloads folder", false, false, true, false},
                          Case{"no file manager", true, true, false, true}}) {
        // A new fixture for each case gives an empty root and empty records of alerts and
        // selections, so the counts below start from zero.
        ReportFixture f;
        const QString downloads = f.sim->paths.home() + QStringLiteral("/Downloads");
        if (c.downloadsSet)
            f.sim->workspace.downloads = downloads;
        if (c.downloadsExists) {
            ASSERT_TRUE(QDir().mkpath(downloads));
        }
        f.sim->workspace.hasFileManager = c.fileManager;
        // The clock stands still between the two calls, so both want the same file name and the
        // second has to take the one ending in " 2".
        f.report.presentArchive();
        f.report.presentArchive();
        const QString folder = c.inDownloads ? downloads : f.sim->paths.home();
        const QStringList names{QStringLiteral("Tervalin Report 2024-05-01 08.20.30.zip"),
                                QStringLiteral("Tervalin Report 2024-05-01 08.20.30 2.zip")};
        for (const QString& name : names)
            EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + name).isFile()) << c.name;
        const QStringList revealed{folder + QLatin1Char('/') + names[0],
                                   folder + QLatin1Char('/') + names[1]};
        // Without a file manager nothing may be selected, yet the archive is saved and the alert
        // is still shown, with a text that does not claim a folder was opened.
        EXPECT_EQ(f.sim->workspace.selected, c.fileManager ? revealed : QStringList()) << c.name;
        ASSERT_EQ(f.sim->alerts.shown.size(), 2u) << c.name;
        const AlertRequest& saved = f.sim->alerts.shown[0];
        EXPECT_EQ(saved.style, AlertStyle::informational) << c.name;
        EXPECT_EQ(saved.title, QStringLiteral("Report Saved")) << c.name;
        EXPECT_EQ(saved.text,
                  (c.fileManager ? QStringLiteral("The report was saved as %1 and its folder opened.")
                                 : QStringLiteral("The report was saved as %1."))
                      .arg(folder + QLatin1Char('/') + names[0]))
            << c.name;
        EXPECT_TRUE(QDir(f.temporary()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            << c.name << ": nothing is left in the temporary folder";
    }
}

TEST(DiagnosticsReport, AnArchiveThatCannotBeWrittenIsShown)
{
    // Permission bits do not hold back the superuser, so the write would succeed and the test
    // would fail for the wrong reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    ReportFixture f;
    // A Downloads folder the user cannot write into: the error is shown, nothing revealed.
    const QString blocked = f.sim->paths.home() + QStringLiteral("/Downloads");
    f.sim->workspace.downloads = blocked;
    ASSERT_TRUE(QDir().mkpath(blocked));
    // The folder still exists and can be entered, so it is chosen as the destination; only
    // creating a file in it fails.
    ASSERT_TRUE(QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ExeOwner));
    f.report.presentArchive();
    // The write permission comes back before the results are checked, so a failed assertion there
    // cannot leave the folder locked.
    QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(f.sim->workspace.selected.isEmpty());
    ASSERT_EQ(f.sim->alerts.shown.size(), 1u);
    EXPECT_EQ(f.sim->alerts.shown[0].style, AlertStyle::warning);
    f.log.flushLog();
    // The failure belongs in the milestones, the file with the long history, as well as in the
    // alert.
    EXPECT_TRUE(readAll(f.logs() + QStringLiteral("/milestone-a.txt"))
                    .contains("| ERR   | could not make the report error="));
}

TEST(DiagnosticsReport, ExportBuildsInTheBackgroundAndRevealsTheFolder)
{
    ReportFixture f;
    f.report.exportReportInBackground();
    // Two steps are needed: the pool finishes the build on its thread, then the event loop
    // delivers the result to this one. Without processEvents the selection would still be empty.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.sim->workspace.selected.size(), 1);
    // Unlike the folder behind an archive, an exported folder is itself the result, so it stays in
    // the temporary folder.
    EXPECT_EQ(f.sim->workspace.selected[0],
              f.temporary() + QStringLiteral("/Tervalin Debug Log 2024-05-01 08.20.30"));

    f.report.exportReportInBackground();  // same name: the folder exists
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // The count is still one from the first export: a failed export reveals nothing and shows a
    // single alert instead.
    EXPECT_EQ(f.sim->workspace.selected.size(), 1);
    ASSERT_EQ(f.sim->alerts.shown.size(), 1u);
    EXPECT_TRUE(f.sim->alerts.shown[0].title.startsWith(QStringLiteral("Cannot create the report folder")));
}

}  // namespace
