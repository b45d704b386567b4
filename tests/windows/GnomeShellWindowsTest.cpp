// Window management under a real GNOME Shell on Wayland: gnome-shell --headless with the
// program's extension enabled, and Qt windows that the test opens in it. The same cases as the
// X11 window tests, with the geometry read back from the shell.
#include "platform/desktopactions/linux/LinuxDesktopActions.h"
#include "platform/windowserver/linux/GnomeShellWindows.h"
#include "platform/windowserver/linux/GnomeShellWindowList.h"
#include "platform/screencapture/linux/AreaSelectionOverlay.h"
#include "platform/screencapture/linux/GnomeShellScreenshot.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/screens/WorkAreas.h"
#include "platform/sim/SimPlatform.h"
#include "platform/targets/linux/GnomeShellInputTargets.h"
#include "support/GnomeShellSession.h"
#include "support/OverlayDrag.h"
#include "support/TempRoot.h"
#include "support/WaitFor.h"
#include "windows/WindowActions.h"
#include "windows/WindowSnapAnimator.h"
#include "windows/WindowStackManager.h"
#include "windows/WindowStackPanels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

const QString kEditor = QStringLiteral("org.example.Editor");  // three windows in one process
const QString kViewer = QStringLiteral("org.example.Viewer");
const QColor kViewerColour(200, 40, 40);

GnomeShellSession* g_session = nullptr;
QProcess* g_editor = nullptr;
QProcess* g_viewer = nullptr;


std::string describe(const std::optional<QRectF>& frame)
{
    return frame ? WindowAccess::describe(*frame).toStdString() : std::string("no frame");
}

struct NoPanels : WindowStackPanels {
    quint64 showStackSelector(const QList<Row>&, int, QPointF) override { return 0; }
    void updateRowImage(quint64, int, const QImage&) override {}
    void dismissStackSelector(const QRectF&) override {}
    void showBrowseOverlay(const QList<WindowEntry>&, int, QPointF) override {}
    void dismissBrowseOverlay(std::optional<QRectF>) override {}
};

class GnomeShellWindowsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_session = new GnomeShellSession;
        g_session->startOrSkip(&GnomeShellInputTargets::installExtension,
                               {GnomeShellInputTargets::extensionUuid()});
        // The test stands in for the program, whose bus name the extension answers.
        ASSERT_TRUE(g_session->bus()
                        .interface()
                        ->registerService(GnomeShellInputTargets::programBusName())
                        .isValid());
        g_editor = g_session->openWindow(kEditor, {}, 3);
        g_viewer = g_session->openWindow(kViewer, kViewerColour.name());
        ASSERT_TRUE(g_editor && g_viewer);
        ASSERT_TRUE(g_session->waitForWindow(kEditor));
        ASSERT_TRUE(g_session->waitForWindow(kViewer));
    }
    static void TearDownTestSuite()
    {
        delete g_session;
        g_session = nullptr;
    }

    void SetUp() override
    {
        system = std::make_unique<GnomeShellWindows>(GnomeShellWindows::Options{.bus = g_session->bus()});
        ASSERT_TRUE(waitServing([&] {
            const auto all = system->windows(0);
            return all && all->size() >= 4 && system->monitors() && !system->monitors()->isEmpty();
        })) << g_session->shellOutput().right(3000).constData();
        // The monitor with the work area the shell's top bar leaves it.
        const QRectF monitor(0, 0, 1280, 720);
        workArea = system->monitors()->front().workArea;
        f.sim->screens.list = {{monitor, 1.0, true, workArea}};
        f.sim->screens.pointer = QPointF(640, 360);
    }

    pid_t pidOf(QProcess* process) const { return pid_t(process->processId()); }

    // The window of the shell's list with this title.
    std::optional<WindowElement> window(const QString& title) const
    {
        for (const WindowListRecord& r : system->windows(0).value_or(QList<WindowListRecord>{}))
            if (r.name == title)
                for (const WindowElement& e :
                     system->applicationWindows(*r.ownerPid).value_or(QList<WindowElement>{}))
                    if (system->title(e) == title)
                        return e;
        return std::nullopt;
    }
    // Gives the window the focus, until the shell says it has it.
    WindowElement focus(const QString& title)
    {
        const std::optional<WindowElement> w = window(title);
        EXPECT_TRUE(w) << qPrintable(title);
        if (!w)
            return {};
        // Until it keeps it, in front: windows still mapping after the shell's start take the
        // focus, and an activation then may only focus (a covered client is not drawn, and
        // resizes only once it is).
        const auto inFront = [&] { return focused() == title && frontTitle() == title; };
        EXPECT_TRUE(waitServing([&] {
            system->activate(*w);
            return waitServing(inFront, 1) && !waitServing([&] { return !inFront(); }, 0.5);
        })) << qPrintable(title)
            << " is not focused in front: " << qPrintable(focused()) << ", " << qPrintable(frontTitle());
        return *w;
    }
    QString frontTitle() const
    {
        const auto shown = system->windows(WindowListOption::onScreenOnly);
        return shown && !shown->isEmpty() ? shown->front().name.value_or(QString()) : QString();
    }
    QString focused() const
    {
        const auto app = system->frontmostApplication();
        if (!app)
            return {};
        const FocusedWindowAnswer answer = system->focusedWindow(app->pid);
        return answer.window ? system->title(*answer.window).value_or(QString()) : QString();
    }
    // The frame as the shell shows it (the window list's, never a frame asked for).
    std::optional<QRectF> frameOf(const WindowElement& w) const
    {
        for (const WindowListRecord& r : system->windows(0).value_or(QList<WindowListRecord>{}))
            if (r.number == quint32(w.id) && r.bounds)
                return QRectF(*r.bounds->x, *r.bounds->y, *r.bounds->width, *r.bounds->height);
        return std::nullopt;
    }
    bool frameBecomes(const WindowElement& w, const QRectF& expected)
    {
        return waitServing([&] { return frameOf(w) == expected; }, 10);
    }
    std::string lastLine() const
    {
        const auto entries = f.sim->systemLog.recentEntries("com.tervalin.Tervalin", {});
        return entries.isEmpty() ? std::string() : entries.last().message.toStdString();
    }
    QStringList stackTitles()
    {
        QStringList out;
        for (const WindowEntry& e : manager().stackWindows())
            out << e.title.value_or(QString());
        return out;
    }

    Platform platform()
    {
        SimPlatform& s = *f.sim;
        Platform p = s.platform;
        return Platform{.system = p.system,
                        .desktop = {.screens = s.screens,
                                    .windowServer = s.windowServer,
                                    .workspace = s.workspace,
                                    .runningApplications = s.runningApplications,
                                    .alerts = s.alerts,
                                    .windowElements = *system,
                                    .windowList = *system,
                                    .workspaceApplications = *system,
                                    .applicationActivation = s.applicationActivation,
                                    .desktopActions = s.desktopActions,
                                    .screenCapture = s.screenCapture,
                                    .pasteboard = s.pasteboard,
                                    .savePanels = s.savePanels,
                                    .clipboardMonitor = s.clipboardMonitor,
                                    .syntheticKeyboard = s.syntheticKeyboard,
                                    .installedApplications = s.installedApplications,
                                    .openPanels = s.openPanels,
                                    .overlays = s.overlays},
                        .input = p.input,
                        .shell = p.shell};
    }
    WindowActions& actions()
    {
        if (!m_actions) {
            m_platform = std::make_unique<Platform>(platform());
            m_actions = std::make_unique<WindowActions>(*m_platform, store, animator, minimized);
        }
        return *m_actions;
    }
    WindowStackManager& manager()
    {
        if (!m_manager) {
            if (!m_platform)
                m_platform = std::make_unique<Platform>(platform());
            m_manager = std::make_unique<WindowStackManager>(
                *m_platform, panels, [](auto w) { w(); }, [](auto w) { w(); });
        }
        return *m_manager;
    }
    // The animation's ticks at their real pace, with the shell's answers taken between them.
    void runAnimations()
    {
        for (int i = 0; i < 20; ++i) {
            f.sim->scheduler.advance(16ms);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
            QThread::msleep(16);
        }
    }

    SimFixture f;
    std::unique_ptr<GnomeShellWindows> system;
    QRectF workArea;
    WindowSnapStateStore store;
    WindowSnapAnimator animator{f.sim->scheduler};
    WindowMinimizeStateStore minimized;
    NoPanels panels;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<WindowActions> m_actions;
    std::unique_ptr<WindowStackManager> m_manager;
    WindowActionLog log{f.sim->systemLog, QStringLiteral("com.tervalin.Tervalin"),
                        QStringLiteral("ButtonActions")};
};

