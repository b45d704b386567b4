#include "app/AppDelegate.h"

#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/preferences/Preferences.h"

AppDelegate::AppDelegate(Platform& platform, QObject* parent) : QObject(parent), m_platform(platform) {}

void AppDelegate::applicationDidFinishLaunching() {
    DebugLog::start();
    CrashReporter::installCrashReporter();
    CPUWatchdog::shared().start();
    // The crash prompt comes last, just before the home window would be brought to the front.
    CrashReporter::promptIfNewCrash();
}

void AppDelegate::applicationWillTerminate() {
    if (m_terminated) return;
    m_terminated = true;
    DebugLog::log(DebugLogCategory::app, QStringLiteral("terminate"), true);
    m_platform.preferences.set(QStringLiteral("DebugLog.wasRunning"), false);
    DebugLog::flush();
}
