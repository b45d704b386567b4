#pragma once

#include "base/Scheduler.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// The program's time stamps. Qt has no pattern for the zone offset the logs use, so every
// stamp with an offset goes through here. File-name stamps use the fixed C locale
// (en_US_POSIX), never the user's.
namespace TimeFormat {

QDateTime toDateTime(TimePoint t);
TimePoint fromDateTime(const QDateTime& dt);

// "yyyy-MM-dd HH:mm:ss.SSS X" in the given zone: "2024-05-01 10:20:30.123 +02".
QString logStamp(TimePoint t, const QTimeZone& zone);

// The offset as "Z" for UTC, else sign and hours, with minutes only when not whole: "+02",
// "+0530", "-03".
QString zoneOffset(int offsetSeconds);

// A stamp for file and folder names, `qtPattern` in Qt's date-time format syntax.
QString fileStamp(TimePoint t, const QString& qtPattern, const QTimeZone& zone);

// "2024-05-01T08:20:30Z".
QString iso8601Utc(TimePoint t);

}  // namespace TimeFormat
