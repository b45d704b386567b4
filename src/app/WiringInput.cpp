// Input: smooth scrolling, the devices, the transformer chains, the permission monitor and
// the event tap.
#include "app/Components.h"

#include "app/backend/BackendService.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/DebugLog.h"
#include "editors/mousemap/KnownDeviceManager.h"
#include "events/BundleIdentifierLookup.h"
#include "input/buttons/ActionRunner.h"
#include "input/buttons/ButtonActionsTransformer.h"
#include "input/chain/EventTransformerManager.h"
#include "input/devices/DeviceManager.h"
#include "input/permission/AccessibilityPermission.h"
#include "input/smoothscroll/SmoothScrollingEngine.h"
#include "input/tap/EventTap.h"
#include "input/transformers/ProgramTransformerFactory.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/targets/InputTargets.h"
#include "platform/threadpriority/ThreadPriority.h"

#include <unistd.h>

// Builds the path from the input devices to the transformed events, and starts and stops it. The
// device manager supplies the devices, the transformer manager builds the chains that change their
// events, and the event tap, made later by startEventTap, feeds events to that manager. Wiring
// therefore comes before startInputServices, and after the configuration, preferences, shortcuts,
// button actions and backend service it uses. Where the platform has a callback thread, the chain
// works there and must not depend on state that belongs to the main thread, so some lookups exist
// twice.
void Components::wireInput()
{
    SystemLog& log = platform.system.systemLog;
    const QString subsystem = AppInfoManager(platform.system.appInfo).bundleIdentifier();
    // A null thread means that the platform has no separate input thread. The choice of
    // applications, the scrolling queue and the priority request below all depend on this.
    EventTapThread* inputThread = platform.input.eventTaps.callbackThread();
    // This lookup reads the desktop's own list of running applications and serves the device
    // manager. The chain gets a separate one, because it may run on another thread.
    const Configuration::ProcessLookup processes{*bundleIdentifiers, platform.desktop.runningApplications};
    // The chain on the input thread asks only what the target tracker published.
    const RunningApplications& chainApplications =
        inputThread && platform.input.targetApplications
            ? *platform.input.targetApplications
            : static_cast<const RunningApplications&>(platform.desktop.runningApplications);
    // The lookup is a member because the transformer factory takes a reference to it that has to
    // stay valid after this function returns. The tracker's applications are used only when there
    // is both an input thread and a tracker; with either missing, the chain shares the desktop's
    // list.
    chainBundleIdentifiers = std::make_unique<BundleIdentifierLookup>(chainApplications);
    const Configuration::ProcessLookup chainProcesses{*chainBundleIdentifiers, chainApplications};
    // The engine comes before the transformer manager, which shares it with the transformers, and
    // before the event tap, which takes it as its proxy store.
    smoothScrolling = SmoothScrollingEngine::create(
        {.displayLinks = platform.input.displayLinks,
         .clock = platform.system.scheduler,
         .log = EventLog(log, subsystem, QString::fromLatin1(SmoothScrollingEngine::kLogCategory)),
         // A glide step goes from the frame to the output on the input thread.
         .mainQueue = inputThread
                          ? SmoothScrollingEngine::MainQueueAsync([inputThread](std::function<void()> work) {
                                // Despite the name of the option, the work goes to the input
                                // thread here. Without such a thread an empty function is passed
                                // instead.
                                inputThread->async(std::move(work));
                            })
                          : SmoothScrollingEngine::MainQueueAsync()});
    knownDevices = std::make_unique<KnownDeviceManager>(KnownDeviceManager::knownDevicesAssetData());
    // The manager gets the backend as its store for device records only while the backend is
    // enabled, and null otherwise. This is decided once, here, so the backend service has to be
    // wired first.
    deviceManager = std::make_unique<DeviceManager>(DeviceManager::Services{
        .hid = platform.input.hid,
        .activation = platform.desktop.applicationActivation,
        .scheduler = platform.system.scheduler,
        .configuration = *configuration,
        .preferences = *preferenceStore,
        .processes = processes,
        .systemLog = log,
        .subsystem = subsystem,
        .debugLog = debugLog.get(),
        .knownDevices = knownDevices.get(),
        .deviceRecords = backendService->isEnabled() ? backendService.get() : nullptr,
        .inputThread = inputThread,
        .desktopAcceleration = &platform.input.desktopAcceleration,
    });
    // Built after the device manager, whose event devices it takes. The process lookup and the
    // bundle identifiers are the chain's own, not the desktop ones given to the device manager;
    // swapping them would make the input thread read main-thread state.
    transformerManager = std::make_unique<EventTransformerManager>(EventTransformerManager::Services{
        .configuration = *configuration,
        .preferences = *preferenceStore,
        .devices = deviceManager->eventDevices(),
        .processes = chainProcesses,
        .shortcuts = keyboardShortcuts.get(),
        .log = EventLog(log, subsystem, QString::fromLatin1(EventTransformerManager::kLogCategory)),
        .factory = programTransformerFactory(TransformerServices{
            .taps = platform.input.eventTaps,
            .bundles = *chainBundleIdentifiers,
            .shortcuts = *keyboardShortcuts,
            .actions = *actionRunnerSlot,
            .log = log,
            .subsystem = subsystem,
            // The transformers' info lines (one for each wheel event changed) stay off: the
            // journal keeps every line it is given.
            .logThreshold = SystemLogLevel::Default,
            .smoothScrolling = smoothScrolling,
            .buttons = buttonActions.get(),
        }),
        .inputThread = inputThread,
        .currentTargets = platform.input.targets
                              ? std::function<std::vector<qint32>()>([targets = platform.input.targets] {
                                    // Both process ids come from one snapshot, so they describe
                                    // the same moment. Two separate reads could pair an old
                                    // pointer target with a new focus. When the pointer is over
                                    // the focused program, the list holds the same id twice.
                                    const InputTargetsSnapshot now = targets->current();
                                    return std::vector<qint32>{now.pointer.processId, now.focus.processId};
                                })
                              : std::function<std::vector<qint32>()>(),
        .newTargets = platform.input.targets
                          ? std::function<void(std::function<void(qint32)>)>(
                                [targets = platform.input.targets](std::function<void(qint32)> heard) {
                                    // The manager's callback is passed on to the target tracker.
                                    // Without a tracker the manager gets empty functions for both
                                    // target services.
                                    targets->setNewTargetHeard(std::move(heard));
                                })
                          : std::function<void(std::function<void(qint32)>)>(),
    });
    // The reader goes ahead of other threads for the processor, so that a busy machine neither
    // delays input nor lets the kernel's small buffers overflow: the reader names its thread
    // as it starts, and the main thread asks the system (which may take a while) for it.
    if (inputThread) {
        // The thread id has to be read on the reader thread, since gettid names the thread that
        // calls it. The outer lambda runs there, and the inner lambda's capture is evaluated at
        // that point, before the call is queued to the device manager's thread.
        inputThread->async([&priority = platform.input.threadPriority, context = deviceManager.get()] {
            QMetaObject::invokeMethod(
                context,
                [&priority, threadId = qint64(::gettid())] {
                    // The answer may come after this lambda has returned, so the callback keeps
                    // its own copy of the thread id.
                    priority.raise(threadId, [threadId](const ThreadPriority::Answer& answer) {
                        // Real-time and raised grants are named; any other answer is logged as
                        // normal priority, a refusal included.
                        const char* grant = answer.grant == ThreadPriority::Grant::realtime ? "real-time"
                                            : answer.grant == ThreadPriority::Grant::raised ? "raised priority"
                                                                                            : "normal priority";
                        DebugLog::log(DebugLogCategory::device,
                                      QStringLiteral("Input reader thread %1 runs at %2: %3")
                                          .arg(threadId)
                                          .arg(QLatin1StringView(grant), answer.detail));
                    });
                },
                Qt::QueuedConnection);
        });
    }
    // Touchpads are taken while a scheme assigns two-finger scrolls made with a modifier.
    const auto followTouchpadAssignments =
        [&taps = platform.input.eventTaps](const Configuration& configuration) {
            // The tap is told the modifiers that the whole configuration uses for scroll mappings,
            // not those of one scheme.
            taps.setTouchpadScrollModifiers(configuration.scrollMappingModifiers());
        };
    // The signal reports later changes only, so the configuration already loaded is applied by
    // hand. Without this call, touchpad assignments would have no effect until the first edit.
    followTouchpadAssignments(configuration->configuration());
    // The connection has no context object and lasts as long as the configuration state. The
    // lambda refers to the platform's event taps, which therefore must outlive that state.
    QObject::connect(configuration.get(), &ConfigurationState::configurationChanged,
                     followTouchpadAssignments);
    // The initial option covers the value already stored, so no separate first call is needed as
    // it is for the configuration above. The old value is ignored.
    otherProgramsDevices = preferenceStore->observe<bool>(
        PreferenceKeys::bypassEventsFromOtherApplications,
        [&taps = platform.input.eventTaps](const bool&, const bool& now) {
            taps.setOtherProgramsDevicesLeftAlone(now);
        },
        ObserveOption::initial);
    accessibilityPermission = std::make_unique<AccessibilityPermission>(
        platform.input.accessibility, platform.input.eventTaps,
        EventLog(log, subsystem, QStringLiteral("AccessibilityPermission")));
}

