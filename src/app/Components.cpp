#include "app/Components.h"

#include "actions/ActionExecutor.h"
#include "actions/ScreenTextCapture.h"
#include "actions/ScreenshotActions.h"
#include "actions/ShellStandIns.h"
#include "emoji/EmojiHistoryManager.h"
#include "emoji/EmojiPickerWindow.h"
#include "emoji/EmojiTable.h"
#include "actions/imagework/ImageWork.h"
#include "input/buttons/ActionRunner.h"

#include "actions/indicator/GestureIndicatorWindow.h"
#include "app/backend/BackendEndpoints.h"
#include "app/backend/BackendService.h"
#include "app/backend/InstallationTracker.h"
#include "app/backend/VersionCheckState.h"
#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/BackgroundScheduler.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "input/buttons/ButtonActionsTransformer.h"
#include "input/chain/EventTransformerManager.h"
#include "input/devices/DeviceManager.h"
#include "input/events/BundleIdentifierLookup.h"
#include "input/permission/AccessibilityPermission.h"
#include "input/smoothscroll/SmoothScrollingEngine.h"
#include "input/tap/EventTap.h"
#include "input/transformers/ProgramTransformerFactory.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "settings/state/SettingsState.h"
#include "windows/WindowActions.h"
#include "windows/WindowOperationsProvider.h"
#include "windows/WindowSnapAnimator.h"
#include "windows/WindowSnapStateStore.h"
#include "windows/WindowStackManager.h"
#include "windows/panels/GestureWindowSelectors.h"
#include "windows/panels/WindowBrowserOverlayWindow.h"
#include "windows/panels/WindowPanelsBridge.h"
#include "windows/panels/WindowPictureLoader.h"
#include "windows/panels/WindowStackSelectorWindow.h"

#include "app/StatusItemShell.h"
#include "platform/appinfo/BuildInfo.h"
#include "platform/network/Network.h"
#include "platform/workspace/Workspace.h"
#include "shell/ShellHooks.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/StatusItem.h"
#include "shell/VersionRequirement.h"
#include "textrecognition/CapturePopoverViews.h"
#include "textrecognition/TextRecognitionWarmup.h"
#include "textrecognition/TextRecognizer.h"
#include "textrecognition/translation/AITranslator.h"
#include "textrecognition/translation/APIKeyStore.h"
#include "textrecognition/translation/TranslatePopoverView.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThreadPool>

BackendSettings BackendSettings::build()
{
    return {.installationEndpoint = QString::fromUtf8(BackendEndpoints::installation),
            .backendUrl = QString::fromUtf8(BackendEndpoints::backend)};
}

