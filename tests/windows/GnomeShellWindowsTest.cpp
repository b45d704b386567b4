// Window management under a real GNOME Shell on Wayland: gnome-shell --headless with the
// program's extension enabled, and Qt windows that the test opens in it: the cases every desktop
// passes, with the geometry read back from the shell, and what belongs to the shell's form.
#include "platform/compositorhelper/linux/GnomeShellExtensionSwitch.h"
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
#include "windows/DesktopWindowCases.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

using namespace std::chrono_literals;

const QString kEditor = QStringLiteral("org.example.Editor");  // three windows in one process
const QString kViewer = QStringLiteral("org.example.Viewer");
const QColor kViewerColour(200, 40, 40);

// One shell for the cases and the form's own tests, started by the first of them.
GnomeShellSession* g_session = nullptr;
QProcess* g_editor = nullptr;
QProcess* g_viewer = nullptr;

void startSession()
{
    if (g_session)
        return;
    g_session = new GnomeShellSession;
    g_session->startOrSkip(&GnomeShellInputTargets::installExtension, {GnomeShellInputTargets::extensionUuid()});
    // The test stands in for the program, whose bus name the extension answers.
    ASSERT_TRUE(
        g_session->bus().interface()->registerService(GnomeShellInputTargets::programBusName()).isValid());
}

class GnomeShellDesktop : public DesktopWindows {
protected:
    static void SetUpTestSuite() { startSession(); }

    void SetUp() override
    {
        ASSERT_TRUE(g_session);
        system = std::make_unique<GnomeShellWindows>(GnomeShellWindows::Options{.bus = g_session->bus()});
        ASSERT_TRUE(waitServing([&] {
            return system->windows(0) && system->monitors() && !system->monitors()->isEmpty();
        })) << g_session->shellOutput().right(3000).constData();
        // The monitor with the work area the shell's top bar leaves it.
        const QRectF monitor(0, 0, 1280, 720);
        f.sim->screens.list = {{monitor, 1.0, true, system->monitors()->front().workArea}};
        f.sim->screens.pointer = QPointF(640, 360);
    }

    void TearDown() override
    {
        dropComponents();
        for (QProcess* process : processes) {
            process->kill();
            process->waitForFinished(5000);
        }
        // Gone from the shell before the next test counts windows.
        EXPECT_TRUE(waitServing([&] {
            const auto list = system->windows(0);
            return list && std::none_of(list->begin(), list->end(), [&](const WindowListRecord& r) {
                       return std::any_of(processes.begin(), processes.end(),
                                          [&](QProcess* p) { return r.ownerPid == pid_t(p->processId()); });
                   });
        }, 20));
        processes.clear();
        system.reset();
    }

    Forms forms() override { return {system.get(), system.get(), system.get()}; }

