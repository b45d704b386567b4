#pragma once

#include "platform/systemlog/SystemLog.h"

// Keeps entries in the ring only: the test form.
class SimSystemLog final : public SystemLog {
public:
    using SystemLog::SystemLog;
};
