/*
 * Builds the program's long-lived objects and takes them down again. The constructor first makes
 * the log, preferences, configuration and diagnostics, passing each one references to those
 * already made, then lets the wire methods build the subsystems on that base. Every object is
 * owned by a member of the one Components set, while the others hold it by reference or plain
 * pointer, so nothing may be released while another part still uses it. The destructor therefore
 * spells out its own order, and clears two plain pointers on the way, before the objects behind
 * them are gone.
 */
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
#include "config/preferences/CustomGestureLookup.h"
#include "config/preferences/PreferenceFlag.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/BackgroundScheduler.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "editors/actions/ActionDisplay.h"
#include "editors/picker/ActionSelectionView.h"
#include "editors/keyboard/KeyboardView.h"
#include "editors/mousemap/KnownDeviceManager.h"
#include "input/buttons/ButtonActionsTransformer.h"
#include "input/chain/EventTransformerManager.h"
#include "input/devices/DeviceManager.h"
#include "events/BundleIdentifierLookup.h"
#include "input/permission/AccessibilityPermission.h"
#include "input/smoothscroll/SmoothScrollingEngine.h"
#include "input/tap/EventTap.h"
#include "input/transformers/ProgramTransformerFactory.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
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
#include "ui/state/SettingsState.h"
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
#include "ui/kit/Sheet.h"
#include "editors/picker/ActionSelectionView.h"
#include "editors/gestures/CustomGestureManager.h"
#include "editors/mousemap/MouseMapView.h"
#include "platform/appinfo/BuildInfo.h"
#include "platform/network/Network.h"
#include "platform/systeminfo/SystemInfo.h"
#include "platform/workspace/Workspace.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ModifierMappingView.h"
#include "settings/mouse/MouseView.h"
#include "settings/mouse/TouchpadView.h"
#include "settings/pages/AppPicker.h"
#include "settings/pages/AppPickerState.h"
#include "settings/pages/LogitechOptionsDisableWindow.h"
#include "settings/pages/PointerSettings.h"
#include "ui/state/PointerSettingsState.h"
#include "settings/pages/ScrollingSettings.h"
#include "settings/pages/ScrollingSettingsState.h"
#include "ui/state/DevicePickerStates.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"
#include "settings/window/LogExport.h"
#include "settings/window/SettingsPages.h"
#include "settings/window/SettingsWindow.h"
#include "shell/ShellHooks.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/StatusItem.h"
#include "shell/VersionRequirement.h"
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

// Serves as the constructor's default argument, so a caller that passes its own BackendSettings
// replaces both endpoints without touching BackendEndpoints.
BackendSettings BackendSettings::build()
{
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // field added to BackendSettings has to be named here in the same position.
    return {.installationEndpoint = QString::fromUtf8(BackendEndpoints::installation),
            .backendUrl = QString::fromUtf8(BackendEndpoints::backend)};
}

// The platform is kept by reference and must outlive this object. Some members are still empty on
// return: the windows that are made when first shown, and the event tap, which
// startInputServices() makes. Code that reaches for them has to allow for null or go through the
// ensure methods.
Components::Components(Platform& platform, BackendSettings backend) : platform(platform)
{
    debugLog = std::make_unique<DebugLog>(platform);
    // Hands over a plain pointer; debugLog stays the owner. The same holds for the shared bundle
    // lookup below.
    DebugLog::setShared(debugLog.get());
    hooks = std::make_unique<ShellHooks>();
    preferenceStore = std::make_unique<PreferenceStore>(platform.system.preferences, platform.system.paths,
                                                        platform.system.appInfo);
    notifications = std::make_unique<NotificationCenter>();
    keyboardShortcuts = std::make_unique<KeyboardShortcutsState>(*preferenceStore);
    configuration = std::make_unique<ConfigurationState>(platform);
    bundleIdentifiers = std::make_unique<BundleIdentifierLookup>(platform.desktop.runningApplications);
    BundleIdentifierLookup::setShared(bundleIdentifiers.get());
    // These three build on one another: the report reads the log, the prompt takes the log and the
    // report, and the reporter takes the log and the prompt. Moving one up would dereference a
    // pointer that is still empty.
    diagnosticsReport = std::make_unique<DiagnosticsReport>(*debugLog);
    crashPrompt = std::make_unique<CrashPrompt>(*debugLog, *diagnosticsReport);
    crashReporter = std::make_unique<CrashReporter>(*debugLog, *crashPrompt);
    // Made before the watchdog, which receives it by reference, and released after it in the
    // destructor.
    watchdogTimers = std::make_unique<BackgroundScheduler>(QStringLiteral("cpuwatchdog"));
    cpuWatchdog = std::make_unique<CPUWatchdog>(*debugLog, platform, *watchdogTimers);
    // The subsystems in the start-up order, each wired in its own file.
    wireScreenshots();
    wireClipboardAndEmoji();
    wireWindows();
    wireTextRecognition();
    wireActions();
    // The settings are this constructor's own parameter and end with it, so a part that needs an
    // endpoint later must keep a copy, not a reference.
    wireBackend(backend);
    wireInput();
    wireShell();
    wireTranslation();
    wireSettings();
}

// The order differs in places from the reverse of the member declarations. For example, statusItem
// is declared before translator, so the default order would free the translator first, while here
// the status item goes first. Members without a line here, such as notifications, imageWork and
// knownDevices, are destroyed after this body. Resetting an empty pointer does nothing, so windows
// that were never opened need no check.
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
    // The action shell outlives the status item, so it must let go of it before the item is freed.
    // Unlike a reset, this call goes through the pointer and needs the null check.
    if (actionShell)
        actionShell->setStatusItem(nullptr);
    // The translate popover is made over the translator and its keys, so the status item goes
    // before both.
    statusItem.reset();
    translator.reset();
    translationKeys.reset();
    screenshotEditors.reset();
    versionCheckState.reset();
    softwareUpdateState.reset();
    // The source of events goes first, then the transformer chains, then the devices.
    eventTap.reset();
    accessibilityPermission.reset();
    transformerManager.reset();
    deviceManager.reset();
    // A shared pointer: this gives up only the share held here, and the engine ends with its last
    // holder.
    smoothScrolling.reset();
    versionCheck.reset();
    installationTracker.reset();
    // Receives the device manager's new devices, so it is released only after that manager.
    backendService.reset();
    // Goes before the published preferences, the bridges and the settings state that the button
    // actions read.
    buttonActions.reset();
    chainCustomGestures.reset();
    forceOutOfDateMode.reset();
    chainKeyRepeat.reset();
    chainSelectors.reset();
    // The bridges keep plain pointers to the objects they forward to, so the chain's indicator and
    // selectors go before the real ones.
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
    // The image queue has no line in this body, so it still exists while the two thumbnail loaders
    // go.
    clipboardThumbnails.reset();
    screenshotThumbnails.reset();
    // The watchdog goes before the scheduler whose thread runs its ticks, and both go before the
    // log they were built on.
    cpuWatchdog.reset();
    watchdogTimers.reset();
    crashReporter.reset();
    crashPrompt.reset();
    diagnosticsReport.reset();
    // Cleared while the lookup still exists, so that the shared pointer never refers to a freed
    // object.
    BundleIdentifierLookup::setShared(nullptr);
    chainBundleIdentifiers.reset();
    bundleIdentifiers.reset();
    configuration.reset();
    keyboardShortcuts.reset();
    preferenceStore.reset();
    hooks.reset();
    debugLog.reset();  // stops being the shared log
}
