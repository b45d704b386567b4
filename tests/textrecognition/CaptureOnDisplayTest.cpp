/*
 * Runs a screen text capture end to end with two probe processes on a private X display: one makes
 * the capture and owns the clipboard, and the second reads it as a separate program. The first has
 * to stay alive while the second reads, because X11 clipboard contents are served by their owner
 * on request, so it is told to quit only at the end.
 */
#include "support/XvfbDisplay.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Removing WAYLAND_DISPLAY and forcing xcb keeps a Qt program started from a Wayland session on
// the given X display.
QProcessEnvironment onDisplay(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// The user's road: the capture starts, the area chooser is dragged over a window with known
// text, the child recognises it, and the text is on the clipboard for any other program.
TEST(ScreenTextCaptureOnDisplay, LeavesTheWindowsTextOnTheClipboard)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb or openbox did not start";
    QProcess capture;
    capture.setProcessEnvironment(onDisplay(display.name));
    capture.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    capture.start(QStringLiteral(CAPTURE_PROBE),
                  {QStringLiteral(TERVALIN_EXECUTABLE), QStringLiteral("capture")});
    ASSERT_TRUE(capture.waitForStarted(5000));
    QByteArray said;
    // The output is gathered over the polls because a word can arrive split between two reads; a
    // failure prints all of it.
    ASSERT_TRUE(waitFor(
        [&] {
            capture.waitForReadyRead(20);
            said += capture.readAllStandardOutput();
            return said.contains("done");
        },
        90))
        << said.toStdString();
    EXPECT_TRUE(said.contains("dragged"));

    QProcess reader;
    reader.setProcessEnvironment(onDisplay(display.name));
    reader.start(QStringLiteral(CAPTURE_PROBE),
                 {QStringLiteral(TERVALIN_EXECUTABLE), QStringLiteral("read")});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QString clipboard = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(clipboard.contains(QStringLiteral("Invoice 2024-117")))
        << clipboard.toStdString() << said.toStdString();
    EXPECT_TRUE(clipboard.contains(QStringLiteral("42.00"))) << clipboard.toStdString();

    capture.write("quit\n");
    capture.closeWriteChannel();
    if (!capture.waitForFinished(5000))
        capture.kill();
}

}  // namespace
