/*
 * Picks the transformer chain for each input event and keeps chains ready so that most picks are a
 * lookup. A lookup first lets bypassed sources through, then honours the pin of a held button,
 * then asks the cache by device and target process, and only then builds a chain from the scheme.
 * With an input thread, the publishing side builds chains early and queues them over; the
 * configuration, cache and pins used for picking then belong to the input thread. Each queued
 * chain list travels with the configuration pointer it was built from, which decides whether it
 * may enter the cache.
 */
#include "input/chain/EventTransformerManager.h"

#include "base/MainQueue.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceFlag.h"
#include "config/state/ConfigurationState.h"
#include "input/chain/EventDevices.h"
#include "events/BundleIdentifierLookup.h"
#include "platform/eventtap/EventTaps.h"

#include <algorithm>
#include <thread>

namespace {

// Presses, releases and drags, told apart for pinning.
enum class ButtonEventKind { none, down, up, dragged };

// Every type not listed, scrolls included, is none and so neither sets nor uses a pin.
ButtonEventKind buttonEventKind(InputEventType type)
{
    switch (type) {
    case InputEventType::leftMouseDown:
    case InputEventType::rightMouseDown:
    case InputEventType::otherMouseDown:
        return ButtonEventKind::down;
    case InputEventType::leftMouseUp:
    case InputEventType::rightMouseUp:
    case InputEventType::otherMouseUp:
        return ButtonEventKind::up;
    case InputEventType::leftMouseDragged:
    case InputEventType::rightMouseDragged:
    case InputEventType::otherMouseDragged:
        return ButtonEventKind::dragged;
    default:
        return ButtonEventKind::none;
    }
}

QString optionalText(const std::optional<qint32>& pid)
{
    return pid ? QString::number(*pid) : QStringLiteral("none");
}

}  // namespace

const QSet<QString>& EventTransformerManager::sourceBundleIdentifierBypassSet()
{
    // A screenshot tool of another maker that posts its own mouse events while it selects an
    // area; changing them would break its selection.
    static const QSet<QString> set{QStringLiteral("cc.ffitch.shottr")};
    return set;
}

