/*
 * Assembles the Linux platform services into one Platform and hands out that same object on each
 * call. The first call builds the whole set inside the initialiser of a function-local static, so
 * threads that arrive meanwhile wait for it to finish, and later calls just return the reference.
 * A service's constructor must not call this function, as that would re-enter the unfinished
 * initialisation.
 */
#include "platform/Platform.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/alerts/Alerts.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/eventtap/linux/LinuxEventTaps.h"
#include "platform/hid/linux/LinuxHidEventSystem.h"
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
#include "platform/workspace/linux/LinuxApplicationActivation.h"

Platform& Platform::system() {
    // Created once and never destroyed: the program's own threads (the log and watchdog
    // queues) may still use them while static objects are torn down at exit.
    static Platform* platform = [] {
        // These two get names because other services are built from them: the preferences, stack
        // sampler and crash reports use the folders, and the stack sampler also uses the launcher.
        auto* paths = new LinuxPaths;
        auto* launcher = new LinuxProcessLauncher;
        // A configuration folder of "/home/u/.config" puts the preferences in
        // "/home/u/.config/tervalin/preferences.json".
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
                            *new GdbStackSampler(*launcher, *paths),
                            *new LinuxCrashReports(*paths),
                            *new QtAlerts,
                            *new LinuxWorkspace,
                            *new LinuxEventTaps,
                            *new LinuxHidEventSystem,
                            *new LinuxApplicationActivation};
    }();
    return *platform;
}
