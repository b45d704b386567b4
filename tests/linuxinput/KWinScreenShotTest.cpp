// Screenshots under KWin on Wayland. First against a stand-in for KWin's screenshot interface
// on a bus of the test's own, which answers as KWin does or as it should not; then a real KWin,
// headless, compositing with OpenGL through Mesa's software rasteriser so that its screenshot
// interface runs, with two coloured windows side by side. There the screenshots are taken by a
// client program of the session, as KWin's own user, since KWin tells programs apart by their
// executable and desktop entry.
#include "platform/screencapture/linux/KWinScreenShot.h"
#include "support/KWinSession.h"
#include "support/PrivateBus.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace {

// How the stand-in answers a capture.
struct Answer {
    QImage image;  // sent as it is: its format, size and rows
    QString type = QStringLiteral("raw");
    double scale = 1;
    qint64 stride = 0;           // else the image's own
    qint64 bytesMissing = 0;     // fewer bytes than the image holds
    qint64 bytesExtra = 0;       // more
    QString error;               // an error reply instead
    bool keepsPipeOpen = false;  // answers, then never writes nor closes the pipe
};

// KWin's screenshot interface as far as the program uses it, on a thread of its own so that the
// program's blocking call reaches it.
class FakeScreenShot : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.ScreenShot2")
    Q_PROPERTY(uint Version READ version)

public:
    Answer answer;
    std::vector<int> heldOpen;
    std::atomic<int> versionAfterMs{0};  // how long asking for the version takes

    ~FakeScreenShot() override
    {
        for (int fd : heldOpen)
            ::close(fd);
    }
    uint version() const
    {
        QThread::msleep(ulong(versionAfterMs.load()));
        return 4;
    }

public slots:
    QVariantMap CaptureWorkspace(const QVariantMap&, const QDBusUnixFileDescriptor& pipe)
    {
        if (!answer.error.isEmpty()) {
            sendErrorReply(answer.error, QStringLiteral("no"));
            return {};
        }
        const QImage& image = answer.image;
        const qint64 stride = answer.stride ? answer.stride : image.bytesPerLine();
        QByteArray bytes;
        for (int y = 0; y < image.height(); ++y)
            bytes += QByteArray(reinterpret_cast<const char*>(image.constScanLine(y)), image.bytesPerLine())
                         .leftJustified(stride, '\0', true);
        bytes.chop(answer.bytesMissing);
        bytes += QByteArray(answer.bytesExtra, 'x');
        const int fd = ::dup(pipe.fileDescriptor());
        if (answer.keepsPipeOpen) {
            heldOpen.push_back(fd);
        } else {
            // After the reply, as KWin writes.
            std::thread([fd, bytes] {
                for (qint64 sent = 0; sent < bytes.size();) {
                    const ssize_t n = ::write(fd, bytes.constData() + sent, size_t(bytes.size() - sent));
                    if (n <= 0)
                        break;
                    sent += n;
                }
                ::close(fd);
            }).detach();
        }
        return {{QStringLiteral("type"), answer.type},
                {QStringLiteral("format"), quint32(image.format())},
                {QStringLiteral("width"), quint32(image.width())},
                {QStringLiteral("height"), quint32(image.height())},
                {QStringLiteral("stride"), quint32(stride)},
                {QStringLiteral("scale"), answer.scale}};
    }
};

QImage filled(QSize size, QImage::Format format, QColor colour)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Whether KWin offers its screenshots, as the program is told: none when no answer came.
std::optional<bool> availableOn(const QDBusConnection& bus)
{
    QObject context;
    std::optional<bool> answer;
    askKWinScreenShotAvailable(bus, &context, [&](bool available) { answer = available; });
    waitServing([&] { return answer.has_value(); }, 5);
    return answer;
}

