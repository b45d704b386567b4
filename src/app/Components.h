#pragma once

#include "actions/ActionShell.h"
#include "base/Subscription.h"
#include "editors/mousemap/ModifierMappingSheetFactory.h"

#include <QPointF>
#include <QString>

#include <memory>

class AccessibilityPermission;
class BackendService;
class InstallationTracker;
class VersionCheckState;
class ActionExecutor;
class ActionRunner;
class ActionRunnerSlot;
class GestureIndicator;
class WindowSelectors;
class BackgroundScheduler;
class DeviceManager;
class KnownDeviceManager;
class EventTap;
class EventTransformerManager;
class SmoothScrollingEngine;
struct ButtonActionsServices;
class BundleIdentifierLookup;
class CPUWatchdog;
class ConfigurationState;
class CrashPrompt;
class CrashReporter;
class DebugLog;
class DiagnosticsReport;
class EmojiHistoryManager;
class EmojiPickerWindow;
class GestureIndicatorWindow;
class GestureWindowSelectors;
class ImageWorkQueue;
class ThumbnailLoader;
class ScreenshotPruner;
struct GalleryServices;
class ClipboardHistoryTracker;
struct ClipboardViewServices;
class ClipboardPaste;
class ClipboardManagerWindow;
class KeyboardShortcutsState;
class KeyRepeatSettings;
class NotificationCenter;
class PreferenceFlag;
class PreferenceStore;
class PublishedCustomGestures;
class ScreenTextCapture;
class ScreenshotEditingState;
class ScreenshotEditors;
class ScreenshotActions;
class ShellStandIn;
class TextRecognizer;
class TextRecognitionWarmup;
class SettingsState;
class QueuedWindowPictureLoader;
class WindowActions;
class WindowBrowserOverlayWindow;
struct WindowMinimizeStateStore;
class WindowPanelsBridge;
class WindowSnapAnimator;
class WindowSnapStateStore;
class WindowOperationsProvider;
class WindowStackManager;
class WindowStackSelectorWindow;
class SoftwareUpdateState;
class StatusItem;
class StatusItemShell;
class VersionRequirement;
class DeviceState;
class SchemeState;
class LanguageManager;
class HomeViewState;
class HomeWindow;
class SettingsTransfer;
struct HomePages;
class DevicePickerState;
class DeviceIndicatorState;
class DevicePickerSectionState;
class LogExporter;
class SettingsWindow;
struct SettingsPages;
class ScrollingSettingsState;
class PointerSettingsState;
class ButtonsSettingsState;
class CustomGestureManager;
class AppPickerState;
class LogitechOptionsDisableWindow;
struct ShellHooks;
struct Platform;
class APIKeyStore;
class AITranslator;

// Where the product's servers are: each empty, or an https URL. An empty one makes a program
// that makes no such call.
struct BackendSettings {
    QString installationEndpoint;
    QString backendUrl;  // ends in "/v1"

    // The build's own settings.
    static BackendSettings build();
};

// The program's components, built once in a fixed order (the order of the members below),
// each handed its collaborators. No library builds another component for itself: whatever a
// component needs comes from here. Destroyed in the reverse order; the program keeps its
// one set for the life of the process.
class Components {
public:
    explicit Components(Platform& platform, BackendSettings backend = BackendSettings::build());
    ~Components();
    Components(const Components&) = delete;
    Components& operator=(const Components&) = delete;

    // Starts the devices and, when the process is trusted and a probe tap can be made, the
    // event tap; again after the session became active.
    void startInputServices();
    // The event tap alone: started and enabled when the process is trusted and a probe tap
    // can be made, removed otherwise.
    void startEventTap();
    // The status item, made once (by the application delegate, first thing). It then shows
    // the popovers that the actions ask for.
    StatusItem& createStatusItem();
    // Switches the event tap off and gives every device back its own pointer speed and
    // acceleration (when the session becomes inactive, and when quitting).
    void stopInputServices();