Components::Components(Platform& platform, BackendSettings backend) : platform(platform)
{
    debugLog = std::make_unique<DebugLog>(platform);
    DebugLog::setShared(debugLog.get());
    hooks = std::make_unique<ShellHooks>();
    preferenceStore = std::make_unique<PreferenceStore>(platform.system.preferences, platform.system.paths,
                                                        platform.system.appInfo);
    notifications = std::make_unique<NotificationCenter>();
    keyboardShortcuts = std::make_unique<KeyboardShortcutsState>(*preferenceStore);
    configuration = std::make_unique<ConfigurationState>(platform);
    bundleIdentifiers = std::make_unique<BundleIdentifierLookup>(platform.desktop.runningApplications);
    BundleIdentifierLookup::setShared(bundleIdentifiers.get());
    diagnosticsReport = std::make_unique<DiagnosticsReport>(*debugLog);
    crashPrompt = std::make_unique<CrashPrompt>(*debugLog, *diagnosticsReport);
    crashReporter = std::make_unique<CrashReporter>(*debugLog, *crashPrompt);
    watchdogTimers = std::make_unique<BackgroundScheduler>();
    cpuWatchdog = std::make_unique<CPUWatchdog>(*debugLog, platform, *watchdogTimers);
    imageWork = std::make_unique<ImageWorkQueue>(platform.system.scheduler, *debugLog,
                                                 AppInfoManager(platform.system.appInfo).bundleIdentifier());
    screenshotEditingState = std::make_unique<ScreenshotEditingState>();

    windowSnapStates = std::make_unique<WindowSnapStateStore>();
    windowSnapAnimator = std::make_unique<WindowSnapAnimator>(platform.system.scheduler);
    windowMinimizeStates = std::make_unique<WindowMinimizeStateStore>();
    windowActions = std::make_unique<WindowActions>(platform, *windowSnapStates, *windowSnapAnimator,
                                                    *windowMinimizeStates);
    stackSelector =
        std::make_unique<WindowStackSelectorWindow>(platform.system.scheduler, platform.desktop.screens);
    const WindowList& windowList = platform.desktop.windowList;
    windowPictures = std::make_unique<QueuedWindowPictureLoader>(
        [&windowList](const PanelWindow& window) { return windowList.picture(quint32(window.id)).image; });
    browserOverlay = std::make_unique<WindowBrowserOverlayWindow>(platform.system.scheduler,
                                                                  platform.desktop.screens, *windowPictures);
    stackSelector->followCompositing(platform.desktop.windowServer);
    browserOverlay->followCompositing(platform.desktop.windowServer);
    const WorkspaceApplications& applications = platform.desktop.workspaceApplications;
    windowPanels =
        std::make_unique<WindowPanelsBridge>(*stackSelector, *browserOverlay, [&applications](pid_t pid) {
            const std::optional<WorkspaceApplication> app = applications.application(pid);
            return app ? app->icon : QImage();
        });
    windowStack = std::make_unique<WindowStackManager>(
        platform, *windowPanels,
        [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); },
        [](std::function<void()> work) { MainQueue::async(std::move(work)); });

    windowOperations = std::make_unique<WindowOperationsProvider>(*windowActions, *windowStack);

    shellStandIn = std::make_unique<ShellStandIn>();
    actionShell = std::make_unique<StatusItemShell>(*shellStandIn);
    textRecognizer = std::make_unique<TextRecognizer>(TextRecognizer::Services{
        .launcher = platform.system.launcher,
        .scheduler = platform.system.scheduler,
        .paths = platform.system.paths,
        .debugLog = *debugLog,
        .toMain = [](std::function<void()> work) { MainQueue::async(std::move(work)); },
        .bundleIdentifier = AppInfoManager(platform.system.appInfo).bundleIdentifier()});
    recognitionWarmup = std::make_unique<TextRecognitionWarmup>(*textRecognizer, platform.system.scheduler);
    hooks->startRecognitionWarmup = [this] { recognitionWarmup->start(); };
    hooks->recognitionWake = [this] { recognitionWarmup->run(QStringLiteral("wake")); };
    hooks->recognizingView = [] { return new RecognizingPopoverView; };
    Workspace& workspace = platform.desktop.workspace;
    hooks->textDetectedView = [&workspace](const std::optional<QString>& text) {
        return new TextDetectedPopoverView(text,
                                           [&workspace](const QUrl& url) { return workspace.openUrl(url); });
    };
    hooks->screenshotView = [](const QString& path, std::function<void()> onCopy,
                               std::function<void()> onEdit) {
        return new ScreenshotPopoverView(path, std::move(onCopy), std::move(onEdit));
    };
    screenshotActions = std::make_unique<ScreenshotActions>(platform, *preferenceStore, *actionShell,
                                                            *imageWork, *notifications, *debugLog);
    screenTextCapture = std::make_unique<ScreenTextCapture>(platform, *preferenceStore, *debugLog,
                                                            *actionShell, *textRecognizer, *imageWork);
    actionExecutor =
        std::make_unique<ActionExecutor>(ActionExecutor::Services{.platform = platform,
                                                                  .preferences = *preferenceStore,
                                                                  .debugLog = *debugLog,
                                                                  .windows = *windowOperations,
                                                                  .screenshots = *screenshotActions,
                                                                  .screenText = *screenTextCapture,
                                                                  .shell = *actionShell});
    actionRunnerSlot = std::make_unique<ActionRunnerSlot>();
    actionRunnerSlot->registerRunner(actionExecutor.get());
    emojiHistory = std::make_unique<EmojiHistoryManager>(platform.system.preferences);
    actionShell->setPointerWindow(PointerWindow::emojiPicker, [this](QPointF point) {
        if (!emojiPicker)
            emojiPicker = std::make_unique<EmojiPickerWindow>(this->platform, EmojiTable::embedded(), *emojiHistory);
        emojiPicker->showAt(point);
    });

    settingsState = std::make_unique<SettingsState>();
    gestureIndicator = std::make_unique<GestureIndicatorWindow>(platform.system.preferences);
    gestureIndicator->followCompositing(platform.desktop.windowServer);
    gestureSelectors = std::make_unique<GestureWindowSelectors>(*windowStack, *windowPanels, *stackSelector,
                                                                *browserOverlay);
    buttonActions =
        std::make_unique<ButtonActionsServices>(ButtonActionsServices{.taps = platform.input.eventTaps,
                                                                      .scheduler = platform.system.scheduler,
                                                                      .screens = platform.desktop.screens,
                                                                      .keyRepeat = platform.input.keyRepeat,
                                                                      .preferences = *preferenceStore,
                                                                      .recording = *settingsState,
                                                                      .actions = *actionRunnerSlot,
                                                                      .indicator = *gestureIndicator,
                                                                      .selectors = *gestureSelectors});

    SystemLog& log = platform.system.systemLog;
    const QString subsystem = AppInfoManager(platform.system.appInfo).bundleIdentifier();
    const auto onMainThread = [](std::function<void()> work) { MainQueue::async(std::move(work)); };
    backendService =
        std::make_unique<BackendService>(BackendService::Services{.network = platform.system.network,
                                                                  .preferences = *preferenceStore,
                                                                  .clock = platform.system.scheduler,
                                                                  .systemLog = log,
                                                                  .subsystem = subsystem,
                                                                  .backendUrl = backend.backendUrl,
                                                                  .queue = onMainThread,
                                                                  .random = {}});
    installationTracker = std::make_unique<InstallationTracker>(
        InstallationTracker::Services{.systemInfo = platform.system.systemInfo,
                                      .appInfo = platform.system.appInfo,
                                      .secrets = platform.system.secrets,
                                      .network = platform.system.network,
                                      .systemLog = log,
                                      .endpoint = backend.installationEndpoint,
                                      .queue = onMainThread,
                                      .locale = {}});
    versionCheck = std::make_unique<VersionCheckState>(
        *backendService, AppInfoManager(platform.system.appInfo).appVersion(),
        SystemLogHandle{log, subsystem, QString::fromLatin1(VersionCheckState::kLogCategory)});

    // Input.
    const Configuration::ProcessLookup processes{*bundleIdentifiers, platform.desktop.runningApplications};
    smoothScrolling = SmoothScrollingEngine::create(
        {.displayLinks = platform.input.displayLinks,
         .clock = platform.system.scheduler,
         .log = EventLog(log, subsystem, QString::fromLatin1(SmoothScrollingEngine::kLogCategory))});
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
        .deviceRecords = backendService->isEnabled() ? backendService.get() : nullptr,
        .desktopAcceleration = &platform.input.desktopAcceleration,
    });
    transformerManager = std::make_unique<EventTransformerManager>(EventTransformerManager::Services{
        .configuration = *configuration,
        .preferences = *preferenceStore,
        .devices = deviceManager->eventDevices(),
        .processes = processes,
        .shortcuts = keyboardShortcuts.get(),
        .log = EventLog(log, subsystem, QString::fromLatin1(EventTransformerManager::kLogCategory)),
        .factory = programTransformerFactory(TransformerServices{
            .taps = platform.input.eventTaps,
            .bundles = *bundleIdentifiers,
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
    });
    accessibilityPermission = std::make_unique<AccessibilityPermission>(
        platform.input.accessibility, platform.input.eventTaps, platform.system.scheduler,
        EventLog(log, subsystem, QStringLiteral("AccessibilityPermission")));

    softwareUpdateState = std::make_unique<SoftwareUpdateState>(platform.system.scheduler, log, subsystem);
    versionCheckState = std::make_unique<VersionRequirement>();
    QObject::connect(versionCheck.get(), &VersionCheckState::requiresUpdateChanged, versionCheckState.get(),
                     &VersionRequirement::setRequiresUpdate);

    // The start-up's backend calls: with the network facility, the installation record (sent
    // only when its endpoint is set) and, with a backend too, the minimum-version check.
    Network& network = platform.system.network;
    hooks->networkAvailable = [&network] { return network.isAvailable(); };
    hooks->recordInstallation = [this] { installationTracker->recordInstallation(); };
    hooks->runVersionCheck = [this] {
        if (backendService->isEnabled())
            versionCheck->runVersionCheck();
    };

    // Translation: the popover that the translate capture action opens.
    translationKeys = std::make_unique<APIKeyStore>(platform.system.secrets);
    translator = std::make_unique<AITranslator>(AITranslator::Services{
        .network = platform.system.network,
        .preferences = *preferenceStore,
        .keys = *translationKeys,
        .debugLog = *debugLog,
        .endpoints = TranslationEndpoints::build(),
        .queue = onMainThread,
        .preferredLanguages = [] { return QLocale::system().uiLanguages(); },
        .interfaceLanguage = [] { return QLocale().bcp47Name(); },
    });
    hooks->translateView = [this](const std::optional<QString>& text,
                                  std::function<void(bool)> onSettingsVisibilityChanged) -> QWidget* {
        return new TranslatePopoverView(
            TranslationServices{
                .preferences = *preferenceStore,
                .keys = *translationKeys,
                .system = this->platform.system.translation,
                .ai = *translator,
                .pasteboard = this->platform.desktop.pasteboard,
                .debugLog = *debugLog,
                .scheduler = this->platform.system.scheduler,
                .queue = [](std::function<void()> work) { MainQueue::async(std::move(work)); }},
            text, std::move(onSettingsVisibilityChanged));
    };
}

StatusItem& Components::createStatusItem()
{
    if (statusItem)
        return *statusItem;
    const AppInfoManager info(platform.system.appInfo);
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
    actionShell->setStatusItem(statusItem.get());
    return *statusItem;
}

void Components::startInputServices()
{
    deviceManager->start();
    startEventTap();
}

void Components::startEventTap()
{
    if (eventTap) {
        if (AccessibilityPermission::permissionTest(platform.input.accessibility, platform.input.eventTaps)) {
            eventTap->start();
            eventTap->setEnabled(true);
        } else {
            eventTap->stop();
        }
        return;
    }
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
    if (eventTap)
        eventTap->setEnabled(false);
    deviceManager->stop();
}

Components::~Components()
{
    emojiPicker.reset();
    emojiHistory.reset();
    if (actionShell)
        actionShell->setStatusItem(nullptr);
    statusItem.reset();
    translator.reset();
    translationKeys.reset();
    versionCheckState.reset();
    softwareUpdateState.reset();
    eventTap.reset();
    accessibilityPermission.reset();
    transformerManager.reset();
    deviceManager.reset();
    smoothScrolling.reset();
    versionCheck.reset();
    installationTracker.reset();
    backendService.reset();
    buttonActions.reset();
    gestureSelectors.reset();
    gestureIndicator.reset();
    settingsState.reset();
    actionRunnerSlot.reset();
    actionExecutor.reset();
    screenTextCapture.reset();
    screenshotActions.reset();
    recognitionWarmup.reset();
    textRecognizer.reset();
    actionShell.reset();
    shellStandIn.reset();
    windowOperations.reset();
    windowStack.reset();
    windowPanels.reset();
    browserOverlay.reset();
    windowPictures.reset();
    stackSelector.reset();
    windowActions.reset();
    windowMinimizeStates.reset();
    windowSnapAnimator.reset();
    windowSnapStates.reset();
    cpuWatchdog.reset();
    watchdogTimers.reset();
    crashReporter.reset();
    crashPrompt.reset();
    diagnosticsReport.reset();
    BundleIdentifierLookup::setShared(nullptr);
    bundleIdentifiers.reset();
    configuration.reset();
    keyboardShortcuts.reset();
    preferenceStore.reset();
    hooks.reset();
    debugLog.reset();  // stops being the shared log
}
