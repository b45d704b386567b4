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

QStringList SimRunningApplications::runningApplicationIdentifiers() const
{
    QStringList identifiers;
    for (const auto& [pid, process] : processes) {
        if (process.identifier)
            identifiers.append(*process.identifier);
    }
    return identifiers;
}
