/*
 * Builds the one Platform object the program runs on under Linux. hostBasics() gives the paths and
 * application info alone; host() reuses those two and adds the rest on its first call. Objects
 * that others depend on are made first, then makeSessionForms() picks the facilities that vary
 * with the desktop session, and Qt or X11 forms fill the optional places it leaves empty. The
 * closing initializer mostly wires these together, so that parts which must agree share one
 * instance.
 */
#include "platform/Platform.h"

#include "base/MainQueue.h"
#include "platform/accessibility/linux/LinuxAccessibility.h"
#include "platform/alerts/linux/LinuxAlerts.h"
#include "platform/alerts/linux/QtOpenPanels.h"
#include "platform/alerts/linux/QtSavePanels.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/appinfo/BuildInfo.h"
#include "platform/appinfo/linux/LinuxAppInfo.h"
#include "platform/applications/linux/DesktopApplicationIdentities.h"
#include "platform/applications/linux/DesktopEntryFolders.h"
#include "platform/crashreports/linux/LinuxCrashReports.h"
#include "platform/desktopactions/linux/LinuxDesktopActions.h"
#include "platform/displaylink/linux/LinuxDisplayLinks.h"
#include "platform/evdev/linux/EvdevDevices.h"
#include "platform/eventtap/linux/LinuxEventTaps.h"
#include "platform/hid/linux/LinuxHidEventSystem.h"
#include "platform/keyrepeat/linux/X11KeyRepeatSettings.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "platform/linux/SessionForms.h"
#include "platform/loginitem/linux/XdgAutostart.h"
#include "platform/mousemonitor/linux/XInputMouseMonitor.h"
#include "platform/movecheck/linux/StayMoveCheck.h"
#include "platform/overlays/linux/QtOverlayPlacement.h"
#include "platform/network/NetworkSlot.h"
#include "platform/pasteboard/linux/QtPasteboard.h"
#include "platform/paths/linux/LinuxPaths.h"
#include "platform/pointeraccel/linux/X11DesktopAcceleration.h"
#include "platform/preferences/linux/LinuxPreferences.h"
#include "platform/process/linux/LinuxProcessInfo.h"
#include "platform/runningapps/linux/LinuxRunningApplications.h"
#include "platform/sampler/linux/LinuxStackSampler.h"
#include "platform/screens/linux/LinuxScreens.h"
#include "platform/screens/linux/X11WorkAreas.h"
#include "platform/secrets/linux/LibsecretStore.h"
#include "platform/session/SessionNotes.h"
#include "platform/session/linux/LogindSessionEvents.h"
#include "platform/systeminfo/linux/LinuxSystemInfo.h"
#include "platform/systemlog/linux/LinuxSystemLog.h"
#include "platform/targets/InputTargets.h"
#include "platform/translation/linux/UnavailableSystemTranslation.h"
#include "platform/tray/linux/QtSystemTray.h"
#include "platform/compositorhelper/linux/LinuxCompositorHelper.h"
#include "platform/threadpriority/linux/LinuxThreadPriority.h"
#include "platform/typing/linux/LinuxTextTyping.h"
#include "platform/updater/FeedUpdater.h"
#include "platform/windowserver/linux/LinuxWindowServer.h"
#include "platform/windowserver/linux/X11WindowSystem.h"
#include "platform/workspace/linux/LinuxApplicationActivation.h"
#include "platform/workspace/linux/LinuxWorkspace.h"
#include "platform/xtest/linux/XTestKeyboard.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

// Both objects are made on the first call and kept for good, so later calls refer to the same two.
// A caller that needs just these does not set off the construction of the whole platform in
// host().
Platform::ProcessBasics Platform::hostBasics()
{
    static LinuxPaths* paths = new LinuxPaths;
    static LinuxAppInfo* appInfo = new LinuxAppInfo;
    return {.paths = *paths, .appInfo = *appInfo};
}

