#pragma once

#include <QString>

#include <map>
#include <optional>
#include <sys/types.h>

// The running processes as applications: which application a process belongs to, and its
// parent and process group.
class RunningApplications {
public:
    virtual ~RunningApplications() = default;
    // The application identifier of the process, absent when it has none or cannot be read.
    virtual std::optional<QString> applicationIdentifier(pid_t pid) const = 0;
    virtual std::optional<pid_t> parentProcess(pid_t pid) const = 0;
    virtual std::optional<pid_t> processGroup(pid_t pid) const = 0;
};

// Reads /proc (below `procRoot`, for tests). A process's application identifier is the
// desktop-file id it was launched from (GIO_LAUNCHED_DESKTOP_FILE in its environment, without
// the ".desktop" suffix, when GIO_LAUNCHED_DESKTOP_FILE_PID names this very process), else the
// file name of its executable.
class LinuxRunningApplications final : public RunningApplications {
public:
    explicit LinuxRunningApplications(QString procRoot = QStringLiteral("/proc")) : m_proc(std::move(procRoot)) {}
    std::optional<QString> applicationIdentifier(pid_t pid) const override;
    std::optional<pid_t> parentProcess(pid_t pid) const override;
    std::optional<pid_t> processGroup(pid_t pid) const override;

private:
    std::optional<std::pair<pid_t, pid_t>> parentAndGroup(pid_t pid) const;
    QString m_proc;
};

// Processes described as data.
class SimRunningApplications final : public RunningApplications {
public:
    struct Process {
        std::optional<QString> identifier;
        pid_t parent = 1;
        pid_t group = 0;
    };

    std::optional<QString> applicationIdentifier(pid_t pid) const override;
    std::optional<pid_t> parentProcess(pid_t pid) const override;
    std::optional<pid_t> processGroup(pid_t pid) const override;

    std::map<pid_t, Process> processes;
    // How often an identifier was asked for: lets tests see what a cache spared.
    mutable int identifierQueries = 0;
};
