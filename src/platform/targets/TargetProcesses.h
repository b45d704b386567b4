#pragma once

#include "base/AtomicSnapshot.h"
#include "platform/targets/InputTargets.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>

#include <sys/types.h>

// The processes that targets named lately, with their parents and process-group leaders, as
// the scheme matching asks about them. Learnt on the thread that follows the targets (where
// the lookups run) and published whole, before the targets that name them, so that a reader
// that sees a target's process finds it here. Every form of the targets keeps one.
class TargetProcesses {
public:
    // The application identifier of a process, its parent and its process group, each called
    // on the following thread; an absent one answers none.
    struct Lookups {
        std::function<std::optional<QString>(pid_t)> application;
        std::function<std::optional<pid_t>(pid_t)> parent;
        std::function<std::optional<pid_t>(pid_t)> group;
    };

    explicit TargetProcesses(Lookups lookups) : m_lookups(std::move(lookups)) {}

    // Learns a target's process and its parent and group leader, asking about each unless it
    // is known with an application; gives the process's entry (an empty one for no process).
    // `application`, when the display named the target's application, is the process's
    // instead of what the lookup says. Following thread only.
    TargetProcess learnTarget(qint32 pid, const QString& application = QString());
    // Publishes what was learnt since the last time; call before publishing the targets.
    // Following thread only.
    void publish();
    // Any thread, never waits.
    bool find(qint32 pid, TargetProcess& out) const;
    // `heard` is called on the following thread, as publish() publishes it, with each process
    // that became a target and was not among the processes known; none: no one is told. Any
    // thread.
    void setNewTargetHeard(std::function<void(qint32)> heard) const;

private:
    TargetProcess learn(qint32 pid, const QString& application = QString());

    // Three entries at most a target.
    struct Table {
        std::array<TargetProcess, 32> entries{};
    };
    Lookups m_lookups;
    Table m_table;
    std::size_t m_next = 0;
    bool m_changed = false;
    AtomicSnapshot<Table> m_published;
    // The targets learnt since the last publish that were not known before.
    std::array<qint32, 4> m_newTargets{};
    std::size_t m_newTargetCount = 0;
    mutable std::mutex m_heardLock;
    mutable std::function<void(qint32)> m_heard;
};
