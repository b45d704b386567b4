/*
 * Words and runs the modal alert that offers the diagnostics archive, then acts on the answer.
 * Whether a date is given decides the title, the text and the second button; the note on the
 * report's contents and the first button are shared. The log gets a line before the alert opens
 * and another if the user turns it down, while accepting hands over to the report object.
 */
#include "diagnostics/CrashPrompt.h"

#include "base/TimeFormat.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"

#include <QCoreApplication>
#include <QRegularExpression>

CrashPrompt::CrashPrompt(DebugLog& log, DiagnosticsReport& report) : m_log(log), m_report(report) {}

QString CrashPrompt::dateText(TimePoint date, const QLocale& locale)
{
    // Qt knows long and short styles only; the medium one is the long date without its
    // weekday and with the month's short name ("May 1, 2024", "1. Mai 2024").
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Takes out the weekday with the comma and spaces after it: "dddd, MMMM d, yyyy" becomes "MMMM
    // d, yyyy", and the next replacement makes it "MMM d, yyyy". It needs four d's in a row, so a
    // day number written "d" or "dd" stays.
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.،]?\\s*"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    const QDateTime local = TimeFormat::toDateTime(date).toLocalTime();
    // Trimmed because a locale that puts the weekday last leaves the space before it behind.
    return locale.toString(local.date(), format.trimmed()) + QStringLiteral(", ") +
           locale.toString(local.time(), QLocale::ShortFormat);
}

void CrashPrompt::show(std::optional<TimePoint> date)
{
    m_log.logLine(DebugLogCategory::ui,
                  date ? QStringLiteral("crash prompt shown") : QStringLiteral("report prompt shown"), true);
    const QString appName = m_log.appName();
    AlertRequest alert;
    alert.style = AlertStyle::warning;
    if (date) {
        //: Crash prompt title. %1 is the app name.
        alert.title = QCoreApplication::translate("CrashPrompt", "%1 quit unexpectedly").arg(appName);
        //: Crash prompt. First %1 is a date, second is the app name.
        alert.text =
            QCoreApplication::translate(
                "CrashPrompt", "The last crash was on %1. To help fix it, click Show Report in File Manager "
                               "and send the .zip file to the %2 team.")
                .arg(dateText(*date), appName);
    } else {
        alert.title = QCoreApplication::translate("CrashPrompt", "Report a Problem");
        //: %1 is the app name.
        alert.text =
            QCoreApplication::translate(
                "CrashPrompt", "Click Show Report in File Manager and send the .zip file to the %1 team, "
                               "with a few words on what went wrong.")
                .arg(appName);
    }
    alert.text +=
        QStringLiteral("\n\n") +
        QCoreApplication::translate(
            "CrashPrompt", "The report holds the app's own log, its settings, crash details, your "
                           "computer's model and system version. It holds no screenshots, clipboard or "
                           "typed text.");
    // The order matters: answer 0 below is taken to be the first button.
    alert.buttons << QCoreApplication::translate("CrashPrompt", "Show Report in File Manager")
                  << (date ? QCoreApplication::translate("CrashPrompt", "Not Now")
                           : QCoreApplication::translate("CrashPrompt", "Cancel"));
    const int answer = m_log.platform().desktop.alerts.runModal(alert);
    // Any other value counts as a dismissal, and no archive is asked for.
    if (answer == 0) {
        m_report.presentArchive();
    } else {
        m_log.logLine(DebugLogCategory::ui, QStringLiteral("report prompt dismissed"));
    }
}
