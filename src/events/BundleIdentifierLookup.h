#pragma once

#include "base/LruCache.h"

#include <QString>

#include <array>
#include <atomic>
#include <optional>
#include <thread>

#include <sys/types.h>

class RunningApplications;

// The application identifier of a process, remembered for the last 16 processes asked
// about. A process without one is not remembered, so it is asked again next time. Entries
// stay when a process ends: a reused process id answers the old identifier while cached.
//
// Any thread: each thread that asks (the main thread, the input thread) keeps its own memory,
// so no thread waits on another or sees another's half-made entry; past kThreads threads, the
// rest ask every time. `applications` is asked from those threads too.
class BundleIdentifierLookup {
public:
    static constexpr std::size_t kThreads = 4;

    explicit BundleIdentifierLookup(const RunningApplications& applications) : m_applications(&applications)
    {}

    // Makes `lookup` the one bundleIdentifierForPid() asks (the program at start-up); the
    // caller keeps it alive for as long as it is set.
    static void setShared(BundleIdentifierLookup* lookup);

    std::optional<QString> bundleIdentifierForPid(pid_t pid);

private:
    struct Memory {
        std::atomic<std::thread::id> owner{};
        LruCache<pid_t, QString> cache{16};
    };
    // The calling thread's memory, taken on its first question; none when all are taken.
    LruCache<pid_t, QString>* memoryOfThisThread();

    const RunningApplications* m_applications;
    std::array<Memory, kThreads> m_memories;
};

// The shared lookup's answer; absent while none is set.
std::optional<QString> bundleIdentifierForPid(pid_t pid);
