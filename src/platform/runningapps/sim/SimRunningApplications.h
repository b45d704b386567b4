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
    // A process runs the program its identifier names.
    std::optional<RunningProgram> runningProgram(const QStringList& executables) const override;
    // The process `holders` names for the device, by its identifier.
    std::optional<RunningProgram> deviceHolder(const QByteArray& devnode) const override
    {
        const auto holder = holders.find(devnode);
        if (holder == holders.end())
            return std::nullopt;
        const auto process = processes.find(holder->second);
        return RunningProgram{holder->second, process != processes.end() && process->second.identifier
                                                  ? *process->second.identifier
                                                  : QString()};
    }
    std::map<QByteArray, pid_t> holders;

    std::map<pid_t, Process> processes;
    // How often an identifier was asked for: lets tests see what a cache spared.
    mutable int identifierQueries = 0;
    mutable int programQueries = 0;
};
