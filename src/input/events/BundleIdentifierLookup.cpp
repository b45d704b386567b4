/*
 * Answers which application a process belongs to, asking the running-applications service once and
 * then the cache.
 */
#include "input/events/BundleIdentifierLookup.h"

#include "platform/runningapps/RunningApplications.h"
#include "platform/runningapps/linux/LinuxRunningApplications.h"

BundleIdentifierLookup& BundleIdentifierLookup::shared() {
    // Declared before the lookup that refers to it, so it is destroyed after it.
    static LinuxRunningApplications applications;
    static BundleIdentifierLookup lookup(applications);
    return lookup;
}

std::optional<QString> BundleIdentifierLookup::bundleIdentifierForPid(pid_t pid) {
    if (auto cached = m_cache.get(pid)) return cached;
    std::optional<QString> identifier = m_applications->applicationIdentifier(pid);
    // Failures are not cached, so the next call asks again.
    if (identifier) m_cache.put(pid, *identifier);
    return identifier;
}

std::optional<QString> bundleIdentifierForPid(pid_t pid) {
    return BundleIdentifierLookup::shared().bundleIdentifierForPid(pid);
}
