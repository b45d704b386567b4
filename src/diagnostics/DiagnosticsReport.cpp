/*
 * Collects debug log text, recent system-log entries, the configuration file and the diagnostics
 * folders in a new folder, then hands the user either that folder or a zip of it. Both ways run
 * through buildReportFolder: the export calls it on a pool thread and returns to the main queue to
 * show the outcome, while presentArchive stays on its calling thread and goes through
 * makeReportArchive. Errors travel upwards as Result or Status values, and the two entry points
 * turn them into an alert. Once debug-log.txt is written, a part that cannot be copied is left out
 * without failing the report.
 */
#include "diagnostics/DiagnosticsReport.h"

#include "base/AtomicFile.h"
#include "base/MainQueue.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/archive/ZipArchive.h"
#include "platform/paths/Paths.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// The platform is taken from the log, so the log and its platform must both outlive this object.
DiagnosticsReport::DiagnosticsReport(DebugLog& log) : m_log(log), m_platform(log.platform()) {}

QString DiagnosticsReport::folderName(const QString& kind) const
{
    // The parts are joined without separators, which is why callers pass `kind` with a space at
    // both ends. Two calls that get the same stamp give the same name, and buildReportFolder
    // refuses the second while the first folder exists.
    return m_log.appName() + kind + m_log.fileNameStamp(m_platform.system.scheduler.now());
}

void DiagnosticsReport::exportReportInBackground()
{
    // The task and the block it queues both hold a bare `this`, so the report object must outlive
    // them. The priority orders the task in the pool's queue.
    QThreadPool::globalInstance()->start(
        [this] {
            Result<QString> folder = buildReportFolder(folderName(QStringLiteral(" Debug Log ")), false);
            MainQueue::async([this, folder = std::move(folder)] {
                if (folder)
                    revealInFileManager(folder.value());
                else
                    showErrorAlert(folder.error());
            });
        },
        QThread::HighPriority);
}

void DiagnosticsReport::presentArchive()
{
    const Result<QString> archive = makeReportArchive();
    if (!archive) {
        m_log.logLine(DebugLogCategory::err,
                      QStringLiteral("could not make the report error=") + archive.message(), true);
        showErrorAlert(archive.error());
        return;
    }
    // The folder opens where a file manager is; the alert says where the file is either way.
    const bool revealed = m_platform.desktop.workspace.selectInFileManager(archive.value());
    m_platform.desktop.alerts.runModal(
        {.style = AlertStyle::informational,
         .title = QCoreApplication::translate("DiagnosticsReport", "Report Saved"),
         .text = (revealed ? QCoreApplication::translate("DiagnosticsReport",
                                                         "The report was saved as %1 and its folder opened.")
                           : QCoreApplication::translate("DiagnosticsReport", "The report was saved as %1."))
                     .arg(QDir::toNativeSeparators(archive.value())),
         .buttons = {QCoreApplication::translate("DiagnosticsReport", "OK")}});
}

QString DiagnosticsReport::reportDestination() const
{
    // isDir() follows symbolic links, so a link to a folder counts. An unset path, or one that is
    // not a folder, falls through to the home folder.
    if (const std::optional<QString> downloads = m_platform.desktop.workspace.downloadsFolder();
        downloads && QFileInfo(*downloads).isDir())
        return *downloads;
    return m_platform.system.paths.home();
}

Result<QString> DiagnosticsReport::makeReportArchive()
{
    Result<QString> folder = buildReportFolder(folderName(QStringLiteral(" Report ")), true);
    if (!folder)
        return folder.error();
    // Saved where the user keeps files (the temporary folder may be emptied at logout), under
    // a name no file there has yet.
    const QString base = reportDestination() + QLatin1Char('/') + QFileInfo(folder.value()).fileName();
    QString archive = base + QStringLiteral(".zip");
    // With "X.zip" and "X 2.zip" taken, the result is "X 3.zip". exists() is false for a link
    // whose target is gone, so isSymLink() is needed to count that name as taken too.
    for (int n = 2; QFileInfo::exists(archive) || QFileInfo(archive).isSymLink(); ++n)
        archive = base + QStringLiteral(" %1.zip").arg(n);
    const Status zipped = zipFolder(folder.value(), archive);
    // Removed before the status is looked at, so that a failed zip does not keep the folder
    // either.
    QDir(folder.value()).removeRecursively();
    if (!zipped)
        return zipped.error();
    m_log.logLine(DebugLogCategory::app,
                  QStringLiteral("made report for the user file=\"") + QFileInfo(archive).fileName() +
                      QLatin1Char('"'),
                  true);
    return archive;
}