    QList<Opened> open(const QString& name, int count = 1) override
    {
        QProcess* process = g_session->openWindow(name, {}, count);
        EXPECT_TRUE(process) << "the test window did not start";
        if (!process)
            return {};
        processes << process;
        QList<Opened> out;
        for (int i = 1; i <= count; ++i) {
            const QString title = count > 1 ? QStringLiteral("%1 %2").arg(name).arg(i) : name;
            EXPECT_TRUE(waitServing([&] { return window(title).has_value(); }, 30))
                << "the shell did not show " << qPrintable(title);
            const WindowElement w = focus(title);
            if (w.id == 0)
                return {};
            out << Opened{w, pid_t(process->processId()), title};
        }
        return out;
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
    std::optional<QRectF> frameOf(const WindowElement& w) override
    {
        for (const WindowListRecord& r : system->windows(0).value_or(QList<WindowListRecord>{}))
            if (r.number == quint32(w.id) && r.bounds)
                return QRectF(*r.bounds->x, *r.bounds->y, *r.bounds->width, *r.bounds->height);
        return std::nullopt;
    }
    std::string lastLine() const
    {
        const auto entries = f.sim->systemLog.recentEntries("com.tervalin.Tervalin", {});
        return entries.isEmpty() ? std::string() : entries.last().message.toStdString();
    }

    std::unique_ptr<GnomeShellWindows> system;
    QList<QProcess*> processes;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(GnomeShell, DesktopWindowCases, GnomeShellDesktop);

namespace {

// The form's own tests, with an editor of three windows in one process and a viewer, open
// throughout.
class GnomeShellWindowsTest : public GnomeShellDesktop {
protected:
    static void SetUpTestSuite()
    {
        startSession();
        g_editor = g_session->openWindow(kEditor, {}, 3);
        g_viewer = g_session->openWindow(kViewer, kViewerColour.name());
        ASSERT_TRUE(g_editor && g_viewer);
        ASSERT_TRUE(g_session->waitForWindow(kEditor));
        ASSERT_TRUE(g_session->waitForWindow(kViewer));
    }
    static void TearDownTestSuite()
    {
        for (QProcess* process : {g_editor, g_viewer})
            if (process)
                process->kill();
    }

    void SetUp() override
    {
        GnomeShellDesktop::SetUp();
        ASSERT_TRUE(waitServing([&] { return system->windows(0) && system->windows(0)->size() >= 4; }))
            << g_session->shellOutput().right(3000).constData();
    }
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
    EXPECT_EQ(workArea().left(), 0);
    EXPECT_GT(workArea().top(), 0) << "the top bar keeps the top of the monitor";
    EXPECT_EQ(workArea().width(), 1280);
    EXPECT_EQ(workArea().bottom(), 720);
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

    // A minimised window has no picture, told apart from a failure.
    ASSERT_EQ(system->setMinimized(w, true), WindowElementError::none);
    EXPECT_TRUE(waitServing([&] { return system->isMinimized(w) == true; }));
    EXPECT_EQ(system->picture(quint32(w.id)).missing, WindowPicture::Missing::unmapped);
    ASSERT_EQ(system->setMinimized(w, false), WindowElementError::none);
    EXPECT_TRUE(waitServing([&] { return system->isMinimized(w) == false; }));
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

// Disabled mid-run (as the shell also does while the screen is locked), the extension says it
// leaves: the program forgets the targets and the windows it was told and moves nothing after
// them; enabled again, it is followed anew and a snap moves the window focused now.
TEST_F(GnomeShellWindowsTest, FollowsTheExtensionLeavingAndComingBack)
{
    // What the listener is told outlives the targets, which tell it once more as they end.
    std::mutex toldMutex;
    QList<bool> told;
    const std::unique_ptr<GnomeShellInputTargets> targets = GnomeShellInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    targets->setAvailabilityListener([&](bool running) {
        const std::lock_guard lock(toldMutex);
        told << running;
    });
    const auto toldSince = [&](qsizetype from) {
        const std::lock_guard lock(toldMutex);
        return told.mid(from);
    };
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }));
    const qsizetype before = toldSince(0).size();
    const WindowElement editor = focus(kEditor + QStringLiteral(" 1"));
    const std::optional<WindowElement> viewer = window(kViewer);
    ASSERT_TRUE(viewer);
    const std::optional<QRectF> editorFrame = frameOf(editor);
    const std::optional<QRectF> viewerFrame = frameOf(*viewer);
    ASSERT_TRUE(editorFrame && viewerFrame);

    ASSERT_TRUE(g_session->setExtensionEnabled(GnomeShellInputTargets::extensionUuid(), false));
    EXPECT_TRUE(waitServing([&] { return !targets->running() && !targets->current().known && !system->isAvailable(); }))
        << "running " << targets->running() << ", targets known " << targets->current().known
        << ", windows known " << system->isAvailable();
    EXPECT_EQ(toldSince(before), QList<bool>{false});
    // Meanwhile another window takes the focus; a snap asked for now has no window to move.
    ASSERT_TRUE(g_session->settle(kViewer, QStringLiteral("activate"), QStringLiteral("focused")));
    actions().snapFocusedWindow(WindowSnapTarget::leftHalf, log);
    runAnimations();

    ASSERT_TRUE(g_session->setExtensionEnabled(GnomeShellInputTargets::extensionUuid(), true));
    EXPECT_TRUE(waitServing([&] { return targets->running() && targets->current().known && focused() == kViewer; }))
        << "running " << targets->running() << ", focused " << qPrintable(focused());
    EXPECT_EQ(toldSince(before), (QList<bool>{false, true}));
    EXPECT_EQ(frameOf(editor), editorFrame) << "moved while the extension was gone";
    EXPECT_EQ(frameOf(*viewer), viewerFrame) << "moved while the extension was gone";
    actions().snapFocusedWindow(WindowSnapTarget::leftHalf, log);
    runAnimations();
    const QRectF area = workArea();
    const QRectF left(area.left(), area.top(), area.width() / 2, area.height());
    EXPECT_TRUE(frameBecomes(*viewer, left)) << describe(frameOf(*viewer)) << " " << lastLine();
    EXPECT_EQ(frameOf(editor), editorFrame) << "the snap moved the window focused before the extension left";
}

// The home window's Turn On writes the shell's settings: a shell that knows the extension turns it
// on at once; one that does not (it was written after the shell started, as the program's is at
// its first start, which `gnome-extensions enable` refuses as unknown from GNOME 45 on) finds it
// there at the next login.
TEST_F(GnomeShellWindowsTest, TurningTheExtensionOnWritesTheShellsSettings)
{
    const QString uuid = GnomeShellInputTargets::extensionUuid();
    const QString late = QStringLiteral("late@tervalin.test");
    // This process writes the shell's settings where the shell keeps them.
    const QString config = QDir(g_session->extensionsFolder() + QStringLiteral("/../../../../.config")).canonicalPath();
    ASSERT_FALSE(config.isEmpty());
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const auto listed = [&](const QString& key) {
        QFile keyfile(config + QStringLiteral("/glib-2.0/settings/keyfile"));
        if (!keyfile.open(QIODevice::ReadOnly))
            return QString();
        for (const QString& line : QString::fromUtf8(keyfile.readAll()).split(u'\n'))
            if (line.startsWith(key + u'='))
                return line;
        return QString();
    };
    const std::unique_ptr<GnomeShellInputTargets> targets = GnomeShellInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running(); }));
    ASSERT_TRUE(g_session->setExtensionEnabled(uuid, false));
    ASSERT_TRUE(waitServing([&] { return !targets->running(); }));

    EXPECT_EQ(enableGnomeShellExtension(uuid), QString());
    EXPECT_TRUE(waitServing([&] { return targets->running(); })) << "the shell did not turn on the extension it knows";
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(enableGnomeShellExtension(late), QString());
    const QString enabled = listed(QStringLiteral("enabled-extensions"));
    EXPECT_EQ(enabled.count(u'\'' + late + u'\''), 1) << qPrintable(enabled);
    EXPECT_EQ(enabled.count(u'\'' + uuid + u'\''), 1) << qPrintable(enabled);
    EXPECT_FALSE(listed(QStringLiteral("disabled-extensions")).contains(uuid));
}

// While the program is stopped, another executable that takes the program's bus name gets
// nothing from the extension: no screen, no clipboard, no windows to list or move.
TEST(GnomeShellExtensionSquatter, GetsNothingThoughItHoldsTheProgramsName)
{
    // One shell at a time: the cases' shell goes first.
    delete g_session;
    g_session = nullptr;
    // The extension as the installed program wrote it: for the program's executable, which the
    // test is not.
    const QString program = QStringLiteral("/usr/bin/tervalin");
    GnomeShellSession session;
    session.startOrSkip(
        [&](const QString& folder, int version) { return GnomeShellInputTargets::installExtensionFor(folder, program, version); },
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
    const int status = RUN_ALL_TESTS();
    delete g_session;
    return status;
}
