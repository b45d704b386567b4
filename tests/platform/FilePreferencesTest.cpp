#include "platform/preferences/linux/LinuxPreferences.h"
#include "support/TempRoot.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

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

TEST(LinuxPreferences, AnUnreadableFileIsMovedAsideNotOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    writeAll(path, "{ \"half\": ");
    LinuxPreferences prefs(path);
    EXPECT_TRUE(prefs.storedValues().isEmpty());
    prefs.set(QStringLiteral("fresh"), 1);
    EXPECT_EQ(readAll(path + QStringLiteral(".unreadable")), "{ \"half\": ");
    EXPECT_EQ(LinuxPreferences(path).integer(QStringLiteral("fresh")), 1);
}

}  // namespace
