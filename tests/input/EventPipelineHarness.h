#pragma once

#include "config/preferences/CustomGestureLookup.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceFlag.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "input/buttons/ButtonActionsTransformer.h"
#include "input/chain/EventDevices.h"
#include "input/chain/EventTransformerManager.h"
#include "events/BundleIdentifierLookup.h"
#include "input/smoothscroll/SmoothScrollingEngine.h"
#include "input/tap/EventTap.h"
#include "input/buttons/ActionRunner.h"
#include "input/transformers/ProgramTransformerFactory.h"
#include "platform/hid/PointerDevice.h"
#include "platform/hid/sim/SimHidServiceClient.h"
#include "platform/runningapps/RunningApplications.h"
#include "platform/runningapps/sim/SimRunningApplications.h"
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The event pipeline over the simulated platform: the tap, the chain manager, a device table
// and processes described as data. Scenarios feed events as devices would and read what
// reached the applications. Transformers are the program's own unless a test gives a factory
// (probes, say); the program's post to the simulated stream, run shortcuts through `actions`
// and log to the simulated system log. With smooth scrolling, the engine glides on the
// simulated frame clock and the harness's own main queue, which the scenario runs.
struct EventPipelineHarness {
    static inline const QString kSubsystem = QStringLiteral("com.tervalin.Tervalin");

    // Tasks for the main queue, run only when the scenario says.
    struct TaskQueue {
        std::deque<std::function<void()>> tasks;
        // Runs tasks in order, those they queue included, until none is left; answers how many ran.
        int runAll()
        {
            int ran = 0;
            while (!tasks.empty()) {
                std::function<void()> task = std::move(tasks.front());
                tasks.pop_front();
                task();
                ++ran;
            }
            return ran;
        }
    };

    struct Options {
        bool smoothScrolling = false;
        bool frameClock = true;  // false: the system gives no frame clock
        bool readConfiguration = true;  // false: no configuration in force until a test loads one
    };

    explicit EventPipelineHarness(TransformerFactory transformers = {})
        : EventPipelineHarness(std::move(transformers), Options())
    {}
    EventPipelineHarness(TransformerFactory transformers, Options options)
        : smoothScrolling(options.smoothScrolling ? makeSmoothScrollingEngine(options.frameClock) : nullptr),
          manager({.configuration = configuration,
                   .preferences = preferences,
                   .devices = devices,
                   .processes = {bundles, processes},
                   .shortcuts = &shortcuts,
                   .log = EventLog(sim.systemLog, QStringLiteral("com.tervalin.Tervalin"),
                                   QString::fromLatin1(EventTransformerManager::kLogCategory)),
                   .factory = transformers ? std::move(transformers) : programTransformers()})
    {
        // No file: the defaults are in force.
        if (options.readConfiguration)
            configuration.loadConfiguration();
    }

    // Replaces the configuration with the schemes of a JSON array text.
    void setSchemes(const QString& schemesJson)
    {
        auto parsed =
            parseConfiguration(QStringLiteral("{\"schemes\": %1}").arg(schemesJson), QStringLiteral("test"));
        configuration.setConfiguration(std::move(parsed).value());
    }

    // Connects a device whose events carry `senderID`.
    std::shared_ptr<PointerDevice> connect(quint64 senderID, QVariantMap properties)
    {
        auto device = std::make_shared<PointerDevice>(makeSimHidServiceClient({std::move(properties), {}}));
        devices.add(senderID, device);
        return device;
    }

