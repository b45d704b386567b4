#pragma once

#include <QString>

#include <functional>

// Puts a thread of the program ahead of the others for the processor, so that a busy machine
// delays it least: real-time scheduling where the system grants it, else a raised priority.
class ThreadPriority {
public:
    enum class Grant { realtime, raised, unchanged };
    struct Answer {
        Grant grant = Grant::unchanged;
        // What was given (the policy and its priority, or the nice value), or why nothing was.
        QString detail;
    };

    virtual ~ThreadPriority() = default;
    // Asks for the thread `threadId` of this process (the system's id, as gettid() gives it).
    // Main thread only, never the thread itself: the system's service is asked over D-Bus.
    // `done` runs once on the main thread with the answer.
    virtual void raise(qint64 threadId, std::function<void(Answer)> done) = 0;
};
