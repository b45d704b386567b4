#include "platform/Platform.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/alerts/Alerts.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/paths/Paths.h"
#include "platform/preferences/FilePreferences.h"
#include "platform/process/ProcessInfo.h"
#include "platform/sampler/StackSampler.h"
#include "platform/screens/Screens.h"
#include "platform/systeminfo/SystemInfo.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/windowserver/WindowServer.h"
#include "platform/workspace/Workspace.h"

Platform& Platform::system() {
    static LinuxPaths paths;
    static BuildAppInfo appInfo;
    static FilePreferences preferences(paths.configFolder() + QStringLiteral("/tervalin/preferences.json"));
    static LinuxSystemLog systemLog(systemScheduler());
    static LinuxSystemInfo systemInfo;
    static QtScreens screens;
    static LinuxAccessibility accessibility;
    static X11WindowServer windowServer;
    static LinuxProcessInfo processInfo;
    static LinuxProcessLauncher launcher;
    static GdbStackSampler stackSampler(launcher, paths);
    static LinuxCrashReports crashReports(paths);
    static QtAlerts alerts;
    static LinuxWorkspace workspace;
    static Platform platform{systemScheduler(), paths,         appInfo,  preferences,  systemLog,
                             systemInfo,        screens,       accessibility, windowServer, processInfo,
                             launcher,          stackSampler,  crashReports,  alerts,       workspace};
    return platform;
}
