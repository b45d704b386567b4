#include "ClipboardFixture.h"
#include "base/NotificationCenter.h"
#include "base/SerialQueue.h"
#include "clipboard/ClipboardHistoryTracker.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct TrackerFixture {
    SimFixture sim;
    VirtualScheduler clock;
    LogCapture log;
    LockedQueue main;
    NotificationCenter notifications{runAtOnce()};
    QString folder = makeFolder(sim);
    int refreshes = 0;
    ObservationToken counter =
        notifications.observe(ClipboardNotifications::refreshClipboardHistory(), [this] { ++refreshes; });
    SimClipboardMonitor& monitor = sim.sim->clipboardMonitor;
    std::unique_ptr<ClipboardHistoryTracker> tracker;

    explicit TrackerFixture(ClipboardHistoryTracker::Runner read = runAtOnce())
    {
        tracker = std::make_unique<ClipboardHistoryTracker>(
            ClipboardHistoryTracker::Services{.monitor = monitor,
                                              .scheduler = clock,
                                              .notifications = notifications,
                                              .systemLog = sim.sim->systemLog,
                                              .subsystem = QStringLiteral("com.tervalin.Tervalin"),
                                              .folder = [this] { return folder; },
                                              .log = log.sink()},
            ClipboardHistoryTracker::Runners{
                .read = std::move(read), .save = runAtOnce(), .prune = runAtOnce(), .main = main.runner()});
    }
    // One copy: the owner changes, a poll reads it.
    void copy(QMap<QString, QByteArray> data)
    {
        monitor.own(std::move(data));
        tracker->pollPasteboard();
        main.runAll();
    }
    QStringList items() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    QStringList itemsOf(const QString& prefix) const { return items().filter(prefix); }
};

