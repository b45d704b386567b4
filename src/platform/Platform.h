#pragma once

#include "base/Scheduler.h"

class Accessibility;
class Alerts;
class AppInfo;
class CrashReports;
class EventTaps;
class HidEventSystem;
class Paths;
class Preferences;
class ProcessInfo;
class ProcessLauncher;
class Screens;
class StackSampler;
class SystemInfo;
class SystemLog;
class WindowServer;
class Workspace;
class ApplicationActivation;

// The platform services a component may be given. The running program uses system();
// tests build a SimPlatform.
struct Platform {
    Scheduler& scheduler;
    Paths& paths;
    AppInfo& appInfo;
    Preferences& preferences;
    SystemLog& systemLog;
    SystemInfo& systemInfo;
    Screens& screens;
    Accessibility& accessibility;
    WindowServer& windowServer;
    ProcessInfo& processInfo;
    ProcessLauncher& launcher;
    StackSampler& stackSampler;
    CrashReports& crashReports;
    Alerts& alerts;
    Workspace& workspace;
    EventTaps& eventTaps;
    HidEventSystem& hid;
    ApplicationActivation& applicationActivation;

    // The Linux services, created on first use (main thread).
    static Platform& system();
};