// The caller owns the folder returned: makeReportArchive removes it after zipping, the background
// export leaves it for the user.
Result<QString> DiagnosticsReport::buildReportFolder(const QString& name, bool withoutFailedCaptures)
{
    const Result<QString> temporary = m_platform.system.paths.temporaryFolder();
    if (!temporary)
        return temporary.error();
    const QString folder = temporary.value() + QLatin1Char('/') + name;
    // A fresh folder only: one that exists already (left over, or put there by someone else)
    // is never written into.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) {
        return Error{QStringLiteral("Cannot create the report folder %1: %2")
                         .arg(folder, QString::fromLocal8Bit(strerror(errno)))};
    }

    // The text is gathered before the log lines further down are written, so this debug-log.txt
    // does not contain them.
    const Status written =
        writeFileAtomically(folder + QStringLiteral("/debug-log.txt"), reportText().toUtf8());
    if (!written)
        return Error{QStringLiteral("Cannot write debug-log.txt: %1").arg(written.message())};

    // The report goes on without the configuration when it cannot be copied (a FIFO, a file
    // that cannot be read); the log says why.
    const QString configuration = configurationFilePath(m_platform.system.paths);
    const QFileInfo configurationInfo(configuration);
    // A missing configuration is skipped silently. A dangling link fails exists() but is still
    // tried, so that its failure reaches the log.
    if (configurationInfo.exists() || configurationInfo.isSymLink()) {
        const Status copied =
            copyFileAtomically(configuration, folder + QLatin1Char('/') + configurationInfo.fileName());
        if (!copied) {
            m_log.logLine(DebugLogCategory::err,
                          QStringLiteral("could not copy the configuration into the report error=") +
                              copied.message(),
                          true);
        }
    }

    if (m_log.logsFolder()) {
        // The folders are copied flat into one, so when two hold a file of the same name, the one
        // from the folder listed first stays.
        for (DiagnosticsFolder which : {DiagnosticsFolder::failedCaptures, DiagnosticsFolder::cpuSamples,
                                        DiagnosticsFolder::crashReports}) {
            if (which == DiagnosticsFolder::failedCaptures && withoutFailedCaptures)
                continue;
            const std::optional<QString> source = m_log.diagnosticsFolder(which);
            if (!source)
                continue;
            for (const QString& entry : DebugLog::filesByModificationDate(*source)) {
                // QFile::copy never replaces an existing file: a name already copied stays.
                QFile::copy(entry, folder + QLatin1Char('/') + QFileInfo(entry).fileName());
            }
        }
    }
    m_log.logLine(DebugLogCategory::app, QStringLiteral("exported debug log to ") + folder);
    return folder;
}

QString DiagnosticsReport::reportText()
{
    QString text = m_log.debugLogSection();
    text += QStringLiteral("\n===== OS LOG (last 15 minutes, subsystem ") + m_log.bundleIdentifier() +
            QStringLiteral(") =====\n");
    // The heading above states the 15 minutes in its text, so the two have to change together.
    text += recentSystemLog(15);
    return text;
}

QString DiagnosticsReport::recentSystemLog(int minutes)
{
    // At 14:20 with 15 minutes, entries since 14:05 are asked for.
    const TimePoint since = m_platform.system.scheduler.now() - std::chrono::minutes(minutes);
    const QList<SystemLogEntry> entries =
        m_platform.system.systemLog.recentEntries(m_log.bundleIdentifier(), since);
    QStringList lines;
    for (const SystemLogEntry& entry : entries) {
        // The debug log's own entries are in its files already.
        if (entry.subsystem != m_log.bundleIdentifier() || entry.category == QStringLiteral("DebugLog"))
            continue;
        lines << m_log.logStamp(entry.date) + QStringLiteral(" | ") + escapedLogText(entry.category) +
                     QStringLiteral(" | ") + escapedLogText(entry.message) + QLatin1Char('\n');
    }
    // Counted after the filtering: of 5200 lines, mid(200) drops the first 200 and keeps the last
    // 5000.
    if (lines.size() > kSystemLogEntriesKept)
        lines = lines.mid(lines.size() - kSystemLogEntriesKept);
    if (lines.isEmpty())
        return QStringLiteral("(none)\n");
    return lines.join(QString());
}

void DiagnosticsReport::revealInFileManager(const QString& path)
{
    (void)m_platform.desktop.workspace.selectInFileManager(path);
}

void DiagnosticsReport::showErrorAlert(const Error& error)
{
    // The message takes the title's place, and the body text stays empty.
    m_platform.desktop.alerts.runModal({AlertStyle::warning,
                                        error.message,
                                        QString(),
                                        {QCoreApplication::translate("DiagnosticsReport", "OK")}});
}
