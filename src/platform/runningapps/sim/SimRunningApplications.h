#pragma once

#include "platform/runningapps/RunningApplications.h"

#include <map>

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
    QStringList runningApplicationIdentifiers() const override;

    std::map<pid_t, Process> processes;
    // How often an identifier was asked for: lets tests see what a cache spared.
    mutable int identifierQueries = 0;
};
