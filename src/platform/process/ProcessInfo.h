#pragma once

#include <QString>

#include <map>
#include <optional>

// One thread's accumulated CPU time.
struct ThreadCPUTime {
    QString name;    // as the kernel reports it; may be empty
    double cpu = 0;  // user plus system time, seconds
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