    Platform& platform;
    // First, and made the shared log at once: everything after it may log.
    std::unique_ptr<DebugLog> debugLog;
    // The services of the program's later parts (windows, screenshots, clipboard, text
    // recognition, backend), each registered by its part; empty ones are logged as
    // unavailable.
    std::unique_ptr<ShellHooks> hooks;
    std::unique_ptr<PreferenceStore> preferenceStore;
    // The named notifications between the parts of the program.
    std::unique_ptr<NotificationCenter> notifications;
    std::unique_ptr<KeyboardShortcutsState> keyboardShortcuts;
    std::unique_ptr<ConfigurationState> configuration;
    // Made the lookup that bundleIdentifierForPid() asks.
    std::unique_ptr<BundleIdentifierLookup> bundleIdentifiers;
    // The chain's own lookup, on the input thread: over what the target tracker published where
    // one runs, so that the chain never reads /proc.
    std::unique_ptr<BundleIdentifierLookup> chainBundleIdentifiers;
    std::unique_ptr<DiagnosticsReport> diagnosticsReport;
    std::unique_ptr<CrashPrompt> crashPrompt;
    std::unique_ptr<CrashReporter> crashReporter;
    // The watchdog's ticks run on a thread of their own, so that a busy main thread is seen.
    std::unique_ptr<BackgroundScheduler> watchdogTimers;
    std::unique_ptr<CPUWatchdog> cpuWatchdog;
    // Screenshots: the one queue that encodes, writes and reads image files off the main
    // thread, and the tool and colour settings that every editor window shares.
    std::unique_ptr<ImageWorkQueue> imageWork;
    std::unique_ptr<ScreenshotEditingState> screenshotEditingState;
    // The open annotation editors; the shell's and the actions' editor hook opens them.
    std::unique_ptr<ScreenshotEditors> screenshotEditors;
    // The previews of the screenshot gallery and of the clipboard history, the pruner of the
    // screenshot folder, and what the status menu's gallery works with.
    std::unique_ptr<ThumbnailLoader> screenshotThumbnails;
    std::unique_ptr<ThumbnailLoader> clipboardThumbnails;
    std::unique_ptr<ScreenshotPruner> screenshotPruner;
    std::unique_ptr<GalleryServices> gallery;
    // The clipboard history: the tracker that keeps every copy as an item file, and what its
    // views work with.
    std::unique_ptr<ClipboardHistoryTracker> clipboardTracker;
    std::unique_ptr<ClipboardViewServices> clipboardViews;
    std::unique_ptr<ClipboardPaste> clipboardPaste;
    // Made when first shown.
    std::unique_ptr<ClipboardManagerWindow> clipboardManager;
    // Window management: snapping, maximize and minimize, and the window-switching actions
    // with their panels.
    std::unique_ptr<WindowSnapStateStore> windowSnapStates;
    std::unique_ptr<WindowSnapAnimator> windowSnapAnimator;
    std::unique_ptr<WindowMinimizeStateStore> windowMinimizeStates;
    std::unique_ptr<WindowActions> windowActions;
    std::unique_ptr<WindowStackSelectorWindow> stackSelector;
    std::unique_ptr<QueuedWindowPictureLoader> windowPictures;
    std::unique_ptr<WindowBrowserOverlayWindow> browserOverlay;
    std::unique_ptr<WindowPanelsBridge> windowPanels;
    std::unique_ptr<WindowStackManager> windowStack;
    std::unique_ptr<WindowOperationsProvider> windowOperations;
    // Actions: the executor and its effects. The shell and the recogniser stand in until the
    // parts of the program that show popovers and recognise text are there. The executor is
    // registered in the slot through which the keyboard shortcuts run their actions.
    std::unique_ptr<ShellStandIn> shellStandIn;
    // The actions' shell: the status item's popovers once it exists, the stand-in for the rest.
    std::unique_ptr<StatusItemShell> actionShell;
    // Text recognition in a child process of the program, and its warm-up.
    std::unique_ptr<TextRecognizer> textRecognizer;
    std::unique_ptr<TextRecognitionWarmup> recognitionWarmup;
    std::unique_ptr<ScreenshotActions> screenshotActions;
    std::unique_ptr<ScreenTextCapture> screenTextCapture;
    std::unique_ptr<ActionExecutor> actionExecutor;
    std::unique_ptr<ActionRunnerSlot> actionRunnerSlot;

