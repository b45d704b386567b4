#include "app/AppDelegate.h"

#include "config/ConfigurationState.h"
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
    ConfigurationState::shared().loadConfiguration();
    // The crash prompt comes last, just before the home window would be brought to the front.
    CrashReporter::promptIfNewCrash();
}

void AppDelegate::applicationWillTerminate() {
    if (m_terminated) return;
    m_terminated = true;
    // A change made in the last moments before quitting still reaches the file.
    ConfigurationState& configuration = ConfigurationState::shared();
    if (configuration.isSavePending()) configuration.saveConfiguration();
    DebugLog::log(DebugLogCategory::app, QStringLiteral("terminate"), true);
    m_platform.preferences.set(QStringLiteral("DebugLog.wasRunning"), false);
    DebugLog::flush();
}