EventTransformerManager::EventTransformerManager(Services services)
    : m_services(std::move(services)),
      m_bypassEventsFromOtherApplications(m_services.preferences, PreferenceKeys::bypassEventsFromOtherApplications),
      m_forceOutOfDateMode(m_services.preferences, PreferenceKeys::forceOutOfDateMode),
      m_noop(std::make_shared<EventTransformerList>()), m_alive(std::make_shared<EventTransformerManager*>(this))
{
    // Room for every button a hand can hold, so pinning allocates nothing.
    m_pressedButtonTransformers.reserve(8);

    // With an input thread, the chains that events will need first are made here, on the
    // publishing thread, and handed over with the configuration they were made from.
    const bool ahead = m_services.inputThread && !m_services.inputThread->isCurrent();
    // Until a configuration is in force (the user's file could not be read, or has not been yet)
    // the chain has none and passes input unchanged: the defaults are no one's choice.
    const auto configurationChanged = [this] {
        // This handler runs on the thread that changes the configuration, so the live state is
        // read here and only a constant copy crosses to the input thread.
        const ConfigurationState& state = m_services.configuration;
        auto copy = state.isInForce() ? std::make_shared<const Configuration>(state.configuration()) : nullptr;
        if (!m_services.inputThread || m_services.inputThread->isCurrent()) {
            takeConfiguration(std::move(copy));
            return;
        }
        // The same pointer is remembered here and sent across, because takePrepared() compares
        // pointers: chains that prepareChains() makes later from m_published still match the
        // configuration in use.
        m_published = copy;
        std::vector<Prepared> prepared = copy ? makeChainsAhead(*copy) : std::vector<Prepared>{};
        m_services.inputThread->async(
            [alive = std::weak_ptr(m_alive), copy = std::move(copy), prepared = std::move(prepared)]() mutable {
                // The configuration must be taken before the chains. In the other order
                // takePrepared() would still see the previous pointer and drop them, and a
                // clearing of the cache would come after.
                if (const auto manager = alive.lock()) {
                    (*manager)->takeConfiguration(copy);
                    (*manager)->takePrepared(copy, prepared);
                }
            });
    };
    // The first configuration is taken directly, without queueing, so m_configuration is set
    // before the chains below are offered to takePrepared().
    takeConfiguration(m_services.configuration.isInForce()
                          ? std::make_shared<const Configuration>(m_services.configuration.configuration())
                          : nullptr);
    if (ahead) {
        // No event has reached the manager yet: the chains go straight into the cache.
        m_published = m_hasConfiguration ? m_configuration : nullptr;
        if (m_published) {
            std::vector<Prepared> prepared = makeChainsAhead(*m_published);
            takePrepared(m_published, prepared);
        }
        // The callback holds a bare `this`, so the destructor has to clear it.
        m_services.devices.setPublished([this] { prepareChains(); });
        m_preparesAhead = true;
        if (m_services.newTargets) {
            // The report may come on any thread, while m_published belongs to the publishing side.
            // The hop to the main queue keeps its use there, and the weak pointer turns a report
            // that arrives after destruction into nothing.
            m_services.newTargets([alive = std::weak_ptr(m_alive)](qint32 target) {
                MainQueue::async([alive, target] {
                    if (const auto manager = alive.lock())
                        (*manager)->prepareChainsFor(target);
                });
            });
        }
    }
    // Both signals share one handler. If both fire for the same change, the second copy equals the
    // first and takeConfiguration() keeps the cache.
    for (const QMetaObject::Connection& connection :
         {QObject::connect(&m_services.configuration, &ConfigurationState::configurationChanged, configurationChanged),
          QObject::connect(&m_services.configuration, &ConfigurationState::readStateChanged, configurationChanged)})
        m_subscriptions.emplace_back([connection] { QObject::disconnect(connection); });
}

// The sources of new work are cut off first: the configuration signals, then the device and target
// callbacks. Only then is m_alive released and waited for. The destructor must not run inside a
// callback that has locked m_alive, since it would wait for itself.
EventTransformerManager::~EventTransformerManager()
{
    m_subscriptions.clear();
    if (m_preparesAhead)
        m_services.devices.setPublished({});
    if (m_preparesAhead && m_services.newTargets)
        m_services.newTargets({});
    // A hand-over running now on the chain's thread finishes first; none starts after.
    std::weak_ptr<EventTransformerManager*> alive = m_alive;
    m_alive.reset();
    // A running callback holds a locked copy, so the weak pointer expires only when the last such
    // copy is gone; from then on lock() answers null.
    while (!alive.expired())
        std::this_thread::yield();
}

// Compares contents, not pointers, to decide whether cached chains still fit. Losing the
// configuration counts as a change and so does getting an equal one back, because
// m_hasConfiguration differs each time. While there is none, m_configuration keeps its old value,
// so readers must check m_hasConfiguration first.
void EventTransformerManager::takeConfiguration(std::shared_ptr<const Configuration> configuration)
{
    const bool has = configuration != nullptr;
    const bool same =
        has == m_hasConfiguration && (!has || (m_configuration && *m_configuration == *configuration));
    m_hasConfiguration = has;
    // The newest copy is kept even when equal: the chains made ahead from it are then taken.
    if (has)
        m_configuration = std::move(configuration);
    // Pins own their chains, so a button held across the change still finishes on the chain it
    // began with.
    if (!same)
        clearTransformerCache();
}

// Builds for all connected devices, not just the one that was added; chains whose keys are already
// cached are discarded on arrival.
void EventTransformerManager::prepareChains()
{
    if (!m_services.inputThread || m_services.inputThread->isCurrent() || !m_published)
        return;
    std::vector<Prepared> prepared = makeChainsAhead(*m_published);
    m_services.inputThread->async(
        [alive = std::weak_ptr(m_alive), configuration = m_published, prepared = std::move(prepared)]() mutable {
            if (const auto manager = alive.lock())
                (*manager)->takePrepared(configuration, prepared);
        });
}

