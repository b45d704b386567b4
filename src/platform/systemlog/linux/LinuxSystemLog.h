#pragma once

#include "platform/systemlog/SystemLog.h"

// The journal when one runs, else standard error.
class LinuxSystemLog final : public SystemLog {
public:
    explicit LinuxSystemLog(const Clock& clock);

protected:
    void deliver(const SystemLogEntry& entry) override;

private:
    bool m_journal = false;
};
