/*
 * Answers the process queries from one State record guarded by a mutex. update() edits the record
 * in place under the lock; each query copies the whole record through state() and returns one
 * field of it, so a reader never sees a half-made change. Two queries in a row may see different
 * records, so take one state() copy for values that must belong together.
 */
#pragma once

#include "platform/process/ProcessInfo.h"

#include <functional>
#include <mutex>

// Values a test sets; safe to change while another thread reads.
class SimProcessInfo final : public ProcessInfo {
public:
    struct State {
        qint64 pid = 4242;
        QString name = QStringLiteral("tervalin");
        double uptime = 1000;
        double cpu = 0;
        double childCPU = 0;
        quint64 threadID = 1;
        std::map<quint64, ThreadCPUTime> threads;
        std::optional<qint64> footprint = qint64(64) * 1024 * 1024;
    };

    // `change` runs with the lock held, and the mutex is not recursive: it must not call update(),
    // state() or a query on this same object.
    void update(const std::function<void(State&)>& change)
    {
        std::lock_guard lock(m_mutex);
        change(m_state);
    }
    State state() const
    {
        std::lock_guard lock(m_mutex);
        return m_state;
    }

    qint64 processIdentifier() const override { return state().pid; }
    QString processName() const override { return state().name; }
    double systemUptime() const override { return state().uptime; }
    double cpuTime() const override { return state().cpu; }
    double childrenCPUTime() const override { return state().childCPU; }
    quint64 currentThreadID() const override { return state().threadID; }
    std::map<quint64, ThreadCPUTime> threadTimes() const override { return state().threads; }
    std::optional<qint64> physicalFootprint() const override { return state().footprint; }

private:
    mutable std::mutex m_mutex;
    State m_state;
};
