// The program itself in a headless KWin on Wayland: later launches hand over to the running
// copy without taking KWin's scripts from it. Skipped, with the reason, where KWin cannot start.
#include "support/KWinSession.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <unistd.h>

namespace {

const QString kWindow = QStringLiteral("org.example.SecondLaunch");

// Runs `body` (script, with the window as `w`) on the test window.
bool inWindow(KWinSession& session, const QString& body)
{
    return session.runScript(QStringLiteral(R"JS(
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i) {
    var w = list[i];
    if (String(w.desktopFileName) === "%1") {
        %2
    }
}
)JS")
                                 .arg(kWindow, body));
}

// The test window's frame as KWin tells it.
std::optional<QRectF> frameOf(KWinSession& session)
{
    static int asked = 0;
    const QString marker = QStringLiteral("second-launch-frame-%1").arg(++asked);
    if (!inWindow(session, QStringLiteral(R"JS(var g = w.frameGeometry;
        print("%1 " + g.x + " " + g.y + " " + g.width + " " + g.height);)JS")
                               .arg(marker)))
        return std::nullopt;
    std::optional<QRectF> frame;
    waitFor([&] {
        const QRegularExpressionMatch m =
            QRegularExpression(marker + QStringLiteral(" (-?[0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+)"))
                .match(QString::fromUtf8(session.kwinOutput()));
        if (m.hasMatch())
            frame = QRectF(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble());
        return frame.has_value();
    }, 5);
    return frame;
}

// Whether the test window has the focus, as KWin tells it.
bool focused(KWinSession& session)
{
    static int asked = 0;
    const QString marker = QStringLiteral("second-launch-active-%1").arg(++asked);
    session.runScript(QStringLiteral(R"JS(
var a = workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
if (a && String(a.desktopFileName) === "%1")
    print("%2");
)JS")
                          .arg(kWindow, marker));
    return waitFor([&] { return session.kwinOutput().contains(marker.toUtf8()); }, 1);
}

bool scriptLoaded(KWinSession& session, const QString& name)
{
    const QDBusReply<bool> loaded = session.bus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                       QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("isScriptLoaded"))
        << name);
    return loaded.isValid() && loaded.value();
}

TEST(SecondLaunchUnderKWin, LeavesTheRunningCopyItsTargetsAndWindowManagement)
{
    KWinSession session;
    session.startOrSkip();
    ASSERT_NE(session.openWindow(kWindow), nullptr);
    ASSERT_TRUE(session.waitForWindow(kWindow));
    ASSERT_TRUE(inWindow(session, QStringLiteral("w.frameGeometry = {x: 100, y: 100, width: 400, height: 300};")));

    // The program as a user of the session runs it; a home of its own where it is not KWin's.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (::geteuid() != 0)
        environment.insert(QStringLiteral("HOME"), home.path());
    const auto launch = [&](const QStringList& arguments) {
        return session.open(QStringLiteral(TERVALIN_EXECUTABLE), arguments, true, QProcess::ForwardedChannels,
                            environment);
    };
    QProcess* running = launch({});
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(waitFor([&] {
        return scriptLoaded(session, QStringLiteral("tervalin-targets")) &&
               scriptLoaded(session, QStringLiteral("tervalin-windows"));
    }, 60)) << "the program did not load its KWin scripts";
    // The home window it shows at its first start.
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("com.tervalin.Tervalin"), 60));

    const struct {
        const char* name;
        QStringList before;  // a launch that hands over first
        QString action;
        QRectF frame;
    } cases[] = {
        {"a snap asked by a second launch", {}, QStringLiteral("window.snap.leftHalf"), QRectF(0, 0, 512, 768)},
        {"a snap after a launch that shows the program", {QStringLiteral("--show")},
         QStringLiteral("window.snap.rightHalf"), QRectF(512, 0, 512, 768)},
        {"a snap after another action's launch", {QStringLiteral("--action"), QStringLiteral("window.snap.leftHalf")},
         QStringLiteral("window.snap.topHalf"), QRectF(0, 0, 1024, 384)},
    };
    for (const auto& c : cases) {
        if (!c.before.isEmpty()) {
            QProcess* before = launch(c.before);
            ASSERT_NE(before, nullptr) << c.name;
            ASSERT_TRUE(before->waitForFinished(30000)) << c.name;
            EXPECT_EQ(before->exitCode(), 0) << c.name;
        }
        // The test window has the focus, as the user's window would when they press a shortcut
        // (after the program's own window that a launch showed).
        QThread::msleep(1000);
        ASSERT_TRUE(waitFor([&] {
            inWindow(session, QStringLiteral(R"JS(
        if (workspace.activeWindow !== undefined)
            workspace.activeWindow = w;
        else
            workspace.activeClient = w;)JS"));
            return focused(session);
        }, 20)) << c.name;
        QThread::msleep(500);  // the running copy's targets take up the focus
        QProcess* asking = launch({QStringLiteral("--action"), c.action});
        ASSERT_NE(asking, nullptr) << c.name;
        ASSERT_TRUE(asking->waitForFinished(30000)) << c.name;
        EXPECT_EQ(asking->exitCode(), 0) << c.name;
        std::optional<QRectF> frame;
        EXPECT_TRUE(waitFor([&] {
            frame = frameOf(session);
            return frame && (frame->topLeft() - c.frame.topLeft()).manhattanLength() <= 2 &&
                   std::abs(frame->width() - c.frame.width()) <= 2 && std::abs(frame->height() - c.frame.height()) <= 2;
        }, 15)) << c.name << ": the window's frame is " << (frame ? frame->x() : -1) << "," << (frame ? frame->y() : -1)
                << " " << (frame ? frame->width() : -1) << "×" << (frame ? frame->height() : -1);
        EXPECT_EQ(running->state(), QProcess::Running) << c.name;
    }
    running->terminate();
    running->waitForFinished(10000);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
