#pragma once

#include "platform/runningapps/RunningApplications.h"

// Reads /proc (below `procRoot`, for tests). A process's application identifier is the
// desktop-file id it was launched from (GIO_LAUNCHED_DESKTOP_FILE in its environment, without
// the ".desktop" suffix, when GIO_LAUNCHED_DESKTOP_FILE_PID names this very process), else the
// file name of its executable.
class LinuxRunningApplications final : public RunningApplications {
public:
    explicit LinuxRunningApplications(QString procRoot = QStringLiteral("/proc"))
        : m_proc(std::move(procRoot))
    {}
    std::optional<QString> applicationIdentifier(pid_t pid) const override;
    std::optional<pid_t> parentProcess(pid_t pid) const override;
    std::optional<pid_t> processGroup(pid_t pid) const override;
    std::optional<RunningProgram> runningProgram(const QStringList& executables) const override;
    std::optional<RunningProgram> deviceHolder(const QByteArray& devnode) const override;

private:
    std::optional<std::pair<pid_t, pid_t>> parentAndGroup(pid_t pid) const;
    QString m_proc;
};
