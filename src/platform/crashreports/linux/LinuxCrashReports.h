#pragma once

#include "platform/crashreports/CrashReports.h"

// The handler is process-wide and stays installed for the life of the process; it uses only
// async-signal-safe calls and preformats everything else when it is installed.
class LinuxCrashReports final : public CrashReports {
public:
    explicit LinuxCrashReports(const Paths& paths) : m_paths(paths) {}
    QString folder() const override { return crashReportsFolder(m_paths); }
    Status installFatalSignalHandler(const CrashReportIdentity& identity) override;

private:
    const Paths& m_paths;
};
