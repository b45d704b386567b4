/*
 * Keeps a ring of 32 processes that the following thread fills and other threads read through a
 * published copy. Learning a target also looks up its parent and group leader, and changes nothing
 * but the private table. publish() then hands out the whole table when an entry changed and tells
 * the listener of new targets. find() searches the published copy, so it sees nothing learnt since
 * the last publish().
 */
#include "platform/targets/TargetProcesses.h"

#include <algorithm>
#include <cstring>

TargetProcess TargetProcesses::learnTarget(qint32 pid, const QString& application)
{
    if (pid <= 0)
        return {};
    const bool known = std::any_of(m_table.entries.begin(), m_table.entries.end(),
                                   [pid](const TargetProcess& entry) { return entry.processId == pid; });
    // Decided before learn() enters the process, which would make it known. A fifth new target
    // between two publishes is learnt but not told.
    if (!known && m_newTargetCount < m_newTargets.size())
        m_newTargets[m_newTargetCount++] = pid;
    const TargetProcess process = learn(pid, application);
    if (process.parent > 0 && process.parent != process.processId)
        learn(process.parent);
    if (process.group > 0 && process.group != process.processId && process.group != process.parent)
        learn(process.group);
    return process;
}

TargetProcess TargetProcesses::learn(qint32 pid, const QString& application)
{
    TargetProcess named;
    named.setApplicationIdentifier(application);
    TargetProcess* slot = nullptr;
    for (TargetProcess& entry : m_table.entries)
        if (entry.processId == pid) {
            // A process without an application is asked again: it may have one by now.
            if (entry.application[0] != 0 &&
                (application.isEmpty() || std::memcmp(entry.application, named.application, sizeof named.application) == 0))
                return entry;
            slot = &entry;
            break;
        }
    TargetProcess found;
    found.processId = pid;
    if (!application.isEmpty())
        std::memcpy(found.application, named.application, sizeof found.application);
    else if (m_lookups.application)
        if (const std::optional<QString> identifier = m_lookups.application(pid))
            found.setApplicationIdentifier(*identifier);
    if (m_lookups.parent)
        found.parent = qint32(m_lookups.parent(pid).value_or(0));
    if (m_lookups.group)
        found.group = qint32(m_lookups.group(pid).value_or(0));
    // A new process takes the slot after the last one taken; after slot 31 comes slot 0, whose
    // entry is lost.
    if (!slot) {
        slot = &m_table.entries[m_next];
        m_next = (m_next + 1) % m_table.entries.size();
    }
    if (std::memcmp(slot, &found, sizeof found) != 0) {
        *slot = found;
        m_changed = true;
    }
    return found;
}

void TargetProcesses::publish()
{
    if (!m_changed)
        return;
    m_published.store(m_table);
    m_changed = false;
    if (m_newTargetCount == 0)
        return;
    // Held while m_heard runs, so m_heard must not call setNewTargetHeard().
    std::lock_guard lock(m_heardLock);
    for (std::size_t i = 0; i < m_newTargetCount && m_heard; ++i)
        m_heard(m_newTargets[i]);
    m_newTargetCount = 0;
}

void TargetProcesses::setNewTargetHeard(std::function<void(qint32)> heard) const
{
    std::lock_guard lock(m_heardLock);
    m_heard = std::move(heard);
}

bool TargetProcesses::find(qint32 pid, TargetProcess& out) const
{
    if (pid <= 0)
        return false;
    Table table;
    if (!m_published.load(table))
        return false;
    for (const TargetProcess& entry : table.entries)
        if (entry.processId == pid) {
            out = entry;
            return true;
        }
    return false;
}