// Numbers in the extension's list that the program's types cannot hold name no window (they
// were undefined conversions before), and the others are kept.
TEST(GnomeShellWindowList, NumbersOutOfRangeNameNoWindow)
{
    const std::optional<GnomeShellWindowList::State> state = GnomeShellWindowList::parse(QStringLiteral(
        R"({"focus": -1e300, "windows": [{"id": 1.8446744073709552e19}, {"id": -5}, {"id": 2, "pid": 1e200}]})"));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->focus, 0u);
    ASSERT_EQ(state->windows.size(), 1);
    EXPECT_EQ(state->windows[0].id, 2u);
    EXPECT_EQ(state->windows[0].pid, 0);
}

TEST_F(GnomeShellWindowsTest, TheWorkAreaIsTheMonitorBelowTheTopBar)
{
    EXPECT_EQ(workArea.left(), 0);
    EXPECT_GT(workArea.top(), 0) << "the top bar keeps the top of the monitor";
    EXPECT_EQ(workArea.width(), 1280);
    EXPECT_EQ(workArea.bottom(), 720);
}

TEST_F(GnomeShellWindowsTest, SnapsLeftAndRightAndRestores)
{
    const WindowElement w = focus(kViewer);
    const std::optional<QRectF> before = frameOf(w);
    ASSERT_TRUE(before);
    const double half = workArea.width() / 2;
    const struct {
        WindowSnapTarget target;
        QRectF expected;
    } steps[] = {
        {WindowSnapTarget::leftHalf, QRectF(workArea.left(), workArea.top(), half, workArea.height())},
        {WindowSnapTarget::rightHalf,
         QRectF(workArea.left() + half, workArea.top(), half, workArea.height())},
        {WindowSnapTarget::rightHalf, *before},  // snapping again to the same half restores it
    };
    for (const auto& step : steps) {
        actions().snapFocusedWindow(step.target, log);
        runAnimations();
        EXPECT_TRUE(frameBecomes(w, step.expected))
            << describe(frameOf(w)) << ", expected " << describe(step.expected) << " " << lastLine();
    }
}

TEST_F(GnomeShellWindowsTest, MaximizesAndRestores)
{
    const WindowElement w = focus(kViewer);
    const std::optional<QRectF> before = frameOf(w);
    ASSERT_TRUE(before);
    actions().toggleMaximizeWindow(log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, workArea)) << describe(frameOf(w));
    actions().toggleMaximizeWindow(log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, *before))
        << describe(frameOf(w)) << " " << describe(before) << " " << lastLine();
}

TEST_F(GnomeShellWindowsTest, MinimizesAndRestores)
{
    const WindowElement w = focus(kViewer);
    actions().toggleMinimizeWindow(log);
    EXPECT_TRUE(waitServing([&] { return system->isMinimized(w) == true; }));
    EXPECT_TRUE(waitServing([&] { return !stackTitles().contains(kViewer); }))
        << "a minimised window leaves the on-screen stack: " << stackTitles().join(',').toStdString();
    EXPECT_EQ(system->picture(quint32(w.id)).missing, WindowPicture::Missing::unmapped);

    actions().toggleMinimizeWindow(log);
    EXPECT_TRUE(waitServing([&] { return system->isMinimized(w) == false; }));
    EXPECT_TRUE(waitServing([&] { return stackTitles().contains(kViewer); }));
}

