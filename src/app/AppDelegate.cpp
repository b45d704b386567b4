#include "app/AppDelegate.h"

#include "config/ConfigurationState.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/preferences/Preferences.h"

AppDelegate::AppDelegate(Platform& platform, ConfigurationState& configuration, QObject* parent)
    : QObject(parent), m_platform(platform), m_configuration(configuration) {}

void AppDelegate::applicationDidFinishLaunching() {
    DebugLog::start();
    CrashReporter::installCrashReporter();
    CPUWatchdog::shared().start();
    m_configuration.loadConfiguration();
    // The crash prompt comes last, just before the home window would be brought to the front.
    CrashReporter::promptIfNewCrash();
}

void AppDelegate::applicationWillTerminate() {
    if (m_terminated) return;
    m_terminated = true;
    // A change made in the last moments before quitting still reaches the file.
    if (m_configuration.isSavePending()) m_configuration.saveConfiguration();
    DebugLog::log(DebugLogCategory::app, QStringLiteral("terminate"), true);
    m_platform.system.preferences.set(QStringLiteral("DebugLog.wasRunning"), false);
    DebugLog::flush();
}
