/*
 * Checks how the gallery's model lists a folder, orders and reuses its items, deletes files and
 * keeps thumbnails, without a widget. Each test builds a ModelFixture on its own temporary folder,
 * writes files, triggers a listing and then drains two queues: the background one, where listings
 * run, and the main one, where their results are applied. Between those steps a test can look at
 * the half-finished state, such as loading or a result about to be dropped. Outcomes are read from
 * the item names and from the captured log lines.
 */
#include "GalleryFixture.h"
#include "screenshots/gallery/ScreenshotGalleryViewModel.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A model whose listings and their results run when the test says.
struct ModelFixture {
    // Order matters from here to the model: the loader and the model take closures and references
    // to the members above them, so those are built first and destroyed last.
    SimFixture sim;
    VirtualScheduler clock;
    LogCapture log;
    ManualQueue decodes;
    ManualQueue background;
    ManualQueue main;
    // Only the path is built here; tests that need the folder make it themselves, and
    // FolderPreference relies on it being absent.
    QString folder = sim.root.path() + QStringLiteral("/Screenshots");
    QString preference = folder;
    std::map<QString, QDateTime> births;  // files with a birth time; others have none
    ThumbnailLoader loader{QStringLiteral("screenshots"), clock, log.sink(), decodes.runner(), runAtOnce()};
    ScreenshotGalleryViewModel model{ScreenshotGalleryViewModel::Services{
        .folderPreference = [this] { return preference; },
        .loader = loader,
        .clock = clock,
        .log = log.sink(),
        .birthTime = [this](const ListedFile& file) -> std::optional<QDateTime> {
            const auto found = births.find(file.name);
            // No entry means no birth time, which makes the model fall back to the modification
            // time.
            return found == births.end() ? std::nullopt : std::optional<QDateTime>(found->second);
        },
        .background = background.runner(),
        .main = main.runner(),
    }};

    void settle()
    {
        // A listing run in the background queues its result on main, and a result may start more
        // work, so both are drained until a whole round runs nothing.
        while (background.runAll() + main.runAll() > 0) {}
    }
    QString path(const QString& name) const { return folder + u'/' + name; }
    QStringList names() const
    {
        QStringList out;
        for (const ScreenshotItem& item : model.screenshots())
            out << item.name;
        return out;
    }
    QStringList lines(const QString& part)
    {
        QStringList out;
        for (const LogCapture::Line& line : log.matching(part))
            out << line.message;
        return out;
    }
};

const QDateTime kBase(QDate(2024, 3, 1), QTime(12, 0));

// What is listed, in which order: images by their file names' types, newest first by birth
// time where there is one, else by modification time.
TEST(GalleryModel, ListsImagesNewestFirst)
{
    ModelFixture f;
    // A directory with an image's name: the type in the name is not enough to be listed.
    QDir().mkpath(f.folder + QStringLiteral("/sub.png"));
    for (const char* name : {"Screenshot 2024-03-01 12.00.00.png", "holiday.jpg", "old.png", "new.png"})
        ASSERT_TRUE(writeImage(f.path(QString::fromLatin1(name))));
    ASSERT_TRUE(writeAll(f.path(QStringLiteral("notes.txt")), "text"));
    ASSERT_TRUE(writeImage(f.path(QStringLiteral(".hidden.png"))));
    setModified(f.path(QStringLiteral("Screenshot 2024-03-01 12.00.00.png")), kBase.addSecs(30));
    setModified(f.path(QStringLiteral("holiday.jpg")), kBase.addSecs(10));
    setModified(f.path(QStringLiteral("old.png")), kBase.addSecs(40));  // born long ago
    setModified(f.path(QStringLiteral("new.png")), kBase);              // born last
    // Sort keys relative to kBase are now new.png +50, the screenshot +30, holiday.jpg +10 and
    // old.png -100. By modification time alone old.png (+40) would come first and new.png (0)
    // last.
    f.births[QStringLiteral("old.png")] = kBase.addSecs(-100);
    f.births[QStringLiteral("new.png")] = kBase.addSecs(50);

    // The listing waits in the background queue, so loading can be seen before settle runs it.
    f.model.gridShown(QStringLiteral("appear"));
    EXPECT_TRUE(f.model.isLoading());
    f.settle();
    EXPECT_FALSE(f.model.isLoading());
    EXPECT_EQ(f.names(),
              (QStringList{"new.png", "Screenshot 2024-03-01 12.00.00.png", "holiday.jpg", "old.png"}));
    // The four images count; the directory, the text file and the hidden image do not. Only the
    // start of the line is compared because the time after "ms=" varies.
    ASSERT_EQ(f.lines(QStringLiteral("screenshots list reason=")).size(), 1);
    EXPECT_TRUE(f.lines(QStringLiteral("screenshots list reason="))[0].startsWith(
        QStringLiteral("screenshots list reason=appear items=4 new=4 ms=")));

    // Unchanged: every item reused.
    f.model.reload(QStringLiteral("refreshButton"));
    EXPECT_FALSE(f.model.isLoading());  // a refresh keeps the tiles
    f.settle();
    // The log keeps growing, so index 1 is the second listing. new=0 shows that all four items
    // came from the first one.
    EXPECT_TRUE(f.lines(QStringLiteral("screenshots list reason="))[1].startsWith(
        QStringLiteral("screenshots list reason=refreshButton items=4 new=0 ms=")));
}

