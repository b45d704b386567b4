// A popover that closes on a click elsewhere, in a headless KWin on Wayland: another window
// taking the focus closes it. Skipped, with the reason, where KWin cannot start.
#include "support/KWinSession.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/stat.h>

#include <csignal>

namespace {

// Names the other window both when it is opened and when the script looks for it by desktop file
// name.
const QString kOther = QStringLiteral("org.example.PopoverOther");

// Reads the whole file anew on each call, so a poll sees what the client has added. A file that
// does not exist yet counts as no events, and the wait goes on.
QStringList eventLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(KWinPopover, ClosesWhenAnotherWindowTakesTheFocus)
{
    KWinSession session;
    session.startOrSkip();
    ASSERT_NE(session.openWindow(kOther), nullptr);
    ASSERT_TRUE(session.waitForWindow(kOther));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString runtime = folder.filePath(QStringLiteral("run"));
    // A runtime directory must be open to its owner alone, hence the mode 0700.
    ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
    const QString events = folder.filePath(QStringLiteral("events"));
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // libwayland looks for a bare display name in XDG_RUNTIME_DIR, which is a new folder here, so
    // only an absolute socket path can reach KWin.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), session.display());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session.busAddress());
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the client program starts and stays in force after it: the kernel
    // kills the client if the test dies without cleaning up.
    client.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    client.start(QStringLiteral(TRAY_SESSION_CLIENT), {events});
    ASSERT_TRUE(client.waitForStarted(10000));
    // filter() accepts the word anywhere in a line, while the contains() calls below need the
    // whole line to match.
    ASSERT_TRUE(waitFor([&] { return !eventLines(events).filter(QStringLiteral("available")).isEmpty(); }, 30));

    client.write("popover\n");
    client.waitForBytesWritten(5000);
    ASSERT_TRUE(waitFor([&] { return eventLines(events).contains(QStringLiteral("popover shown")); }, 20));
    // The popover has to hold the focus first; otherwise its closing would not show that losing
    // the focus caused it.
    ASSERT_TRUE(waitFor([&] { return eventLines(events).contains(QStringLiteral("popover focused")); }, 20))
        << "KWin never focused the popover: " << eventLines(events).join(u'|').toStdString();
    // KWin's scripting names differ between releases, so the script tests for windowList and
    // activeWindow and falls back to clientList and activeClient. "%1" becomes the other window's
    // id.
    ASSERT_TRUE(session.runScript(QStringLiteral(R"JS(
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i) {
    if (String(list[i].desktopFileName) === "%1") {
        if (workspace.activeWindow !== undefined)
            workspace.activeWindow = list[i];
        else
            workspace.activeClient = list[i];
    }
}
)JS")
                                      .arg(kOther)));
    EXPECT_TRUE(waitFor([&] { return eventLines(events).contains(QStringLiteral("popover closed")); }, 20))
        << eventLines(events).join(u'|').toStdString();
    client.kill();
    client.waitForFinished(5000);
}

}  // namespace

int main(int argc, char** argv)
{
    // QProcess relies on an application object, so it is made before the tests and outlives them.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
