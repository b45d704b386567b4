#pragma once

#include "base/Scheduler.h"
#include "diagnostics/CrashReportSummary.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CrashPrompt;
class DebugLog;
struct Platform;

// Makes the end of a failed run visible at the next launch: an uncaught C++ exception leaves
// "last-exception.txt" in the "Logs" folder, a fatal signal leaves a crash report in the
// system's crash-report folder; the next launch moves the exception file and copies the new
// crash reports into "CrashReports", summarises them in the debug log and has the start-up
// crash prompt announce the newest. Main thread only, except the exception handler.
class CrashReporter {
public:
    static constexpr std::chrono::seconds kLookBack{1'209'600};
    static constexpr std::chrono::seconds kSecondLookDelay{20};
    static constexpr int kReportsKept = 5;

    CrashReporter(DebugLog& log, CrashPrompt& prompt);

    // The launch check: consumes the previous run's exception file, installs the exception
    // and fatal-signal handlers, collects new crash reports and decides what the start-up
    // prompt announces; after an unclean end with nothing found, looks again 20 s later.
    void install();
    // Shows the crash prompt for the crash the launch check found, once.
    void promptIfNew();

    std::optional<TimePoint> collectLastException();
    std::optional<TimePoint> collectCrashReports();
    std::vector<SystemReport> findSystemReports(TimePoint since);
    void rescanAfterDirtyLaunch();

    std::optional<TimePoint> pendingCrashDate() const { return m_pendingCrashDate; }

    // The exception file's text.
    static QString exceptionText(const QString& name, const std::optional<QString>& reason,
                                 const QStringList& symbols);

private:
    void installExceptionHandler();

    DebugLog& m_log;
    Platform& m_platform;
    CrashPrompt& m_prompt;
    std::optional<TimePoint> m_pendingCrashDate;
};
