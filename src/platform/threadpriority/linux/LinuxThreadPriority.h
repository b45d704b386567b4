#pragma once

#include "platform/threadpriority/ThreadPriority.h"

// Real-time scheduling (round robin) through RealtimeKit on the system bus, as audio servers get
// theirs; where it refuses, a lower nice value, set directly where the limits allow it, else
// through RealtimeKit. While the thread is real-time, a stretch of processor time without a
// wait longer than half the process's real-time limit drops it back to normal scheduling (the
// kernel's warning signal), so a callback that hangs there never gets the process killed.
class LinuxThreadPriority final : public ThreadPriority {
public:
    void raise(qint64 threadId, std::function<void(Answer)> done) override;
};
