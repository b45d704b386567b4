// Screenshots under KWin on Wayland: a real KWin, headless, compositing with OpenGL through
// Mesa's software rasteriser so that its screenshot interface runs, with two coloured windows
// side by side. The screenshots are taken by a client program of the session, as KWin's own
// user, since KWin tells programs apart by their executable and desktop entry.
#include "platform/screencapture/linux/KWinScreenShot.h"
#include "support/KWinSession.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kLeft = QStringLiteral("org.example.KWinLeft");
const QString kRight = QStringLiteral("org.example.KWinRight");
const QColor kLeftColour(0x30, 0x60, 0xc0);
const QColor kRightColour(0xc0, 0x40, 0x30);

KWinSession* g_session = nullptr;
QTemporaryDir* g_programs = nullptr;

// The client: one copy that the desktop entry names, one that no entry names.
QString allowedClient()
{
    return g_programs->filePath(QStringLiteral("allowed/kwin_screenshot_client"));
}
QString otherClient()
{
    return g_programs->filePath(QStringLiteral("other/kwin_screenshot_client"));
}

[[noreturn]] void skip(const QString& reason)
{
    std::fprintf(stderr, "skipped: %s\n", qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(KWinSession::kSkipExitCode);
}

struct Shot {
    int exitCode = -1;
    QByteArray png;
    QByteArray error;
};

// Runs a copy of the client in the session as KWin's user, to its end.
Shot take(const QString& client, const QStringList& arguments)
{
    QProcess* process = g_session->open(client, arguments, true, QProcess::SeparateChannels);
    if (!process)
        return {};
    Shot shot;
    process->waitForFinished(60000);
    shot.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    shot.png = process->readAllStandardOutput();
    shot.error = process->readAllStandardError();
    return shot;
}

class KWinScreenShots : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_programs = new QTemporaryDir(QStringLiteral("/tmp/tervalin-kwin-programs-XXXXXX"));
        // KWin's user runs the copies.
        QFile::setPermissions(g_programs->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                      QFileDevice::ExeGroup);
        for (const QString& copy : {allowedClient(), otherClient()}) {
            QDir().mkpath(QFileInfo(copy).path());
            QFile::setPermissions(QFileInfo(copy).path(), QFile::permissions(g_programs->path()));
            ASSERT_TRUE(QFile::copy(QStringLiteral(TERVALIN_KWIN_SCREENSHOT_CLIENT), copy));
            QFile::setPermissions(copy, QFile::permissions(g_programs->path()));
        }
        // What the program's own entry declares; its Exec names the executable by its path, with
        // arguments after it.
        const QByteArray entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Screenshots\n"
                                                "Exec=%1 whole %U\n"
                                                "X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2\n")
                                     .arg(allowedClient())
                                     .toUtf8();
        g_session = new KWinSession;
        g_session->startOrSkip({.openGL = true, .applications = {{QStringLiteral("org.example.Screenshots.desktop"), entry}}});
        if (!waitFor([] { return kwinScreenShotAvailable(g_session->bus()); }, 30))
            skip(QStringLiteral("KWin's screenshot interface did not appear (it needs OpenGL compositing, here "
                                "through Mesa's llvmpipe): ") +
                 QString::fromLocal8Bit(g_session->kwinOutput().right(2000)));
        ASSERT_TRUE(g_session->openWindow(kLeft, kLeftColour.name()));
        ASSERT_TRUE(g_session->openWindow(kRight, kRightColour.name()));
        ASSERT_TRUE(g_session->waitForWindow(kLeft));
        ASSERT_TRUE(g_session->waitForWindow(kRight));
        // Side by side, each filling its half of the 1024×768 screen.
        for (const auto& [appId, x] : {std::pair{kLeft, 0}, std::pair{kRight, 512}})
            ASSERT_TRUE(g_session->runScript(QStringLiteral(R"JS(
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i)
    if (String(list[i].desktopFileName) === "%1")
        list[i].frameGeometry = {x: %2, y: 0, width: 512, height: 768};
)JS")
                                                 .arg(appId)
                                                 .arg(x)));
    }
    static void TearDownTestSuite()
    {
        delete g_session;
        g_session = nullptr;
        delete g_programs;
        g_programs = nullptr;
    }
};

// The whole screen shows both windows; an area dragged over the still image shows the one under
// it. The windows draw in their own time: the whole screen is taken until both colours show.
TEST_F(KWinScreenShots, WholeScreenAndAreaShowTheClients)
{
    QImage whole;
    Shot shot;
    const bool shown = waitFor([&] {
        shot = take(allowedClient(), {QStringLiteral("whole")});
        whole = QImage::fromData(shot.png, "PNG");
        return !whole.isNull() && whole.pixelColor(256, 384) == kLeftColour &&
               whole.pixelColor(768, 384) == kRightColour;
    }, 60);
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    whole.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/kwin-whole-screen.png"));
    ASSERT_TRUE(shown) << "exit " << shot.exitCode << ": " << shot.error.constData() << "; left "
                       << qPrintable(whole.pixelColor(256, 384).name()) << ", right "
                       << qPrintable(whole.pixelColor(768, 384).name());
    EXPECT_EQ(whole.size(), QSize(1024, 768));

    const struct {
        const char* name;
        QRect area;
        const QColor& colour;
    } cases[] = {
        {"within the right window", QRect(700, 100, 200, 200), kRightColour},
        {"within the left window", QRect(100, 500, 120, 80), kLeftColour},
    };
    for (const auto& c : cases) {
        const Shot area = take(allowedClient(), {QStringLiteral("area"), QString::number(c.area.x()),
                                                 QString::number(c.area.y()), QString::number(c.area.width()),
                                                 QString::number(c.area.height())});
        ASSERT_EQ(area.exitCode, 0) << c.name << ": " << area.error.constData();
        const QImage image = QImage::fromData(area.png, "PNG");
        EXPECT_EQ(image.size(), c.area.size()) << c.name;
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), c.colour) << c.name;
    }
}

// A program that no desktop entry allows is refused: the capture fails with a message that
// says why, and nothing is saved.
TEST_F(KWinScreenShots, AProgramWithoutTheEntryIsRefused)
{
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"whole screen", {QStringLiteral("whole")}},
        {"area", QStringLiteral("area 10 10 50 50").split(u' ')},
    };
    for (const auto& c : cases) {
        const Shot shot = take(otherClient(), c.arguments);
        EXPECT_EQ(shot.exitCode, 2) << c.name;
        EXPECT_TRUE(shot.error.contains("KWin refused the screenshot")) << c.name << ": " << shot.error.constData();
        EXPECT_TRUE(shot.png.isEmpty()) << c.name;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