// While hidden, announcements only mark the list stale; showing lists once.
TEST(GalleryModel, HiddenModelListsWhenShown)
{
    ModelFixture f;
    QDir().mkpath(f.folder);
    f.model.gridShown(QStringLiteral("appear"));
    f.settle();
    f.model.gridHidden();
    for (int i = 0; i < 3; ++i)
        f.model.invalidate(QStringLiteral("notification"));
    // Three announcements queue no listing and log a single stale line, so repeats while already
    // stale are silent.
    EXPECT_TRUE(f.background.items.empty());
    EXPECT_EQ(f.lines(QStringLiteral("stale")),
              (QStringList{"screenshots list stale reason=notification, reloads when shown"}));
    f.model.gridShown(QStringLiteral("open"));
    f.model.gridShown(QStringLiteral("appear"));
    // The second showing adds no listing to the one that the first has just queued.
    EXPECT_EQ(f.background.items.size(), 1u);
    f.settle();
    // One from the first showing and one from the reopening; the three announcements added none.
    EXPECT_EQ(f.lines(QStringLiteral("screenshots list reason=")).size(), 2);
    // Shown: every announcement lists.
    f.model.invalidate(QStringLiteral("notification"));
    EXPECT_EQ(f.background.items.size(), 1u);
}

// Of two quick listings the older result is dropped; loading lasts until the newer applies.
TEST(GalleryModel, NewerListingWins)
{
    ModelFixture f;
    QDir().mkpath(f.folder);
    ASSERT_TRUE(writeImage(f.path(QStringLiteral("a.png"))));
    f.model.reload(QStringLiteral("appear"));
    f.model.reload(QStringLiteral("open"));
    // Both listings finish before either result is applied, so two results wait on main and runOne
    // takes the older.
    f.background.runAll();
    ASSERT_TRUE(f.main.runOne());
    EXPECT_EQ(f.lines(QStringLiteral("dropped")),
              (QStringList{"screenshots list dropped reason=appear, a newer reload started"}));
    EXPECT_TRUE(f.model.isLoading());
    EXPECT_TRUE(f.model.screenshots().isEmpty());
    f.main.runAll();
    EXPECT_FALSE(f.model.isLoading());
    EXPECT_EQ(f.names(), QStringList{"a.png"});
}

