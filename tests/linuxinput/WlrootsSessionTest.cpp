// The wlroots forms against a real compositor: sway, headless, in a private session the test
// starts (skipped, with the reason, where sway cannot start).
#include "input/EventPipelineHarness.h"
#include "platform/events/sim/SimEvents.h"
#include "platform/runningapps/linux/LinuxRunningApplications.h"
#include "platform/screencapture/linux/AreaSelectionOverlay.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/targets/linux/WlrootsInputTargets.h"
#include "support/FocusWatch.h"
#include "support/WaitFor.h"
#include "support/WaylandSession.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WlrootsInputTargets, DesktopFileIdOfAppId)
{
    QTemporaryDir user;
    QTemporaryDir system;
    for (const QString& path : {user.filePath(QStringLiteral("org.example.Viewer.desktop")),
                                system.filePath(QStringLiteral("editor.desktop")),
                                system.filePath(QStringLiteral("org.example.Viewer.desktop"))}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(system.path()).mkdir(QStringLiteral("Folder.desktop")));
    const QStringList folders = {user.path(), system.path()};
    const struct {
        const char* appId;
        const char* expected;
    } cases[] = {
        {"org.example.Viewer", "org.example.Viewer"},  // an entry of that name
        {"Editor", "editor"},                          // the program's name, capitalised
        {"Folder", "Folder"},                          // a folder is no entry
        {"unknown", "unknown"},                        // no entry: the app id as it is
        {"", ""},
        {"../editor", "../editor"},  // never a path out of the folders
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WlrootsInputTargets::desktopFileIdOfAppId(QString::fromUtf8(c.appId), folders),
                  QString::fromUtf8(c.expected))
            << c.appId;
    }
}

// Two clients with different app ids, focused in turn: the snapshot names each one's
// application and process, and a scheme for one application changes a wheel notch only while
// that application has the focus.
TEST(WlrootsInputTargets, TheFocusedWindowNamesTheApplication)
{
    WaylandSession& wayland = WaylandSession::shared();
    QProcess* terminal = wayland.openTerminal(QStringLiteral("foot"));
    QProcess* window = wayland.openQtWindow(QStringLiteral("org.tervalin.TestWindow"), QStringLiteral("#3060c0"));
    ASSERT_TRUE(terminal && window);
    ASSERT_TRUE(wayland.waitForWindow(QStringLiteral("foot")));
    ASSERT_TRUE(wayland.waitForWindow(QStringLiteral("org.tervalin.TestWindow")));

    const std::unique_ptr<WlrootsInputTargets> targets = WlrootsInputTargets::start(
        {.application = [](const QString& appId) { return QStringLiteral("desktop:") + appId; },
         .swaySocket = wayland.ipcSocket()});
    ASSERT_TRUE(targets) << "the compositor offers no toplevel list";

    EventPipelineHarness pipeline;
    pipeline.setSchemes(QStringLiteral(R"([{"if": {"app": "foot"}, "scrolling": {"reverse": true}}])"));
    const LinuxRunningApplications processes;
    const struct {
        const char* appId;
        QProcess* client;
        qint64 notchOut;  // what a notch up reaches the application as
    } cases[] = {
        {"foot", terminal, -1},
        {"org.tervalin.TestWindow", window, 1},
        {"foot", terminal, -1},
    };
    ASSERT_TRUE(wayland.focus(QString::fromUtf8(cases[0].appId)));
    ASSERT_TRUE(waitFor([&] { return targets->current().focus.window != 0; }, 20));
    // The focus moving from one window to the next is published as it comes to rest: never a
    // snapshot in between whose focus names no window, which would send keys to no application.
    WindowlessFocusWatch watch(*targets);
    for (const auto& c : cases) {
        const QString appId = QString::fromUtf8(c.appId);
        ASSERT_TRUE(wayland.focus(appId)) << c.appId;
        ASSERT_TRUE(waitFor([&] {
            return targets->current().focus.applicationIdentifier() == QStringLiteral("desktop:") + appId;
        }, 20)) << c.appId;
        const InputTargetsSnapshot now = targets->current();
        EXPECT_TRUE(now.known);
        EXPECT_FALSE(now.pointerPlaceKnown);
        EXPECT_EQ(now.focus.processId, qint32(c.client->processId())) << c.appId;
        EXPECT_EQ(now.pointer.applicationIdentifier(), now.focus.applicationIdentifier()) << c.appId;

        // The program names a process's application as it does anywhere (here by executable).
        pipeline.processes.processes[now.focus.processId] = {processes.applicationIdentifier(now.focus.processId)};
        InputEvent notch = simEvent(SimScrollEvent{.lineVertical = 1, .pointVertical = 10, .location = {7, 9}});
        annotateWithTargets(now, notch);
        EXPECT_EQ(notch.location, QPointF(7, 9)) << "the compositor does not tell the pointer's place";
        const std::vector<InputEvent> out = pipeline.run({notch});
        ASSERT_EQ(out.size(), 1u) << c.appId;
        EXPECT_EQ(out[0].integerField(EventField::scrollDeltaAxis1), c.notchOut) << c.appId;
    }

    EXPECT_EQ(watch.stop(), 0);

    // The focused window goes: the snapshot no longer names its application.
    const quint64 before = targets->answers();
    terminal->kill();
    ASSERT_TRUE(waitFor([&] { return targets->answers() > before; }, 20));
    EXPECT_TRUE(waitFor(
        [&] { return targets->current().focus.applicationIdentifier() != QStringLiteral("desktop:foot"); }, 20));
}

