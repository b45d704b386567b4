/*
 * Answers the process queries from the `processes` map instead of the system. A pid missing from
 * the map gives no value. The two counters go up before the lookup, so queries that find nothing
 * count as well.
 */
#include "platform/runningapps/sim/SimRunningApplications.h"

std::optional<QString> SimRunningApplications::applicationIdentifier(pid_t pid) const
{
    ++identifierQueries;
    auto it = processes.find(pid);
    if (it == processes.end())
        return std::nullopt;
    return it->second.identifier;
}

std::optional<pid_t> SimRunningApplications::parentProcess(pid_t pid) const
{
    auto it = processes.find(pid);
    if (it == processes.end())
        return std::nullopt;
    return it->second.parent;
}

std::optional<pid_t> SimRunningApplications::processGroup(pid_t pid) const
{
    auto it = processes.find(pid);
    if (it == processes.end())
        return std::nullopt;
    return it->second.group;
}

std::optional<RunningProgram> SimRunningApplications::runningProgram(const QStringList& executables) const
{
    ++programQueries;
    // The map is ordered by pid, so the lowest matching pid wins; a process without an identifier
    // cannot match.
    for (const auto& [pid, process] : processes) {
        if (process.identifier && executables.contains(*process.identifier))
            return RunningProgram{pid, *process.identifier};
    }
    return std::nullopt;
}
