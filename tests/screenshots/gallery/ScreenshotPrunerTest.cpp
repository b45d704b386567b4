/*
 * Runs the pruner against real files in a temporary folder, while a manual queue holds its passes
 * until a test calls runAll(), which returns how many ran. A test fills the folder, starts the
 * pruner, drains the queue, then checks the names left, the log lines and the count of gallery
 * notifications. A pass that removes files posts the same notification the pruner listens to, so
 * one start can lead to a second pass. Those follow-up passes have to die out, which several tests
 * check through the run count or an empty queue.
 */
#include "screenshots/gallery/ScreenshotPruner.h"
#include "GalleryFixture.h"
#include "base/NotificationCenter.h"

#include <QDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// "Screenshot 2024-01-01 00.00.00.png" moved on by `index` seconds.
QString screenshotName(int index, const QString& suffix = QStringLiteral(".png"))
{
    // Converting to UTC before adding keeps the names the same in every time zone. The fields have
    // fixed width, so name order is time order: index 100 gives "Screenshot 2024-01-01
    // 00.01.40.png", and a larger index is a newer screenshot.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1704067200).toUTC().addSecs(index);  // 2024-01-01 00:00 UTC
    return QStringLiteral("Screenshot ") + when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) + suffix;
}

// The content is a single byte because only the name matters: the age of a screenshot is the stamp
// in its name, not the time the file was written.
void touch(const QString& folder, const QString& name)
{
    writeAll(folder + u'/' + name, "x");
}

// A pruner whose passes run when the test says, over a folder in the temporary root.
struct PrunerFixture {
    // Declaration order matters from here on: folder needs sim, preference copies folder, and the
    // pruner at the end takes references to the members above it, so it is built last and
    // destroyed first.
    SimFixture sim;
    VirtualScheduler clock;
    LogCapture log;
    ManualQueue queue;
    NotificationCenter notifications{runAtOnce()};
    QString folder = sim.root.path() + QStringLiteral("/Screenshots");
    // Read through a lambda when the pruner asks, so a test may change it after construction as
    // long as it does so before start().
    QString preference = folder;
    QStringList refused;  // names whose removal fails
    int posted = 0;
    // Counts every post of the gallery notification, those a test makes itself as well as those of
    // the pruner.
    ObservationToken counter =
        notifications.observe(Notifications::refreshScreenshotGallery(), [this] { ++posted; });
    ScreenshotPruner pruner{ScreenshotPruner::Services{
                                .notifications = notifications,
                                .folderPreference = [this] { return preference; },
                                .clock = clock,
                                .log = log.sink(),
                                .remove =
                                    [this](const QString& path, QString* error) {
                                        // Matches on the bare file name, so tests list names
                                        // without the folder. Any other file is really deleted,
                                        // which is why the tests can check the directory itself.
                                        if (refused.contains(QFileInfo(path).fileName())) {
                                            if (error)
                                                *error = QStringLiteral("refused");
                                            return false;
                                        }
                                        return removeFilePermanently(path, error);
                                    },
                            },
                            queue.runner(), runAtOnce()};

    PrunerFixture() { QDir().mkpath(folder); }
    // Hidden files are included so that a stray dot file left in the folder would show up in the
    // size checks.
    QStringList names() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    std::vector<LogCapture::Line> pruneLines() { return log.matching(QStringLiteral("pruned screenshots")); }
};

