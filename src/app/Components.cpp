#include "app/Components.h"

#include "actions/ActionExecutor.h"
#include "actions/ScreenTextCapture.h"
#include "actions/ScreenshotActions.h"
#include "actions/ShellStandIns.h"
#include "actions/imagework/ImageWork.h"
#include "app/InputThreadBridges.h"
#include "emoji/EmojiHistoryManager.h"
#include "emoji/EmojiPickerWindow.h"
#include "emoji/EmojiTable.h"
#include "input/buttons/ActionRunner.h"

#include "actions/indicator/GestureIndicatorWindow.h"
#include "app/backend/BackendEndpoints.h"
#include "app/backend/BackendService.h"
#include "app/backend/InstallationTracker.h"
#include "app/backend/VersionCheckState.h"
#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "clipboard/ClipboardFiles.h"
#include "clipboard/ClipboardHistoryMenuView.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "clipboard/ClipboardHistoryViewModel.h"
#include "clipboard/ClipboardManagerWindow.h"
#include "clipboard/ClipboardPaste.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/BackgroundScheduler.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "editors/actions/ActionDisplay.h"
#include "editors/actions/ActionSelectionView.h"
#include "editors/keyboard/KeyboardView.h"
#include "editors/mousemap/KnownDeviceManager.h"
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
#include "platform/paths/Paths.h"
#include "platform/screens/DesktopCoordinates.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/ScreenshotEditors.h"
#include "screenshots/gallery/GalleryServices.h"
#include "screenshots/gallery/ScreenshotMenuView.h"
#include "screenshots/gallery/ScreenshotPruner.h"
#include "screenshots/gallery/ThumbnailLoader.h"
#include "settings/buttons/ButtonsSettings.h"
#include "settings/buttons/EditorPieces.h"
#include "settings/buttons/ModifierMappingView.h"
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
#include "editors/ButtonsSettingsState.h"
#include "editors/Sheet.h"
#include "editors/actions/ActionSelectionView.h"
#include "editors/gestures/CustomGestureManager.h"
#include "editors/mousemap/MouseMapView.h"
#include "platform/appinfo/BuildInfo.h"
#include "platform/network/Network.h"
#include "platform/systeminfo/SystemInfo.h"
#include "platform/workspace/Workspace.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ModifierMappingView.h"
#include "settings/mouse/MouseView.h"
#include "settings/mouse/TrackpadView.h"
#include "settings/pages/AppPicker.h"
#include "settings/pages/AppPickerState.h"
#include "settings/pages/LogitechOptionsDisableWindow.h"
#include "settings/pages/PointerSettings.h"
#include "settings/pages/PointerSettingsState.h"
#include "settings/pages/ScrollingSettings.h"
#include "settings/pages/ScrollingSettingsState.h"
#include "settings/state/DevicePickerStates.h"
#include "settings/state/DeviceState.h"
#include "settings/state/SchemeState.h"
#include "settings/window/LogExport.h"
#include "settings/window/SettingsPages.h"
#include "settings/window/SettingsWindow.h"
#include "shell/ShellHooks.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/StatusItem.h"
#include "shell/VersionRequirement.h"
#include "shell/home/ConflictingPrograms.h"
#include "shell/home/HomePages.h"
#include "shell/home/HomeViewState.h"
#include "shell/home/HomeWindow.h"
#include "shell/home/LanguageManager.h"
#include "shell/home/SettingsTransfer.h"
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
    screenshotEditors = std::make_unique<ScreenshotEditors>(EditorServices{.platform = platform,
                                                                           .preferences = *preferenceStore,
                                                                           .imageWork = *imageWork,
                                                                           .notifications = *notifications,
                                                                           .debugLog = *debugLog,
                                                                           .state = *screenshotEditingState,
                                                                           .recognizer = {}});
    hooks->openEditor = [this](const QImage& image, QPointF point, const QString& path, bool openedFromFile) {
        screenshotEditors->open(image, point, path, openedFromFile);
    };
    {
        const QString bundle = AppInfoManager(platform.system.appInfo).bundleIdentifier();
        Scheduler& scheduler = platform.system.scheduler;
        screenshotThumbnails = std::make_unique<ThumbnailLoader>(QStringLiteral("screenshots"), bundle,
                                                                 scheduler, logSinkFor(*debugLog));
        clipboardThumbnails = std::make_unique<ThumbnailLoader>(QStringLiteral("clipboard"), bundle,
                                                                scheduler, logSinkFor(*debugLog));
        PreferenceStore* store = preferenceStore.get();
        screenshotPruner = std::make_unique<ScreenshotPruner>(
            ScreenshotPruner::Services{
                .notifications = *notifications,
                .folderPreference = [store] { return store->value(PreferenceKeys::screenshotFolderPath); },
                .clock = scheduler,
                .log = logSinkFor(*debugLog),
            },
            bundle);
        gallery = std::make_unique<GalleryServices>(GalleryServices{
            .scheduler = scheduler,
            .preferences = *preferenceStore,
            .notifications = *notifications,
            .loader = *screenshotThumbnails,
            .imageWork = *imageWork,
            .pasteboard = platform.desktop.pasteboard,
            .workspace = platform.desktop.workspace,
            .debugLog = *debugLog,
            .log = logSinkFor(*debugLog),
            .background = {},
            .main = {},
            .clipboardGrid = {},
        });
        hooks->galleryView = [this]() -> QWidget* { return new ScreenshotMenuView(*gallery); };
        hooks->startScreenshotPruner = [this] { screenshotPruner->start(); };

        const std::function<QString()> clipboardFolder = [store] {
            return ClipboardFiles::currentFolderPath(
                store->value(PreferenceKeys::clipboardFolderPath),
                store->defaultValue(PreferenceKeys::clipboardFolderPath));
        };
        clipboardTracker = std::make_unique<ClipboardHistoryTracker>(
            ClipboardHistoryTracker::Services{.monitor = platform.desktop.clipboardMonitor,
                                              .scheduler = scheduler,
                                              .notifications = *notifications,
                                              .systemLog = platform.system.systemLog,
                                              .subsystem = bundle,
                                              .folder = clipboardFolder,
                                              .log = logSinkFor(*debugLog)},
            bundle);
        clipboardViews = std::make_unique<ClipboardViewServices>(ClipboardViewServices{
            .scheduler = scheduler,
            .notifications = *notifications,
            .workspace = platform.desktop.workspace,
            .modelServices =
                [this, clipboardFolder] {
                    return ClipboardHistoryViewModel::Services{
                        .folder = clipboardFolder,
                        .loader = *clipboardThumbnails,
                        .pasteboard = this->platform.desktop.pasteboard,
                        .clock = this->platform.system.scheduler,
                        .log = logSinkFor(*debugLog),
                        .background =
                            [](std::function<void()> work) {
                                QThreadPool::globalInstance()->start(std::move(work));
                            },
                        .main = [](std::function<void()> work) { MainQueue::async(std::move(work)); },
                    };
                },
        });
        gallery->clipboardGrid = [this]() -> QWidget* {
            return new ClipboardHistoryMenuView(*clipboardViews);
        };
        hooks->startClipboardTracking = [this] { clipboardTracker->startTracking(); };
        hooks->stopClipboardTracking = [this] { clipboardTracker->stopTracking(); };
        clipboardPaste = std::make_unique<ClipboardPaste>(platform, scheduler, logSinkFor(*debugLog));
    }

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
    // The capture actions give the pointer in screen coordinates (origin bottom left).
    actionShell->setEditorOpener([this](const QImage& image, QPointF point, const QString& savePath) {
        const double height = DesktopCoordinates::primaryHeight(this->platform.desktop.screens.screens());
        hooks->openEditor(image, DesktopCoordinates::flipped(point, height), savePath, false);
    });
    actionShell->setPointerWindows([this](PointerWindow window, QPointF point) {
        switch (window) {
        case PointerWindow::clipboardManager:
            if (!clipboardManager)
                clipboardManager = std::make_unique<ClipboardManagerWindow>(
                    *clipboardViews, this->platform.desktop.applicationActivation,
                    this->platform.desktop.windowServer, *clipboardPaste);
            clipboardManager->showAt(point);
            return true;
        case PointerWindow::emojiPicker:
            if (!emojiPicker)
                emojiPicker = std::make_unique<EmojiPickerWindow>(this->platform, EmojiTable::embedded(),
                                                                  *emojiHistory);
            emojiPicker->showAt(point);
            return true;
        default:
            return false;
        }
    });
    textRecognizer = std::make_unique<TextRecognizer>(TextRecognizer::Services{
        .launcher = platform.system.launcher,
        .scheduler = platform.system.scheduler,
        .paths = platform.system.paths,
        .debugLog = *debugLog,
        .toMain = [](std::function<void()> work) { MainQueue::async(std::move(work)); },
        .bundleIdentifier = AppInfoManager(platform.system.appInfo).bundleIdentifier()});
    recognitionWarmup = std::make_unique<TextRecognitionWarmup>(*textRecognizer, platform.system.scheduler);
    screenshotEditors->setRecognizer(textRecognizer.get());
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
    // With an input thread, the chain runs there and hands actions, the indicator and window
    // panels to the main thread.
    EventTapThread* inputThread = platform.input.eventTaps.callbackThread();
    Scheduler& chainScheduler =
        inputThread ? static_cast<Scheduler&>(*inputThread) : platform.system.scheduler;
    actionRunnerSlot = std::make_unique<ActionRunnerSlot>();
    if (inputThread) {
        chainActionRunner = std::make_unique<MainQueueActionRunner>(*actionExecutor);
        actionRunnerSlot->registerRunner(chainActionRunner.get());
    } else {
        actionRunnerSlot->registerRunner(actionExecutor.get());
    }
    emojiHistory = std::make_unique<EmojiHistoryManager>(platform.system.preferences);

    settingsState = std::make_unique<SettingsState>();
    // The indicator draws each direction's action icon white at 24 points; drawn at twice that
    // so it stays sharp on dense screens.
    gestureIndicator = std::make_unique<GestureIndicatorWindow>(
        platform.system.preferences, [](const MappingAction& action) { return actionIconImage(action, 48); });
    gestureIndicator->followCompositing(platform.desktop.windowServer);
    gestureSelectors = std::make_unique<GestureWindowSelectors>(*windowStack, *windowPanels, *stackSelector,
                                                                *browserOverlay);
    GestureIndicator* indicator = gestureIndicator.get();
    WindowSelectors* selectors = gestureSelectors.get();
    if (inputThread) {
        chainIndicator = std::make_unique<MainQueueGestureIndicator>(*gestureIndicator);
        chainSelectors = std::make_unique<MainThreadWindowSelectors>(*gestureSelectors);
        indicator = chainIndicator.get();
        selectors = chainSelectors.get();
    }
    buttonActions =
        std::make_unique<ButtonActionsServices>(ButtonActionsServices{.taps = platform.input.eventTaps,
                                                                      .scheduler = chainScheduler,
                                                                      .screens = platform.desktop.screens,
                                                                      .keyRepeat = platform.input.keyRepeat,
                                                                      .preferences = *preferenceStore,
                                                                      .recording = *settingsState,
                                                                      .actions = *actionRunnerSlot,
                                                                      .indicator = *indicator,
                                                                      .selectors = *selectors});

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
         .log = EventLog(log, subsystem, QString::fromLatin1(SmoothScrollingEngine::kLogCategory)),
         // A glide step goes from the frame to the output on the input thread.
         .mainQueue = inputThread
                          ? SmoothScrollingEngine::MainQueueAsync([inputThread](std::function<void()> work) {
                                inputThread->async(std::move(work));
                            })
                          : SmoothScrollingEngine::MainQueueAsync()});
    knownDevices = std::make_unique<KnownDeviceManager>(KnownDeviceManager::knownDevicesAssetData());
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
        .inputThread = inputThread,
    });
    accessibilityPermission = std::make_unique<AccessibilityPermission>(
        platform.input.accessibility, platform.input.eventTaps,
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
    // The home window and what it shows.
    deviceState = std::make_unique<DeviceState>(*preferenceStore, *deviceManager, platform.system.scheduler);
    schemeState = std::make_unique<SchemeState>(*configuration, *deviceState);
    homePages = std::make_unique<HomePages>();
    // The keyboard card opens the shortcut list; its sheet chooses actions without gestures.
    homePages->keyboardView = [this]() -> QWidget* {
        const ActionSelectionServices services{
            .preferences = *preferenceStore,
            .openPanels = this->platform.desktop.openPanels,
            .systemLog = this->platform.system.systemLog,
            .logSubsystem = AppInfoManager(this->platform.system.appInfo).bundleIdentifier()};
        return new KeyboardView(*keyboardShortcuts, this->platform.system.preferences,
                                [services](QWidget* presenter, Binding<MappingAction> action) {
                                    ActionSelectionView::presentOver(presenter, std::move(action), true,
                                                                     false, services);
                                });
    };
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
    });
    homeViewState->setOtherVendorPrompt([this](const ConflictingProgram& program) {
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
        otherVendorPrompt->present(program);
    });
    settingsTransfer = std::make_unique<SettingsTransfer>(*configuration, *preferenceStore,
                                                          *keyboardShortcuts, platform.desktop.alerts);
    hooks->createLanguageManager = [this] {
        if (!languageManager)
            languageManager =
                std::make_unique<LanguageManager>(*preferenceStore, this->platform.desktop.alerts);
        languageManager->installTranslation();
    };
    hooks->showHomeWindow = [this] { ensureHomeWindow().showAndActivate(); };

    // The settings window and what it shows.
    devicePickerState =
        std::make_unique<DevicePickerState>(*deviceManager, *deviceState, platform.system.scheduler);
    deviceIndicatorState = std::make_unique<DeviceIndicatorState>(*deviceState, platform.system.scheduler);
    devicePickerSectionState = std::make_unique<DevicePickerSectionState>(*deviceState);
    logExporter = std::make_unique<LogExporter>(LogExporter::Services{
        .systemLog = platform.system.systemLog,
        .paths = platform.system.paths,
        .workspace = platform.desktop.workspace,
        .alerts = platform.desktop.alerts,
        .subsystem = AppInfoManager(platform.system.appInfo).bundleIdentifier(),
        .appName = AppInfoManager(platform.system.appInfo).appName(),
    });
    settingsPages = std::make_unique<SettingsPages>();
    scrollingSettingsState = std::make_unique<ScrollingSettingsState>(*schemeState);
    pointerSettingsState = std::make_unique<PointerSettingsState>(*schemeState, *deviceManager);
    buttonsSettingsState =
        std::make_unique<ButtonsSettingsState>(*schemeState, *deviceState, *configuration, *deviceManager);
    customGestures = std::make_unique<CustomGestureManager>(*preferenceStore);
    schemeState->setInstalledApplications(&platform.desktop.installedApplications, QLocale().name());
    appPickerState = std::make_unique<AppPickerState>(AppPickerState::Services{
        .schemeState = *schemeState,
        .deviceState = *deviceState,
        .workspaceApplications = platform.desktop.workspaceApplications,
        .runningApplications = platform.desktop.runningApplications,
    });
    settingsPages->applicationIndicator = [this] { return new AppIndicator(*appPickerState, *schemeState); };
    settingsPages->scrollingPage = [this] { return new ScrollingSettings(*scrollingSettingsState); };
    settingsPages->pointerPage = [this] {
        return new PointerSettings(*pointerSettingsState, this->platform.desktop.workspace,
                                   QUrl(QStringLiteral(TERVALIN_PRODUCT_SITE)));
    };
    // What the Buttons page and its sheets work with, the editors' pieces included.
    const auto buttonsPageServices = [this] {
        ButtonsPageServices services{.state = *buttonsSettingsState,
                                     .deviceState = *deviceState,
                                     .configuration = *configuration,
                                     .settingsState = *settingsState,
                                     .preferences = this->platform.system.preferences,
                                     .actionSheet = {},
                                     .recorder = {},
                                     .actionPicker = {}};
        useEditorPieces(
            services, this->platform.system.scheduler,
            ActionSelectionServices{.preferences = *preferenceStore,
                                    .openPanels = this->platform.desktop.openPanels,
                                    .systemLog = this->platform.system.systemLog,
                                    .logSubsystem =
                                        AppInfoManager(this->platform.system.appInfo).bundleIdentifier()});
        return services;
    };
    settingsPages->buttonsPage = [buttonsPageServices]() -> QWidget* {
        return new ButtonsSettings(buttonsPageServices());
    };
    // The mouse map presents the modifier-combination sheet through this factory.
    modifierMappingSheet = modifierMappingSheetFactory(buttonsPageServices);
    hooks->showSettingsWindow = [this] { ensureSettingsWindow().showAndActivate(); };

    // The home window's device pages; the mouse map presents the modifier-combination sheet
    // registered above.
    const auto actionSelectionServices = [this] {
        return ActionSelectionServices{.preferences = *preferenceStore,
                                       .openPanels = this->platform.desktop.openPanels,
                                       .systemLog = this->platform.system.systemLog,
                                       .logSubsystem =
                                           AppInfoManager(this->platform.system.appInfo).bundleIdentifier()};
    };
    homePages->mouseView = [this, buttonsPageServices,
                            actionSelectionServices](const DevicePtr&) -> QWidget* {
        return new MouseView(MouseView::Services{
            .state = *buttonsSettingsState,
            .scrolling = *scrollingSettingsState,
            .selector = {.sources = {.configuration = *configuration,
                                     .deviceState = *deviceState,
                                     .schemeState = *schemeState,
                                     .workspaceApplications = this->platform.desktop.workspaceApplications,
                                     .runningApplications = this->platform.desktop.runningApplications},
                         .scheduler = this->platform.system.scheduler,
                         .windowServer = this->platform.desktop.windowServer},
            .mouseMap = [this, actionSelectionServices](QWidget* parent) -> QWidget* {
                return new MouseMapView({.state = *buttonsSettingsState,
                                         .deviceState = *deviceState,
                                         .configuration = *configuration,
                                         .actionSelection = actionSelectionServices(),
                                         .scheduler = this->platform.system.scheduler,
                                         .windowServer = &this->platform.desktop.windowServer,
                                         .modifierMappingSheet = &modifierMappingSheet},
                                        parent);
            },
            .assignedActions = [buttonsPageServices](QWidget* parent) -> QWidget* {
                return new AssignedActionsView(buttonsPageServices(), parent);
            },
        });
    };
    homePages->trackpadView = [this, actionSelectionServices](const DevicePtr& device) -> QWidget* {
        return new TrackpadView(
            device, TrackpadView::Services{
                        .state = *buttonsSettingsState,
                        .scheduler = this->platform.system.scheduler,
                        .preferences = this->platform.system.preferences,
                        .pickAction = TrackpadView::actionSelectionPicker(actionSelectionServices())});
    };
}