void EventTransformerManager::prepareChainsFor(qint32 target)
{
    if (!m_services.inputThread || m_services.inputThread->isCurrent())
        return;
    std::vector<Prepared> prepared =
        m_published ? makeChainsAhead(*m_published, std::vector{target}) : std::vector<Prepared>{};
    m_services.inputThread->async([alive = std::weak_ptr(m_alive), configuration = m_published,
                                   prepared = std::move(prepared)]() mutable {
        if (const auto manager = alive.lock())
            (*manager)->takePrepared(configuration, prepared);
    });
}

// Pairs "no device" and each connected device with each target. With two devices and the targets
// none, 501 and 777 that is 3 x 3 = 9 chains. With five devices it would be 18, so the work stops
// at 16: the last device gets only its chain for no target.
std::vector<EventTransformerManager::Prepared>
EventTransformerManager::makeChainsAhead(const Configuration& configuration,
                                         std::optional<std::vector<qint32>> only)
{
    std::vector<std::optional<qint32>> targets;
    // A caller that names its targets wants just those; the chains for no target were part of the
    // general preparation.
    if (!only)
        targets.push_back(std::nullopt);
    const std::vector<qint32> wanted =
        only ? *only : m_services.currentTargets ? m_services.currentTargets() : std::vector<qint32>{};
    // Drops ids that are not positive and repeats, as when two current targets are one process:
    // 501, 501, 0 leaves just 501 beside the empty target.
    for (qint32 pid : wanted)
        if (pid > 0 && std::find(targets.begin(), targets.end(), pid) == targets.end())
            targets.push_back(pid);
    // This list must stay in scope through the loops: it holds the ownership behind the bare
    // pointers in `keyed`.
    const std::vector<std::shared_ptr<const EventDevice>> devices = m_services.devices.connectedDevices();
    std::vector<const EventDevice*> keyed{nullptr};  // no device: before any was active
    for (const std::shared_ptr<const EventDevice>& device : devices)
        keyed.push_back(device.get());
    std::vector<Prepared> prepared;
    for (const EventDevice* device : keyed) {
        for (const std::optional<qint32>& pid : targets) {
            // More than the cache holds would only push each other out.
            if (prepared.size() == kCacheCapacity)
                return prepared;
            prepared.push_back({keyOf(device, pid), makeChain(configuration, device, pid, false)});
        }
    }
    return prepared;
}

void EventTransformerManager::takePrepared(const std::shared_ptr<const Configuration>& configuration,
                                           std::vector<Prepared>& prepared)
{
    // Made from a configuration that another replaced since: the chains it needs are on their way.
    if (configuration != m_configuration)
        return;
    for (Prepared& chain : prepared) {
        // A cached chain may hold a press or a glide under way: it stays.
        if (!m_cache.get(chain.key))
            m_cache.put(chain.key, std::move(chain.chain));
    }
}

// Without a device the matcher stays empty and the hash 0, so all such events share one entry per
// target. The hash only helps the search; equality compares matcher and process.
EventTransformerManager::CacheKey EventTransformerManager::keyOf(const EventDevice* device,
                                                                 std::optional<qint32> targetPid)
{
    CacheKey key;
    if (device) {
        key.deviceMatcher = device->matcher;
        key.deviceHash = device->matcherHash;
    }
    key.pid = targetPid;
    return key;
}

