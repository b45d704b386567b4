/*
 * Checks the naming, writing, pruning and reading of clipboard item files in temporary folders. An
 * item's name carries its kind and a 19-character stamp, and pruning works from those names, so
 * most tests build names and compare which files are left. The remaining tests cover the two text
 * forms in which other programs pass copied files, and the JSON list in which the history keeps
 * them. In the readers, an empty list and no list at all are different results.
 */
#include "clipboard/ClipboardFiles.h"
#include "ClipboardFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace ClipboardFiles;

// Names an item by seconds after 14:00:00, so 70 gives 14-01-10. The fixed-width stamp makes a
// larger number sort later by name as well as by time.
QString itemName(int second, const QString& prefix = QStringLiteral("clipboard_text_"),
                 const QString& extension = QStringLiteral(".txt"))
{
    const QDateTime when = QDateTime(QDate(2025, 3, 7), QTime(14, 0)).addSecs(second);
    return prefix + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + extension;
}

TEST(ClipboardFiles, Stamps)
{
    struct Case {
        QString name;
        std::optional<QString> stamp;
    };
    // The stamp is the 19 characters after a known, case-sensitive prefix, and must be followed by
    // a dot or the end of the name. Its characters are not checked as a date, so 19 letters pass,
    // while "old.txt" is too short and " 2.txt" after a stamp is refused.
    const std::vector<Case> cases = {
        {"clipboard_text_2025-03-07_14-05-09.txt", QStringLiteral("2025-03-07_14-05-09")},
        {"clipboard_image_2025-03-07_14-05-09.png", QStringLiteral("2025-03-07_14-05-09")},
        {"clipboard_file_2025-03-07_14-05-09.json", QStringLiteral("2025-03-07_14-05-09")},
        {"clipboard_text_2025-03-07_14-05-09.1.txt", QStringLiteral("2025-03-07_14-05-09")},
        {"clipboard_text_abcdefghijklmnopqrs", QStringLiteral("abcdefghijklmnopqrs")},
        {"clipboard_text_old.txt", std::nullopt},
        {"clipboard_text_2025-03-07_14-05-09 2.txt", std::nullopt},
        {"Clipboard_text_2025-03-07_14-05-09.txt", std::nullopt},
        {"notes.txt", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemStamp(c.name), c.stamp) << c.name.toStdString();

    // Fixed digits whatever the user's locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const TimePoint moment = TimePoint(std::chrono::seconds(1'741'356'309));
    const QString s = stamp(moment);
    QLocale::setDefault(previous);
    EXPECT_EQ(s.size(), 19);
    // Without Unicode properties \d matches ASCII digits only, so digits of the Arabic locale
    // would fail. Only the shape is compared, not the time.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$")).match(s).hasMatch())
        << s.toStdString();
}

// Items of one second are all kept; files are the user's only; no temporary file stays.
TEST(ClipboardFiles, WritesPrivateItemsWithoutReplacing)
{
    SimFixture sim;
    const QString folder = currentFolderPath(QString(), sim.root.path() + QStringLiteral("/Clipboard"));
    // Qt reports the owner's rights in a further group of bits, 0x7000; the mask leaves user,
    // group and others.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    const QString s = QStringLiteral("2025-03-07_14-05-09");
    EXPECT_EQ(*writeItem(folder, Kind::text, s, "one"),
              QStringLiteral("clipboard_text_2025-03-07_14-05-09.txt"));
    // A taken name gets .1 before the extension. The image below needs no number, as its prefix
    // already makes the name different.
    EXPECT_EQ(*writeItem(folder, Kind::text, s, "two"),
              QStringLiteral("clipboard_text_2025-03-07_14-05-09.1.txt"));
    EXPECT_EQ(*writeItem(folder, Kind::image, s, "png"),
              QStringLiteral("clipboard_image_2025-03-07_14-05-09.png"));
    EXPECT_EQ(readAll(folder + QStringLiteral("/clipboard_text_2025-03-07_14-05-09.txt")), "one");
    // Hidden files are listed too, so a temporary file left under a dot name would break the count
    // of three.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(names.size(), 3);
    for (const QString& name : names)
        EXPECT_EQ(QFileInfo(folder + u'/' + name).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
    // A relative preference falls back to the default.
    EXPECT_EQ(currentFolderPath(QStringLiteral("Clipboard"), folder), folder);

    // The paths keep the order given, /b before /a, and the time is written in seconds.
    const QJsonObject list =
        QJsonDocument::fromJson(fileListJson({"/b", "/a"}, TimePoint(std::chrono::seconds(10)))).object();
    EXPECT_EQ(list.value(QStringLiteral("fileURLs")).toArray(), QJsonArray({"/b", "/a"}));
    EXPECT_EQ(list.value(QStringLiteral("timestamp")).toDouble(), 10.0);
}

TEST(ClipboardFiles, PruneKeepsTheNewestFiveHundred)
{
    struct Case {
        const char* name;
        int items;
        int removed;
    };
    // The limit is 500: one item beyond it removes one, and 520 remove the 20 oldest, seconds 10
    // to 29.
    for (const Case& c : {Case{"500", 500, 0}, Case{"501", 501, 1}, Case{"520", 520, 20}}) {
        SimFixture sim;
        const QString folder = makeFolder(sim);
        for (int i = 0; i < c.items; ++i)
            writeAll(folder + u'/' + itemName(i + 10), "x");
        // None of these has a valid stamp, so they are neither counted nor removed, even the one
        // dated 2000. They are the 3 added to the expected number of files.
        for (const char* other :
             {"notes.txt", "clipboard_text_old.txt", "clipboard_text_2000-01-01_00-00-00 2.txt"})
            writeAll(folder + u'/' + QString::fromLatin1(other), "x");
        // Its stamp is older than every file's, so it would be the first to go if folders were
        // counted as items.
        QDir().mkpath(folder + u'/' + itemName(0));  // a folder with an item name
        const std::optional<PruneOutcome> outcome = prune(folder);
        ASSERT_TRUE(outcome) << c.name;
        EXPECT_EQ(outcome->found, c.items) << c.name;
        EXPECT_EQ(outcome->removed, c.removed) << c.name;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), c.items - c.removed + 3) << c.name;
        EXPECT_TRUE(QFileInfo(folder + u'/' + itemName(0)).isDir()) << c.name;
        // Looks at the newest item that had to go: with 20 removed, that is second 29.
        if (c.removed) {
            EXPECT_FALSE(QFileInfo::exists(folder + u'/' + itemName(10 + c.removed - 1))) << c.name;
        }
    }
}

