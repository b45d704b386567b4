#include "app/AppDelegate.h"

#include "app/Components.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/preferences/Preferences.h"
#include "screenshots/annotation/ImageEncoding.h"

AppDelegate::AppDelegate(Components& components, QObject* parent) : QObject(parent), m_components(components)
{}

void AppDelegate::applicationDidFinishLaunching()
{
    m_components.debugLog->startLog();
    // A missing image writer makes saving to its format fail; the log says so at once.
    logMissingImageWriters(*m_components.debugLog);
    m_components.crashReporter->install();
    m_components.cpuWatchdog->start();
    // The accessibility-permission monitor was made with the components; then the
    // configuration loads and the services start.
    m_components.configuration->loadConfiguration();
    m_components.startInputServices();
    // The crash prompt comes last, just before the home window would be brought to the front.
    m_components.crashReporter->promptIfNew();
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    // A change made in the last moments before quitting still reaches the file.
    ConfigurationState& configuration = *m_components.configuration;
    if (configuration.isSavePending())
        (void)configuration.saveConfiguration();
    m_components.stopInputServices();
    m_components.debugLog->logLine(DebugLogCategory::app, QStringLiteral("terminate"), true);
    m_components.platform.system.preferences.set(QStringLiteral("DebugLog.wasRunning"), false);
    // Written before static objects go; a line logged after this goes to standard error.
    m_components.debugLog->stopLog();
}
