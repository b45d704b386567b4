// The shell: the product's servers, the update state, the tray icon, and the home window with
// its device pages.
#include "app/Components.h"

#include "app/StatusItemShell.h"
#include "app/backend/BackendService.h"
#include "app/backend/InstallationTracker.h"
#include "app/backend/VersionCheckState.h"
#include "base/MainQueue.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/DebugLog.h"
#include "editors/keyboard/KeyboardView.h"
#include "editors/picker/ActionSelectionView.h"
#include "input/devices/DeviceManager.h"
#include "input/permission/AccessibilityPermission.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/appinfo/BuildInfo.h"
#include "platform/network/Network.h"
#include "platform/paths/Paths.h"
#include "platform/systemlog/SystemLog.h"
#include "settings/pages/LogitechOptionsDisableWindow.h"
#include "shell/ShellHooks.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/StatusItem.h"
#include "shell/VersionRequirement.h"
#include "shell/home/HomePages.h"
#include "shell/home/HomeViewState.h"
#include "shell/home/HomeWindow.h"
#include "shell/home/LanguageManager.h"
#include "shell/home/SettingsTransfer.h"
#include "ui/kit/ConflictingPrograms.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"

#include <QCoreApplication>

// Connects the program to its servers and builds what the user sees of the shell: the home window,
// the tray icon and the notices of a required update. The order across the wiring is fixed by what
// each step dereferences: wireBackend first, then wireInput, which asks whether the backend is
// enabled, then wireShell, which needs the device manager and the permission monitor, then
// wireSettings, which needs the states and pages made here. The windows and the tray icon are
// built on first request and kept, so later requests get the same object.
void Components::wireBackend(const BackendSettings& backend)
{
    SystemLog& log = platform.system.systemLog;
    const QString subsystem = AppInfoManager(platform.system.appInfo).bundleIdentifier();
    // Gives the services a way to continue on the main thread, where the states and widgets they
    // affect live. The lambda captures nothing, so both services can keep it.
    const auto onMainThread = [](std::function<void()> work) { MainQueue::async(std::move(work)); };
    // The service is built even when there is no backend to talk to. Users of it ask isEnabled, as
    // the version check hook and the device manager's wiring do, and don't test for null.
    backendService =
        std::make_unique<BackendService>(BackendService::Services{.network = platform.system.network,
                                                                  .preferences = *preferenceStore,
                                                                  .clock = platform.system.scheduler,
                                                                  .systemLog = log,
                                                                  .subsystem = subsystem,
                                                                  .backendUrl = backend.backendUrl,
                                                                  .queue = onMainThread,
                                                                  .random = {}});
    // The installation record has its own endpoint, separate from the backend's address, so one
    // can be set without the other.
    installationTracker = std::make_unique<InstallationTracker>(
        InstallationTracker::Services{.systemInfo = platform.system.systemInfo,
                                      .appInfo = platform.system.appInfo,
                                      .secrets = platform.system.secrets,
                                      .network = platform.system.network,
                                      .systemLog = log,
                                      .endpoint = backend.installationEndpoint,
                                      .queue = onMainThread,
                                      .locale = {}});
    // The check takes a reference to the backend service, so that service has to be made first and
    // live longer. The program version is read once, here.
    versionCheck = std::make_unique<VersionCheckState>(
        *backendService, AppInfoManager(platform.system.appInfo).appVersion(),
        SystemLogHandle{log, subsystem, QString::fromLatin1(VersionCheckState::kLogCategory)});
}

