/*
 * Builds a complete set of simulated services as plain members and, from them, the Platform bundle
 * that the program's code takes. A test changes or inspects the members directly and gives
 * `platform` to the code it exercises. The scheduler supplies virtual time to the log, the event
 * taps, the network and the translation service, which are constructed from it. Construction runs
 * from the top member down and destruction from the bottom up, so the place of a member in the
 * class is part of its behaviour. The log holds a mutex, which cannot be copied or moved, so the
 * whole object stays where it was constructed.
 */
#pragma once

#include "base/VirtualScheduler.h"
#include "platform/Platform.h"
#include "platform/accessibility/sim/SimAccessibility.h"
#include "platform/alerts/sim/SimAlerts.h"
#include "platform/alerts/sim/SimOpenPanels.h"
#include "platform/alerts/sim/SimSavePanels.h"
#include "platform/appinfo/sim/SimAppInfo.h"
#include "platform/crashreports/sim/SimCrashReports.h"
#include "platform/desktopactions/sim/SimDesktopActions.h"
#include "platform/displaylink/sim/SimDisplayLinks.h"
#include "platform/eventtap/sim/SimEventTaps.h"
#include "platform/hid/sim/SimHidEventSystem.h"
#include "platform/keyrepeat/sim/SimKeyRepeatSettings.h"
#include "platform/launcher/sim/SimProcessLauncher.h"
#include "platform/loginitem/sim/SimLaunchAtLogin.h"
#include "platform/mousemonitor/sim/SimGlobalMouseMonitor.h"
#include "platform/overlays/sim/SimOverlayPlacement.h"
#include "platform/movecheck/sim/SimMoveCheck.h"
#include "platform/network/sim/SimNetwork.h"
#include "platform/pasteboard/sim/SimPasteboard.h"
#include "platform/clipboardmonitor/sim/SimClipboardMonitor.h"
#include "platform/xtest/sim/SimSyntheticKeyboard.h"
#include "platform/applications/sim/SimInstalledApplications.h"
#include "platform/paths/sim/SimPaths.h"
#include "platform/pointeraccel/sim/SimDesktopAcceleration.h"
#include "platform/preferences/sim/SimPreferences.h"
#include "platform/process/sim/SimProcessInfo.h"
#include "platform/runningapps/sim/SimRunningApplications.h"
#include "platform/sampler/sim/SimStackSampler.h"
#include "platform/screencapture/sim/SimScreenCapture.h"
#include "platform/screens/sim/SimScreens.h"
#include "platform/secrets/sim/SimSecretStore.h"
#include "platform/session/sim/SimSessionEvents.h"
#include "platform/systeminfo/sim/SimSystemInfo.h"
#include "platform/systemlog/sim/SimSystemLog.h"
#include "platform/translation/sim/SimSystemTranslation.h"
#include "platform/tray/sim/SimSystemTray.h"
#include "platform/compositorhelper/sim/SimCompositorHelper.h"
#include "platform/threadpriority/sim/SimThreadPriority.h"
#include "platform/typing/sim/SimTextTyping.h"
#include "platform/updater/sim/SimUpdater.h"
#include "platform/windowserver/sim/SimWindowServer.h"
#include "platform/windowserver/sim/SimWindowWorld.h"
#include "platform/workspace/sim/SimApplicationActivation.h"
#include "platform/workspace/sim/SimWorkspace.h"

// Every platform service in its test form, on virtual time, with all folders under `root`.
class SimPlatform {
public:
    // Explicit, so a path string is not silently turned into a whole platform. Members are
    // initialised in the order they are declared below, whatever order an initialiser list gives.
    explicit SimPlatform(const QString& root);

    // Members are destroyed in reverse order, so each is declared after what it uses. Work
    // still queued on the scheduler when a test ends is destroyed with the scheduler and may
    // still refer to the preferences and the other services: they come first, the scheduler
    // after them, and only what takes the scheduler after it.
    SimPaths paths;
    SimAppInfo appInfo;
    SimPreferences preferences;
    // Starts as version "12.4.0" of "Debian GNU/Linux" with no hardware values and no platform
    // properties. A test that needs a machine model sets `systemInfo.values["hw.model"]` first,
    // otherwise the lookup is absent.
    SimSystemInfo systemInfo;
    SimScreens screens;
    // Has to stay above `eventTaps`, which is constructed from it as well as from the scheduler.
    SimAccessibility accessibility;
    SimWindowServer windowServer;
    SimProcessInfo processInfo;
    SimProcessLauncher launcher;
    SimStackSampler stackSampler;
    // Constructed from `paths`, the first member, which therefore exists before this one and
    // outlives it.
    SimCrashReports crashReports{paths};
    SimSecretStore secrets;
    SimAlerts alerts;
    SimWorkspace workspace;

