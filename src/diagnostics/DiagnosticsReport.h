#pragma once

#include "base/Result.h"
#include "base/Scheduler.h"

#include <QString>

class DebugLog;
struct Platform;

// The report a user can send: the debug log's files, the program's recent system-log
// entries, a copy of the configuration file and the diagnostics folders, gathered in a fresh
// folder of the private temporary folder. Either that folder (the exported debug log) or a
// zip archive of it (the report archive, without failed-capture images) is shown to the user
// in the file manager; the archive is saved where the user keeps files.
class DiagnosticsReport {
public:
    explicit DiagnosticsReport(DebugLog& log);

    // The status menu's export: builds in the background, then reveals the folder or shows
    // the error on the main thread.
    void exportReportInBackground();
    // The crash prompt's answer: builds the archive on the calling (main) thread, reveals it
    // where a file manager is and shows its path; or logs and shows the error.
    void presentArchive();

    // The archive's path (in reportDestination()), or the error that stopped it; the report
    // folder is removed either way.
    Result<QString> makeReportArchive();
    // Where the report archive is saved: the user's Downloads folder when it exists, else the
    // home folder.
    QString reportDestination() const;
    // Makes the folder `name` in the temporary folder and fills it. Fails when the folder
    // cannot be made, already exists, or "debug-log.txt" cannot be written.
    Result<QString> buildReportFolder(const QString& name, bool withoutFailedCaptures);
    QString reportText();
    QString recentSystemLog(int minutes);

    void revealInFileManager(const QString& path);
    void showErrorAlert(const Error& error);

    static constexpr int kSystemLogEntriesKept = 5000;

private:
    QString folderName(const QString& kind) const;

    DebugLog& m_log;
    Platform& m_platform;
};
