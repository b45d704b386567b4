/*
 * Gathers the simulated services in one object, where each can be set up and inspected, and hands
 * those same objects to `platform`. The members are initialised from top to bottom and destroyed
 * in the reverse order, whatever order a constructor lists them in. A service that is given
 * another one must therefore stay declared below it.
 */
#pragma once

#include "base/VirtualScheduler.h"
#include "platform/Platform.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/alerts/Alerts.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/eventtap/sim/SimEventTaps.h"
#include "platform/hid/sim/SimHidEventSystem.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/paths/Paths.h"
#include "platform/preferences/Preferences.h"
#include "platform/process/ProcessInfo.h"
#include "platform/sampler/StackSampler.h"
#include "platform/screens/Screens.h"
#include "platform/systeminfo/SystemInfo.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/windowserver/WindowServer.h"
#include "platform/workspace/Workspace.h"
#include "platform/workspace/sim/SimApplicationActivation.h"

// Every platform service in its test form, on virtual time, with all folders under `root`.
class SimPlatform {
public:
    explicit SimPlatform(const QString& root);

    VirtualScheduler scheduler;
    SimPaths paths;
    SimAppInfo appInfo;
    SimPreferences preferences;
    SimSystemLog systemLog{scheduler};
    SimSystemInfo systemInfo;
    SimScreens screens;
    SimAccessibility accessibility;
    SimWindowServer windowServer;
    SimProcessInfo processInfo;
    SimProcessLauncher launcher;
    SimStackSampler stackSampler;
    // Needs `paths` to be declared earlier, as its initialiser takes it.
    SimCrashReports crashReports{paths};
    SimAlerts alerts;
    SimWorkspace workspace;
    // Takes the scheduler and the accessibility service, so it stays below both.
    SimEventTaps eventTaps{scheduler, accessibility};
    SimHidEventSystem hid;
    SimApplicationActivation applicationActivation;

    // Stays last: its initialiser names all the services above, and further up it would be given
    // members not yet constructed.
    Platform platform{scheduler,    paths,         appInfo,      preferences,  systemLog,
                      systemInfo,   screens,       accessibility, windowServer, processInfo,
                      launcher,     stackSampler,  crashReports, alerts,       workspace,
                      eventTaps,    hid,           applicationActivation};
};
