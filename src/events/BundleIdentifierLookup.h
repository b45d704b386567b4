#pragma once

#include "base/LruCache.h"

#include <QString>

#include <optional>
#include <sys/types.h>

class RunningApplications;

// The application identifier of a process, remembered for the last 16 processes asked
// about. A process without one is not remembered, so it is asked again next time. Entries
// stay when a process ends: a reused process id answers the old identifier while cached.
// Main thread only.
class BundleIdentifierLookup {
public:
    explicit BundleIdentifierLookup(const RunningApplications& applications) : m_applications(&applications)
    {}

    // Makes `lookup` the one bundleIdentifierForPid() asks (the program at start-up); the
    // caller keeps it alive for as long as it is set.
    static void setShared(BundleIdentifierLookup* lookup);

    std::optional<QString> bundleIdentifierForPid(pid_t pid);

private:
    const RunningApplications* m_applications;
    LruCache<pid_t, QString> m_cache{16};
};

// The shared lookup's answer; absent while none is set.
std::optional<QString> bundleIdentifierForPid(pid_t pid);