    // What the button actions show and read: the settings window's state (its recording flag),
    // the gesture indicator and the window selectors of the held-button gestures.
    std::unique_ptr<SettingsState> settingsState;
    std::unique_ptr<GestureIndicatorWindow> gestureIndicator;
    std::unique_ptr<GestureWindowSelectors> gestureSelectors;
    // Where the event chain runs on an input thread: what it starts on the main thread.
    std::unique_ptr<ActionRunner> chainActionRunner;
    std::unique_ptr<GestureIndicator> chainIndicator;
    std::unique_ptr<WindowSelectors> chainSelectors;
    std::unique_ptr<KeyRepeatSettings> chainKeyRepeat;
    // The preferences the button actions read on the input thread, kept current by the main thread.
    std::unique_ptr<PreferenceFlag> forceOutOfDateMode;
    std::unique_ptr<PublishedCustomGestures> chainCustomGestures;
    std::unique_ptr<ButtonActionsServices> buttonActions;
    // The product's servers: the backend (device records and the minimum version, the sink of
    // the device manager's new devices while it is enabled), the installation record and the
    // minimum-version check. Each makes no call while its endpoint setting is empty.
    std::unique_ptr<BackendService> backendService;
    std::unique_ptr<InstallationTracker> installationTracker;
    std::unique_ptr<VersionCheckState> versionCheck;
    // Input: the smooth-scrolling engine, the devices and their settings, the transformer
    // chains, the permission monitor and the event tap. The tap is made when the services
    // start (see startInputServices).
    std::shared_ptr<SmoothScrollingEngine> smoothScrolling;
    // The devices the program has a picture for; the device manager's devices read it.
    std::unique_ptr<KnownDeviceManager> knownDevices;
    std::unique_ptr<DeviceManager> deviceManager;
    std::unique_ptr<EventTransformerManager> transformerManager;
    std::unique_ptr<AccessibilityPermission> accessibilityPermission;
    std::unique_ptr<EventTap> eventTap;
    // Hands "bypass events from other applications" to the taps: other programs' devices are
    // then left alone.
    Subscription otherProgramsDevices;

    // The shell: what the update checks found, what the backend requires, and the tray icon
    // with its menu and popovers.
    std::unique_ptr<SoftwareUpdateState> softwareUpdateState;
    std::unique_ptr<VersionRequirement> versionCheckState;
    std::unique_ptr<StatusItem> statusItem;
    // Translation: the AI providers' keys in the keyring and the requests to them; the
    // status item's translate popover is made over them.
    std::unique_ptr<APIKeyStore> translationKeys;
    std::unique_ptr<AITranslator> translator;

    // The settings side's selection (the device or the default mouse, and its scheme), the
    // interface language, and the home window with its state, its device pages (registered by
    // the pages' parts) and the settings transfer. The window is made when first shown.
    std::unique_ptr<DeviceState> deviceState;
    std::unique_ptr<SchemeState> schemeState;
    std::unique_ptr<LanguageManager> languageManager;
    std::unique_ptr<HomePages> homePages;
    std::unique_ptr<HomeViewState> homeViewState;
    std::unique_ptr<SettingsTransfer> settingsTransfer;
    std::unique_ptr<HomeWindow> homeWindow;
    // The home window, made on first use.
    HomeWindow& ensureHomeWindow();

    // The settings window: the device picker's states, the log export, the device pages
    // (registered by the pages' part) and the window itself, made when first shown.
    std::unique_ptr<DevicePickerState> devicePickerState;
    std::unique_ptr<DeviceIndicatorState> deviceIndicatorState;
    std::unique_ptr<DevicePickerSectionState> devicePickerSectionState;
    std::unique_ptr<LogExporter> logExporter;
    std::unique_ptr<SettingsPages> settingsPages;
    std::unique_ptr<ScrollingSettingsState> scrollingSettingsState;
    std::unique_ptr<PointerSettingsState> pointerSettingsState;
    // The mapping editors' shared state: the button settings of the selection and the store of
    // the custom gestures.
    std::unique_ptr<ButtonsSettingsState> buttonsSettingsState;
    std::unique_ptr<CustomGestureManager> customGestures;
    // The mouse map's modifier-combination sheet; the settings pages set it, the map reads it
    // when a tap needs it (empty: none registered).
    ModifierMappingSheetFactory modifierMappingSheet;
    std::unique_ptr<AppPickerState> appPickerState;
    std::unique_ptr<LogitechOptionsDisableWindow> otherVendorPrompt;
    std::unique_ptr<SettingsWindow> settingsWindow;
    SettingsWindow& ensureSettingsWindow();

    // The emoji picker: the recent emoji, and the window, made at its first opening (which
    // also loads the emoji table).
    std::unique_ptr<EmojiHistoryManager> emojiHistory;
    std::unique_ptr<EmojiPickerWindow> emojiPicker;

private:
    // Each subsystem's wiring, in its own file (Wiring<Subsystem>.cpp); the constructor calls
    // them in the start-up order, after the log, the preferences, the configuration and the
    // diagnostics that all of them use.
    void wireScreenshots();
    void wireClipboardAndEmoji();
    void wireWindows();
    void wireTextRecognition();
    void wireActions();
    void wireBackend(const BackendSettings& backend);
    void wireInput();
    void wireShell();
    void wireTranslation();
    void wireSettings();
    // Opens the clipboard manager or the emoji picker at a point (screen coordinates, origin at
    // the primary screen's bottom left), made at the first opening.
    bool showPointerWindow(PointerWindow window, QPointF screenPoint);
};
