#include "events/BundleIdentifierLookup.h"

#include "platform/runningapps/RunningApplications.h"

#include <atomic>

namespace {

std::atomic<BundleIdentifierLookup*> g_shared{nullptr};

}  // namespace

void BundleIdentifierLookup::setShared(BundleIdentifierLookup* lookup)
{
    g_shared.store(lookup);
}

std::optional<QString> BundleIdentifierLookup::bundleIdentifierForPid(pid_t pid)
{
    if (auto cached = m_cache.get(pid))
        return cached;
    std::optional<QString> identifier = m_applications->applicationIdentifier(pid);
    if (identifier)
        m_cache.put(pid, *identifier);
    return identifier;
}

std::optional<QString> bundleIdentifierForPid(pid_t pid)
{
    BundleIdentifierLookup* lookup = g_shared.load();
    return lookup ? lookup->bundleIdentifierForPid(pid) : std::nullopt;
}
