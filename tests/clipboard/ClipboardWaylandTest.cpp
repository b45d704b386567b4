// The Wayland clipboard monitor against sway, headless, in a private session the test starts
// (skipped, with the reason, where sway cannot start): copies made with wl-copy, read as the
// history reads them, and one that reaches the history's folder.
#include "ClipboardFixture.h"
#include "base/NotificationCenter.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "platform/clipboardmonitor/linux/WlrDataControlClipboardMonitor.h"
#include "support/WaitFor.h"
#include "support/WaylandSession.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString shellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Copies what `file` holds as `type` with wl-copy in the session; waits for the change.
bool copy(WaylandSession& wayland, ClipboardMonitor& monitor, const QString& type, const QString& file)
{
    const qint64 before = monitor.changeCount();
    QProcess* copier = wayland.open(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                           QStringLiteral("wl-copy --type %1 < %2")
                                                               .arg(shellQuoted(type), shellQuoted(file))});
    return copier && waitFor([&] { return monitor.changeCount() > before; }, 20);
}

TEST(WaylandClipboard, ReadsCopiesInTheSession)
{
    WaylandSession& wayland = WaylandSession::shared();
    const std::unique_ptr<WlrDataControlClipboardMonitor> monitor = WlrDataControlClipboardMonitor::start();
    ASSERT_TRUE(monitor) << "the compositor offers no data control";
    SimFixture sim;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(30, 140, 90));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    struct Case {
        const char* name;
        const char* type;
        QByteArray data;
        ClipboardReading::Kind kind;
    };
    const std::vector<Case> cases = {
        {"text as a Wayland client offers it", "text/plain;charset=utf-8", "hello from Wayland",
         ClipboardReading::Kind::text},
        {"text offered under its X11 name", "UTF8_STRING", "named the X11 way", ClipboardReading::Kind::text},
        {"png", "image/png", png, ClipboardReading::Kind::image},
        {"a password manager's copy", "x-kde-passwordManagerHint", "secret", ClipboardReading::Kind::skipped},
        {"large text, in many pieces", "text/plain;charset=utf-8", QByteArray(3 << 20, 'x'),
         ClipboardReading::Kind::text},
        {"over the size limit", "text/plain;charset=utf-8", QByteArray(70 << 20, 'y'),
         ClipboardReading::Kind::nothing},
    };
    for (const Case& c : cases) {
        const QString file = sim.root.path() + QStringLiteral("/copied");
        writeAll(file, c.data);
        ASSERT_TRUE(copy(wayland, *monitor, QString::fromUtf8(c.type), file)) << c.name;
        const ClipboardReading reading = readClipboard(*monitor);
        EXPECT_EQ(reading.kind, c.kind) << c.name;
        if (c.kind == ClipboardReading::Kind::text) {
            EXPECT_EQ(reading.text.toUtf8(), c.data) << c.name;
        }
        if (c.kind == ClipboardReading::Kind::image) {
            EXPECT_EQ(reading.image.size(), QSize(40, 30)) << c.name;
        }
    }
}

// A text copied in the session becomes an item file of the history, private to the user.
TEST(WaylandClipboard, CopiesReachTheHistory)
{
    WaylandSession& wayland = WaylandSession::shared();
    const std::unique_ptr<WlrDataControlClipboardMonitor> monitor = WlrDataControlClipboardMonitor::start();
    ASSERT_TRUE(monitor);
    SimFixture sim;
    const QString folder = makeFolder(sim);
    VirtualScheduler clock;
    NotificationCenter notifications{runAtOnce()};
    LockedQueue main;
    ClipboardHistoryTracker tracker(
        ClipboardHistoryTracker::Services{.monitor = *monitor,
                                          .scheduler = clock,
                                          .notifications = notifications,
                                          .systemLog = sim.sim->systemLog,
                                          .subsystem = QStringLiteral("com.tervalin.Tervalin"),
                                          .folder = [folder] { return folder; },
                                          .log = {}},
        ClipboardHistoryTracker::Runners{
            .read = runAtOnce(), .save = runAtOnce(), .prune = runAtOnce(), .main = main.runner()});
    tracker.startTracking();

    const QString file = sim.root.path() + QStringLiteral("/copied");
    writeAll(file, "a line copied in a Wayland client");
    ASSERT_TRUE(copy(wayland, *monitor, QStringLiteral("text/plain;charset=utf-8"), file));
    QStringList items;
    ASSERT_TRUE(waitFor([&] {
        main.runAll();
        tracker.pollPasteboard();
        items = QDir(folder).entryList(QDir::Files);
        return !items.isEmpty();
    }, 20));
    ASSERT_EQ(items.size(), 1);
    const QString item = QDir(folder).filePath(items.first());
    QFile saved(item);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("a line copied in a Wayland client"));
    struct stat status{};
    ASSERT_EQ(::stat(QFile::encodeName(item).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    tracker.stopTracking();
}

}  // namespace
