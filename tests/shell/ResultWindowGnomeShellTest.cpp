// A text-recognition result under a real GNOME Shell on Wayland (gnome-shell --headless), which
// hosts no tray: the result shows in an ordinary window of the program, titled with the view's
// title; skipped, with the reason, where the shell cannot start.
#include "support/GnomeShellSession.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(GnomeShellResultWindow, TheRecognisedTextShowsInANormalWindowOfTheProgram)
{
    GnomeShellSession::becomeSessionUserIfRoot();
    GnomeShellSession session;
    session.startOrSkip([](const QString&, int) { return true; }, {});
    const QString appId = QStringLiteral("com.tervalin.ResultWindowClient");
    // The window's picture, kept to be looked at (the session's user may not write the build's
    // folders).
    const QString picture = QDir::temp().filePath(QStringLiteral("tervalin-result-window-gnome.png"));
    QFile::remove(picture);
    QProcess* client =
        session.startClient(QStringLiteral(RESULT_WINDOW_CLIENT), {QStringLiteral("Invoice 2024-117"), picture});
    ASSERT_TRUE(client);
    QString said;
    ASSERT_TRUE(waitFor(
        [&] {
            client->waitForReadyRead(100);
            said += QString::fromUtf8(client->readAllStandardOutput());
            return said.contains(QLatin1String("window "));
        },
        30))
        << said.toStdString() << session.shellOutput().right(2000).constData();
    EXPECT_TRUE(said.contains(QLatin1String("tray 0\n"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("window window Text copied\n"))) << said.toStdString();
    const QImage shown(picture);
    EXPECT_GE(shown.width(), 280) << "the view drew at its own width";
    // The shell manages it as a normal window of the program's app id, with the view's title.
    ASSERT_TRUE(session.waitForWindow(appId, 20)) << session.shellOutput().right(2000).constData();
    EXPECT_TRUE(session.window(appId, QStringLiteral("normal")));
    EXPECT_TRUE(session.window(appId, QStringLiteral("title Text copied")));
}

}  // namespace
