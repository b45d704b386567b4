/*
 * Drives the gallery's widgets over a simulated platform and checks the pages, tiles, badges,
 * sections and notifications they show. A ViewFixture prepares the folder and services; a test
 * adjusts these, builds a ScreenshotMenuView and shows it, which queues a listing. Calling settle
 * then applies the listing, and paintAndDecode paints the tiles and fills in their thumbnails.
 * Time passes only when a test advances the virtual clock, so badge lifetimes are exact. Some
 * tests also save pictures of the view to the test output folder, without comparing them to
 * anything.
 */
#include "GalleryFixture.h"
#include "actions/imagework/ImageWork.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "screenshots/gallery/ScreenshotMenuGalleryView.h"
#include "screenshots/gallery/ScreenshotMenuView.h"
#include "screenshots/gallery/TilePainting.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The gallery over the simulated platform; listings, decodes and image work run when the
// test says.
struct ViewFixture {
    // The services further down are put together from the members before them, so this order must
    // stay.
    SimFixture sim;
    VirtualScheduler clock;
    LogCapture log;
    DebugLog debugLog{sim.platform()};
    ManualQueue decodes;
    ManualQueue background;
    ManualQueue main;
    NotificationCenter notifications{runAtOnce()};
    PreferenceStore preferences{sim.sim->preferences, sim.sim->paths, sim.sim->appInfo};
    ThumbnailLoader loader{QStringLiteral("screenshots"), clock, log.sink(), decodes.runner(), runAtOnce()};
    // Both runners work within the call, so the result of a copy can be checked on the next line.
    ImageWorkQueue imageWork{clock, debugLog, runAtOnce(), runAtOnce()};
    QString folder = sim.root.path() + QStringLiteral("/Screenshots");
    GalleryServices services{
        .scheduler = clock,
        .preferences = preferences,
        .notifications = notifications,
        .loader = loader,
        .imageWork = imageWork,
        .pasteboard = sim.sim->pasteboard,
        .workspace = sim.sim->workspace,
        .debugLog = debugLog,
        .log = log.sink(),
        .background = background.runner(),
        .main = main.runner(),
        .clipboardGrid = {},
    };

    ViewFixture()
    {
        // Set before a test builds its view, so the first listing already looks in this folder.
        preferences.set(PreferenceKeys::screenshotFolderPath, folder);
        QDir().mkpath(folder);
    }
    void settle()
    {
        // Handling events may queue listings and applying results may post events, so the two
        // alternate until both queues are empty.
        QCoreApplication::processEvents();
        while (background.runAll() + main.runAll() > 0)
            QCoreApplication::processEvents();
    }
    // Paints the widget (which asks for the thumbnails of the tiles on screen) and decodes all
    // but the last `keep` requested.
    void paintAndDecode(QWidget& widget, std::size_t keep = 0)
    {
        // The grabbed picture is thrown away; it is the painting that matters.
        widget.grab();
        QCoreApplication::processEvents();
        // The queue runs oldest first, so what remains is the latest requested.
        while (decodes.items.size() > keep)
            decodes.runOne();
        QCoreApplication::processEvents();
    }
    QString path(const QString& name) const { return folder + u'/' + name; }
};

// A screenshot-like picture: a window with a title bar and some lines of text.
void writeScreenshot(const QString& path, int index)
{
    QImage image(720, 450, QImage::Format_RGB32);
    // The hue steps by 47 degrees per index and wraps at 360, so index 9 gives 423 % 360 = 63 and
    // neighbouring pictures differ clearly.
    image.fill(QColor::fromHsv((index * 47) % 360, 60, 235));
    QPainter painter(&image);
    painter.fillRect(QRect(60, 50, 600, 350), Qt::white);
    painter.fillRect(QRect(60, 50, 600, 36), QColor(60, 60, 70));
    painter.setPen(QColor(90, 90, 90));
    // Bars are 200 to 539 wide from x = 90, so they end before the white window's right edge at
    // 660. The last starts at y = 110 + 7 * 32 = 334, well above the bottom at 400.
    for (int line = 0; line < 8; ++line)
        painter.fillRect(QRect(90, 110 + line * 32, 200 + (line * 97 + index * 31) % 340, 12),
                         QColor(150, 160, 175));
    // The painter lets go of the image before it is saved.
    painter.end();
    image.save(path);
}

void saveShot(QWidget& widget, const QString& name)
{
    // The output folder is a string literal set at build time, which lets it be joined to the
    // slash below.
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    EXPECT_TRUE(widget.grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name));
}