// Builds the shell's states from the inside out: the update states, the devices, the schemes that
// follow the selected device, then the home state that brings them together. The windows are left
// to the hooks, since wireSettings has yet to add its pages.
void Components::wireShell()
{
    SystemLog& log = platform.system.systemLog;
    const QString subsystem = AppInfoManager(platform.system.appInfo).bundleIdentifier();
    softwareUpdateState = std::make_unique<SoftwareUpdateState>(platform.system.scheduler, log, subsystem);
    // Mind the two names: versionCheck does the asking, while versionCheckState holds the result
    // for the windows and the tray. A result goes from the first to the second through the signal
    // connected next.
    versionCheckState = std::make_unique<VersionRequirement>();
    // Connected before the hook that runs the check is set, so no result can arrive unheard. The
    // receiver is also the context, so the connection ends with either object.
    QObject::connect(versionCheck.get(), &VersionCheckState::requiresUpdateChanged, versionCheckState.get(),
                     &VersionRequirement::setRequiresUpdate);

    // The start-up's backend calls: with the network facility, the installation record (sent
    // only when its endpoint is set) and, with a backend too, the minimum-version check.
    Network& network = platform.system.network;
    // The network facility is asked on each call, so the answer follows a connection that comes or
    // goes.
    hooks->networkAvailable = [&network] { return network.isAvailable(); };
    // The hook has no condition of its own, unlike the version check below; it can be called when
    // no backend is enabled.
    hooks->recordInstallation = [this] { installationTracker->recordInstallation(); };
    hooks->runVersionCheck = [this] {
        // Without an enabled backend there is nothing to ask, so the check is skipped and the
        // required-update state stays as it was.
        if (backendService->isEnabled())
            versionCheck->runVersionCheck();
    };

    // The home window and what it shows.
    deviceState = std::make_unique<DeviceState>(*preferenceStore, *deviceManager, platform.system.scheduler);
    // The scheme state follows the device state, so the device state is made on the line before
    // and must outlive it.
    schemeState = std::make_unique<SchemeState>(*configuration, *deviceState);
    // Starts empty. The keyboard page is set below, and wireSettings sets the mouse and touchpad
    // pages on this same object.
    homePages = std::make_unique<HomePages>();
    // The keyboard card opens the shortcut list; its sheet chooses actions without gestures.
    homePages->keyboardView = [this]() -> QWidget* {
        // The services are made when the page is, and copied into the lambda below, because the
        // user opens the sheet long after this function has returned.
        const ActionSelectionServices services{
            .preferences = *preferenceStore,
            .openPanels = this->platform.desktop.openPanels,
            .systemLog = this->platform.system.systemLog,
            .logSubsystem = AppInfoManager(this->platform.system.appInfo).bundleIdentifier()};
        return new KeyboardView(*keyboardShortcuts, this->platform.system.preferences,
                                [services](QWidget* presenter, Binding<MappingAction> action) {
                                    // The binding is moved into the sheet, which writes the chosen
                                    // action back through it.
                                    ActionSelectionView::presentOver(presenter, std::move(action), true,
                                                                     false, services);
                                });
    };
    // The required references come from the wiring so far; the configuration, the compositor
    // helper and the launcher are passed as pointers. The prompt for conflicting programs is left
    // empty and set right after.
    homeViewState = std::make_unique<HomeViewState>(HomeViewState::Services{
        .deviceManager = *deviceManager,
        .deviceState = *deviceState,
        .versionCheckState = *versionCheckState,
        .softwareUpdateState = *softwareUpdateState,
        .accessibilityPermission = *accessibilityPermission,
        .accessibility = platform.input.accessibility,
        .preferences = *preferenceStore,
        .runningApplications = platform.desktop.runningApplications,
        .eventTaps = platform.input.eventTaps,
        .workspace = platform.desktop.workspace,
        .updater = platform.shell.updater,
        .debugLog = *debugLog,
        .appName = AppInfoManager(platform.system.appInfo).appName(),
        .productSite = QUrl(QStringLiteral(TERVALIN_PRODUCT_SITE)),
        .showOtherVendorPrompt = {},
        .configuration = configuration.get(),
        .compositorHelper = &platform.shell.compositorHelper,
        .launcher = &platform.system.launcher,
    });
    // Set apart from the other services because the prompt is a window of its own, which this
    // object owns and builds when a conflict is first found.
    homeViewState->setOtherVendorPrompt([this](const ConflictingProgram& program) {
        // One prompt window serves all conflicts. Its services don't depend on the program found,
        // so it can be reused for another one.
        if (!otherVendorPrompt) {
            const AppInfoManager info(this->platform.system.appInfo);
            otherVendorPrompt =
                std::make_unique<LogitechOptionsDisableWindow>(LogitechOptionsDisableWindow::Services{
                    .screens = this->platform.desktop.screens,
                    .systemLog = this->platform.system.systemLog,
                    .workspace = this->platform.desktop.workspace,
                    .subsystem = info.bundleIdentifier(),
                    .appName = info.appName(),
                    .home = this->platform.system.paths.home(),
                });
        }
        // The program is passed at each call, so a second conflict is shown in the same window
        // with its own details.
        otherVendorPrompt->present(program);
    });
    // Transfers the configuration, the preferences and the shortcuts together, through the same
    // objects the pages edit.
    settingsTransfer = std::make_unique<SettingsTransfer>(*configuration, *preferenceStore,
                                                          *keyboardShortcuts, platform.desktop.alerts);
    // Makes the language manager if there isn't one and installs the translation. It should be
    // called before the first window is built, because text already put into widgets isn't
    // translated by installing a translator alone.
    hooks->createLanguageManager = [this] {
        if (!languageManager)
            languageManager =
                std::make_unique<LanguageManager>(*preferenceStore, this->platform.desktop.alerts);
        // Runs on each call, also when ensureHomeWindow has already made the manager, since that
        // function doesn't install a translation.
        languageManager->installTranslation();
    };
    // The window waits for the first call, by which time wireSettings has to have added the mouse
    // and touchpad pages.
    hooks->showHomeWindow = [this] { ensureHomeWindow().showAndActivate(); };
}