// The devices start before the tap. A missing permission stops only the second step: startEventTap
// then logs an error and returns, with the device manager already started.
void Components::startInputServices()
{
    deviceManager->start();
    startEventTap();
}

// Can be called again whenever the permission may have changed. The first call that finds access
// builds the tap; later calls test the permission anew and turn the existing tap on or off to
// match.
void Components::startEventTap()
{
    // An existing tap is reused, not replaced, so the objects it was built with stay in use across
    // a loss and return of access.
    if (eventTap) {
        if (AccessibilityPermission::permissionTest(platform.input.accessibility, platform.input.eventTaps)) {
            eventTap->start();
            eventTap->setEnabled(true);
        } else {
            // The tap is stopped but not destroyed, so the next call that finds access can start
            // it again.
            eventTap->stop();
        }
        return;
    }
    // Without access no tap is created. The member stays empty, so a later call comes back to this
    // test and can still build one.
    if (!AccessibilityPermission::permissionTest(platform.input.accessibility, platform.input.eventTaps)) {
        platform.system.systemLog.write(
            AppInfoManager(platform.system.appInfo).bundleIdentifier(),
            QString::fromLatin1(EventTap::kLogCategory), SystemLogLevel::Error,
            QStringLiteral(
                "No access to the input devices: the program needs to read /dev/input/event* and to "
                "write /dev/uinput. Grant it with a udev rule and a group (see the README); never run "
                "the program as root."));
        return;
    }
    // The tap takes a reference to the transformer manager, so wireInput must have run, and the
    // manager has to live as long as the tap.
    eventTap = std::make_unique<EventTap>(EventTap::Services{
        .taps = platform.input.eventTaps,
        .accessibility = platform.input.accessibility,
        .manager = *transformerManager,
        .log = EventLog(platform.system.systemLog, AppInfoManager(platform.system.appInfo).bundleIdentifier(),
                        QString::fromLatin1(EventTap::kLogCategory)),
        .proxyStore = smoothScrolling.get(),
    });
}

void Components::stopInputServices()
{
    // There is no tap if access was missing at each attempt to start. The tap is disabled before
    // the devices stop, the reverse of the starting order.
    if (eventTap)
        eventTap->setEnabled(false);
    deviceManager->stop();
}