// The initializer runs on the first call, and C++ makes other threads that arrive meanwhile wait
// for it. Nothing constructed inside it may call host() on the same thread, because re-entering
// the initialization of a local static is undefined behaviour.
Platform& Platform::host()
{
    // Created once and never destroyed: the program's own threads (the log and watchdog
    // queues) may still use them while static objects are torn down at exit.
    static Platform* platform = [] {
        // The members of ProcessBasics are references, so the addresses taken from them point at
        // the lasting objects in hostBasics() and not into this local.
        const ProcessBasics basics = hostBasics();
        Paths* paths = &basics.paths;
        auto* launcher = new LinuxProcessLauncher;
        auto* accessibility = new LinuxAccessibility;
        // One settings object goes to both the event taps and the HID event system, so the two
        // work from the same state. Giving each its own would part them.
        auto* motion = new PointerMotionSettings;
        auto* eventTaps = new LinuxEventTaps(*accessibility, motion);
        auto* activation = new LinuxApplicationActivation;
        auto* syntheticKeyboard = new XTestKeyboard;
        auto* runningApplications = new LinuxRunningApplications;
        // Read from the environment once and used three times: to pick the maker of the session's
        // forms, to describe the session in the notes, and to decide where the pointer's place
        // comes from.
        const DesktopSession desktopSession = DesktopSession::fromEnvironment(QProcessEnvironment::systemEnvironment());
        // Every form names an application by the desktop-file id the application picker lists.
        auto* identities = new DesktopApplicationIdentities;
        // An empty string means "no name known": it covers a pid of 0 or below, which is not
        // looked up, as well as a process without an identifier. Callers need to test for just
        // that one case.
        const auto processName = [runningApplications](pid_t pid) {
            return pid > 0 ? runningApplications->applicationIdentifier(pid).value_or(QString()) : QString();
        };
        // These callbacks are called later, on the thread that follows the targets, when this
        // function's locals are gone. They therefore capture pointers and processName by value; a
        // capture by reference would dangle.
        const SessionForms session = makeSessionForms(
            desktopSession,
            {.application = [identities, processName](pid_t pid) -> std::optional<QString> {
                 const QString name = processName(pid);
                 if (name.isEmpty())
                     return std::nullopt;
                 // There is a process but no window here, so the first argument, the name a window
                 // gives, is empty.
                 return identities->identify(QString(), name);
             },
             .parent = [runningApplications](pid_t pid) { return runningApplications->parentProcess(pid); },
             .group = [runningApplications](pid_t pid) { return runningApplications->processGroup(pid); },
             .identify = [identities, processName](const QString& named, pid_t pid) {
                 // Either half may be missing: a pid of 0 makes the process name empty, and the
                 // window's own name then has to be enough.
                 return identities->identify(named, processName(pid));
             }});
        sessionNotes() = describeSession(desktopSession, session);
        if (InputTargets* targets = session.targets)
            eventTaps->annotate = [targets](InputEvent& event) { annotateWithTargets(targets->current(), event); };
        // The space panels keep: the compositor's where it tells it, else the X11 docks' struts.
        LinuxScreens::Reservations reservations = session.reservations;
        // This tests whether the session supplied a function at all, and is settled once at
        // start-up. A supplied function that returns nullopt, as GNOME Shell's does while the
        // monitors are unknown, does not lead to the X11 docks being read instead.
        if (!reservations) {
            auto* workAreas = new X11WorkAreas(X11WindowSystem::qtConnection);
            reservations = [workAreas] { return workAreas->reservations(); };
        }
        // Under Wayland the pointer's place is the compositor's, where the targets learn it.
        LinuxScreens::Pointer pointer;
        // On X11, or without targets, the function stays empty, and LinuxScreens is told of no
        // other source for the pointer.
        if (InputTargets* targets = session.targets; targets && desktopSession.server == DesktopSession::Server::wayland)
            pointer = [targets]() -> std::optional<QPointF> {
                // One snapshot supplies the flag and both coordinates. Calling current() for each
                // could pair an x from before a move with a y from after it.
                const InputTargetsSnapshot now = targets->current();
                // An unknown place is reported as nullopt, so that whatever coordinates the
                // snapshot holds are not taken for a real position.
                if (!now.pointerPlaceKnown)
                    return std::nullopt;
                return QPointF(now.pointerX, now.pointerY);
            };
        // Both functions are moved from, so they must not be used below. The display links are
        // later built on this same object.
        auto* screens = new LinuxScreens(std::move(reservations), std::move(pointer));
        AppInfo* appInfo = &basics.appInfo;
        const AppInfoManager info(*appInfo);
        // With a configuration folder of /home/u/.config the file is
        // /home/u/.config/tervalin/preferences.json. The login item below is given the same
        // preferences object.
        auto* preferences =
            new LinuxPreferences(paths->configFolder() + QStringLiteral("/tervalin/preferences.json"));
        auto* systemLog = new LinuxSystemLog(systemScheduler());
        auto* workspace = new LinuxWorkspace;
        auto* alerts = new LinuxAlerts;
        // The updater is handed the alerts, the workspace and the system log, so those are made
        // above it. The fetch and the download share the host's network slot, and each gets a
        // function that puts work on the main queue.
        auto* updater = new FeedUpdater(
            {.feedUrl = QStringLiteral(TERVALIN_UPDATE_FEED),
             .appName = info.appName(),
             .runningVersion = info.appVersion(),
             .productSite = QUrl(QStringLiteral(TERVALIN_PRODUCT_SITE)),
             .logSubsystem = info.bundleIdentifier(),
             .architecture = QStringLiteral(TERVALIN_PACKAGE_ARCHITECTURE),
             .homeFolder = paths->home()},
            FeedUpdater::networkFetch(hostNetworkSlot(),
                                      [](std::function<void()> work) { MainQueue::async(std::move(work)); }),
            FeedUpdater::networkDownload(
                hostNetworkSlot(), [](std::function<void()> work) { MainQueue::async(std::move(work)); }),
            *alerts, *workspace, *systemLog);
        // Designated initializers must follow the order in which the members are declared, so a
        // new facility goes in at its matching place. The session's windowElements, windowList,
        // workspaceApplications, screenCapture and clipboardMonitor are dereferenced unchecked:
        // each maker of session forms has to set all five. The pasteboard, overlays, compositor
        // helper and targets may be null and are tested first.
        return new Platform{
            .system = {.scheduler = systemScheduler(),
                       .paths = *paths,
                       .appInfo = *appInfo,
                       .preferences = *preferences,
                       .systemLog = *systemLog,
                       .systemInfo = *new LinuxSystemInfo,
                       .processInfo = *new LinuxProcessInfo,
                       .launcher = *launcher,
                       .stackSampler = *new LinuxStackSampler,
                       .crashReports = *new LinuxCrashReports(*paths),
                       .network = hostNetworkSlot(),
                       .secrets = *new LibsecretStore,
                       .translation = *new UnavailableSystemTranslation},
            .desktop = {.screens = *screens,
                        .windowServer = *new LinuxWindowServer,
                        .workspace = *workspace,
                        .runningApplications = *runningApplications,
                        .alerts = *alerts,
                        .windowElements = *session.windowElements,
                        .windowList = *session.windowList,
                        .workspaceApplications = *session.workspaceApplications,
                        .applicationActivation = *activation,
                        .desktopActions = *new LinuxDesktopActions(
                            X11WindowSystem::qtConnection, qEnvironmentVariable("XDG_CURRENT_DESKTOP"), session.desktopActions),
                        .screenCapture = *session.screenCapture,
                        .pasteboard = session.pasteboard ? *session.pasteboard : *new QtPasteboard,
                        .savePanels = *new QtSavePanels,
                        .clipboardMonitor = *session.clipboardMonitor,
                        .syntheticKeyboard = *syntheticKeyboard,
                        .installedApplications = *new DesktopEntryFolders,
                        .openPanels = *new QtOpenPanels,
                        .overlays = session.overlays ? *session.overlays : *new QtOverlayPlacement},
            .input = {.accessibility = *accessibility,
                      .eventTaps = *eventTaps,
                      .hid = *new LinuxHidEventSystem(motion),
                      .displayLinks = *new LinuxDisplayLinks(*screens),
                      .keyRepeat = *new X11KeyRepeatSettings,
                      .desktopAcceleration = *new X11DesktopAcceleration(
                          [eventTaps](quint64 device) { return eventTaps->outputNode(device); }),
                      .typing = *new LinuxTextTyping(*eventTaps, *activation, *syntheticKeyboard),
                      .threadPriority = *new LinuxThreadPriority,
                      .targetApplications = session.targets ? new TargetApplications(*session.targets) : nullptr,
                      .targets = session.targets},
            .shell = {.tray = *new QtSystemTray,
                      .launchAtLogin =
                          *new XdgAutostart(paths->configFolder(), info.bundleIdentifier(), info.appName(),
                                            QCoreApplication::applicationFilePath(), *preferences),
                      .session = *new LogindSessionEvents,
                      .updater = *updater,
                      .moveCheck = *new StayMoveCheck,
                      .mouseMonitor = *new XInputMouseMonitor,
                      .compositorHelper =
                          session.compositorHelper ? *session.compositorHelper : *new LinuxCompositorHelper},
        };
    }();
    return *platform;
}
