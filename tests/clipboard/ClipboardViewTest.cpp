/*
 * Exercises the clipboard history view with a simulated platform, a virtual clock and work queues
 * that the tests run by hand. Showing the view or posting the menu's open notification starts a
 * load, whose work waits until settle() drains the background and main queues. Picture decoding
 * has a queue of its own that settle() leaves alone, so a test can look at the grid while a
 * thumbnail is still missing. The copied badge goes away on the virtual clock, which a test moves
 * with advance().
 */
#include "ClipboardFixture.h"
#include "base/NotificationCenter.h"
#include "clipboard/ClipboardHistoryMenuView.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The order of the members matters: folder is made from sim, and loader and services use the
// clock, log and queues declared above them. modelServices captures this, so a fixture has to stay
// where it was built.
struct ViewFixture {
    SimFixture sim;
    VirtualScheduler clock;
    LogCapture log;
    ManualQueue decodes;
    ManualQueue background;
    ManualQueue main;
    NotificationCenter notifications{runAtOnce()};
    QString folder = makeFolder(sim);
    ThumbnailLoader loader{QStringLiteral("clipboard"), clock, log.sink(), decodes.runner(), runAtOnce()};
    ClipboardViewServices services{
        .scheduler = clock,
        .notifications = notifications,
        .workspace = sim.sim->workspace,
        .modelServices =
            [this] {
                return ClipboardHistoryViewModel::Services{
                    .folder = [this] { return folder; },
                    .loader = loader,
                    .pasteboard = sim.sim->pasteboard,
                    .clock = clock,
                    .log = log.sink(),
                    .birthTime = [](const ListedFile&) -> std::optional<QDateTime> { return std::nullopt; },
                    .background = background.runner(),
                    .main = main.runner()};
            },
    };
    // Work in one queue can post to the other or to the event loop, so this repeats until a pass
    // in which neither queue ran anything. decodes is left out on purpose of control: a test steps
    // it with runOne().
    void settle()
    {
        QCoreApplication::processEvents();
        while (background.runAll() + main.runAll() > 0)
            QCoreApplication::processEvents();
    }
    QString path(const QString& name) const { return folder + u'/' + name; }
};

void saveShot(QWidget& widget, const QString& name)
{
    // Saving a pixmap does not create missing folders.
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    EXPECT_TRUE(widget.grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name));
}

TEST(ClipboardView, MixedGridAndEmpty)
{
    ViewFixture f;
    const QString doc = f.sim.root.path() + QStringLiteral("/Quarterly report with a long name.pdf");
    writeAll(doc, "%PDF");
    writeAll(
        f.path("clipboard_text_2024-05-01_10-00-06.txt"),
        "Meeting moved to Thursday 14:00. Bring the printed slides and the budget sheet; we will go through "
        "the numbers line by line.");
    writeAll(f.path("clipboard_text_2024-05-01_10-00-05.txt"),
             "https://example.org/a/very/long/link?with=query");
    QImage picture(600, 300, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    QPainter painter(&picture);
    painter.fillRect(QRect(60, 60, 300, 160), QColor(250, 200, 80));
    painter.end();
    picture.save(f.path("clipboard_image_2024-05-01_10-00-04.png"));
    picture.save(f.path("clipboard_image_2024-05-01_10-00-03.png"));
    writeAll(f.path("clipboard_file_2024-05-01_10-00-02.json"),
             QStringLiteral(R"({"fileURLs": ["%1"]})").arg(doc).toUtf8());
    writeAll(f.path("clipboard_file_2024-05-01_10-00-01.json"),
             QStringLiteral(R"({"fileURLs": ["%1", "/b", "/c"]})").arg(doc).toUtf8());
    // Reversed name order is text 06, text 05, image 04, image 03, file 02, file 01, so counting
    // down from 6 gives each file the second in its own name. Without this they would all carry
    // the moment they were written, and birthTime offers no other date here.
    int second = 6;
    for (const QString& name : QDir(f.folder).entryList(QDir::Files, QDir::Name | QDir::Reversed))
        setModified(f.path(name), QDateTime(QDate(2024, 5, 1), QTime(10, 0, second--)));

    ClipboardHistoryMenuView view(f.services);
    view.resize(500, 330);
    view.show();
    // Neither queue has run yet, so the load is still open.
    EXPECT_EQ(view.page(), QStringLiteral("loading"));
    f.settle();
    ASSERT_EQ(view.viewModel().items().size(), 6);
    EXPECT_EQ(view.page(), QStringLiteral("grid"));
    EXPECT_EQ(view.grid().columns(), 3);
    view.grab();
    QCoreApplication::processEvents();
    f.decodes.runOne();  // one picture decoded, the other still on its way
    QCoreApplication::processEvents();
    view.setHoveredRow(1);
    // Row 0 is the text stamped 10:00:06, the newest of the six.
    view.copyItem(0);
    EXPECT_EQ(view.badge(view.viewModel().items()[0].url), ClipboardHistoryMenuView::Badge::copied);
    EXPECT_EQ(f.sim.sim->pasteboard.string()->left(7), QStringLiteral("Meeting"));
    saveShot(view, QStringLiteral("clipboard-grid.png"));
    f.clock.advance(1500ms);
    EXPECT_EQ(view.badge(view.viewModel().items()[0].url), ClipboardHistoryMenuView::Badge::none);

    // A tile whose file is gone: the copy fails and says so.
    QFile::remove(view.viewModel().items()[1].url);
    view.copyItem(1);
    EXPECT_EQ(view.badge(view.viewModel().items()[1].url), ClipboardHistoryMenuView::Badge::failed);

    view.viewModel().deleteAll();
    EXPECT_EQ(view.page(), QStringLiteral("empty"));
    EXPECT_FALSE(view.deleteAllShown());
    saveShot(view, QStringLiteral("clipboard-empty.png"));
}

// The menu's notifications drive the list: a new item while closed reloads at the next opening.
TEST(ClipboardView, FollowsTheMenu)
{
    ViewFixture f;
    ClipboardHistoryMenuView view(f.services);
    f.notifications.post(Notifications::galleryMenuDidOpen());
    f.settle();
    EXPECT_EQ(view.viewModel().loadGeneration(), 1);
    f.notifications.post(Notifications::galleryMenuDidClose());
    f.notifications.post(QStringLiteral("RefreshClipboardHistory"));
    EXPECT_EQ(view.viewModel().loadGeneration(), 1);
    f.notifications.post(Notifications::galleryMenuDidOpen());
    // The generation rises when a load starts, so no second settle() is needed.
    EXPECT_EQ(view.viewModel().loadGeneration(), 2);
}

}  // namespace
