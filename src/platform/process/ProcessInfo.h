#pragma once

#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <optional>

// One thread's accumulated CPU time.
struct ThreadCPUTime {
    QString name;      // as the kernel reports it; may be empty
    double cpu = 0;    // user plus system time, seconds
};

// Facts about the running process: its identity, CPU use, threads and memory.
// Every call may be made from any thread.
class ProcessInfo {
public:
    virtual ~ProcessInfo() = default;

    virtual qint64 processIdentifier() const = 0;
    // The executable's file name, which the process's crash reports are named after.
    virtual QString processName() const = 0;
    // Seconds since the machine started, not counting time asleep.
    virtual double systemUptime() const = 0;
    // User plus system time of the process so far, seconds.
    virtual double cpuTime() const = 0;
    // User plus system time of terminated and reaped children so far, seconds.
    virtual double childrenCPUTime() const = 0;
    // The calling thread's system-wide identifier.
    virtual quint64 currentThreadID() const = 0;
    // Every thread of the process by system-wide identifier; empty when they cannot be read.
    virtual std::map<quint64, ThreadCPUTime> threadTimes() const = 0;
    // Memory that the process alone holds (anonymous resident plus swapped out), in bytes.
    virtual std::optional<qint64> physicalFootprint() const = 0;
};

// /proc, getrusage and the monotonic clock.
class LinuxProcessInfo final : public ProcessInfo {
public:
    qint64 processIdentifier() const override;
    QString processName() const override;
    double systemUptime() const override;
    double cpuTime() const override;
    double childrenCPUTime() const override;
    quint64 currentThreadID() const override;
    std::map<quint64, ThreadCPUTime> threadTimes() const override;
    std::optional<qint64> physicalFootprint() const override;
};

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

    void update(const std::function<void(State&)>& change) {
        std::lock_guard lock(m_mutex);
        change(m_state);
    }
    State state() const {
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