TEST_F(GnomeShellWindowsTest, ListsTheStackFrontToBackAndRotatesThroughTheApplicationsWindows)
{
    const QString first = kEditor + QStringLiteral(" 1"), second = kEditor + QStringLiteral(" 2"), third = kEditor + QStringLiteral(" 3");
    // Activated back to front: the last one activated is in front.
    for (const QString& title : {first, kViewer, second, third})
        focus(title);
    EXPECT_TRUE(waitServing([&] {
        return stackTitles() == QStringList{third, second, kViewer, first};
    })) << stackTitles().join(',').toStdString();
    const auto all = system->windows(WindowListOption::onScreenOnly);
    ASSERT_TRUE(all);
    ASSERT_FALSE(all->isEmpty());
    EXPECT_EQ(all->front().name, third);
    EXPECT_EQ(all->front().ownerPid, pidOf(g_editor));

    // With the other application's window minimised, the stack is the editor's three windows:
    // rotating down activates the backmost of them each time.
    const WindowElement viewer = *window(kViewer);
    ASSERT_EQ(system->setMinimized(viewer, true), WindowElementError::none);
    ASSERT_TRUE(waitServing([&] {
        return stackTitles() == QStringList{third, second, first};
    })) << stackTitles().join(',').toStdString();
    for (const QString& next : {first, second, third}) {
        manager().rotateStackDown({640, 360});
        f.sim->scheduler.advance(0ms);
        f.sim->scheduler.advance(250ms);  // the selector shows for 0.22 s
        EXPECT_TRUE(waitServing([&] { return focused() == next && stackTitles().value(0) == next; }, 10))
            << qPrintable(next) << ": focused " << qPrintable(focused()) << ", stack "
            << stackTitles().join(',').toStdString();
    }
    system->setMinimized(viewer, false);
    EXPECT_TRUE(waitServing([&] { return system->isMinimized(viewer) == false; }));
}

TEST_F(GnomeShellWindowsTest, PicturesAWindowThroughTheShell)
{
    const WindowElement w = focus(kViewer);
    const std::optional<QRectF> frame = frameOf(w);
    ASSERT_TRUE(frame);
    const WindowPicture picture = system->picture(quint32(w.id));
    ASSERT_EQ(picture.missing, WindowPicture::Missing::none);
    EXPECT_GE(picture.image.width(), frame->width());
    EXPECT_GE(picture.image.height(), frame->height());
    const QColor middle = picture.image.pixelColor(picture.image.width() / 2, picture.image.height() / 2);
    EXPECT_EQ(middle.rgb(), kViewerColour.rgb()) << qPrintable(middle.name());
}

// The whole screen through the extension, saved by the screen capture; asked by anyone but the
// program, it is refused with a message and nothing is saved.
TEST_F(GnomeShellWindowsTest, TakesTheScreenOnlyForTheProgram)
{
    const WindowElement w = focus(kViewer);
    const std::optional<QRectF> frame = frameOf(w);
    ASSERT_TRUE(frame);
    QDBusConnection intruder =
        QDBusConnection::connectToBus(g_session->busAddress(), QStringLiteral("intruder"));
    ASSERT_TRUE(intruder.isConnected());
    const struct {
        const char* name;
        QDBusConnection bus;
        bool saved;
    } cases[] = {{"the program", g_session->bus(), true}, {"another client", intruder, false}};
    for (const auto& c : cases) {
        LinuxScreenCapture capture([bus = c.bus](QString* error) { return gnomeShellScreens(error, bus); });
        const QString path = f.root.filePath(QStringLiteral("screen-%1.png").arg(c.saved));
        std::optional<CaptureOutcome> outcome;
        capture.capture(CaptureKind::wholeScreen, path, [&](const CaptureOutcome& o) { outcome = o; });
        ASSERT_TRUE(waitServing([&] { return outcome.has_value(); })) << c.name;
        EXPECT_EQ(outcome->kind == CaptureOutcome::Kind::saved, c.saved)
            << c.name << ": " << qPrintable(outcome->message);
        EXPECT_EQ(QFile::exists(path), c.saved) << c.name;
        if (!c.saved) {
            EXPECT_TRUE(outcome->message.contains(QStringLiteral("AccessDenied")) ||
                        outcome->message.contains(QStringLiteral("only the owner")))
                << qPrintable(outcome->message);
            continue;
        }
        const QImage shot(path);
        EXPECT_EQ(shot.size(), QSize(1280, 720));
        EXPECT_EQ(shot.pixelColor(frame->center().toPoint()).rgb(), kViewerColour.rgb()) << c.name;
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));
}

