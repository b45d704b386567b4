/*
 * Turns time points into UTC date-times and formats those as text, moved into the wanted zone
 * where one is given. The stamp functions build on toDateTime() and format through the C locale,
 * so digits stay ASCII.
 */
#include "base/TimeFormat.h"

#include <QLocale>

#include <cstdlib>

namespace TimeFormat {

QDateTime toDateTime(TimePoint t)
{
    // duration_cast truncates toward zero: anything finer than a millisecond is lost.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

TimePoint fromDateTime(const QDateTime& dt)
{
    return TimePoint(std::chrono::milliseconds(dt.toMSecsSinceEpoch()));
}

QString zoneOffset(int offsetSeconds)
{
    if (offsetSeconds == 0)
        return QStringLiteral("Z");
    // Seconds below a minute are dropped: 19800 gives total 330, so hours 5 and minutes 30,
    // "+0530"; -10800 gives "-03".
    const int total = std::abs(offsetSeconds) / 60;
    const int hours = total / 60;
    const int minutes = total % 60;
    QString text = offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+");
    text += QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0'));
    if (minutes != 0)
        text += QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0'));
    return text;
}

QString logStamp(TimePoint t, const QTimeZone& zone)
{
    const QDateTime local = toDateTime(t).toTimeZone(zone);
    return QLocale::c().toString(local, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) +
           zoneOffset(local.offsetFromUtc());
}

QString fileStamp(TimePoint t, const QString& qtPattern, const QTimeZone& zone)
{
    return QLocale::c().toString(toDateTime(t).toTimeZone(zone), qtPattern);
}

QString iso8601Utc(TimePoint t)
{
    return QLocale::c().toString(toDateTime(t), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

}  // namespace TimeFormat
