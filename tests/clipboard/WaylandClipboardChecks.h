#pragma once

// What the Wayland clipboard tests share, whichever compositor runs the session: a copy made
// with wl-copy in a client of the session, and a text that reaches the history's folder.
#include "ClipboardFixture.h"
#include "base/NotificationCenter.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "platform/clipboardmonitor/ClipboardMonitor.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

// Starts a shell command as a client of the session.
using SessionCommand = std::function<QProcess*(const QString& command)>;

inline QString shellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Copies what `file` holds as `type` with wl-copy in the session; waits for the change.
inline bool copyInSession(const SessionCommand& run, ClipboardMonitor& monitor, const QString& type,
                          const QString& file)
{
    const qint64 before = monitor.changeCount();
    QProcess* copier =
        run(QStringLiteral("wl-copy --type %1 < %2").arg(shellQuoted(type), shellQuoted(file)));
    return copier && waitFor([&] { return monitor.changeCount() > before; }, 20);
}

// A text copied in the session becomes an item file of the history, private to the user.
inline void expectCopyReachesHistory(const SessionCommand& run, ClipboardMonitor& monitor)
{
    SimFixture sim;
    const QString folder = makeFolder(sim);
    VirtualScheduler clock;
    NotificationCenter notifications{runAtOnce()};
    LockedQueue main;
    ClipboardHistoryTracker tracker(
        ClipboardHistoryTracker::Services{.monitor = monitor,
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
    ASSERT_TRUE(copyInSession(run, monitor, QStringLiteral("text/plain;charset=utf-8"), file));
    QStringList items;
    ASSERT_TRUE(waitFor(
        [&] {
            main.runAll();
            tracker.pollPasteboard();
            items = QDir(folder).entryList(QDir::Files);
            return !items.isEmpty();
        },
        20));
    ASSERT_EQ(items.size(), 1);
    const QString item = QDir(folder).filePath(items.first());
    QFile saved(item);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("a line copied in a Wayland client"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(item).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    tracker.stopTracking();
}
