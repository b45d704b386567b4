/*
 * Drives the file-backed preference store against real files: in throwaway folders, and once on a
 * small disk that can be filled up. A test either plants a file and opens a store on it, or lets
 * one store write and opens a second on the same path, which shows that a value reached the file
 * and not just memory. Broken files, odd entries and failed saves are judged from three sides:
 * what the getters answer, which bytes are on disk afterwards, and which messages reached the
 * report callback.
 */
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
#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace {

// For stores whose messages are not what the test is checking.
void ignoreReports(const QString&) {}

TEST(LinuxPreferences, EveryValueTypeSurvivesAReopen)
{
    QTemporaryDir dir;
    // Nobody creates the folder "sub" beforehand, so the store has to make it before the first
    // value can be saved.
    const QString path = dir.filePath(QStringLiteral("sub/preferences.json"));
    // The 45 milliseconds matter: a text form that stopped at whole seconds would come back
    // unequal.
    const QDateTime date(QDate(2024, 5, 1), QTime(8, 20, 30, 45), QTimeZone::utc());
    {
        // This store is gone before the next one opens, which leaves the file as the one way the
        // values can travel.
        LinuxPreferences prefs(path);
        prefs.set(QStringLiteral("flag"), true);
        // The number is 2^53 + 1; a reader that went through a double would return
        // 9007199254740992.
        prefs.set(QStringLiteral("count"), qint64(9007199254740993));  // not exact as a double
        prefs.set(QStringLiteral("ratio"), 2.0);
        prefs.set(QStringLiteral("name"), QStringLiteral("Zoë \"quoted\""));
        prefs.set(QStringLiteral("when"), date);
        // The first element is itself JSON text, so its quotes have to be escaped on the way out
        // and it must come back as a string, not as an object.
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

// A value of the wrong type reads as absent (the registered default, else nothing), is
// reported once per key, and stays in the file exactly as written while other preferences
// change; only setting the key itself replaces it.
TEST(LinuxPreferences, AValueOfTheWrongTypeReadsAsItsDefaultAndStaysInTheFile)
{
    // Key and JSON text are pasted into the file as they are and searched for again after a
    // rewrite with the spaces taken out, so neither may contain a space.
    struct Case {
        const char* key;
        const char* json;  // as the file has it, and must keep it
        // Asks with the getter whose type the stored value does not fit, and is true when the
        // default or the empty answer comes back. The session number, for one, is above the qint64
        // limit of 9223372036854775807, so it has to give 0 and not a clipped value.
        std::function<bool(const LinuxPreferences&)> readsAsAbsent;
    } cases[] = {
        {"showInMenuBar", R"("no")", [](const LinuxPreferences& p) { return p.boolValue(QStringLiteral("showInMenuBar")); }},
        {"detailedLoggingOn", R"("yes")",
         [](const LinuxPreferences& p) { return !p.boolValue(QStringLiteral("detailedLoggingOn")); }},
        {"sessionNumber", "99999999999999999999",
         [](const LinuxPreferences& p) { return p.integer(QStringLiteral("sessionNumber")) == 0; }},
        {"ratio", "true", [](const LinuxPreferences& p) { return p.doubleValue(QStringLiteral("ratio")) == 0.0; }},
        {"nothing", "null", [](const LinuxPreferences& p) { return p.integer(QStringLiteral("nothing")) == 0; }},
        {"record", R"({"a":[1,{"b":null}]})",
         [](const LinuxPreferences& p) { return !p.string(QStringLiteral("record")).has_value(); }},
        {"list", R"(["a",null])", [](const LinuxPreferences& p) { return p.stringArray(QStringLiteral("list")).isEmpty(); }},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    QByteArray file = "{";
    // The buffer begins as a single brace of size 1, so the first entry gets no comma and each
    // later one does.
    for (const Case& c : cases)
        file += QByteArray(file.size() > 1 ? "," : "") + '"' + c.key + "\":" + c.json;
    ASSERT_TRUE(writeAll(path, file + "}"));

    QStringList reports;
    LinuxPreferences prefs(path, [&](const QString& message) { reports << message; });
    // The default for showInMenuBar is true while the file says "no", so a true answer can come
    // from nowhere but the default.
    prefs.registerDefaults({{QStringLiteral("showInMenuBar"), true}, {QStringLiteral("detailedLoggingOn"), false}});
    // Each key is read twice in table order. A report for each read would give 14 messages instead
    // of 7, and the index comparison further down relies on the order.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.readsAsAbsent(prefs)) << c.key;
        EXPECT_TRUE(c.readsAsAbsent(prefs)) << c.key << ", read again";
    }
    // An assertion, since the loop below indexes the reports by case and must not run past their
    // end.
    ASSERT_EQ(reports.size(), qsizetype(std::size(cases))) << reports.join(QLatin1Char('\n')).toStdString();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(reports[qsizetype(i)].contains(QLatin1Char('"') + QString::fromUtf8(cases[i].key) + QLatin1Char('"')));

    // Another preference changes: the file is rewritten with every odd value as it was.
    prefs.set(QStringLiteral("other"), 1);
    const QByteArray written = readAll(path);
    const QByteArray compact = QByteArray(written).replace(" ", "").replace("\n", "");
    for (const Case& c : cases)
        EXPECT_TRUE(compact.contains('"' + QByteArray(c.key) + "\":" + c.json)) << c.key << " in\n" << written.toStdString();

    // Setting the key itself is the one change that replaces it.
    prefs.set(QStringLiteral("showInMenuBar"), false);
    EXPECT_FALSE(LinuxPreferences(path, ignoreReports).boolValue(QStringLiteral("showInMenuBar")));
}

TEST(LinuxPreferences, EachUnreadableFileIsMovedAsideUnderItsOwnName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    // Sorted by name, and the last checks take the first entry for the older copy; the suffixes
    // therefore have to sort in the order the copies were made.
    const auto copies = [&] {
        return QDir(dir.path())
            .entryList({QStringLiteral("preferences.json.unreadable-*")}, QDir::Files, QDir::Name);
    };
    writeAll(path, "{ \"half\": ");
    {
        LinuxPreferences prefs(path, ignoreReports);
        EXPECT_TRUE(prefs.storedValues().isEmpty());
        // Saving after the failed read creates a new file under the original name, while the
        // broken bytes stay in the copy.
        prefs.set(QStringLiteral("fresh"), 1);
    }
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(readAll(dir.filePath(copies()[0])), "{ \"half\": ");
    EXPECT_EQ(LinuxPreferences(path).integer(QStringLiteral("fresh")), 1);

    // A second broken file, within the same second: the first copy stays.
    writeAll(path, "[]");
    // Valid JSON this time, but an array at the top instead of an object, which counts as
    // unreadable too. Constructing the store is enough to move the file; nothing is set.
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
    // Opening a FIFO for reading normally waits until somebody opens it for writing, and nobody
    // does here, so a store that simply opened its path would hang in its constructor.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QStringList reports;
    QElapsedTimer timer;
    timer.start();
    LinuxPreferences prefs(path, [&](const QString& message) { reports << message; });
    EXPECT_LT(timer.elapsed(), 2000);
    prefs.set(QStringLiteral("count"), 3);
    EXPECT_EQ(prefs.integer(QStringLiteral("count")), 3);
    // One message covers both the opening and the later set.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(path + QStringLiteral(" is not a regular file")))
        << reports[0].toStdString();
    EXPECT_EQ(QFileInfo(path).isFile(), false);
    // QDir::System is what makes the listing include a FIFO. A single entry also shows that no
    // side copy or temporary file was left next to it.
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
    // The baseline for the comparison after the failed saves; it must not be empty, or an emptied
    // file would pass for an unchanged one.
    const QByteArray old = readAll(path);
    ASSERT_FALSE(old.isEmpty());
    ASSERT_TRUE(disk.fill());

    // The long value stays in memory, so the save for the following key has to carry it as well.
    // Both saves meet the full disk, yet one report is expected.
    prefs.set(QStringLiteral("lost"), QString(8192, QLatin1Char('x')));
    prefs.set(QStringLiteral("lost too"), 2);
    // Byte for byte the same: a failed save may not shorten or half overwrite the last good file.
    EXPECT_EQ(readAll(path), old);
    ASSERT_EQ(reports.size(), 1) << "a run of failures is reported once";
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("Cannot save the preferences: ")));
    EXPECT_TRUE(reports[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << reports[0].toStdString();
    EXPECT_EQ(prefs.integer(QStringLiteral("lost too")), 2) << "the values stay in memory";

    // Room again: the next change writes everything.
    ASSERT_TRUE(QFile::remove(disk.path() + QStringLiteral("/filler")));
    prefs.set(QStringLiteral("back"), true);
    // A fresh store finds a key that was set while the disk was full, although the change that
    // triggered the save was to another key.
    EXPECT_EQ(LinuxPreferences(path).integer(QStringLiteral("lost too")), 2);
}

}  // namespace
