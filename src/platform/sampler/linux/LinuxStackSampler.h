#pragma once

#include "platform/sampler/StackSampler.h"

// Samples this process's own threads from inside it, every few milliseconds for the
// requested seconds. A snapshot interrupts one thread at a time with a signal whose handler
// copies the thread's return addresses into a buffer set aside for it, so each thread stops
// for the few microseconds the copy takes; the addresses are named after the run, from the
// images' symbol tables. The signal is a real-time signal that nothing else handles, taken
// for the run and given back after it. One run at a time; another process cannot be sampled.
class LinuxStackSampler final : public StackSampler {
public:
    LinuxStackSampler() = default;
    // Ends a run still going and waits for it.
    ~LinuxStackSampler() override;
    LinuxStackSampler(const LinuxStackSampler&) = delete;
    LinuxStackSampler& operator=(const LinuxStackSampler&) = delete;

    Result<std::shared_ptr<LaunchedProcess>> start(const SampleRequest& request,
                                                   ExitHandler onFinished) override;
    QStringList waitingFrames() const override;

    // The time the handler held the threads during the last run that ended: the longest
    // single capture and the sum over all of them, in nanoseconds.
    struct HandlerTimes {
        qint64 longest = 0;
        qint64 total = 0;
        int captures = 0;
    };
    static HandlerTimes lastRunHandlerTimes();
};
