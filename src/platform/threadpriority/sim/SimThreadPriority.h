#pragma once

#include "platform/threadpriority/ThreadPriority.h"

#include <vector>

// Answers every request at once with `answer`, and keeps the threads asked for.
class SimThreadPriority final : public ThreadPriority {
public:
    void raise(qint64 threadId, std::function<void(Answer)> done) override
    {
        asked.push_back(threadId);
        done(answer);
    }

    Answer answer{Grant::unchanged, QStringLiteral("not asked of any system")};
    std::vector<qint64> asked;
};