ScreenshotMenuGalleryView* screenshotGrid(ScreenshotMenuView& view)
{
    // Null while another section or nothing is shown, so callers check it before use.
    return qobject_cast<ScreenshotMenuGalleryView*>(view.combined().content());
}

// The gallery with tiles: hovered, copied, placeholder; then the copy badge's life.
TEST(GalleryView, GridWithTiles)
{
    ViewFixture f;
    const QDateTime base(QDate(2024, 5, 2), QTime(9, 30));
    for (int i = 0; i < 7; ++i) {
        // The quoted parts of the format are copied literally, so their letters are not read as
        // date fields. For i = 6 the name is "Screenshot 2024-05-02 09.36.00.png".
        const QString name =
            base.addSecs(i * 60).toString(QStringLiteral("'Screenshot 'yyyy-MM-dd HH.mm.ss'.png'"));
        writeScreenshot(f.path(name), i);
        setModified(f.path(name), base.addSecs(i * 60));
    }
    writeScreenshot(f.path(QStringLiteral("a very long name of a picture someone dropped in.png")), 9);
    setModified(f.path(QStringLiteral("a very long name of a picture someone dropped in.png")),
                base.addSecs(-60));
    // Set before the view is built from the services.
    f.services.clipboardGrid = [] { return new QLabel(QStringLiteral("clipboard grid")); };

    ScreenshotMenuView view(f.services);
    EXPECT_EQ(view.sizeHint(), QSize(500, 350));
    view.show();
    ScreenshotMenuGalleryView* grid = screenshotGrid(view);
    ASSERT_TRUE(grid);
    // The listing is still queued, so the loading page can be checked and saved before settle
    // replaces it.
    EXPECT_EQ(grid->page(), QStringLiteral("loading"));
    saveShot(view, QStringLiteral("gallery-loading.png"));
    f.settle();
    // Seven screenshots and the one picture with a long name.
    ASSERT_EQ(grid->viewModel().screenshots().size(), 8);
    EXPECT_EQ(grid->page(), QStringLiteral("grid"));
    EXPECT_TRUE(grid->deleteAllShown());
    EXPECT_EQ(grid->grid().columns(), 4);
    // Only the tiles on screen ask for their thumbnails; the last one asked stays a placeholder.
    f.paintAndDecode(view, 1);
    int withThumbnail = 0;
    for (const ScreenshotItem& item : grid->viewModel().screenshots())
        withThumbnail += item.thumbnail ? 1 : 0;
    // Eight tiles less the one decode held back.
    EXPECT_EQ(withThumbnail, 7);

    grid->setHoveredRow(1);
    grid->copyItem(2);
    EXPECT_EQ(f.sim.sim->pasteboard.types(), QStringList{QStringLiteral("image/png")});
    // Tile states are looked up by file path, not by row.
    const QString copied = grid->viewModel().screenshots()[2].url;
    EXPECT_EQ(grid->tileState(copied).badge, TileState::Badge::copied);
    saveShot(view, QStringLiteral("gallery-grid.png"));

    // The badge lasts 1.5 s from the first copy, however often the tile is clicked meanwhile.
    f.clock.advance(1000ms);
    grid->copyItem(2);
    // 1000 + 500 ms reaches the end of the first copy's 1.5 s. Had the second click restarted the
    // time, the badge would last until 2500 ms.
    f.clock.advance(500ms);
    EXPECT_EQ(grid->tileState(copied).badge, TileState::Badge::none);

    // A copy that did not happen says so.
    const QString broken = grid->viewModel().screenshots()[0].url;
    // The tile stays listed while its file stops being an image, so the copy fails on reading the
    // file.
    ASSERT_TRUE(writeAll(broken, "no longer an image"));
    grid->copyItem(0);
    EXPECT_EQ(grid->tileState(broken).badge, TileState::Badge::failed);

    // Reveal and the folder button go to the file manager.
    grid->revealItem(3);
    grid->openFolder();
    // Comparing whole lists also shows that each action reached the workspace exactly once.
    EXPECT_EQ(f.sim.sim->workspace.selected, QStringList{grid->viewModel().screenshots()[3].url});
    EXPECT_EQ(f.sim.sim->workspace.opened, QStringList{f.folder});
}