// Ends a capture: runs the event loop until `done` is called; the outcome, none after `seconds`.
std::optional<CaptureOutcome> captured(LinuxScreenCapture& capture, CaptureKind kind, const QString& path,
                                       const std::function<void()>& whileOpen = {})
{
    std::optional<CaptureOutcome> outcome;
    capture.capture(kind, path, [&](const CaptureOutcome& o) { outcome = o; });
    if (whileOpen)
        whileOpen();
    waitFor([&] {
        QCoreApplication::processEvents();
        return outcome.has_value();
    }, 20);
    return outcome;
}

void mouse(QWidget& w, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

// Two windows side by side, read through the compositor's screen copy: the whole screen shows
// both, an area dragged over the still image shows the one under it.
TEST(WlrootsScreenCapture, WholeScreenAndAreaShowTheClients)
{
    WaylandSession& wayland = WaylandSession::shared();
    ASSERT_TRUE(wlrScreencopyAvailable());
    ASSERT_TRUE(wayland.command(QStringLiteral("workspace shots")));
    const QColor left(0x30, 0x60, 0xc0);
    const QColor right(0xc0, 0x40, 0x30);
    ASSERT_TRUE(wayland.openQtWindow(QStringLiteral("org.tervalin.Left"), left.name()));
    ASSERT_TRUE(wayland.waitForWindow(QStringLiteral("org.tervalin.Left")));
    ASSERT_TRUE(wayland.openQtWindow(QStringLiteral("org.tervalin.Right"), right.name()));
    ASSERT_TRUE(wayland.waitForWindow(QStringLiteral("org.tervalin.Right")));

    LinuxScreenCapture capture([](QString* error) { return wlrScreencopyScreens(error); });
    QTemporaryDir folder;
    const QString whole = folder.filePath(QStringLiteral("whole.png"));
    // The windows draw in their own time: wait for both colours.
    QImage image;
    const bool shown = waitFor([&] {
        const std::optional<CaptureOutcome> outcome = captured(capture, CaptureKind::wholeScreen, whole);
        image = outcome && outcome->kind == CaptureOutcome::Kind::saved ? QImage(whole) : QImage();
        return !image.isNull() && image.pixelColor(320, 360) == left && image.pixelColor(960, 360) == right;
    }, 30);
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    image.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/wlroots-whole-screen.png"));
    ASSERT_TRUE(shown) << "left " << qPrintable(image.pixelColor(320, 360).name()) << ", right "
                       << qPrintable(image.pixelColor(960, 360).name());
    EXPECT_EQ(image.size(), QSize(1280, 720));

    const QString area = folder.filePath(QStringLiteral("area.png"));
    const std::optional<CaptureOutcome> outcome = captured(capture, CaptureKind::area, area, [] {
        AreaSelectionOverlay* overlay = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            overlay = overlay ? overlay : qobject_cast<AreaSelectionOverlay*>(widget);
        ASSERT_TRUE(overlay) << "no selection overlay";
        mouse(*overlay, QEvent::MouseButtonPress, {700, 100});
        mouse(*overlay, QEvent::MouseMove, {900, 300});
        mouse(*overlay, QEvent::MouseButtonRelease, {900, 300});
    });
    ASSERT_TRUE(outcome && outcome->kind == CaptureOutcome::Kind::saved);
    const QImage chosen(area);
    EXPECT_EQ(chosen.size(), QSize(200, 200));
    EXPECT_EQ(chosen.pixelColor(100, 100), right);
}

// A compositor that refuses the copy: the capture fails with a message and writes nothing.
TEST(WlrootsScreenCapture, ARefusedCopyFailsWithItsReason)
{
    LinuxScreenCapture capture([](QString* error) {
        *error = QStringLiteral("the compositor refused to copy the screen");
        return std::optional<FrozenScreens>();
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("refused.png"));
    for (CaptureKind kind : {CaptureKind::wholeScreen, CaptureKind::area}) {
        const std::optional<CaptureOutcome> outcome = captured(capture, kind, path);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->kind, CaptureOutcome::Kind::failed);
        EXPECT_EQ(outcome->message, QStringLiteral("the compositor refused to copy the screen"));
        EXPECT_FALSE(QFile::exists(path));
    }
}

}  // namespace
