#include "platform/crashreports/CrashReports.h"

#include "platform/paths/Paths.h"

QString crashReportsFolder(const Paths& paths)
{
    return paths.home() + QStringLiteral("/Library/Logs/DiagnosticReports");
}
