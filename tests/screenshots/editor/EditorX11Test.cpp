// The editor of an opened file on a private Xvfb display with openbox: where the window
// manager's frame ends up.
#include "support/XvfbDisplay.h"

#include <QPoint>
#include <QProcess>
#include <QRect>

#include <gtest/gtest.h>

namespace {

struct EditorOnX11 : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(display.start()) << "Xvfb or openbox did not start";
        // A window mapped before openbox is up is adopted later, if at all, on a loaded machine.
        ASSERT_TRUE(waitForWindowManager(display.name)) << "openbox did not finish its start-up";
    }

    // Starts the client with the editor centred on `point`; false when it never settled.
    bool open(QPoint point)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display.name);
        client.setProcessEnvironment(env);
        client.start(QStringLiteral(EDITOR_CLIENT), {QString::number(point.x()), QString::number(point.y())});
        if (!client.waitForStarted(5000))
            return false;
        if (!waitFor([&] { return !line("placed").isEmpty(); }, 30))
            return false;
        placed = line("placed");
        return true;
    }

    // The fields of the last line that starts with `word`, reading what the client printed.
    QList<QByteArray> line(const char* word)
    {
        client.waitForReadyRead(20);
        while (client.canReadLine())
            lines.append(client.readLine().trimmed());
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i].startsWith(word))
                return lines[i].split(' ');
        }
        return {};
    }

    ~EditorOnX11() override
    {
        client.kill();
        client.waitForFinished(5000);
    }

    XvfbDisplay display;
    QProcess client;
    QList<QByteArray> lines;
    QList<QByteArray> placed;
};

// Opened with the pointer near the bottom edge, the whole frame, title bar and button bar
// included, is on the screen (1280 × 800).
TEST_F(EditorOnX11, TheFrameOfAnEditorOpenedNearTheBottomStaysOnScreen)
{
    ASSERT_TRUE(open(QPoint(640, 790))) << client.readAllStandardError().toStdString();
    const QRect frame(placed[1].toInt(), placed[2].toInt(), placed[3].toInt(), placed[4].toInt());
    EXPECT_GT(frame.height(), 700) << "no title bar: the window manager did not frame the window";
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "×" << frame.height();
}

}  // namespace