// Ties at the cut: the file list goes before the image, the image before the text; a refused
// removal is counted.
TEST(ClipboardFiles, PruneTiesAndRefusals)
{
    SimFixture sim;
    const QString folder = makeFolder(sim);
    // These 498 are newer than the three items of second 10 that follow. That makes 501, so
    // exactly one of the three must go.
    for (int i = 1; i <= 498; ++i)
        writeAll(folder + u'/' + itemName(i + 10), "x");
    writeAll(folder + u'/' + itemName(10), "x");
    writeAll(folder + u'/' + itemName(10, QStringLiteral("clipboard_image_"), QStringLiteral(".png")), "x");
    writeAll(folder + u'/' + itemName(10, QStringLiteral("clipboard_file_"), QStringLiteral(".json")), "x");
    QStringList refused;
    // This callback stands in for the removal, and false reports a failure. The single name in
    // refused shows that no other item is tried in place of the one that stayed.
    const std::optional<PruneOutcome> outcome = prune(folder, [&](const QString& path) {
        refused << QFileInfo(path).fileName();
        return false;
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->failed, 1);
    EXPECT_EQ(refused, QStringList{itemName(10, QStringLiteral("clipboard_file_"), QStringLiteral(".json"))});
    // A missing folder gives no outcome, unlike a folder with nothing to remove.
    EXPECT_FALSE(prune(sim.root.path() + QStringLiteral("/missing")));
}

// The paths another program's copied files name; only absolute local paths count.
TEST(ClipboardFiles, CopiedFileLists)
{
    struct Case {
        const char* name;
        QByteArray uriList;
        QStringList paths;
    };
    const std::vector<Case> cases = {
        {"lines in order, escapes decoded",
         "file:///a/b%20c.txt\r\nfile:///caf%C3%A9\n",
         {QStringLiteral("/a/b c.txt"), QStringLiteral("/caf\u00e9")}},
        {"comments, blank lines, other schemes",
         "# from a browser\n\nhttps://example.org/x\n  file:///x  \n",
         {QStringLiteral("/x")}},
        {"a relative file URI names no file", "file:notes.txt\nfile:///y\n", {QStringLiteral("/y")}},
        {"a NUL cannot be in a path", "file:///a%00b\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClipboardFiles::uriListPaths(c.uriList), c.paths) << c.name;
        // The file manager's form: the operation first.
        EXPECT_EQ(ClipboardFiles::copiedFilesPaths("cut\n" + c.uriList), c.paths) << c.name;
    }
    // The first line is always taken as the operation, so a lone URI yields no path.
    EXPECT_EQ(ClipboardFiles::copiedFilesPaths("file:///only-the-operation-line"), QStringList());
}

// A file-list item reads back as written; anything else is no file list.
TEST(ClipboardFiles, FileListItems)
{
    // Quotes and accented letters must survive the escaping in both directions.
    const QStringList paths = {QStringLiteral("/a \"quoted\".txt"), QStringLiteral("/\u00e9t\u00e9/b")};
    EXPECT_EQ(ClipboardFiles::fileListPaths(ClipboardFiles::fileListJson(paths, TimePoint())), paths);
    EXPECT_EQ(ClipboardFiles::fileListPaths(R"({"fileURLs": []})"), QStringList());
    // One entry that is not a string rejects the whole list; so do a bare string, a top-level
    // array and JSON that is cut short.
    for (const QByteArray& json :
         {QByteArray(R"({"fileURLs": ["/a", 3]})"), QByteArray(R"({"fileURLs": "/a"})"),
          QByteArray(R"(["/a"])"), QByteArray("{\"fileURLs\": [\"/a\"")})
        EXPECT_FALSE(ClipboardFiles::fileListPaths(json)) << json.constData();
}

}  // namespace
