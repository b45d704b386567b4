#pragma once

#include "base/Scheduler.h"

class Accessibility;
class Alerts;
class AppInfo;
class ClipboardMonitor;
class CompositorHelper;
class CrashReports;
class DesktopActions;
class DisplayLinks;
class EventTaps;
class HidEventSystem;
class InputTargets;
class KeyRepeatSettings;
class Network;
class Pasteboard;
class SavePanels;
class Paths;
class Preferences;
class ProcessInfo;
class ProcessLauncher;
class RunningApplications;
class Screens;
class ScreenCapture;
class SecretStore;
class StackSampler;
class SystemInfo;
class SyntheticKeyboard;
class SystemLog;
class ThreadPriority;
class WindowServer;
class Workspace;
class WindowElements;
class WindowList;
class WorkspaceApplications;
class ApplicationActivation;
class GlobalMouseMonitor;
class LaunchAtLogin;
class MoveCheck;
class SessionEvents;
class SystemTray;
class Updater;
class SystemTranslation;
class DesktopAcceleration;
class OpenPanels;
class OverlayPlacement;
class TextTyping;

// The process, its files and the machine it runs on.
struct SystemServices {
    Scheduler& scheduler;
    Paths& paths;
    AppInfo& appInfo;
    Preferences& preferences;
    SystemLog& systemLog;
    SystemInfo& systemInfo;
    ProcessInfo& processInfo;
    ProcessLauncher& launcher;
    StackSampler& stackSampler;
    CrashReports& crashReports;
    Network& network;                // every HTTPS request the program makes
    SecretStore& secrets;            // generic passwords by service and account
    SystemTranslation& translation;  // the desktop's own translation service
};

// The screens, windows and applications around the program, and its alerts.
class InstalledApplications;

struct DesktopServices {
    Screens& screens;
    WindowServer& windowServer;
    Workspace& workspace;
    RunningApplications& runningApplications;
    Alerts& alerts;
    WindowElements& windowElements;
    WindowList& windowList;
    WorkspaceApplications& workspaceApplications;
    ApplicationActivation& applicationActivation;
    DesktopActions& desktopActions;
    ScreenCapture& screenCapture;
    Pasteboard& pasteboard;
    SavePanels& savePanels;  // where the user saves a file
    ClipboardMonitor& clipboardMonitor;  // the clipboard as the history watches it
    SyntheticKeyboard& syntheticKeyboard;  // typing through the display server
    InstalledApplications& installedApplications;
    OpenPanels& openPanels;  // where the user chooses a file or folder to open
    OverlayPlacement& overlays;  // the program's own overlays above the other windows
};

// Watching and driving the input devices.
struct InputServices {
    Accessibility& accessibility;
    EventTaps& eventTaps;
    HidEventSystem& hid;
    DisplayLinks& displayLinks;  // frame clocks, for animating scroll movement
    KeyRepeatSettings& keyRepeat;
    DesktopAcceleration& desktopAcceleration;  // the desktop's own, turned off beside the program's
    TextTyping& typing;  // text and the paste keystroke into other applications' windows
    ThreadPriority& threadPriority;  // the input reader's place in the queue for the processor
    // The applications of the processes that events go to, as the input thread asks about them:
    // answered from what the target tracker published, never by reading /proc there. None
    // where no tracker runs (events then name no process).
    const RunningApplications* targetApplications = nullptr;
    // Where input goes now, as the tracker last published it; none where no tracker runs.
    const InputTargets* targets = nullptr;
};

// The program's own place on the desktop: its tray icon, its start at login, the user's
// session, its update checks, what watches the mouse around its popovers and its helper in the
// compositor.
struct ShellServices {
    SystemTray& tray;
    LaunchAtLogin& launchAtLogin;
    SessionEvents& session;
    Updater& updater;
    MoveCheck& moveCheck;
    GlobalMouseMonitor& mouseMonitor;
    CompositorHelper& compositorHelper;  // the one the user turns on (GNOME Shell's extension)
};

// The platform services a component may be given, by group; a new facility joins its group
// (or a new group) here rather than being passed around beside it. Built with designated
// initialisers. The running program uses host(); tests build a SimPlatform.
struct Platform {
    SystemServices system;
    DesktopServices desktop;
    InputServices input;
    ShellServices shell;

    // The Linux services, created on first use (main thread).
    static Platform& host();
    // The process's own folders and name, which host() shares: all a launch needs to find a
    // running copy, which it then hands over to without having touched the desktop session.
    struct ProcessBasics {
        Paths& paths;
        AppInfo& appInfo;
    };
    static ProcessBasics hostBasics();
};