// Answers the pass-through chain when the event must stay untouched, or null to go on with the
// normal choice. The preference is tested before the unknown source, so with it on even events
// from an unnamed program pass unchanged.
std::shared_ptr<EventTransformer> EventTransformerManager::bypass(qint32 sourcePid)
{
    if (m_bypassEventsFromOtherApplications.value()) {
        m_services.log.info([&] {
            const std::optional<QString> source =
                m_services.processes.bundleIdentifiers.bundleIdentifierForPid(sourcePid);
            return QStringLiteral("Return noop transformer because this event is sent by %1")
                .arg(source.value_or(QStringLiteral("(unknown)")));
        });
        return m_noop;
    }
    // A program the system does not name has no identifier to look up (and the lookup, which
    // remembers no failure, would run for each of its events).
    if (sourcePid == kUnknownSourceProcess)
        return nullptr;
    const std::optional<QString> source =
        m_services.processes.bundleIdentifiers.bundleIdentifierForPid(sourcePid);
    if (source && sourceBundleIdentifierBypassSet().contains(*source)) {
        m_services.log.info([&] {
            return QStringLiteral(
                       "Return noop transformer because the source application %1 is in the bypass set")
                .arg(*source);
        });
        return m_noop;
    }
    return nullptr;
}

void EventTransformerManager::forgetPresses()
{
    // Both loops are needed: a pinned chain may have left the cache after a configuration change
    // or through eviction. A chain that is both pinned and cached is told twice, so
    // forgetPresses() on a transformer has to bear repetition.
    for (const Pin& pin : m_pressedButtonTransformers)
        pin.chain->forgetPresses();
    m_pressedButtonTransformers.clear();
    m_cache.forEach([](const std::shared_ptr<EventTransformer>& chain) { chain->forgetPresses(); });
}

// The iterator holds only until the next change to the pins, so callers use it at once.
std::vector<EventTransformerManager::Pin>::iterator EventTransformerManager::pinOf(qint64 button)
{
    return std::find_if(m_pressedButtonTransformers.begin(), m_pressedButtonTransformers.end(),
                        [button](const Pin& pin) { return pin.button == button; });
}

// Follows a press through to its release. Button 3 pressed over process 501 pins the chain for
// 501; a drag that reaches process 777 still gets that chain, and so does the release, which also
// removes the pin. The source check comes first, so a bypassed release leaves the pin of a real
// press in place.
std::shared_ptr<EventTransformer>
EventTransformerManager::transformerForEvent(const InputEvent& event, std::optional<qint32> sourcePid,
                                             std::optional<qint32> targetPid)
{
    if (sourcePid) {
        if (std::shared_ptr<EventTransformer> noop = bypass(*sourcePid))
            return noop;
    }
    const qint64 button = event.integerField(EventField::mouseButtonNumber);
    switch (buttonEventKind(event.type)) {
    case ButtonEventKind::down: {
        std::shared_ptr<EventTransformer> chain = buildTransformerChain(event, targetPid);
        // A second press of a button whose release never came replaces the pin, which keeps one
        // pin per button.
        if (const auto pin = pinOf(button); pin != m_pressedButtonTransformers.end())
            pin->chain = chain;
        else
            m_pressedButtonTransformers.push_back({button, chain});
        return chain;
    }
    case ButtonEventKind::up:
        if (const auto pin = pinOf(button); pin != m_pressedButtonTransformers.end()) {
            // Moved out before the erase, which destroys the pin and with it the pin's share of
            // the chain.
            std::shared_ptr<EventTransformer> chain = std::move(pin->chain);
            m_pressedButtonTransformers.erase(pin);
            return chain;
        }
        // A release without a pin, as after forgetPresses(), is handled by the chain for its
        // present device and target.
        return buildTransformerChain(event, targetPid);
    case ButtonEventKind::dragged:
        if (const auto pin = pinOf(button); pin != m_pressedButtonTransformers.end())
            return pin->chain;
        return buildTransformerChain(event, targetPid);
    case ButtonEventKind::none:
        break;
    }
    return buildTransformerChain(event, targetPid);
}

