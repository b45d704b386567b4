#pragma once

#include <QString>
#include <QStringList>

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
    // The application identifiers of the running processes that have one, in process order.
    virtual QStringList runningApplicationIdentifiers() const = 0;
};
