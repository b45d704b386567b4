/*
 * Keeps the last identity passed in, replacing an earlier one, and always reports success, so a
 * caller can read back what was asked for through the public member.
 */
#pragma once

#include "platform/crashreports/CrashReports.h"

#include <optional>

// Records the installation; installs nothing.
class SimCrashReports final : public CrashReports {
public:
    explicit SimCrashReports(const Paths& paths) : m_paths(paths) {}
    QString folder() const override { return crashReportsFolder(m_paths); }
    Status installFatalSignalHandler(const CrashReportIdentity& identity) override
    {
        installed = identity;
        return Status::success();
    }

    std::optional<CrashReportIdentity> installed;

private:
    const Paths& m_paths;
};
