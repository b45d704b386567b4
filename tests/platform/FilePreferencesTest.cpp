#include "platform/preferences/linux/LinuxPreferences.h"
#include "support/SmallDisk.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

namespace {

void ignoreReports(const QString&) {}

TEST(LinuxPreferences, EveryValueTypeSurvivesAReopen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/preferences.json"));
    const QDateTime date(QDate(2024, 5, 1), QTime(8, 20, 30, 45), QTimeZone::utc());
    {
        LinuxPreferences prefs(path);
        prefs.set(QStringLiteral("flag"), true);
        prefs.set(QStringLiteral("count"), qint64(9007199254740993));  // not exact as a double
        prefs.set(QStringLiteral("ratio"), 2.0);
        prefs.set(QStringLiteral("name"), QStringLiteral("Zoë \"quoted\""));
        prefs.set(QStringLiteral("when"), date);
        prefs.set(QStringLiteral("list"), QStringList{QStringLiteral("{\"a\":1}"), QStringLiteral("b")});
    }
    LinuxPreferences prefs(path);
    EXPECT_TRUE(prefs.boolValue(QStringLiteral("flag")));
    EXPECT_EQ(prefs.integer(QStringLiteral("count")), qint64(9007199254740993));
    EXPECT_EQ(prefs.object(QStringLiteral("ratio"))->typeId(), QMetaType::Double) << "2.0 stays a double";
    EXPECT_EQ(prefs.string(QStringLiteral("name")), QStringLiteral("Zoë \"quoted\""));
    EXPECT_EQ(prefs.date(QStringLiteral("when")), date);
    EXPECT_EQ(prefs.stringArray(QStringLiteral("list")),
              (QStringList{QStringLiteral("{\"a\":1}"), QStringLiteral("b")}));
}

TEST(LinuxPreferences, EachUnreadableFileIsMovedAsideUnderItsOwnName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    const auto copies = [&] {
        return QDir(dir.path())
            .entryList({QStringLiteral("preferences.json.unreadable-*")}, QDir::Files, QDir::Name);
    };
    writeAll(path, "{ \"half\": ");
    {
        LinuxPreferences prefs(path, ignoreReports);
        EXPECT_TRUE(prefs.storedValues().isEmpty());
        prefs.set(QStringLiteral("fresh"), 1);
    }
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(readAll(dir.filePath(copies()[0])), "{ \"half\": ");
    EXPECT_EQ(LinuxPreferences(path).integer(QStringLiteral("fresh")), 1);

    // A second broken file, within the same second: the first copy stays.
    writeAll(path, "[]");
    LinuxPreferences(path, ignoreReports);
    const QStringList kept = copies();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(readAll(dir.filePath(kept[0])), "{ \"half\": ");
    EXPECT_EQ(readAll(dir.filePath(kept[1])), "[]");
}

// A FIFO (or any entry that is not a regular file) is neither read, which would block, nor
// replaced: the values live in memory for the run and the reporter says why.
TEST(LinuxPreferences, AFifoIsLeftAloneAndTheValuesStayInMemory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QStringList reports;
    QElapsedTimer timer;
    timer.start();
    LinuxPreferences prefs(path, [&](const QString& message) { reports << message; });
    EXPECT_LT(timer.elapsed(), 2000);
    prefs.set(QStringLiteral("count"), 3);
    EXPECT_EQ(prefs.integer(QStringLiteral("count")), 3);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(path + QStringLiteral(" is not a regular file")))
        << reports[0].toStdString();
    EXPECT_EQ(QFileInfo(path).isFile(), false);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("preferences.json")});
}

TEST(LinuxPreferences, AFullDiskKeepsTheFileAndIsReportedOnce)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.path() + QStringLiteral("/preferences.json");
    QStringList reports;
    LinuxPreferences prefs(path, [&](const QString& message) { reports << message; });
    prefs.set(QStringLiteral("kept"), true);
    const QByteArray old = readAll(path);
    ASSERT_FALSE(old.isEmpty());
    ASSERT_TRUE(disk.fill());

    prefs.set(QStringLiteral("lost"), QString(8192, QLatin1Char('x')));
    prefs.set(QStringLiteral("lost too"), 2);
    EXPECT_EQ(readAll(path), old);
    ASSERT_EQ(reports.size(), 1) << "a run of failures is reported once";
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("Cannot save the preferences: ")));
    EXPECT_TRUE(reports[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << reports[0].toStdString();
    EXPECT_EQ(prefs.integer(QStringLiteral("lost too")), 2) << "the values stay in memory";

    // Room again: the next change writes everything.
    ASSERT_TRUE(QFile::remove(disk.path() + QStringLiteral("/filler")));
    prefs.set(QStringLiteral("back"), true);
    EXPECT_EQ(LinuxPreferences(path).integer(QStringLiteral("lost too")), 2);
}

}  // namespace