// An area dragged over the still screen holds what lay there: the middle of the viewer's window.
TEST_F(GnomeShellWindowsTest, AnAreaDraggedOverTheScreenShowsTheWindowUnderIt)
{
    const WindowElement w = focus(kViewer);
    const std::optional<QRectF> frame = frameOf(w);
    ASSERT_TRUE(frame);
    LinuxScreenCapture capture([bus = g_session->bus()](QString* error) { return gnomeShellScreens(error, bus); });
    const QString path = f.root.filePath(QStringLiteral("area.png"));
    std::optional<CaptureOutcome> outcome;
    capture.capture(CaptureKind::area, path, [&](const CaptureOutcome& o) { outcome = o; });
    AreaSelectionOverlay* overlay = nullptr;
    ASSERT_TRUE(waitServing([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<AreaSelectionOverlay*>(widget))
                overlay = found;
        return overlay != nullptr || outcome.has_value();
    }));
    ASSERT_TRUE(overlay) << (outcome ? qPrintable(outcome->message) : "");
    const QPoint from = frame->center().toPoint() - QPoint(50, 50);
    dragOver(*overlay, from, from + QPoint(100, 100));
    ASSERT_TRUE(waitServing([&] { return outcome.has_value(); }));
    ASSERT_EQ(outcome->kind, CaptureOutcome::Kind::saved) << qPrintable(outcome->message);
    const QImage shot(path);
    EXPECT_EQ(shot.size(), QSize(100, 100));
    EXPECT_EQ(shot.pixelColor(50, 50).rgb(), kViewerColour.rgb());
}

// The extension takes window requests only from the owner of the program's bus name, and the
// program takes window lists only from the shell.
TEST_F(GnomeShellWindowsTest, RefusesAnyoneButTheProgramAndTheShell)
{
    const std::optional<WindowElement> w = window(kViewer);
    ASSERT_TRUE(w);
    QDBusConnection intruder =
        QDBusConnection::connectToBus(g_session->busAddress(), QStringLiteral("intruder"));
    ASSERT_TRUE(intruder.isConnected());
    const auto toShell = [&](const QString& method) {
        return QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"),
                                              GnomeShellInputTargets::extensionPath(),
                                              GnomeShellInputTargets::extensionInterface(), method);
    };
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const struct {
        const char* name;
        QDBusMessage message;
    } cases[] = {
        {"follow", toShell(QStringLiteral("Follow"))},
        {"watch", toShell(QStringLiteral("Watch"))},
        {"act", toShell(QStringLiteral("Act")) << QVariant::fromValue(qulonglong(w->id))
                                               << QStringLiteral("minimize") << 0 << 0 << 0 << 0},
        {"picture", toShell(QStringLiteral("Picture"))
                        << QVariant::fromValue(qulonglong(w->id))
                        << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle()))},
        {"a window list", QDBusMessage::createMethodCall(
                              g_session->bus().baseService(), GnomeShellInputTargets::windowsObjectPath(),
                              GnomeShellInputTargets::windowsInterface(), QStringLiteral("windows"))
                              << QStringLiteral(R"({"windows": []})")},
    };
    const quint64 updates = system->updates();
    for (const auto& c : cases) {
        QDBusMessage reply;
        // The window list goes to this thread's object: the call is answered while this waits.
        QDBusPendingCall pending = intruder.asyncCall(c.message, 10000);
        ASSERT_TRUE(waitServing([&] { return pending.isFinished(); })) << c.name;
        reply = pending.reply();
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.name;
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")) << c.name;
    }
    EXPECT_EQ(system->updates(), updates);
    EXPECT_TRUE(window(kViewer)) << "the intruder's empty list was not taken";
    EXPECT_EQ(system->isMinimized(*w), false);
    QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));
}

