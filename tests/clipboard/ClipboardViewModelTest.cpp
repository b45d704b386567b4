#include "ClipboardFixture.h"
#include "clipboard/ClipboardHistoryViewModel.h"

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

namespace {

struct ModelFixture {
    SimFixture sim;
    VirtualScheduler clock;
    LogCapture log;
    ManualQueue decodes;
    ManualQueue background;
    ManualQueue main;
    QString folder = makeFolder(sim);
    ThumbnailLoader loader{QStringLiteral("clipboard"), clock, log.sink(), decodes.runner(), runAtOnce()};
    ClipboardHistoryViewModel model{ClipboardHistoryViewModel::Services{
        .folder = [this] { return folder; },
        .loader = loader,
        .pasteboard = sim.sim->pasteboard,
        .clock = clock,
        .log = log.sink(),
        .background = background.runner(),
        .main = main.runner(),
    }};

    void settle()
    {
        while (background.runAll() + main.runAll() > 0) {}
    }
    QString path(const QString& name) const { return folder + u'/' + name; }
    const ClipboardItem* item(const QString& name) const
    {
        for (const ClipboardItem& i : model.items()) {
            if (i.name == name)
                return &i;
        }
        return nullptr;
    }
};

// What each kind of file becomes.
TEST(ClipboardViewModel, ItemsFromFiles)
{
    ModelFixture f;
    const QString a = f.sim.root.path() + QStringLiteral("/a.txt");
    writeAll(f.path("clipboard_file_2024-05-01_10-00-00.json"), R"({"fileURLs": [], "timestamp": 1})");
    writeAll(f.path("clipboard_file_2024-05-01_10-00-01.json"), R"({"fileURLs": ["/x/one.pdf"]})");
    writeAll(f.path("clipboard_file_2024-05-01_10-00-02.json"), R"({"fileURLs": ["/x/a", "/y/b", "/z/c"]})");
    writeAll(f.path("clipboard_file_2024-05-01_10-00-03.json"), R"({"fileURLs": ["/x/a", 3]})");
    writeAll(f.path("clipboard_file_2024-05-01_10-00-04.json"), "{broken");
    writeAll(f.path("clipboard_image_2024-05-01_10-00-05.PNG"), "x");
    writeAll(f.path("clipboard_text_2024-05-01_10-00-06.txt"), QByteArray(200, 'a'));
    writeAll(f.path("clipboard_text_2024-05-01_10-00-07.txt"), QByteArray(201, 'b'));
    // 4095 ASCII bytes, then a character of two bytes cut by the 4096-byte read.
    writeAll(f.path("clipboard_text_2024-05-01_10-00-08.md"), QByteArray(4095, 'c') + "\xc3\xa9");
    writeAll(f.path("Clipboard_text_2024-05-01_10-00-09.txt"), "not listed");
    writeAll(f.path("notes.txt"), "not listed");
    QDir().mkpath(f.path("clipboard_x"));
    f.model.markShown(QStringLiteral("menu.appear"));
    f.settle();
    EXPECT_EQ(f.model.items().size(), 9);

    struct Case {
        const char* name;
        ClipboardItemType type;
        std::optional<QString> preview;
    };
    const std::vector<Case> cases = {
        {"clipboard_file_2024-05-01_10-00-00.json", ClipboardItemType::file, std::nullopt},
        {"clipboard_file_2024-05-01_10-00-01.json", ClipboardItemType::file, QStringLiteral("one.pdf")},
        {"clipboard_file_2024-05-01_10-00-02.json", ClipboardItemType::file,
         QStringLiteral("3 files: a, b, c")},
        {"clipboard_file_2024-05-01_10-00-03.json", ClipboardItemType::text,
         QStringLiteral(R"({"fileURLs": ["/x/a", 3]})")},
        {"clipboard_file_2024-05-01_10-00-04.json", ClipboardItemType::text, QStringLiteral("{broken")},
        {"clipboard_image_2024-05-01_10-00-05.PNG", ClipboardItemType::image, std::nullopt},
        {"clipboard_text_2024-05-01_10-00-06.txt", ClipboardItemType::text, QString(200, u'a')},
        {"clipboard_text_2024-05-01_10-00-07.txt", ClipboardItemType::text,
         QString(200, u'b') + QStringLiteral("...")},
    };
    for (const Case& c : cases) {
        const ClipboardItem* item = f.item(QString::fromLatin1(c.name));
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(item->type, c.type) << c.name;
        EXPECT_EQ(item->textPreview, c.preview) << c.name;
    }
    EXPECT_EQ(f.item("clipboard_file_2024-05-01_10-00-00.json")->fileURLs, QStringList());
    const std::optional<QString> cut = loadTextPreview(f.path("clipboard_text_2024-05-01_10-00-08.md"));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->startsWith(QStringLiteral("ccc")));
    EXPECT_TRUE(
        loadTextPreview(f.path("clipboard_text_2024-05-01_10-00-08.md"))->endsWith(QStringLiteral("...")));
    EXPECT_EQ(QFile(f.path("clipboard_text_2024-05-01_10-00-08.md")).size(), 4097);