SettingsWindow& Components::ensureSettingsWindow()
{
    if (settingsWindow)
        return *settingsWindow;
    const AppInfoManager info(platform.system.appInfo);
    const QUrl site(QStringLiteral(TERVALIN_PRODUCT_SITE));
    settingsWindow = std::make_unique<SettingsWindow>(
        info.appName(), Settings::Services{
                            .state = *settingsState,
                            .schemeState = *schemeState,
                            .deviceIndicatorState = *deviceIndicatorState,
                            .picker = {.preferences = *preferenceStore,
                                       .pickerState = *devicePickerState,
                                       .sectionState = *devicePickerSectionState},
                            .general = {.preferences = *preferenceStore,
                                        .launchAtLogin = platform.shell.launchAtLogin,
                                        .configuration = *configuration,
                                        .workspace = platform.desktop.workspace,
                                        .logExporter = *logExporter,
                                        .appName = info.appName(),
                                        .productSite = site,
                                        .reportUrl = reportUrl(
                                            site, platform.system.systemInfo.distributionName(),
                                            platform.system.systemInfo.osVersionString(), info.appVersion())},
                            .pages = *settingsPages,
                        });
    return *settingsWindow;
}

HomeWindow& Components::ensureHomeWindow()
{
    if (homeWindow)
        return *homeWindow;
    if (!languageManager)
        languageManager = std::make_unique<LanguageManager>(*preferenceStore, platform.desktop.alerts);
    const QString appName = AppInfoManager(platform.system.appInfo).appName();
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
                                      .chooseFolder = {}},
                     .transfer = *settingsTransfer,
                     .pages = *homePages,
                     .fileChooser = {},
                 });
    return *homeWindow;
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
    settingsWindow.reset();
    settingsPages.reset();
    pointerSettingsState.reset();
    buttonsSettingsState.reset();
    customGestures.reset();
    appPickerState.reset();
    otherVendorPrompt.reset();
    scrollingSettingsState.reset();
    logExporter.reset();
    devicePickerSectionState.reset();
    deviceIndicatorState.reset();
    devicePickerState.reset();
    homeWindow.reset();
    settingsTransfer.reset();
    homeViewState.reset();
    homePages.reset();
    languageManager.reset();
    schemeState.reset();
    deviceState.reset();
    if (actionShell)
        actionShell->setStatusItem(nullptr);
    statusItem.reset();
    translator.reset();
    translationKeys.reset();
    screenshotEditors.reset();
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
    chainSelectors.reset();
    chainIndicator.reset();
    gestureSelectors.reset();
    gestureIndicator.reset();
    settingsState.reset();
    actionRunnerSlot.reset();
    chainActionRunner.reset();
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
    clipboardManager.reset();
    clipboardPaste.reset();
    clipboardViews.reset();
    clipboardTracker.reset();
    gallery.reset();
    screenshotPruner.reset();
    clipboardThumbnails.reset();
    screenshotThumbnails.reset();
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
