#pragma once

#include "app/InputThreadBridges.h"
#include "input/EventPipelineHarness.h"
#include "input/buttons/ButtonActionsTransformer.h"
#include "input/buttons/ButtonRecording.h"
#include "input/buttons/GestureIndicator.h"
#include "input/smoothscroll/SmoothScrollingEngine.h"
#include "platform/accessibility/sim/SimAccessibility.h"
#include "platform/eventtap/linux/LinuxEventTaps.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>

// The program's event path on Linux: the Linux taps with the program's tap, chain manager and
// transformers on the input thread, at the program's log threshold, over the schemes given
// (the program must accept them). Actions are handed to the main queue, as in the program, and
// run nowhere but are counted there.
struct ProgramPath {
    // Does nothing, as an action executor that ran at once would.
    class QuietRunner final : public ActionRunner {
    public:
        void execute(const MappingAction&, const EventLog&) override { ++ran; }
        std::atomic<int> ran{0};
    };
    struct NotRecording final : ButtonRecording {
        bool recording() const override { return false; }
    };

    // `takes`: which devices, by name, the taps take (none: every mouse and keyboard).
    // `annotate`: the target lookup (none: events name no application).
    // `displayLinks`: the glide engine's frame clocks (none: no smooth scrolling); its steps go
    // out from the input thread, as in the program. `timeLimit`: the taps' guard (an emulated
    // machine needs a longer one). `applications`: what the chain asks about the processes
    // events go to, as the program's chain asks the target tracker (none: the harness's
    // simulated processes).
    ProgramPath(const QString& schemesJson, std::function<bool(const char*)> takes = {},
                std::function<void(InputEvent&)> annotate = {}, DisplayLinks* displayLinks = nullptr,
                std::chrono::milliseconds timeLimit = LinuxEventTaps::kTimeLimit,
                const RunningApplications* applications = nullptr)
    {
        if (applications)
            chainBundles.emplace(*applications);
        BundleIdentifierLookup& bundles = chainBundles ? *chainBundles : harness.bundles;
        const RunningApplications& processes = applications ? *applications : harness.processes;
        taps.timeLimit = timeLimit;
        if (displayLinks) {
            EventTapThread* input = taps.callbackThread();
            smoothScrolling = SmoothScrollingEngine::create(
                {.displayLinks = *displayLinks,
                 .clock = *input,
                 .log = EventLog(harness.sim.systemLog, EventPipelineHarness::kSubsystem,
                                 QString::fromLatin1(SmoothScrollingEngine::kLogCategory)),
                 .mainQueue = [input](std::function<void()> work) { input->async(std::move(work)); }});
        }
        auto parsed =
            parseConfiguration(QStringLiteral("{\"schemes\": %1}").arg(schemesJson), QStringLiteral("path"));
        if (!parsed) {
            std::fprintf(stderr, "the program rejects the schemes: %s\n",
                         qPrintable(parsed.error().errorDescription()));
            std::exit(2);
        }
        harness.configuration.setConfiguration(std::move(parsed).value());
        harness.actions.registerRunner(&mainQueueRunner);
        taps.takesDevice = std::move(takes);
        taps.annotate = std::move(annotate);
        manager = std::make_unique<EventTransformerManager>(EventTransformerManager::Services{
            .configuration = harness.configuration,
            .preferences = harness.preferences,
            .devices = harness.devices,
            .processes = {bundles, processes},
            .shortcuts = &harness.shortcuts,
            .log = EventLog(harness.sim.systemLog, EventPipelineHarness::kSubsystem,
                            QString::fromLatin1(EventTransformerManager::kLogCategory)),
            .factory = programTransformerFactory({.taps = taps,
                                                  .bundles = bundles,
                                                  .shortcuts = harness.shortcuts,
                                                  .actions = harness.actions,
                                                  .log = harness.sim.systemLog,
                                                  .subsystem = EventPipelineHarness::kSubsystem,
                                                  .logThreshold = SystemLogLevel::Default,
                                                  .smoothScrolling = smoothScrolling,
                                                  .buttons = &buttons}),
            .inputThread = taps.callbackThread()});
        tap = std::make_unique<EventTap>(
            EventTap::Services{.taps = taps,
                               .accessibility = accessibility,
                               .manager = *manager,
                               .log = EventLog(harness.sim.systemLog, EventPipelineHarness::kSubsystem,
                                               QString::fromLatin1(EventTap::kLogCategory))});
    }
    ~ProgramPath()
    {
        tap.reset();
        manager.reset();
    }

    EventPipelineHarness harness;
    std::optional<BundleIdentifierLookup> chainBundles;
    SimAccessibility accessibility;
    LinuxEventTaps taps{accessibility};
    QuietRunner runner;
    MainQueueActionRunner mainQueueRunner{runner};
    NoGestureIndicator indicator;
    NoWindowSelectors selectors;
    NotRecording recording;
    ButtonActionsServices buttons{.taps = taps,
                                  .scheduler = *taps.callbackThread(),
                                  .keyRepeat = harness.sim.keyRepeat,
                                  .forceOutOfDateMode = harness.forceOutOfDateMode,
                                  .customGestures = harness.customGestures,
                                  .recording = recording,
                                  .actions = harness.actions,
                                  .indicator = indicator,
                                  .selectors = selectors};
    std::shared_ptr<SmoothScrollingEngine> smoothScrolling;
    std::unique_ptr<EventTransformerManager> manager;
    std::unique_ptr<EventTap> tap;
};
