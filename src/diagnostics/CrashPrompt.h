#pragma once

#include "base/Scheduler.h"

#include <QLocale>
#include <QString>

#include <optional>

class DebugLog;
class DiagnosticsReport;

// The one modal alert after a crash ("... quit unexpectedly", with the crash's date) and on
// request ("Report a Problem"); its first button builds the report archive and reveals it.
class CrashPrompt {
public:
    CrashPrompt(DebugLog& log, DiagnosticsReport& report);

    // Main thread only; returns when the user has answered (and the archive is made).
    void show(std::optional<TimePoint> date);

    // A date in the user's locale: medium date style, short time style.
    static QString dateText(TimePoint date, const QLocale& locale = QLocale());

private:
    DebugLog& m_log;
    DiagnosticsReport& m_report;
};
