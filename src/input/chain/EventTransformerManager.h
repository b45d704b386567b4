#pragma once

#include "base/LruCache.h"
#include "base/Subscription.h"
#include "config/preferences/PreferenceFlag.h"
#include "config/state/Configuration.h"
#include "input/chain/EventTransformer.h"
#include "input/chain/TransformerFactory.h"
#include "events/EventLog.h"

#include <QSet>
#include <QString>

#include <atomic>
#include <functional>

#include <memory>
#include <optional>
#include <vector>

class ConfigurationState;
class EventDeviceSource;
struct EventDevice;
class EventTapThread;
class KeyboardShortcutsState;
class PreferenceStore;

// Chooses the transformer chain of each tapped event.
//
// Contract:
// - An event posted by another program (a source process is given) passes untouched when the
//   preference "bypassEventsFromOtherApplications" is on, and always when that program is in
//   the fixed bypass set. A bypassed press pins nothing.
// - A press pins the chain it was given to its button number until that button's release;
//   the release and the drags in between use it, whatever changed meanwhile. Pins survive a
//   configuration change.
// - While the configuration store has no configuration in force (the user's file has not been
//   read, or could not be), every chain passes input unchanged: no scheme, shortcut or default.
// - Chains are cached by device (its matcher, serial number included) and target process, at
//   most 16, least recently used dropped first; every configuration change that differs from
//   the previous one empties the cache. Preference changes do not: a cached chain keeps the
//   shape "forceOutOfDateMode" gave it.
// - On a cache hit nothing is allocated.
// - With an input thread, the chains of the connected devices (and of no device) for no target
//   and for the processes input goes to now are made ahead, on the thread that publishes the
//   configuration or the device set, and join the cache with that configuration: the first
//   event of a device makes no chain on the input thread. A chain already cached stays.
// - With an input thread, a process that becomes a target later gets its chains made on the
//   main thread as the targets tell of it (a target's event that comes before they arrive, or
//   after they left the cache, still makes its chain where it runs: another chain would apply
//   another scheme).
// - Runs where the taps' callbacks run. With an input thread, the main thread hands each new
//   configuration over as an immutable copy queued to that thread (in order with the events,
//   never waiting), and the preferences are read from atomics; without, all on the main thread.
class EventTransformerManager {
public:
    static constexpr std::size_t kCacheCapacity = 16;
    static constexpr const char* kLogCategory = "EventTransformerManager";

    struct Services {
        ConfigurationState& configuration;
        PreferenceStore& preferences;
        EventDeviceSource& devices;
        Configuration::ProcessLookup processes;
        // For the shortcut count in the chain's log line; none reads as no shortcuts.
        const KeyboardShortcutsState* shortcuts = nullptr;
        EventLog log;
        TransformerFactory factory;  // required
        // The thread the chain runs on; none: the main thread.
        EventTapThread* inputThread = nullptr;
        // The processes input goes to now (the focused window's, the pointed one's), whose
        // chains are made ahead too; none: only the chains for no target are.
        std::function<std::vector<qint32>()> currentTargets;
        // Sets (none: clears) what is called, on any thread, with each process that became a
        // target since; none: only the chains for the current targets are made ahead.
        std::function<void(std::function<void(qint32)>)> newTargets;
    };

    explicit EventTransformerManager(Services services);
    ~EventTransformerManager();

    std::shared_ptr<EventTransformer> transformerForEvent(const InputEvent& event,
                                                          std::optional<qint32> sourcePid,
                                                          std::optional<qint32> targetPid);
    // The chain for the event's device and target process, from the cache or built now.
    std::shared_ptr<EventTransformer> buildTransformerChain(const InputEvent& event,
                                                            std::optional<qint32> targetPid);
    void clearTransformerCache() { m_cache.clear(); }
    // Makes the chains of the connected devices ahead, with the configuration last handed to
    // the input thread, and hands them to it; the device source calls it on the thread that
    // publishes the device set. Without an input thread (or on it) nothing is made ahead.
    void prepareChains();
    // The presses the chains took went out as they came (the taps' guard let their frames out):
    // every chain drops what it holds for them, and the pins are let go.
    void forgetPresses();

    std::size_t cachedChainCount() const { return m_cache.size(); }
    // The identifiers of the applications whose events always pass untouched.
    static const QSet<QString>& sourceBundleIdentifierBypassSet();

    struct CacheKey {
        std::optional<DeviceMatcher> deviceMatcher;
        std::optional<qint32> pid;
        std::size_t deviceHash = 0;  // of deviceMatcher, worked out once per device

        friend bool operator==(const CacheKey& a, const CacheKey& b)
        {
            return a.pid == b.pid && a.deviceMatcher == b.deviceMatcher;
        }
    };
    struct CacheKeyHash {
        std::size_t operator()(const CacheKey& key) const noexcept
        {
            return key.deviceHash ^ (std::hash<qint64>()(key.pid ? *key.pid : -1) * 0x9E3779B97F4A7C15ull);
        }
    };

private:
    struct Pin {
        qint64 button;
        std::shared_ptr<EventTransformer> chain;
    };
    struct Prepared {
        CacheKey key;
        std::shared_ptr<EventTransformer> chain;
    };

    std::shared_ptr<EventTransformer> bypass(qint32 sourcePid);
    std::vector<Pin>::iterator pinOf(qint64 button);

    void takeConfiguration(std::shared_ptr<const Configuration> configuration);
    static CacheKey keyOf(const EventDevice* device, std::optional<qint32> targetPid);
    std::shared_ptr<EventTransformer> makeChain(const Configuration& configuration, const EventDevice* device,
                                                std::optional<qint32> targetPid, bool scrollTrace);
    // The chains made ahead from `configuration` (publishing thread): for the targets `only`
    // names, or, with none, for no target and the current targets.
    std::vector<Prepared> makeChainsAhead(const Configuration& configuration,
                                          std::optional<std::vector<qint32>> only = std::nullopt);
    // Main thread: makes the chains of a process that became a target and hands them over.
    void prepareChainsFor(qint32 target);
    // Chain thread: the chains made ahead join the cache, unless the configuration changed
    // since or their keys are cached already.
    void takePrepared(const std::shared_ptr<const Configuration>& configuration, std::vector<Prepared>& prepared);

    Services m_services;
    PreferenceFlag m_bypassEventsFromOtherApplications;
    PreferenceFlag m_forceOutOfDateMode;
    // The configuration the chains are built from (chain thread); while no configuration is in
    // force (m_hasConfiguration false) every chain built passes input unchanged.
    std::shared_ptr<const Configuration> m_configuration;
    // The configuration last handed to the chain's thread (the publishing thread's).
    std::shared_ptr<const Configuration> m_published;
    // Whether the device source calls prepareChains() when it publishes the device set.
    bool m_preparesAhead = false;
    bool m_hasConfiguration = false;
    LruCache<CacheKey, std::shared_ptr<EventTransformer>, CacheKeyHash> m_cache{kCacheCapacity};
    std::vector<Pin> m_pressedButtonTransformers;
    std::shared_ptr<EventTransformer> m_noop;
    std::vector<Subscription> m_subscriptions;
    // Queued hand-overs hold this weakly: none runs once the manager is gone.
    std::shared_ptr<EventTransformerManager*> m_alive;
};
