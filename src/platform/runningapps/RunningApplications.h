#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// A process found running a program of a list.
struct RunningProgram {
    pid_t pid = 0;
    QString executable;
    friend bool operator==(const RunningProgram&, const RunningProgram&) = default;
};

// The running processes as applications: which application a process belongs to, and its
// parent and process group.
class RunningApplications {
public:
    virtual ~RunningApplications() = default;
    // The application identifier of the process, absent when it has none or cannot be read.
    virtual std::optional<QString> applicationIdentifier(pid_t pid) const = 0;
    virtual std::optional<pid_t> parentProcess(pid_t pid) const = 0;
    virtual std::optional<pid_t> processGroup(pid_t pid) const = 0;
    // The first process, in process order, that runs one of `executables` (file names of
    // programs or scripts), with the name it matched; none when no process does. Processes of
    // every user count: only what any user may read about a process is used (the kernel's
    // command name, its first 15 characters, and for an interpreter the script it runs).
    virtual std::optional<RunningProgram> runningProgram(const QStringList& executables) const = 0;
    // A process that has the device file `devnode` open, with its command name; none when no
    // process whose descriptors this user may read has it (a program of another user, such
    // as a system service, stays unknown). Reads every process's descriptors: for a failure,
    // not for a timer.
    virtual std::optional<RunningProgram> deviceHolder(const QByteArray& devnode) const = 0;
};
