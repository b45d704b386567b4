/*
 * Checks how a fixed instant is written as a log stamp, a file stamp and an ISO 8601 stamp. The
 * zone is passed in for the first two, so the results do not depend on the machine's own zone.
 */
#include "base/TimeFormat.h"

#include <gtest/gtest.h>

namespace {

// 2024-05-01 08:20:30.045 UTC
const TimePoint kInstant = TimePoint(std::chrono::milliseconds(1714551630045));

TEST(TimeFormat, LogStampWritesTheZoneOffsetInItsShortestForm)
{
    struct Case {
        const char* zone;
        const char* expected;
    } cases[] = {
        {"UTC", "2024-05-01 08:20:30.045 Z"},
        {"Europe/Berlin", "2024-05-01 10:20:30.045 +02"},
        {"Asia/Kolkata", "2024-05-01 13:50:30.045 +0530"},
        {"America/New_York", "2024-05-01 04:20:30.045 -04"},
        {"America/St_Johns", "2024-05-01 05:50:30.045 -0230"},
    };
    // Minutes appear in the offset only when they are not zero: Berlin gives +02, Kolkata +0530,
    // and UTC becomes Z.
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        EXPECT_EQ(TimeFormat::logStamp(kInstant, zone).toStdString(), c.expected) << c.zone;
    }
}

TEST(TimeFormat, FileStampAndIsoStampIgnoreTheUserLocale)
{
    // This locale writes its own digits by default, so a formatter that used the default locale
    // would fail here.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(TimeFormat::fileStamp(kInstant, QStringLiteral("yyyy-MM-dd HH.mm.ss"), QTimeZone::utc()),
              QStringLiteral("2024-05-01 08.20.30"));
    EXPECT_EQ(TimeFormat::iso8601Utc(kInstant), QStringLiteral("2024-05-01T08:20:30Z"));
    QLocale::setDefault(QLocale::c());
}

}  // namespace