// Gives the one home window, building it on the first call. Besides what wireShell makes, it
// dereferences the crash prompt, the shortcuts and the debug log.
HomeWindow& Components::ensureHomeWindow()
{
    // A window that exists is returned as it is; the services below are not read again.
    if (homeWindow)
        return *homeWindow;
    // The window needs a reference to a language manager, so one is made if the hook hasn't run
    // yet. The same member is tested in both places, so there is a single manager whichever comes
    // first.
    if (!languageManager)
        languageManager = std::make_unique<LanguageManager>(*preferenceStore, platform.desktop.alerts);
    // Kept in a variable because both the window and its settings menu take the name.
    const QString appName = AppInfoManager(platform.system.appInfo).appName();
    // The home window doesn't need the settings window to exist: its menu gets a lambda that
    // builds or shows it on demand. The lambda captures this object, so Components has to outlive
    // the window.
    homeWindow = std::make_unique<HomeWindow>(
        appName, HomeView::Services{
                     .state = *homeViewState,
                     .scheduler = platform.system.scheduler,
                     .windowServer = platform.desktop.windowServer,
                     .languageManager = *languageManager,
                     .settingsMenu = {.launchAtLogin = platform.shell.launchAtLogin,
                                      .preferences = *preferenceStore,
                                      .workspace = platform.desktop.workspace,
                                      .alerts = platform.desktop.alerts,
                                      .configuration = *configuration,
                                      .keyboardShortcuts = *keyboardShortcuts,
                                      .crashPrompt = *crashPrompt,
                                      .debugLog = *debugLog,
                                      .appName = appName,
                                      .quit = [] { QCoreApplication::quit(); },
                                      .chooseFolder = {},
                                      .showSettings = [this] { ensureSettingsWindow().showAndActivate(); }},
                     .transfer = *settingsTransfer,
                     .pages = *homePages,
                     .fileChooser = {},
                 });
    return *homeWindow;
}

// Makes the tray icon's item on the first call and returns the same one afterwards. It needs the
// update states from wireShell, and the hooks through which its menu reaches the windows, the
// gallery and the start-up calls.
StatusItem& Components::createStatusItem()
{
    // The early return also keeps the item from being registered with the action shell twice.
    if (statusItem)
        return *statusItem;
    const AppInfoManager info(platform.system.appInfo);
    // The hooks are passed as a whole and by reference to one shared object, so a hook set after
    // this point lands in the object the item was given.
    statusItem = std::make_unique<StatusItem>(StatusItem::Services{
        .tray = platform.shell.tray,
        .mouseMonitor = platform.shell.mouseMonitor,
        .screens = platform.desktop.screens,
        .scheduler = platform.system.scheduler,
        .preferences = *preferenceStore,
        .accessibility = platform.input.accessibility,
        .eventTaps = platform.input.eventTaps,
        .systemLog = platform.system.systemLog,
        .subsystem = info.bundleIdentifier(),
        .debugLog = *debugLog,
        .crashPrompt = *crashPrompt,
        .workspace = platform.desktop.workspace,
        .updater = platform.shell.updater,
        .versionCheckState = *versionCheckState,
        .softwareUpdateState = *softwareUpdateState,
        .hooks = *hooks,
        .appName = info.appName(),
        .productSite = QUrl(QStringLiteral(TERVALIN_PRODUCT_SITE)),
        .quit = [] { QCoreApplication::quit(); },
    });
    // The action shell gets a raw pointer, and ownership stays with the member. The shell must not
    // use the pointer after the item is destroyed.
    actionShell->setStatusItem(statusItem.get());
    return *statusItem;
}