// An accepted name yields its stamp exactly as written, with digits of other scripts left
// unconverted. The only ending allowed besides ".png" is " - Edited.png", and the capital S of the
// prefix counts.
TEST(ScreenshotPruner, NameTest)
{
    struct Case {
        QString name;
        std::optional<QString> stamp;
    };
    const QString arabicIndic = QStringLiteral("٢٠٢٤-٠١-٠٢ ١٠.١١.١٢");
    // Mathematical bold digits, outside the Basic Multilingual Plane: one character each.
    QString bold;
    // Builds the stamp with each digit moved to U+1D7CE plus its value, so 2 becomes U+1D7D0. Such
    // a digit takes two QChars: the 14 digits and 5 separators make 33 code units instead of 19,
    // so a check by fixed QChar positions would reject this name.
    for (QChar c : QStringLiteral("2024-01-02 10.11.12")) {
        if (c.isDigit())
            bold += QString::fromUcs4(std::u32string(1, char32_t(0x1D7CE + c.digitValue())).c_str(), 1);
        else
            bold += c;
    }
    const std::vector<Case> cases = {
        {"Screenshot 2024-01-02 10.11.12.png", QStringLiteral("2024-01-02 10.11.12")},
        {"Screenshot 2024-01-02 10.11.12 - Edited.png", QStringLiteral("2024-01-02 10.11.12")},
        {"Screenshot 2024-13-99 99.99.99.png", QStringLiteral("2024-13-99 99.99.99")},  // shape, not date
        {"Screenshot " + arabicIndic + ".png", arabicIndic},
        {"Screenshot " + bold + ".png", bold},
        {"screenshot 2024-01-02 10.11.12.png", std::nullopt},
        {"Screenshot 2024-01-02 10.11.12 (2).png", std::nullopt},
        {"Screenshot 2024-01-02 10.11.12.jpg", std::nullopt},
        {"Screenshot 2024-01-02 10.11.12 - Edited 2.png", std::nullopt},
        {"Screenshot 2024-01-02.png", std::nullopt},
        {"Screenshot ", std::nullopt},
        {"Screensh", std::nullopt},
        {"Screenshot 2024_01_02 10.11.12.png", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screenshotNameTimestamp(c.name), c.stamp) << c.name.toStdString();
}

// The folder keeps its 500 newest screenshots; other files stay whatever their age.
TEST(ScreenshotPruner, KeepsTheNewestFiveHundred)
{
    struct Case {
        const char* name;
        int screenshots;
        int removed;
        bool notable;
    };
    // One removal is logged as not notable and twelve as notable, so the boundary lies somewhere
    // between the two.
    for (const Case& c : {Case{"at the limit", 500, 0, false}, Case{"one over", 501, 1, false},
                          Case{"twelve over", 512, 12, true}}) {
        PrunerFixture f;
        for (int i = 0; i < c.screenshots; ++i)
            touch(f.folder, screenshotName(i + 100));
        for (int i = 0; i < 30; ++i)
            touch(f.folder, QStringLiteral("holiday %1.jpg").arg(i));
        // Old names of other shapes are never deleted.
        for (const QString& other :
             {QStringLiteral("screenshot 2000-01-01 00.00.00.png"),
              QStringLiteral("Screenshot 2000-01-01 00.00.00 (1).png"),
              QStringLiteral("Screenshot 2000-01-01 00.00.00.jpg"), QStringLiteral("Screenshot 2000.png")})
            touch(f.folder, other);
        f.pruner.start();
        // The start pass, and when it removed files, the silent pass its notification set off.
        EXPECT_EQ(f.queue.runAll(), c.removed > 0 ? 2 : 1) << c.name;
        const QStringList names = f.names();
        // The 34 are the 30 holiday pictures and the 4 names of other shapes. For 512 screenshots
        // that leaves 512 - 12 + 34 = 534 files.
        EXPECT_EQ(names.size(), c.screenshots - c.removed + 34) << c.name;
        for (int i = 0; i < c.removed; ++i)
            EXPECT_FALSE(names.contains(screenshotName(i + 100))) << c.name;
        // The oldest survivor pins the cut exactly: with 12 removed, indexes 100 to 111 are gone
        // and 112 has to remain.
        EXPECT_TRUE(names.contains(screenshotName(c.removed + 100))) << c.name;
        const auto lines = f.pruneLines();
        if (c.removed == 0) {
            EXPECT_TRUE(lines.empty()) << c.name;
            EXPECT_EQ(f.posted, 0) << c.name;
            continue;
        }
        // An assertion that ends the test, since lines[0] is read below. A count of one also shows
        // that the second pass, finding nothing to remove, logs nothing.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_TRUE(lines[0].message.startsWith(
            QStringLiteral("pruned screenshots reason=start removed=%1 failed=0 kept=500 ms=")
                .arg(c.removed)))
            << c.name;
        EXPECT_EQ(lines[0].notable, c.notable) << c.name;
        EXPECT_EQ(f.posted, 1) << c.name;
    }
}

// At the cut, an edited copy sorts after its screenshot of the same stamp and goes first.
TEST(ScreenshotPruner, EditedCopyGoesBeforeItsScreenshot)
{
    PrunerFixture f;
    for (int i = 1; i <= 499; ++i)
        touch(f.folder, screenshotName(i + 100));
    // The two oldest stamps are written last, so an order by modification time would drop a
    // different file. With 499 + 2 = 501 screenshots exactly one has to go, and only the tie at
    // index 100 decides which.
    touch(f.folder, screenshotName(100));
    touch(f.folder, screenshotName(100, QStringLiteral(" - Edited.png")));
    f.pruner.prune(QStringLiteral("start"));
    f.queue.runAll();
    EXPECT_TRUE(f.names().contains(screenshotName(100)));
    EXPECT_FALSE(f.names().contains(screenshotName(100, QStringLiteral(" - Edited.png"))));
}

