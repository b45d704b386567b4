#include "app/Components.h"

#include "actions/ActionExecutor.h"
#include "actions/ScreenTextCapture.h"
#include "actions/ScreenshotActions.h"
#include "actions/ShellStandIns.h"
#include "input/transformers/ActionRunner.h"

#include "actions/indicator/GestureIndicatorWindow.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "input/buttons/SettingsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/BackgroundScheduler.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "input/events/BundleIdentifierLookup.h"
#include "base/MainQueue.h"
#include "platform/Platform.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "windows/WindowActions.h"
#include "windows/WindowSnapAnimator.h"
#include "windows/WindowSnapStateStore.h"
#include "windows/WindowOperationsProvider.h"
#include "windows/WindowStackManager.h"
#include "windows/panels/GestureWindowSelectors.h"
#include "windows/panels/WindowBrowserOverlayWindow.h"
#include "windows/panels/WindowPanelsBridge.h"
#include "windows/panels/WindowPictureLoader.h"
#include "windows/panels/WindowStackSelectorWindow.h"

#include <QThreadPool>

Components::Components(Platform& platform) : platform(platform) {
    debugLog = std::make_unique<DebugLog>(platform);
    DebugLog::setShared(debugLog.get());
    preferenceStore = std::make_unique<PreferenceStore>(platform.system.preferences, platform.system.paths,
                                                        platform.system.appInfo);
    keyboardShortcuts = std::make_unique<KeyboardShortcutsState>(*preferenceStore);
    configuration = std::make_unique<ConfigurationState>(platform);
    bundleIdentifiers = std::make_unique<BundleIdentifierLookup>(platform.desktop.runningApplications);
    BundleIdentifierLookup::setShared(bundleIdentifiers.get());
    diagnosticsReport = std::make_unique<DiagnosticsReport>(*debugLog);
    crashPrompt = std::make_unique<CrashPrompt>(*debugLog, *diagnosticsReport);
    crashReporter = std::make_unique<CrashReporter>(*debugLog, *crashPrompt);
    watchdogTimers = std::make_unique<BackgroundScheduler>();
    cpuWatchdog = std::make_unique<CPUWatchdog>(*debugLog, platform, *watchdogTimers);

    windowSnapStates = std::make_unique<WindowSnapStateStore>();
    windowSnapAnimator = std::make_unique<WindowSnapAnimator>(platform.system.scheduler);
    windowMinimizeStates = std::make_unique<WindowMinimizeStateStore>();
    windowActions = std::make_unique<WindowActions>(platform, *windowSnapStates, *windowSnapAnimator,
                                                    *windowMinimizeStates);
    stackSelector = std::make_unique<WindowStackSelectorWindow>(platform.system.scheduler, platform.desktop.screens);
    const WindowList& windowList = platform.desktop.windowList;
    windowPictures = std::make_unique<QueuedWindowPictureLoader>(
        [&windowList](const PanelWindow& window) { return windowList.picture(quint32(window.id)).image; });
    browserOverlay = std::make_unique<WindowBrowserOverlayWindow>(platform.system.scheduler, platform.desktop.screens,
                                                                  *windowPictures);
    const WorkspaceApplications& applications = platform.desktop.workspaceApplications;
    windowPanels = std::make_unique<WindowPanelsBridge>(*stackSelector, *browserOverlay, [&applications](pid_t pid) {
        const std::optional<WorkspaceApplication> app = applications.application(pid);
        return app ? app->icon : QImage();
    });
    windowStack = std::make_unique<WindowStackManager>(
        platform, *windowPanels,
        [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); },
        [](std::function<void()> work) { MainQueue::async(std::move(work)); });

    windowOperations = std::make_unique<WindowOperationsProvider>(*windowActions, *windowStack);

    const auto offMainThread = [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); };
    actionShell = std::make_unique<ShellStandIn>();
    textRecognizer = std::make_unique<UnavailableTextRecognizer>(platform.system.scheduler);
    const auto onMainThread = [](std::function<void()> work) { MainQueue::async(std::move(work)); };
    screenshotActions =
        std::make_unique<ScreenshotActions>(platform, *preferenceStore, *actionShell, offMainThread, onMainThread);
    screenTextCapture = std::make_unique<ScreenTextCapture>(platform, *preferenceStore, *debugLog, *actionShell,
                                                            *textRecognizer, offMainThread, onMainThread);
    actionExecutor = std::make_unique<ActionExecutor>(ActionExecutor::Services{.platform = platform,
                                                                               .preferences = *preferenceStore,
                                                                               .debugLog = *debugLog,
                                                                               .windows = *windowOperations,
                                                                               .screenshots = *screenshotActions,
                                                                               .screenText = *screenTextCapture,
                                                                               .shell = *actionShell});
    actionRunnerSlot = std::make_unique<ActionRunnerSlot>();
    actionRunnerSlot->registerRunner(actionExecutor.get());

    settingsState = std::make_unique<SettingsState>();
    gestureIndicator = std::make_unique<GestureIndicatorWindow>(platform.system.preferences);
    gestureSelectors = std::make_unique<GestureWindowSelectors>(*windowStack, *windowPanels, *stackSelector, *browserOverlay);
}

Components::~Components() {
    gestureSelectors.reset();
    gestureIndicator.reset();
    settingsState.reset();
    actionRunnerSlot.reset();
    actionExecutor.reset();
    screenTextCapture.reset();
    screenshotActions.reset();
    textRecognizer.reset();
    actionShell.reset();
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
    debugLog.reset();  // stops being the shared log
}