    SimRunningApplications runningApplications;
    // One object fills three places in the desktop group: windowElements, windowList and
    // workspaceApplications. Its type has to satisfy what each of the three asks for.
    SimWindowWorld windows;
    SimHidEventSystem hid;
    SimDisplayLinks displayLinks;
    SimKeyRepeatSettings keyRepeat;
    SimApplicationActivation applicationActivation;
    SimDesktopActions desktopActions;
    SimScreenCapture screenCapture;
    SimPasteboard pasteboard;
    SimSavePanels savePanels;
    SimClipboardMonitor clipboardMonitor;
    // Belongs to the desktop group of `platform`, while `typing` below belongs to the input group;
    // look there when tracing which group a caller uses.
    SimSyntheticKeyboard syntheticKeyboard;
    SimInstalledApplications installedApplications;
    SimDesktopAcceleration desktopAcceleration;
    SimOpenPanels openPanels;
    SimOverlayPlacement overlays;
    SimTextTyping typing;
    SimThreadPriority threadPriority;

    // The members from here to `compositorHelper` make up the shell group of `platform`.
    SimSystemTray tray;
    SimLaunchAtLogin launchAtLogin;
    SimSessionEvents session;
    SimUpdater updater;
    SimMoveCheck moveCheck;
    SimGlobalMouseMonitor mouseMonitor;
    SimCompositorHelper compositorHelper;

    // At the end of a test `platform`, `translation`, `network`, `eventTaps` and `systemLog` go
    // first, in that order, then the scheduler with its queued work, then the members above. A new
    // service that queued work may still touch belongs above this line, unless its constructor
    // needs the scheduler.
    VirtualScheduler scheduler;
    // SystemLog keeps a pointer to the scheduler as its clock, so entries carry virtual time, and
    // entries written while that time stands still share one date.
    SimSystemLog systemLog{scheduler};
    SimEventTaps eventTaps{scheduler, accessibility};
    SimNetwork network{scheduler};
    SimSystemTranslation translation{scheduler};

    // Comes last because its initialiser uses the members above, which must be constructed by
    // then. Designated initialisers have to follow the order in which the fields are declared in
    // their struct, so a new service goes in at the place its group gives it, not simply at the
    // end.
    Platform platform{
        .system = {.scheduler = scheduler,
                   .paths = paths,
                   .appInfo = appInfo,
                   .preferences = preferences,
                   .systemLog = systemLog,
                   .systemInfo = systemInfo,
                   .processInfo = processInfo,
                   .launcher = launcher,
                   .stackSampler = stackSampler,
                   .crashReports = crashReports,
                   .network = network,
                   .secrets = secrets,
                   .translation = translation},
        .desktop = {.screens = screens,
                    .windowServer = windowServer,
                    .workspace = workspace,
                    .runningApplications = runningApplications,
                    .alerts = alerts,
                    .windowElements = windows,
                    .windowList = windows,
                    .workspaceApplications = windows,
                    .applicationActivation = applicationActivation,
                    .desktopActions = desktopActions,
                    .screenCapture = screenCapture,
                    .pasteboard = pasteboard,
                    .savePanels = savePanels,
                    .clipboardMonitor = clipboardMonitor,
                    .syntheticKeyboard = syntheticKeyboard,
                    .installedApplications = installedApplications,
                    .openPanels = openPanels,
                    .overlays = overlays},
        .input = {.accessibility = accessibility,
                  .eventTaps = eventTaps,
                  .hid = hid,
                  .displayLinks = displayLinks,
                  .keyRepeat = keyRepeat,
                  .desktopAcceleration = desktopAcceleration,
                  .typing = typing,
                  .threadPriority = threadPriority},
        .shell = {.tray = tray,
                  .launchAtLogin = launchAtLogin,
                  .session = session,
                  .updater = updater,
                  .moveCheck = moveCheck,
                  .mouseMonitor = mouseMonitor,
                  .compositorHelper = compositorHelper},
    };
};