// Removals that fail are logged once per pass, and no notification sets off another pass.
TEST(ScreenshotPruner, FailingRemovalsEndThePasses)
{
    PrunerFixture f;
    for (int i = 0; i < 503; ++i)
        touch(f.folder, screenshotName(i + 100));
    // These are exactly the three oldest of 503, so the whole surplus is refused and the pass
    // removes nothing.
    f.refused = {screenshotName(100), screenshotName(101), screenshotName(102)};
    f.pruner.start();
    f.queue.runAll();
    const auto lines = f.pruneLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(
        lines[0].message.startsWith(QStringLiteral("pruned screenshots reason=start removed=0 failed=3")));
    EXPECT_TRUE(lines[0].notable);
    EXPECT_EQ(f.posted, 0);
    EXPECT_TRUE(f.queue.items.empty());

    // A new screenshot announced: one pass, one line, and it ends there.
    touch(f.folder, screenshotName(1000));
    // Now 504 files make a surplus of four, indexes 100 to 103. Three are refused again and 103 is
    // deleted, hence removed=1 failed=3. Its notification starts a pass over 503 files that
    // removes nothing and so posts nothing.
    f.notifications.post(Notifications::refreshScreenshotGallery());
    // That pass removes the new surplus and announces it; the pass it sets off only fails.
    EXPECT_EQ(f.queue.runAll(), 2);
    ASSERT_EQ(f.pruneLines().size(), 3u);
    EXPECT_TRUE(f.pruneLines()[1].message.startsWith(
        QStringLiteral("pruned screenshots reason=newScreenshot removed=1 failed=3")));
    // A single removal is not notable by itself, as the "one over" case shows; here the failures
    // make it so.
    EXPECT_TRUE(f.pruneLines()[1].notable);
    EXPECT_TRUE(f.pruneLines()[2].message.startsWith(
        QStringLiteral("pruned screenshots reason=newScreenshot removed=0 failed=3")));
    EXPECT_TRUE(f.queue.items.empty());
}

// No folder configured, or a relative one: nothing in the working folder is touched.
TEST(ScreenshotPruner, NoFolderTouchesNothing)
{
    for (const QString& preference : {QString(), QStringLiteral("Screenshots"), QStringLiteral(".")}) {
        PrunerFixture f;
        for (int i = 0; i < 510; ++i)
            touch(f.folder, screenshotName(i));
        const QString previous = QDir::currentPath();
        // Makes the full folder the working one, so an empty preference or "." taken as a path
        // would lead straight to 510 screenshots, ten over the limit.
        QDir::setCurrent(f.folder);
        f.preference = preference;
        f.pruner.start();
        // Zero means that not even a pass was queued. EXPECT does not leave the function, so the
        // working folder, which belongs to the whole process, is put back even when this fails.
        EXPECT_EQ(f.queue.runAll(), 0);
        QDir::setCurrent(previous);
        EXPECT_EQ(f.names().size(), 510);
    }
}

// Started twice: one observer, one pass.
TEST(ScreenshotPruner, StartsOnce)
{
    PrunerFixture f;
    f.pruner.start();
    f.pruner.start();
    EXPECT_EQ(f.queue.items.size(), 1u);
    // The folder is empty, so this pass removes and posts nothing and leaves the queue clear; the
    // one item counted below comes from the post alone.
    f.queue.runAll();
    f.notifications.post(Notifications::refreshScreenshotGallery());
    EXPECT_EQ(f.queue.items.size(), 1u);
}

// Uses the constructor that takes a label prefix instead of runners, and leaves out the remove
// service. The pruner is never started, so only the label is checked.
TEST(ScreenshotPruner, ProgramQueue)
{
    PrunerFixture f;
    ScreenshotPruner pruner(ScreenshotPruner::Services{.notifications = f.notifications,
                                                       .folderPreference = [] { return QString(); },
                                                       .clock = f.clock,
                                                       .log = f.log.sink()},
                            QStringLiteral("com.tervalin.Tervalin"));
    EXPECT_EQ(pruner.queueLabel(), QStringLiteral("com.tervalin.Tervalin.screenshotPrune"));
}

}  // namespace