QByteArray png(QColor color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray uris(const QStringList& paths)
{
    QByteArray out;
    for (const QString& path : paths)
        out += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    return out;
}

// What each copy leaves in the folder, by the rules and their order.
TEST(ClipboardTracker, ClassifiesAndSkipsRepeats)
{
    TrackerFixture f;
    const QString a = f.sim.root.path() + QStringLiteral("/a.txt");
    const QString b = f.sim.root.path() + QStringLiteral("/b.txt");
    writeAll(a, "a");
    writeAll(b, "b");
    f.copy({{"UTF8_STRING", "hello"}});
    f.copy({{"UTF8_STRING", "hello"}});  // the same text again
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_text_")).size(), 1);
    f.copy({{"image/png", png(Qt::red)}});
    f.copy({{"UTF8_STRING", "hello"}, {"image/png", png(Qt::blue)}});  // the last text with an image: nothing
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_image_")).size(), 1);
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_text_")).size(), 1);
    // Files win over text and image; the same files in another order are a repeat.
    f.copy({{"text/uri-list", uris({a, b})}, {"UTF8_STRING", "other"}, {"image/png", png(Qt::green)}});
    f.copy({{"text/uri-list", uris({b, a})}});
    const QStringList fileItems = f.itemsOf(QStringLiteral("clipboard_file_"));
    ASSERT_EQ(fileItems.size(), 1);
    const QJsonObject list = QJsonDocument::fromJson(readAll(f.folder + u'/' + fileItems.front())).object();
    EXPECT_EQ(list.value(QStringLiteral("fileURLs")).toArray(), QJsonArray({a, b}));
    // Missing files, web links: the text is recorded instead; the file manager's form counts.
    f.copy({{"text/uri-list", "file:///nowhere/x\r\nhttps://example.org/\r\n"}, {"UTF8_STRING", "link"}});
    f.copy({{"x-special/gnome-copied-files", "copy\n" + QUrl::fromLocalFile(a).toEncoded()}});
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_text_")).size(), 2);
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_file_")).size(), 2);
    // An empty text falls through to the image; a JPEG is kept as PNG.
    f.copy({{"UTF8_STRING", ""}, {"image/bmp", [] {
                                      QImage image(4, 4, QImage::Format_RGB32);
                                      image.fill(Qt::yellow);
                                      QByteArray bytes;
                                      QBuffer buffer(&bytes);
                                      buffer.open(QIODevice::WriteOnly);
                                      image.save(&buffer, "BMP");
                                      return bytes;
                                  }()}});
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_image_")).size(), 2);
    EXPECT_EQ(f.refreshes, 6);
}

// A password manager's copy is never recorded, and the skip names what marked it.
TEST(ClipboardTracker, SkipsConcealedContent)
{
    TrackerFixture f;
    f.copy({{"UTF8_STRING", "hunter2"}, {"x-kde-passwordManagerHint", "secret"}});
    f.copy({{"UTF8_STRING", "hunter3"},
            {"org.nspasteboard.TransientType", ""},
            {"org.nspasteboard.ConcealedType", ""}});
    EXPECT_TRUE(f.items().isEmpty());
    EXPECT_EQ(f.log.messages(), (QStringList{"skip changeCount=1 types=[\"x-kde-passwordManagerHint\"]",
                                             "skip changeCount=2 types=[\"org.nspasteboard.ConcealedType\", "
                                             "\"org.nspasteboard.TransientType\"]"}));
    // A hint that says something else is ordinary text.
    f.copy({{"UTF8_STRING", "visible"}, {"x-kde-passwordManagerHint", "public"}});
    EXPECT_EQ(f.items().size(), 1);
}

// An owner that never answers (or a large copy still arriving) pauses the history, reported
// once and not as an error; the program goes on.
TEST(ClipboardTracker, HungOwner)
{
    SerialQueue readQueue(QStringLiteral("test.clipboardHistory"));
    TrackerFixture f([&readQueue](std::function<void()> work) { readQueue.async(std::move(work)); });
    f.monitor.setHung(true);
    f.monitor.own({{"UTF8_STRING", "late"}});
    f.tracker->pollPasteboard();
    for (int i = 0; i < 14; ++i) {
        f.clock.advance(500ms);
        f.tracker->pollPasteboard();
    }
    const auto stuck = f.log.matching(QStringLiteral("in progress for"));
    ASSERT_EQ(stuck.size(), 1u);
    EXPECT_EQ(stuck[0].message,
              QStringLiteral("clipboard read in progress for 5s, history paused until it ends"));
    EXPECT_EQ(stuck[0].category, DebugLogCategory::clipboard);
    EXPECT_TRUE(stuck[0].notable);
    f.monitor.own({{"UTF8_STRING", "meanwhile"}});
    f.tracker->pollPasteboard();
    f.monitor.setHung(false);
    readQueue.sync([] {});
    f.main.runAll();
    EXPECT_EQ(f.log.matching(QStringLiteral("long clipboard read ended after 7000ms")).size(), 1u);
    EXPECT_EQ(f.monitor.reads(), 1);
    // The changes made meanwhile are one change.
    f.tracker->pollPasteboard();
    readQueue.sync([] {});
    f.main.runAll();
    EXPECT_EQ(f.monitor.reads(), 2);
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_text_")).size(), 1);
}

// Tracking starts with a prune, polls every half second, and stops; no display, no history.
TEST(ClipboardTracker, StartAndStop)
{
    TrackerFixture f;
    for (int i = 0; i < 505; ++i)
        writeAll(f.folder + QStringLiteral("/clipboard_text_0000-00-00_00-%1.txt").arg(i, 5, 10, QChar(u'0')),
                 "x");
    f.tracker->startTracking();
    EXPECT_TRUE(f.tracker->isTracking());
    f.main.runAll();
    ASSERT_EQ(f.log.matching(QStringLiteral("pruned items")).size(), 1u);
    EXPECT_TRUE(f.log.matching(QStringLiteral("pruned items"))[0].message.startsWith(
        QStringLiteral("pruned items reason=start removed=5 failed=0 kept=500 ms=")));
    EXPECT_EQ(f.refreshes, 1);
    f.monitor.own({{"UTF8_STRING", "polled"}});
    f.clock.advance(500ms);
    f.main.runAll();
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_text_2")).size(), 1);
    f.tracker->stopTracking();
    f.monitor.own({{"UTF8_STRING", "not polled"}});
    f.clock.advance(2s);
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_text_2")).size(), 1);

    TrackerFixture none;
    none.monitor.setAvailable(false);
    none.tracker->startTracking();
    none.tracker->startTracking();
    EXPECT_FALSE(none.tracker->isTracking());
    EXPECT_EQ(none.log.matching(QStringLiteral("unavailable")).size(), 1u);
}

// Where the monitor tells of each new owner, nothing runs while the clipboard rests: a change
// is read when told, a hanging read is still reported (polled only while it lasts), a change
// told during a read is read once it returns, and stopping ends the notices.
TEST(ClipboardTracker, FollowsTheMonitorsNoticesWithoutATimer)
{
    SerialQueue readQueue(QStringLiteral("test.clipboardHistory"));
    TrackerFixture f([&readQueue](std::function<void()> work) { readQueue.async(std::move(work)); });
    f.monitor.notifies = true;
    // A notice reaches the main queue, which starts the read, whose end comes back to it.
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            f.main.runAll();
            readQueue.sync([] {});
        }
        f.main.runAll();
    };
    f.tracker->startTracking();
    settle();
    EXPECT_TRUE(f.tracker->isTracking());
    EXPECT_EQ(f.clock.pendingCount(), 0u) << "at rest, no timer";

    f.monitor.own({{"UTF8_STRING", "told"}});
    settle();
    EXPECT_EQ(f.itemsOf(QStringLiteral("clipboard_text_")).size(), 1);
    EXPECT_EQ(f.clock.pendingCount(), 0u) << "read: the watch ends";

    f.monitor.setHung(true);
    f.monitor.own({{"UTF8_STRING", "late"}});
    f.main.runAll();
    f.clock.advance(6s);
    EXPECT_EQ(f.log.matching(QStringLiteral("in progress for")).size(), 1u);
    f.monitor.own({{"UTF8_STRING", "meanwhile"}});
    f.main.runAll();
    f.monitor.setHung(false);
    settle();
    EXPECT_EQ(f.monitor.reads(), 3) << "the change told meanwhile is read after the hung one";
    EXPECT_EQ(f.clock.pendingCount(), 0u);

    f.tracker->stopTracking();
    EXPECT_FALSE(f.tracker->isTracking());
    f.monitor.own({{"UTF8_STRING", "not told"}});
    settle();
    EXPECT_EQ(f.monitor.reads(), 3);
}

TEST(ClipboardTracker, Keys)
{
    EXPECT_NE(fileListKey({"/a|/b"}), fileListKey({"/a", "/b"}));
    EXPECT_EQ(fileListKey({"/b", "/a"}), fileListKey({"/a", "/b"}));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    EXPECT_EQ(imageKey(red), imageKey(red.convertToFormat(QImage::Format_ARGB32)));
}

}  // namespace
