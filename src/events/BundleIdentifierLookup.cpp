/*
 * Finds the application identifier of a process and remembers it per thread. A thread claims one
 * of a fixed set of memories by writing its id there, and then uses that cache without a lock. The
 * free function forwards to the shared lookup and gives nothing while none is set.
 */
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

LruCache<pid_t, QString>* BundleIdentifierLookup::memoryOfThisThread()
{
    const std::thread::id self = std::this_thread::get_id();
    // Only the thread itself stores its own id, so a miss here means it has not claimed a memory
    // yet.
    for (Memory& memory : m_memories)
        if (memory.owner.load(std::memory_order_acquire) == self)
            return &memory.cache;
    for (Memory& memory : m_memories) {
        // A default id marks a free memory. A failed exchange overwrites this variable with the
        // current owner, so it must be fresh for each attempt.
        std::thread::id free;
        if (memory.owner.compare_exchange_strong(free, self, std::memory_order_acq_rel))
            return &memory.cache;
    }
    // With all memories taken, the caller works uncached.
    return nullptr;
}

std::optional<QString> BundleIdentifierLookup::bundleIdentifierForPid(pid_t pid)
{
    LruCache<pid_t, QString>* cache = memoryOfThisThread();
    if (cache)
        if (auto cached = cache->get(pid))
            return cached;
    std::optional<QString> identifier = m_applications->applicationIdentifier(pid);
    // Failures are not remembered, so an unknown process is looked up again next time.
    if (identifier && cache)
        cache->put(pid, *identifier);
    return identifier;
}

std::optional<QString> bundleIdentifierForPid(pid_t pid)
{
    BundleIdentifierLookup* lookup = g_shared.load();
    return lookup ? lookup->bundleIdentifierForPid(pid) : std::nullopt;
}
