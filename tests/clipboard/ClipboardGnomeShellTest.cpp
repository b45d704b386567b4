// The clipboard under a real GNOME Shell on Wayland, through the program's extension
// (gnome-shell --headless; skipped, with the reason, where the shell cannot start): a text
// copied in a Wayland client reaches the history's folder, and no one but the program may
// read the clipboard through the extension.
#include "ClipboardFixture.h"
#include "base/NotificationCenter.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "platform/clipboardmonitor/linux/GnomeShellClipboardMonitor.h"
#include "platform/pasteboard/linux/GnomeShellPasteboard.h"
#include "platform/targets/linux/GnomeShellInputTargets.h"
#include "support/GnomeShellSession.h"
#include "support/WaitFor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kCopier = QStringLiteral("org.example.Copier");
const QString kCopied = QStringLiteral("a line copied in a Wayland client ✓");

// A shell with the program's extension, the test standing in for the program, whose bus name
// the extension answers.
void startAsTheProgram(GnomeShellSession& session)
{
    GnomeShellSession::becomeSessionUserIfRoot();
    session.startOrSkip(&GnomeShellInputTargets::installExtension, {GnomeShellInputTargets::extensionUuid()});
    ASSERT_TRUE(
        session.bus().interface()->registerService(GnomeShellInputTargets::programBusName()).isValid());
}

TEST(GnomeShellClipboard, ATextCopiedInAWaylandClientReachesTheHistoryAndNoOneElseReadsIt)
{
    GnomeShellSession session;
    ASSERT_NO_FATAL_FAILURE(startAsTheProgram(session));
    GnomeShellClipboardMonitor monitor({.bus = session.bus()});
    ASSERT_TRUE(waitFor([&] { return monitor.watching(); }, 20))
        << session.shellOutput().right(3000).constData();

    SimFixture sim;
    const QString folder = makeFolder(sim);
    VirtualScheduler clock;
    NotificationCenter notifications{runAtOnce()};
    LockedQueue main;
    QStringList logged;
    ClipboardHistoryTracker tracker(
        ClipboardHistoryTracker::Services{
            .monitor = monitor,
            .scheduler = clock,
            .notifications = notifications,
            .systemLog = sim.sim->systemLog,
            .subsystem = QStringLiteral("com.tervalin.Tervalin"),
            .folder = [folder] { return folder; },
            .log = [&logged](DebugLogCategory, const QString& line, bool) { logged << line; }},
        ClipboardHistoryTracker::Runners{
            .read = runAtOnce(), .save = runAtOnce(), .prune = runAtOnce(), .main = main.runner()});
    tracker.startTracking();

    // The window copies the text when it gets the focus.
    ASSERT_TRUE(session.openWindow(kCopier, {}, 1, kCopied));
    ASSERT_TRUE(session.waitForWindow(kCopier));
    ASSERT_TRUE(session.settle(kCopier, QStringLiteral("activate"), QStringLiteral("focused")));
    QStringList items;
    ASSERT_TRUE(waitFor(
        [&] {
            main.runAll();
            tracker.pollPasteboard();
            items = QDir(folder).entryList(QDir::Files);
            return !items.isEmpty();
        },
        20))
        << "changes seen: " << monitor.changeCount() << "; "
        << logged.join(QStringLiteral("; ")).toStdString();
    const QString item = QDir(folder).filePath(items.first());
    QFile saved(item);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains(kCopied.toUtf8()));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(item).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    tracker.stopTracking();

    // Read as the history reads it: the text under its X11 name too.
    const ClipboardReading reading = readClipboard(monitor);
    EXPECT_EQ(reading.kind, ClipboardReading::Kind::text);
    EXPECT_EQ(reading.text, kCopied);

    QDBusConnection intruder =
        QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("intruder"));
    ASSERT_TRUE(intruder.isConnected());
    for (const char* method : {"ClipboardTypes", "WatchClipboard"}) {
        const QDBusMessage reply = intruder.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell"), GnomeShellInputTargets::extensionPath(),
            GnomeShellInputTargets::extensionInterface(), QString::fromLatin1(method)));
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")) << method;
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));
}

// The shell drops a clipboard set by a client without the focus: a result copied while no
// window of the program has it goes through the extension and reaches the clipboard, and with
// the extension disabled the copy is reported as failed, never as done.
TEST(GnomeShellClipboard, ACopyWithoutTheFocusGoesThroughTheShellOrFails)
{
    GnomeShellSession session;
    ASSERT_NO_FATAL_FAILURE(startAsTheProgram(session));
    GnomeShellClipboardMonitor monitor({.bus = session.bus()});
    ASSERT_TRUE(waitFor([&] { return monitor.watching(); }, 20)) << session.shellOutput().right(3000).constData();
    GnomeShellPasteboard pasteboard({.bus = session.bus(), .focused = [] { return false; }});
    const struct {
        const char* name;
        bool enabled;  // the extension
        QString text;
        bool copied;
    } cases[] = {
        {"recognised text", true, QStringLiteral("recognised text ✓"), true},
        {"a translation", true, QStringLiteral("übersetzt"), true},
        {"with the extension disabled", false, QStringLiteral("lost"), false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(session.setExtensionEnabled(GnomeShellInputTargets::extensionUuid(), c.enabled)) << c.name;
        if (c.enabled) {
            ASSERT_TRUE(waitFor([&] { return monitor.watching(); }, 20)) << c.name;
        }
        pasteboard.clearContents();
        EXPECT_EQ(pasteboard.setString(c.text), c.copied) << c.name;
        if (c.copied) {
            EXPECT_EQ(readClipboard(monitor).text, c.text) << c.name;
        }
    }
}

}  // namespace