    // Feeds each event as a device produces it; answers what reached the applications.
    std::vector<InputEvent> run(const std::vector<InputEvent>& events)
    {
        const std::size_t before = sim.eventTaps.delivered.size();
        for (const InputEvent& event : events)
            sim.eventTaps.deviceEvent(event);
        return {sim.eventTaps.delivered.begin() + qsizetype(before), sim.eventTaps.delivered.end()};
    }

    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    ConfigurationState configuration{sim.platform};
    // What the button actions read of the preferences on the chain's thread.
    PreferenceFlag forceOutOfDateMode{preferences, PreferenceKeys::forceOutOfDateMode};
    PublishedCustomGestures customGestures{sim.preferences};
    // The program's transformers; the button actions only when given what they work with.
    TransformerFactory programTransformers(const ButtonActionsServices* buttons = nullptr)
    {
        return programTransformerFactory({.taps = sim.eventTaps,
                                          .bundles = bundles,
                                          .shortcuts = shortcuts,
                                          .actions = actions,
                                          .log = sim.systemLog,
                                          .subsystem = kSubsystem,
                                          .smoothScrolling = smoothScrolling,
                                          .buttons = buttons});
    }
    std::shared_ptr<SmoothScrollingEngine> makeSmoothScrollingEngine(bool frameClock)
    {
        sim.displayLinks.refuseCreation = !frameClock;
        return SmoothScrollingEngine::create(
            {.displayLinks = sim.displayLinks,
             .clock = sim.scheduler,
             .log = EventLog(sim.systemLog, kSubsystem,
                             QString::fromLatin1(SmoothScrollingEngine::kLogCategory)),
             .mainQueue = [this](std::function<void()> work) {
                 mainQueue.tasks.push_back(std::move(work));
             }});
    }
    // What the button actions work with over this pipeline's platform.
    ButtonActionsServices buttonServices(const ButtonRecording& recording, GestureIndicator& indicator,
                                         WindowSelectors& selectors)
    {
        return {.taps = sim.eventTaps,
                .scheduler = sim.scheduler,
                .keyRepeat = sim.keyRepeat,
                .forceOutOfDateMode = forceOutOfDateMode,
                .customGestures = customGestures,
                .recording = recording,
                .actions = actions,
                .indicator = indicator,
                .selectors = selectors};
    }

    SimRunningApplications processes;
    BundleIdentifierLookup bundles{processes};
    KeyboardShortcutsState shortcuts{preferences};
    ActionRunnerSlot actions;
    EventDeviceTable devices;
    TaskQueue mainQueue;
    std::shared_ptr<SmoothScrollingEngine> smoothScrolling;
    EventTransformerManager manager;
    EventTap tap{{.taps = sim.eventTaps,
                  .accessibility = sim.accessibility,
                  .manager = manager,
                  .log = EventLog(sim.systemLog, QStringLiteral("com.tervalin.Tervalin"),
                                  QString::fromLatin1(EventTap::kLogCategory)),
                  .proxyStore = smoothScrolling.get()}};
};

// An event from a device: the HID event behind it names its sender.
inline InputEvent fromDevice(InputEvent event, quint64 senderID)
{
    if (!event.hidEvent)
        event.hidEvent = HidEvent{};
    event.hidEvent->senderID = senderID;
    return event;
}

// Stand-in transformers that show which chain handled an event. Every chain gets a number,
// which its first element writes into kChainField of each event it passes; that element also
// swallows an event whose kDropField is 1 and answers a changed copy (type keyUp) for one
// whose kReplaceField is 1.
struct ProbeChains {
    static constexpr quint32 kChainField = 200;
    static constexpr quint32 kDropField = 201;
    static constexpr quint32 kReplaceField = 202;

    // The kinds each chain was built with, by chain number - 1.
    std::vector<std::vector<TransformerKind>> chains;

    TransformerFactory factory()
    {
        return [this](const ChainSlot& slot) -> std::shared_ptr<EventTransformer> {
            if (slot.kind == TransformerKind::keyboardShortcuts)
                chains.emplace_back();
            chains.back().push_back(slot.kind);
            return std::make_shared<Probe>(slot.kind, qint64(chains.size()));
        };
    }

private:
    class Probe final : public EventTransformer {
    public:
        Probe(TransformerKind kind, qint64 chain) : m_kind(kind), m_chain(chain) {}
        InputEvent* transform(InputEvent& event, EventFacts&) override
        {
            if (m_kind != TransformerKind::keyboardShortcuts)
                return &event;
            event.setIntegerField(kChainField, m_chain);
            if (event.integerField(kDropField) == 1)
                return nullptr;
            if (event.integerField(kReplaceField) == 1) {
                m_replacement = event;
                m_replacement.type = InputEventType::keyUp;
                return &m_replacement;
            }
            return &event;
        }
        const char* name() const override { return transformerTypeName(m_kind); }

    private:
        TransformerKind m_kind;
        qint64 m_chain;
        InputEvent m_replacement;
    };
};

inline qint64 chainOf(const InputEvent& event)
{
    return event.integerField(ProbeChains::kChainField);
}
