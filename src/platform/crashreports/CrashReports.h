#pragma once

#include "base/Result.h"

#include <QString>

class Paths;

// What a crash report says about the program that crashed.
struct CrashReportIdentity {
    QString processName;  // the report's file name starts with it and "-"
    QString bundleIdentifier;
    QString appVersion;
    QString buildVersion;
    QString osVersion;
};

// The system's crash reports of the user's programs: one ".ips" file per crash, a one-line
// JSON header ("bug_type" "309", "bundleID", "timestamp", versions) followed by a JSON body
// (exception, termination, the crashed thread's frames, the loaded images).
class CrashReports {
public:
    virtual ~CrashReports() = default;
    // The folder the reports lie in.
    virtual QString folder() const = 0;
    // Makes a fatal signal of this process (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) leave a
    // report in folder() before the process dies of it. Where the system writes crash
    // reports itself, this does nothing.
    virtual Status installFatalSignalHandler(const CrashReportIdentity& identity) = 0;
};

// "tervalin/crash-reports" in the XDG state folder (~/.local/state unless XDG_STATE_HOME says
// otherwise). Linux has no producer of crash reports, so this program's own fatal-signal
// handler is the only writer there.
QString crashReportsFolder(const Paths& paths);

// Where earlier versions wrote their reports: "Library/Logs/DiagnosticReports" in the home
// folder.
QString oldCrashReportsFolder(const Paths& paths);

// Moves this program's reports ("<processName>-*.ips", regular files only) from the old folder
// into crashReportsFolder(), keeping their names and times, and removes the old folders when
// that leaves them empty. Nothing there, nothing done; a report whose name is taken in the new
// folder stays where it is. Gives the first failure, with the system's text.
Status moveReportsFromOldFolder(const Paths& paths, const QString& processName);
