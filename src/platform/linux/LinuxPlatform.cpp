#include "platform/Platform.h"

#include "platform/accessibility/linux/LinuxAccessibility.h"
#include "platform/alerts/linux/LinuxAlerts.h"
#include "platform/appinfo/linux/LinuxAppInfo.h"
#include "platform/crashreports/linux/LinuxCrashReports.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "platform/paths/linux/LinuxPaths.h"
#include "platform/preferences/linux/LinuxPreferences.h"
#include "platform/process/linux/LinuxProcessInfo.h"
#include "platform/sampler/linux/LinuxStackSampler.h"
#include "platform/screens/linux/LinuxScreens.h"
#include "platform/systeminfo/linux/LinuxSystemInfo.h"
#include "platform/systemlog/linux/LinuxSystemLog.h"
#include "platform/windowserver/linux/LinuxWindowServer.h"
#include "platform/workspace/linux/LinuxWorkspace.h"

Platform& Platform::system() {
    // Created once and never destroyed: the program's own threads (the log and watchdog
    // queues) may still use them while static objects are torn down at exit.
    static Platform* platform = [] {
        auto* paths = new LinuxPaths;
        auto* launcher = new LinuxProcessLauncher;
        return new Platform{systemScheduler(),
                            *paths,
                            *new LinuxAppInfo,
                            *new LinuxPreferences(paths->configFolder() + QStringLiteral("/tervalin/preferences.json")),
                            *new LinuxSystemLog(systemScheduler()),
                            *new LinuxSystemInfo,
                            *new LinuxScreens,
                            *new LinuxAccessibility,
                            *new LinuxWindowServer,
                            *new LinuxProcessInfo,
                            *launcher,
                            *new GdbStackSampler(*launcher, *paths),
                            *new LinuxCrashReports(*paths),
                            *new LinuxAlerts,
                            *new LinuxWorkspace};
    }();
    return *platform;
}