// A missing folder is made and lists empty; no folder, or a relative one, makes nothing.
TEST(GalleryModel, FolderPreference)
{
    for (const QString& relative : {QString(), QStringLiteral("Screenshots")}) {
        ModelFixture f;
        const QString previous = QDir::currentPath();
        // With the working directory at the test's root, a relative "Screenshots" would resolve to
        // exactly f.folder, so the check below would notice if it were created.
        QDir::setCurrent(f.sim.root.path());
        f.preference = relative;
        f.model.reload(QStringLiteral("appear"));
        f.settle();
        // Put back before the fixture's temporary folder goes away at the end of the iteration.
        QDir::setCurrent(previous);
        EXPECT_FALSE(f.model.isLoading());
        EXPECT_TRUE(f.model.screenshots().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(f.folder));
    }
    ModelFixture f;
    f.model.reload(QStringLiteral("appear"));
    f.settle();
    EXPECT_TRUE(QFileInfo(f.folder).isDir());
    EXPECT_TRUE(f.model.screenshots().isEmpty());
    EXPECT_FALSE(f.model.isLoading());
}

// Deleting: a file gone already keeps its entry; Delete All leaves other images alone.
TEST(GalleryModel, Deleting)
{
    ModelFixture f;
    QDir().mkpath(f.folder);
    // Both names follow the screenshot pattern, the second with an edited suffix, so Delete All
    // takes them and leaves holiday.jpg.
    const QString shot = QStringLiteral("Screenshot 2024-03-01 12.00.00.png");
    const QString edited = QStringLiteral("Screenshot 2024-03-01 12.00.00 - Edited.png");
    for (const QString& name : {shot, edited, QStringLiteral("holiday.jpg")})
        ASSERT_TRUE(writeImage(f.path(name)));
    f.model.reload(QStringLiteral("appear"));
    f.settle();
    ASSERT_EQ(f.model.screenshots().size(), 3);

    // A copy, so it stays usable whatever the deletions do to the model's list.
    const ScreenshotItem gone = *std::find_if(f.model.screenshots().begin(), f.model.screenshots().end(),
                                              [&](const ScreenshotItem& item) { return item.name == shot; });
    // Removed behind the model's back, so the deletion below has no file to delete and must fail.
    QFile::remove(gone.url);
    testing::internal::CaptureStdout();
    f.model.deleteItem(gone);
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(out.rfind("Failed to delete screenshot: ", 0), 0u) << out;
    EXPECT_EQ(f.model.screenshots().size(), 3);

    f.model.deleteAll();
    // No settle is needed: the list changes within the call. The entry whose file was already gone
    // leaves it as well.
    EXPECT_EQ(f.names(), QStringList{"holiday.jpg"});
    EXPECT_FALSE(QFileInfo::exists(f.path(edited)));
    EXPECT_TRUE(QFileInfo::exists(f.path(QStringLiteral("holiday.jpg"))));
}

// Thumbnails carry over to a new listing only while their file is unchanged.
TEST(GalleryModel, ThumbnailsFollowTheirFiles)
{
    ModelFixture f;
    QDir().mkpath(f.folder);
    ASSERT_TRUE(writeImage(f.path(QStringLiteral("a.png"))));
    ASSERT_TRUE(writeImage(f.path(QStringLiteral("b.png"))));
    f.model.reload(QStringLiteral("appear"));
    f.settle();
    for (const ScreenshotItem& item : f.model.screenshots())
        f.model.requestThumbnail(item.url);
    // Requests only queue decodes; the thumbnails appear once these run.
    f.decodes.runAll();
    for (const ScreenshotItem& item : f.model.screenshots())
        EXPECT_TRUE(item.thumbnail) << item.name.toStdString();

    ASSERT_TRUE(writeImage(f.path(QStringLiteral("a.png")), {50, 50}, Qt::red));
    // A minute ahead, so the time surely differs from the first listing's even if both writes fall
    // within the file system's time resolution.
    setModified(f.path(QStringLiteral("a.png")), QDateTime::currentDateTime().addSecs(60));
    f.model.reload(QStringLiteral("notification"));
    f.settle();
    // a.png must have lost its thumbnail and b.png kept it. No new thumbnail is requested after
    // the reload, so one that is present was carried over.
    for (const ScreenshotItem& item : f.model.screenshots())
        EXPECT_EQ(bool(item.thumbnail), item.name == QStringLiteral("b.png")) << item.name.toStdString();
}

}  // namespace
