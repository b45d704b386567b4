/*
 * Declares the Linux implementation of the ProcessInfo queries on processes, CPU time, threads and
 * memory; the class adds no fields, so it keeps nothing of its own between calls.
 */
#pragma once

#include "platform/process/ProcessInfo.h"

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
