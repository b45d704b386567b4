#include "platform/Platform.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/alerts/Alerts.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/eventtap/linux/LinuxEventTaps.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/paths/Paths.h"
#include "platform/preferences/FilePreferences.h"
#include "platform/process/ProcessInfo.h"
#include "platform/sampler/linux/LinuxStackSampler.h"
#include "platform/screens/Screens.h"
#include "platform/systeminfo/SystemInfo.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/windowserver/WindowServer.h"
#include "platform/windowserver/linux/X11WindowSystem.h"
#include "platform/workspace/Workspace.h"

Platform& Platform::system() {
    // Created once and never destroyed: the program's own threads (the log and watchdog
    // queues) may still use them while static objects are torn down at exit.
    static Platform* platform = [] {
        auto* paths = new LinuxPaths;
        auto* launcher = new LinuxProcessLauncher;
        auto* windows = new X11WindowSystem(X11WindowSystem::qtConnection);
        return new Platform{systemScheduler(),
                            *paths,
                            *new BuildAppInfo,
                            *new FilePreferences(paths->configFolder() + QStringLiteral("/tervalin/preferences.json")),
                            *new LinuxSystemLog(systemScheduler()),
                            *new LinuxSystemInfo,
                            *new QtScreens,
                            *new LinuxAccessibility,
                            *new X11WindowServer,
                            *new LinuxProcessInfo,
                            *launcher,
                            *new LinuxStackSampler,
                            *new LinuxCrashReports(*paths),
                            *new QtAlerts,
                            *new LinuxWorkspace,
                            *new LinuxEventTaps,
                            *windows,
                            *windows,
                            *windows};
    }();
    return *platform;
}