// A bus of the test's own, where the stand-in for KWin's interface comes on a thread of its own.
class KWinScreenShotStandIn : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        address = startPrivateBus(daemon, QStringLiteral("session"), folder.filePath(QStringLiteral("bus")),
                                  folder.filePath(QStringLiteral("bus.conf")), false, error);
        ASSERT_FALSE(address.isEmpty()) << qPrintable(error);
        program = QDBusConnection::connectToBus(address, QStringLiteral("program"));
        ASSERT_TRUE(program.isConnected());
        thread.start();
        fake = new FakeScreenShot;
        fake->moveToThread(&thread);
    }
    void TearDown() override
    {
        if (fake) {
            kwin.unregisterService(QStringLiteral("org.kde.KWin"));
            QMetaObject::invokeMethod(
                fake, [this] { delete fake; }, Qt::BlockingQueuedConnection);
        }
        thread.quit();
        thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("kwin"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        daemon.kill();
        daemon.waitForFinished(5000);
    }
    // KWin comes on the bus.
    void startKWin()
    {
        kwin = QDBusConnection::connectToBus(address, QStringLiteral("kwin"));
        ASSERT_TRUE(kwin.registerObject(QStringLiteral("/org/kde/KWin/ScreenShot2"), fake,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(kwin.registerService(QStringLiteral("org.kde.KWin")));
    }

    QTemporaryDir folder;
    QProcess daemon;
    QString address;
    QDBusConnection program{QString()};
    QDBusConnection kwin{QString()};
    QThread thread;
    FakeScreenShot* fake = nullptr;
};

// What the program takes from what KWin sends: the image's colours and the desktop's size, or
// the failure's reason.
TEST_F(KWinScreenShotStandIn, TakesWhatKWinSendsAndRefusesWhatItCannotRead)
{
    EXPECT_EQ(availableOn(program), false) << "no KWin on the bus yet";
    startKWin();
    EXPECT_EQ(availableOn(program), true);

    const QColor blue(0x30, 0x60, 0xc0);
    const QImage rgba = filled({64, 48}, QImage::Format_RGBA8888_Premultiplied, blue);
    const QString unreadable = QStringLiteral("KWin sent a screenshot the program cannot read");
    const struct {
        const char* name;
        Answer answer;
        QSize desktop;  // none: the capture fails
        QString failure;
    } cases[] = {
        {"bytes in RGBA order", {.image = rgba}, {64, 48}, {}},
        {"ARGB32 with padded rows",
         {.image = filled({64, 48}, QImage::Format_ARGB32_Premultiplied, blue), .stride = 64 * 4 + 12},
         {64, 48},
         {}},
        {"twice as many pixels as points", {.image = rgba, .scale = 2}, {32, 24}, {}},
        {"a large image, in many pieces",
         {.image = filled({1920, 1080}, QImage::Format_RGBA8888, blue)},
         {1920, 1080},
         {}},
        {"fewer bytes than the image", {.image = rgba, .bytesMissing = 100}, {}, unreadable},
        {"more bytes than the image", {.image = rgba, .bytesExtra = 1}, {}, unreadable},
        {"not raw pixels", {.image = rgba, .type = QStringLiteral("png")}, {}, unreadable},
        {"one byte a pixel", {.image = filled({64, 48}, QImage::Format_Grayscale8, blue)}, {}, unreadable},
        {"rows shorter than the width", {.image = rgba, .stride = 64 * 4 - 4}, {}, unreadable},
        {"no pixels", {.image = filled({0, 0}, QImage::Format_RGBA8888, blue)}, {}, unreadable},
        {"a scale of nothing", {.image = rgba, .scale = 0}, {}, unreadable},
        {"the program refused",
         {.image = rgba, .error = QStringLiteral("org.kde.KWin.ScreenShot2.Error.NoAuthorized")},
         {},
         QStringLiteral("KWin refused the screenshot")},
        {"KWin cancelled",
         {.image = rgba, .error = QStringLiteral("org.kde.KWin.ScreenShot2.Error.Cancelled")},
         {},
         QStringLiteral("KWin took no screenshot")},
        {"the pipe never ends", {.image = rgba, .keepsPipeOpen = true}, {}, QStringLiteral("in time")},
    };
    for (const auto& c : cases) {
        QMetaObject::invokeMethod(
            fake, [f = fake, &c] { f->answer = c.answer; }, Qt::BlockingQueuedConnection);
        QString why;
        const std::optional<FrozenScreens> screens = kwinScreenShotScreens(program, &why, 2000);
        if (c.desktop.isValid()) {
            ASSERT_TRUE(screens) << c.name << ": " << qPrintable(why);
            EXPECT_EQ(screens->desktop, QRect(QPoint(0, 0), c.desktop)) << c.name;
            EXPECT_EQ(screens->image.size(), c.answer.image.size()) << c.name;
            EXPECT_EQ(screens->image.pixelColor(10, 10), blue) << c.name;
            EXPECT_EQ(screens->image.pixelColor(screens->image.width() - 1, screens->image.height() - 1),
                      blue)
                << c.name;
        } else {
            EXPECT_FALSE(screens) << c.name;
            EXPECT_TRUE(why.contains(c.failure)) << c.name << ": " << qPrintable(why);
        }
    }
}

// The capture is made without waiting for KWin, which may be slow to answer at the program's
// start; a screenshot asked for meanwhile is KWin's once it answered.
TEST_F(KWinScreenShotStandIn, TheCaptureIsMadeWithoutWaitingForKWin)
{
    startKWin();
    QMetaObject::invokeMethod(
        fake,
        [f = fake] {
            f->answer = {.image = filled({64, 48}, QImage::Format_RGBA8888, Qt::blue)};
            f->versionAfterMs = 1000;
        },
        Qt::BlockingQueuedConnection);
    QElapsedTimer clock;
    clock.start();
    bool unavailable = false;
    KWinScreenCapture capture(program, nullptr, [&] { unavailable = true; });
    EXPECT_LT(clock.elapsed(), 500);

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("shot.png"));
    std::optional<CaptureOutcome> outcome;
    capture.capture(CaptureKind::wholeScreen, path, [&](const CaptureOutcome& o) { outcome = o; });
    ASSERT_TRUE(waitServing([&] { return outcome.has_value(); }, 10));
    EXPECT_EQ(outcome->kind, CaptureOutcome::Kind::saved) << qPrintable(outcome->message);
    EXPECT_EQ(QImage(path).pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_FALSE(unavailable);
}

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
        g_session->startOrSkip(
            {.openGL = true, .applications = {{QStringLiteral("org.example.Screenshots.desktop"), entry}}});
        if (!waitFor([] { return availableOn(g_session->bus()) == true; }, 30))
            skip(QStringLiteral(
                     "KWin's screenshot interface did not appear (it needs OpenGL compositing, here "
                     "through Mesa's llvmpipe): ") +
                 QString::fromLocal8Bit(g_session->kwinOutput().right(2000)));
        ASSERT_TRUE(g_session->openWindow(kLeft, {kLeftColour.name()}));
        ASSERT_TRUE(g_session->openWindow(kRight, {kRightColour.name()}));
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
    const bool shown = waitFor(
        [&] {
            shot = take(allowedClient(), {QStringLiteral("whole")});
            whole = QImage::fromData(shot.png, "PNG");
            return !whole.isNull() && whole.pixelColor(256, 384) == kLeftColour &&
                   whole.pixelColor(768, 384) == kRightColour;
        },
        60);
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
        EXPECT_TRUE(shot.error.contains("KWin refused the screenshot"))
            << c.name << ": " << shot.error.constData();
        EXPECT_TRUE(shot.png.isEmpty()) << c.name;
    }
}

}  // namespace

#include "KWinScreenShotTest.moc"

int main(int argc, char** argv)
{
    // The stand-in's writes to a pipe that the program has let go fail instead of ending the test.
    ::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