// Workspace switching and Show Desktop through the extension: the viewer's workspace is left
// and come back to (past the first one nothing moves), and its window minimised and brought back.
TEST_F(GnomeShellWindowsTest, SwitchesWorkspacesAndShowsTheDesktop)
{
    const WindowElement w = focus(kViewer);
    LinuxDesktopActions actions({}, QStringLiteral("GNOME"), gnomeShellDesktopRoute(g_session->bus()));
    const auto shown = [&] {
        for (const WindowListRecord& r : system->windows(WindowListOption::onScreenOnly).value_or(QList<WindowListRecord>{}))
            if (r.name == kViewer)
                return true;
        return false;
    };
    const struct {
        DesktopAction action;
        bool shown;      // the viewer is on the active workspace and not minimised
        bool minimized;
    } cases[] = {
        {DesktopAction::desktopRight, false, false},
        {DesktopAction::desktopLeft, true, false},
        {DesktopAction::desktopLeft, true, false},  // past the first: nowhere
        {DesktopAction::showDesktop, false, true},   {DesktopAction::showDesktop, true, false},
    };
    for (const auto& c : cases) {
        const Status done = actions.perform(c.action);
        EXPECT_TRUE(done.ok()) << qPrintable(done.ok() ? QString() : done.message());
        EXPECT_TRUE(waitServing([&] { return shown() == c.shown && system->isMinimized(w) == c.minimized; }))
            << desktopActionName(c.action).data() << ": shown " << shown();
    }
}

// While the program is stopped, another executable that takes the program's bus name gets
// nothing from the extension: no screen, no clipboard, no windows to list or move.
TEST(GnomeShellExtensionSquatter, GetsNothingThoughItHoldsTheProgramsName)
{
    // The extension as the installed program wrote it: for the program's executable, which the
    // test is not.
    const QString program = QStringLiteral("/usr/bin/tervalin");
    GnomeShellSession session;
    session.startOrSkip(
        [&](const QString& folder) { return GnomeShellInputTargets::installExtensionFor(folder, program); },
        {GnomeShellInputTargets::extensionUuid()});
    ASSERT_TRUE(session.bus().interface()->registerService(GnomeShellInputTargets::programBusName()).isValid());
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const auto toShell = [&](const QString& method) {
        return QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), GnomeShellInputTargets::extensionPath(),
                                              GnomeShellInputTargets::extensionInterface(), method);
    };
    const QVariant descriptor = QVariant::fromValue(QDBusUnixFileDescriptor(file.handle()));
    const struct {
        const char* name;
        QDBusMessage message;
    } cases[] = {
        {"the screen", toShell(QStringLiteral("Screenshot")) << descriptor},
        {"the clipboard's types", toShell(QStringLiteral("ClipboardTypes"))},
        {"the clipboard", toShell(QStringLiteral("ClipboardRead")) << QStringLiteral("text/plain") << descriptor},
        {"the windows", toShell(QStringLiteral("Watch"))},
        {"the targets", toShell(QStringLiteral("Follow"))},
        {"a window moved", toShell(QStringLiteral("Act")) << QVariant::fromValue(qulonglong(1)) << QStringLiteral("frame")
                                                         << 0 << 0 << 100 << 100},
    };
    for (const auto& c : cases) {
        QDBusPendingCall pending = session.bus().asyncCall(c.message, 10000);
        ASSERT_TRUE(waitServing([&] { return pending.isFinished(); })) << c.name;
        const QDBusMessage reply = pending.reply();
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")) << c.name;
        EXPECT_TRUE(reply.errorMessage().contains(program)) << c.name << ": " << qPrintable(reply.errorMessage());
    }
    EXPECT_EQ(file.size(), 0) << "the squatter was given data";
}

}  // namespace

int main(int argc, char** argv)
{
    GnomeShellSession::becomeSessionUserIfRoot();
    // Widgets for the screenshot's area selection overlay, drawn where nobody sees it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