    // Delete All removes the item files only.
    f.model.deleteAll();
    EXPECT_TRUE(QFileInfo(f.path("clipboard_x")).isDir());
    EXPECT_TRUE(QFileInfo::exists(f.path("notes.txt")));
    EXPECT_FALSE(QFileInfo::exists(f.path("clipboard_text_2024-05-01_10-00-06.txt")));
}

// Generations, staleness and the failed listing.
TEST(ClipboardViewModel, ListingsAndFlags)
{
    ModelFixture f;
    writeAll(f.path("clipboard_text_2024-05-01_10-00-00.txt"), "one");
    f.model.reload(QStringLiteral("first"));
    f.model.reload(QStringLiteral("second"));
    f.background.runAll();
    f.main.runOne();
    EXPECT_TRUE(f.model.isLoading());
    f.main.runAll();
    EXPECT_FALSE(f.model.isLoading());
    EXPECT_EQ(f.log.matching(QStringLiteral("list dropped reason=first, a newer reload started")).size(), 1u);
    EXPECT_TRUE(f.log.matching(QStringLiteral("list reason=second"))[0].message.startsWith(
        QStringLiteral("list reason=second items=1 images=0 new=1 ms=")));

    for (int i = 0; i < 3; ++i)
        f.model.invalidate(QStringLiteral("menu.notification"));
    EXPECT_EQ(f.log.matching(QStringLiteral("list stale")).size(), 1u);
    EXPECT_TRUE(f.background.items.empty());
    f.model.markShown(QStringLiteral("menu.open"));
    f.model.markShown(QStringLiteral("menu.appear"));
    EXPECT_EQ(f.background.items.size(), 1u);
    f.settle();

    // A plain file where the folder should be: the list stays, loading ends, a notable line.
    f.folder = f.path("clipboard_text_2024-05-01_10-00-00.txt");
    f.model.reload(QStringLiteral("menu.refreshButton"));
    f.settle();
    EXPECT_EQ(f.model.items().size(), 1);
    const auto failed = f.log.matching(QStringLiteral("clipboard list failed path="));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0].notable);
}

// Copying back: prepared first, the clipboard touched only with something to write.
TEST(ClipboardViewModel, CopyBack)
{
    ModelFixture f;
    const QString kept = f.sim.root.path() + QStringLiteral("/kept.txt");
    writeAll(kept, "k");
    writeAll(f.path("clipboard_text_2024-05-01_10-00-00.txt"), "hello");
    writeAll(f.path("clipboard_file_2024-05-01_10-00-01.json"), R"({"fileURLs": ["/gone/x"]})");
    writeAll(f.path("clipboard_file_2024-05-01_10-00-02.json"),
             QStringLiteral(R"({"fileURLs": ["%1", "/gone/y"]})").arg(kept).toUtf8());
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(f.path("clipboard_image_2024-05-01_10-00-03.jpg"), "JPEG");
    f.model.reload(QStringLiteral("test"));
    f.settle();
    SimPasteboard& pasteboard = f.sim.sim->pasteboard;

    ASSERT_TRUE(f.model.copyToPasteboard(*f.item("clipboard_text_2024-05-01_10-00-00.txt")));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("hello"));
    // No file left: nothing written, the clipboard keeps its text.
    EXPECT_FALSE(f.model.copyToPasteboard(*f.item("clipboard_file_2024-05-01_10-00-01.json")));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("hello"));
    ASSERT_TRUE(f.model.copyToPasteboard(*f.item("clipboard_file_2024-05-01_10-00-02.json")));
    EXPECT_EQ(pasteboard.data(QStringLiteral("text/uri-list")),
              QUrl::fromLocalFile(kept).toEncoded() + "\r\n");
    EXPECT_EQ(pasteboard.data(QStringLiteral("x-special/gnome-copied-files")),
              "copy\n" + QUrl::fromLocalFile(kept).toEncoded());
    ASSERT_TRUE(f.model.copyToPasteboard(*f.item("clipboard_image_2024-05-01_10-00-03.jpg")));
    EXPECT_TRUE(pasteboard.data(QStringLiteral("image/png"))->startsWith("\x89PNG"));

    // A removed file: the copy fails and keeps what is there; deleting it keeps the entry.
    const ClipboardItem text = *f.item("clipboard_text_2024-05-01_10-00-00.txt");
    QFile::remove(text.url);
    EXPECT_FALSE(f.model.copyToPasteboard(text));
    EXPECT_TRUE(pasteboard.data(QStringLiteral("image/png")));
    testing::internal::CaptureStdout();
    f.model.deleteItem(text);
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("Failed to delete clipboard item: ", 0), 0u);
    EXPECT_TRUE(f.item("clipboard_text_2024-05-01_10-00-00.txt"));
}

}  // namespace
