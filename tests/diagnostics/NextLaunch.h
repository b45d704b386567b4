#pragma once

#include "diagnostics/CrashPrompt.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "platform/Platform.h"

// The crash handling of the launch after a crash, over the simulated services: the session
// started and the crash reporter installed, as start-up does it.
struct NextLaunch {
    explicit NextLaunch(Platform& platform) : log(platform)
    {
        log.startLog();
        reporter.install();
    }

    DebugLog log;
    DiagnosticsReport report{log};
    CrashPrompt prompt{log, report};
    CrashReporter reporter{log, prompt};
};