// A tile's caption keeps the date and time of a screenshot's name in view.
TEST(GalleryView, TileCaptionsShowTheDateAndTime)
{
    const QFontMetrics metrics(TilePainting::fontOf(9, QFont::Normal));
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        {"Screenshot 2024-05-02 09.30.00.png", "2024-05-02\n09.30.00"},
        {"Screenshot 2024-05-02 09.30.00 - Edited.png", "2024-05-02\n09.30.00 - Edited"},
        {"holiday.png", "holiday"},
    };
    // The extension is dropped, and a screenshot's name also loses its leading word and breaks
    // between date and time. Other names stay on one line.
    for (const auto& c : cases)
        EXPECT_EQ(galleryTileCaption(QString::fromUtf8(c.name), metrics, 90), QString::fromUtf8(c.caption))
            << c.name;
    const QString long_ = galleryTileCaption(
        QStringLiteral("a very long name of a picture someone dropped in.png"), metrics, 90);
    // U+2026 is the ellipsis: a name too wide for the 90 pixels is shortened to fit, with the mark
    // counted in the width.
    EXPECT_TRUE(long_.contains(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(long_), 90);
}

// The empty folder: the message, and no delete-all button.
TEST(GalleryView, EmptyFolder)
{
    ViewFixture f;
    // With the clipboard off only one section is left, so there is nothing to switch between.
    f.preferences.set(PreferenceKeys::enableClipboardHistory, false);
    ScreenshotMenuView view(f.services);
    view.show();
    f.settle();
    ScreenshotMenuGalleryView* grid = screenshotGrid(view);
    ASSERT_TRUE(grid);
    EXPECT_FALSE(view.combined().switchShown());
    EXPECT_EQ(grid->page(), QStringLiteral("empty"));
    EXPECT_FALSE(grid->deleteAllShown());
    EXPECT_EQ(grid->refreshButton()->toolTip(), QStringLiteral("Refresh"));
    EXPECT_EQ(grid->folderButton()->toolTip(), QStringLiteral("Open Folder"));
    saveShot(view, QStringLiteral("gallery-empty.png"));
}

// Showing and hiding post one open and one close; the sections follow the preferences and
// each showing starts on the screenshots.
TEST(GalleryView, SectionsAndMenuNotifications)
{
    ViewFixture f;
    int opened = 0;
    int closed = 0;
    ObservationToken a = f.notifications.observe(Notifications::galleryMenuDidOpen(), [&] { ++opened; });
    ObservationToken b = f.notifications.observe(Notifications::galleryMenuDidClose(), [&] { ++closed; });
    f.services.clipboardGrid = [] { return new QLabel(QStringLiteral("clipboard grid")); };
    ScreenshotMenuView view(f.services);
    CombinedMenuGalleryView& combined = view.combined();
    view.show();
    // Showing a visible widget again sends no second show event, so the count stays at one.
    view.show();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(combined.switchShown());
    QStringList labels;
    // findChildren searches the whole subtree, so the comparison below also shows that these two
    // are its only push buttons, in this order.
    for (QPushButton* button : combined.findChildren<QPushButton*>())
        labels << button->text();
    EXPECT_EQ(labels, (QStringList{"Screenshots", "Clipboard"}));

    combined.selectSegment(MenuSegment::clipboard);
    // The label made by the clipboardGrid function above stands for the clipboard section.
    EXPECT_TRUE(qobject_cast<QLabel*>(combined.content()));
    view.hide();
    EXPECT_EQ(closed, 1);
    view.show();
    EXPECT_EQ(opened, 2);
    // The clipboard was selected when the view was hidden; that choice is not carried into the
    // next showing.
    EXPECT_EQ(combined.selectedSegment(), MenuSegment::screenshots);
    EXPECT_TRUE(qobject_cast<ScreenshotMenuGalleryView*>(combined.content()));

    // Screenshot management switched off while shown: the switch goes, the clipboard shows.
    f.preferences.set(PreferenceKeys::enableScreenshotManagement, false);
    // Lets a change that arrives through the event loop take effect before the view is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(combined.switchShown());
    EXPECT_TRUE(qobject_cast<QLabel*>(combined.content()));
    f.preferences.set(PreferenceKeys::enableClipboardHistory, false);
    QCoreApplication::processEvents();
    // With both sections switched off there is no content at all.
    EXPECT_FALSE(combined.content());

    // The match is case-sensitive: the label's exact spelling is accepted and lower case gives no
    // segment.
    EXPECT_EQ(menuSegmentFrom(QStringLiteral("Clipboard")), MenuSegment::clipboard);
    EXPECT_EQ(menuSegmentFrom(QStringLiteral("clipboard")), std::nullopt);
}

}  // namespace