std::shared_ptr<EventTransformer>
EventTransformerManager::buildTransformerChain(const InputEvent& event, std::optional<qint32> targetPid)
{
    if (!m_hasConfiguration)
        return m_noop;
    // Asking also makes the sender the last active device. Bypassed events, pinned drags and
    // pinned releases never get this far, so they leave that device as it was.
    const EventDevice* device = m_services.devices.deviceForEvent(event);
    const CacheKey key = keyOf(device, targetPid);
    if (std::optional<std::shared_ptr<EventTransformer>> cached = m_cache.get(key))
        return std::move(*cached);
    std::shared_ptr<EventTransformer> chain =
        makeChain(*m_configuration, device, targetPid, event.type == InputEventType::scrollWheel);
    // The caller receives its own share of the chain, so a later eviction cannot destroy it while
    // the event is being transformed.
    m_cache.put(key, chain);
    return chain;
}

// Turns the scheme for one device and target into a chain: the scheme is planned into slots and
// the factory makes an element for each. It touches neither the cache nor the pins, because with
// an input thread it also runs on the publishing thread.
std::shared_ptr<EventTransformer> EventTransformerManager::makeChain(const Configuration& configuration,
                                                                     const EventDevice* device,
                                                                     std::optional<qint32> targetPid,
                                                                     bool scrollTrace)
{
    const Scheme scheme = configuration.scheme(device ? device->device.get() : nullptr,
                                               targetPid ? std::optional<pid_t>(*targetPid) : std::nullopt,
                                               m_services.processes);
    m_services.log.info([&] {
        return QStringLiteral("Initialize EventTransformer with scheme: %1 (device=%2, pid=%3)")
            .arg(scheme.description(), device ? device->matcher.preferenceValue() : QStringLiteral("none"),
                 optionalText(targetPid));
    });

    // The preference is read here, once per chain, which is why a cached chain keeps its shape
    // when the preference changes.
    const std::vector<ChainSlot> plan = planTransformerChain(scheme, m_forceOutOfDateMode.value());
    std::vector<std::shared_ptr<EventTransformer>> elements;
    std::shared_ptr<EventTransformer> shortcuts;
    std::shared_ptr<EventTransformer> backForward;
    // Two kinds are held back so that their place does not depend on the plan. A plan of A,
    // universalBackForward, B, keyboardShortcuts becomes shortcuts, A, B, back-forward. A slot for
    // which the factory makes nothing is left out.
    for (const ChainSlot& slot : plan) {
        std::shared_ptr<EventTransformer> made = m_services.factory(slot);
        if (slot.kind == TransformerKind::keyboardShortcuts)
            shortcuts = std::move(made);
        else if (slot.kind == TransformerKind::universalBackForward)
            backForward = std::move(made);
        else if (made)
            elements.push_back(std::move(made));
    }
    // The scroll trace lists the chain as it stands before the last element and the shortcuts,
    // which goes first, join it.
    if (scrollTrace) {
        m_services.log.info([&] {
            return QStringLiteral("🔧 EventTransformerManager: Transformer chain has %1 transformers")
                .arg(elements.size());
        });
        for (std::size_t i = 0; i < elements.size(); ++i) {
            m_services.log.info([&] {
                return QStringLiteral("🔧 EventTransformerManager: Transformer[%1] = %2")
                    .arg(i)
                    .arg(QLatin1StringView(elements[i]->name()));
            });
        }
    }
    if (backForward)
        elements.push_back(std::move(backForward));
    // The count is that of the shortcuts published at this moment, not of anything in the chain.
    m_services.log.info([&] {
        return QStringLiteral(
                   "🔧 [EventTransformerManager] Adding KeyboardShortcutsTransformer with %1 shortcuts")
            .arg(m_services.shortcuts ? m_services.shortcuts->published().load()->size() : 0);
    });
    // Placed at the front so that the shortcuts see the event before another element can change or
    // swallow it.
    if (shortcuts)
        elements.insert(elements.begin(), std::move(shortcuts));

    return std::make_shared<EventTransformerList>(std::move(elements));
}
