#include "app/Components.h"

#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/BackgroundScheduler.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "input/events/BundleIdentifierLookup.h"
#include "platform/Platform.h"

Components::Components(Platform& platform) : platform(platform) {
    debugLog = std::make_unique<DebugLog>(platform);
    DebugLog::setShared(debugLog.get());
    preferenceStore = std::make_unique<PreferenceStore>(platform.system.preferences, platform.system.paths,
                                                        platform.system.appInfo);
    keyboardShortcuts = std::make_unique<KeyboardShortcutsState>(*preferenceStore);
    configuration = std::make_unique<ConfigurationState>(platform);
    bundleIdentifiers = std::make_unique<BundleIdentifierLookup>(platform.desktop.runningApplications);
    BundleIdentifierLookup::setShared(bundleIdentifiers.get());
    diagnosticsReport = std::make_unique<DiagnosticsReport>(*debugLog);
    crashPrompt = std::make_unique<CrashPrompt>(*debugLog, *diagnosticsReport);
    crashReporter = std::make_unique<CrashReporter>(*debugLog, *crashPrompt);
    watchdogTimers = std::make_unique<BackgroundScheduler>();
    cpuWatchdog = std::make_unique<CPUWatchdog>(*debugLog, platform, *watchdogTimers);
}

Components::~Components() {
    cpuWatchdog.reset();
    watchdogTimers.reset();
    crashReporter.reset();
    crashPrompt.reset();
    diagnosticsReport.reset();
    BundleIdentifierLookup::setShared(nullptr);
    bundleIdentifiers.reset();
    configuration.reset();
    keyboardShortcuts.reset();
    preferenceStore.reset();
    debugLog.reset();  // stops being the shared log
}
