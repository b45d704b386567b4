// Window management on sway: headless, in a private session the test starts (skipped, with the
// reason, where sway cannot start), with Qt client windows the test opens itself: the cases
// every desktop passes, and what belongs to sway's form. Frames are read back from sway's tree.
// The program's panels are real windows of the test's own, which runs on Qt's Wayland platform
// in the session.
#include "actions/indicator/GestureIndicatorWindow.h"
#include "diagnostics/DebugLog.h"
#include "platform/clipboardmonitor/ClipboardMonitor.h"
#include "platform/desktopactions/linux/LinuxDesktopActions.h"
#include "platform/linux/SessionForms.h"
#include "platform/overlays/linux/SwayOverlayPlacement.h"
#include "platform/screencapture/ScreenCapture.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/screencapture/linux/WlrScreencopy.h"
#include "platform/screens/WorkAreas.h"
#include "platform/screens/linux/SwayWorkAreas.h"
#include "platform/targets/InputTargets.h"
#include "platform/windowserver/linux/SwayWindowSystem.h"
#include "support/WaitFor.h"
#include "support/WaylandSession.h"
#include "windows/DesktopWindowCases.h"
#include "windows/panels/PanelFixtures.h"
#include "windows/panels/WindowBrowserOverlayWindow.h"
#include "windows/panels/WindowPanelsBridge.h"
#include "windows/panels/WindowStackSelectorWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

class SwayWindows : public DesktopWindows {
protected:
    void SetUp() override
    {
        wayland = &WaylandSession::shared();
        system = std::make_unique<SwayWindowSystem>(wayland->ipcSocket());
        usePanels(bridge);
        stackSelector.placeWith(*overlays);
        browser.placeWith(*overlays);
        ASSERT_TRUE(system->isAvailable());
        // A workspace of the test's own, away from the windows of the tests before.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QString workspace = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('-') + QString::fromUtf8(test->name());
        workspace.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
        switchTo(workspace);
        useOutputs();
    }

    void TearDown() override
    {
        dropComponents();
        for (QProcess* client : clients) {
            client->kill();
            client->waitForFinished(5000);
        }
        if (wayland) {
            wayland->command(QStringLiteral("gaps top all set 0"));
            wayland->command(QStringLiteral("default_border none"));
        }
    }

    Forms forms() override { return {system.get(), system.get(), system.get()}; }

    // Floating, each a little below and to the right of the one before, and focused in turn.
    QList<Opened> open(const QString& name, int count = 1) override
    {
        QStringList titles;
        for (int i = 1; i <= count; ++i)
            titles << (count > 1 ? QStringLiteral("%1 %2").arg(name).arg(i) : name);
        const QProcess* client = launch(QStringLiteral("org.tervalin.") + name, titles);
        if (!client)
            return {};
        QList<Opened> out;
        for (int i = 0; i < count; ++i) {
            const std::optional<WindowElement> w = window(titles[i]);
            if (!w)
                return {};
            floatAt(titles[i], QRect(200 + 50 * i, 150 + 50 * i, 400, 300));
            EXPECT_TRUE(focus(titles[i])) << titles[i].toStdString();
            out << Opened{*w, pid_t(client->processId()), titles[i]};
        }
        return out;
    }

    void switchTo(const QString& workspace)
    {
        ASSERT_TRUE(wayland->command(QStringLiteral("workspace \"%1\"").arg(workspace)));
    }

    // The outputs as sway lays them out, each less what its workspace leaves out.
    void useOutputs()
    {
        const std::optional<QByteArray> outputs = wayland->command(QString(), QStringLiteral("get_outputs"));
        const std::optional<QList<EdgeReservation>> reserved = SwayWorkAreas(wayland->ipcSocket()).reservations();
        ASSERT_TRUE(outputs && reserved);
        f.sim->screens.list.clear();
        for (const QJsonValue& output : QJsonDocument::fromJson(*outputs).array()) {
            const QJsonObject r = output.toObject().value(QStringLiteral("rect")).toObject();
            const QRectF frame(
                r.value(QStringLiteral("x")).toDouble(), r.value(QStringLiteral("y")).toDouble(),
                r.value(QStringLiteral("width")).toDouble(), r.value(QStringLiteral("height")).toDouble());
            f.sim->screens.list.append(
                {frame, 1.0, f.sim->screens.list.isEmpty(), WorkAreas::available(frame, *reserved)});
        }
        ASSERT_FALSE(f.sim->screens.list.isEmpty());
        f.sim->screens.pointer = f.sim->screens.list[0].frame.center();
    }

    // An application with one window per title, all mapped and listed.
    QProcess* launch(const QString& appId, const QStringList& titles)
    {
        QProcess* client = wayland->openQtWindow(appId, QStringLiteral("#3060c0"), titles);
        EXPECT_TRUE(client) << appId.toStdString();
        if (!client)
            return nullptr;
        clients << client;
        EXPECT_TRUE(waitFor(
            [&] {
                for (const QString& title : titles) {
                    if (!window(title))
                        return false;
                }
                return true;
            },
            20))
            << "sway did not map " << titles.join(',').toStdString();
        return client;
    }
    std::optional<WindowElement> window(const QString& title)
    {
        for (const WindowListRecord& r : system->windows(0).value_or(QList<WindowListRecord>{})) {
            if (r.name == title)
                return WindowElement{*r.number};
        }
        return std::nullopt;
    }
    bool focus(const QString& title)
    {
        return wayland->command(QStringLiteral("[title=\"^%1$\"] focus").arg(title)).has_value() &&
               waitFor([&] { return focusedTitle() == title; });
    }
    std::optional<QString> focusedTitle()
    {
        const auto app = system->frontmostApplication();
        if (!app)
            return std::nullopt;
        const auto w = system->focusedWindow(app->pid).window;
        return w ? system->title(*w) : std::nullopt;
    }
    // A floating window of that frame. Asked again until it holds for a while: sway takes the
    // size of a window from the frames its client draws, and a new client may still draw one
    // for the size it was given first.
    void floatAt(const QString& title, const QRect& frame)
    {
        const WindowElement w = *window(title);
        EXPECT_TRUE(waitFor(
            [&] {
                wayland->command(
                    QStringLiteral(
                        "[title=\"^%1$\"] floating enable, resize set %2 %3, move absolute position "
                        "%4 %5")
                        .arg(title)
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(frame.x())
                        .arg(frame.y()));
                const auto holds = [&] { return frameOf(w) == QRectF(frame); };
                if (!waitFor(holds, 1))
                    return false;
                QThread::msleep(500);
                return holds();
            },
            20))
            << describe(frameOf(w));
    }

    QStringList browsedTitles()
    {
        QStringList out;
        for (const PanelWindow& shown : browser.viewModel().entries())
            out << shown.title;
        return out;
    }
    // The frame, held for a while: a late frame of the client may still change it, and the
    // window system, which asks again for the frames it requested, does so on the event loop,
    // which runs meanwhile.
    bool frameBecomes(const WindowElement& w, const QRectF& expected) override
    {
        QElapsedTimer held;
        return waitFor(
            [&] {
                QCoreApplication::processEvents();
                if (frameOf(w) != expected)
                    held.invalidate();
                else if (!held.isValid())
                    held.start();
                return held.isValid() && held.elapsed() >= 600;
            },
            8);
    }

    // This process's window that sway lists under `titlePrefix`, as its tree describes it.
    std::optional<QJsonObject> ownWindow(const QString& titlePrefix)
    {
        const std::optional<QByteArray> tree = wayland->command(QString(), QStringLiteral("get_tree"));
        std::optional<QJsonObject> found;
        const auto visit = [&](const auto& self, const QJsonObject& node) -> void {
            if (node.value(QLatin1StringView("pid")).toInteger() == QCoreApplication::applicationPid() &&
                node.value(QLatin1StringView("name")).toString().startsWith(titlePrefix))
                found = node;
            for (const char* key : {"nodes", "floating_nodes"})
                for (const QJsonValue& child : node.value(QLatin1StringView(key)).toArray())
                    self(self, child.toObject());
        };
        visit(visit, QJsonDocument::fromJson(tree.value_or(QByteArray())).object());
        return found;
    }
    static QRect rectOf(const QJsonObject& node)
    {
        const QJsonObject r = node.value(QLatin1StringView("rect")).toObject();
        return QRect(r.value(QLatin1StringView("x")).toInt(), r.value(QLatin1StringView("y")).toInt(),
                     r.value(QLatin1StringView("width")).toInt(), r.value(QLatin1StringView("height")).toInt());
    }

    WaylandSession* wayland = nullptr;
    QList<QProcess*> clients;
    std::unique_ptr<SwayWindowSystem> system;
    // The session's form: layer surfaces where the program is built with them, else sway's rules.
    std::unique_ptr<OverlayPlacement> layerSurfaces{layerSurfaceOverlays()};
    std::unique_ptr<OverlayPlacement> overlays{
        layerSurfaces ? std::move(layerSurfaces)
                      : std::unique_ptr<OverlayPlacement>(new SwayOverlayPlacement(WaylandSession::shared().ipcSocket()))};
    const bool layered = dynamic_cast<SwayOverlayPlacement*>(overlays.get()) == nullptr;
    HeldPictureLoader pictures;
    // The panels run on the real clock, as in the program: their appearing and dismissing
    // animations end on their own.
    WindowStackSelectorWindow stackSelector{systemScheduler(), f.sim->screens};
    WindowBrowserOverlayWindow browser{systemScheduler(), f.sim->screens, pictures};
    WindowPanelsBridge bridge{stackSelector, browser, [](pid_t) { return QImage(); }};
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Sway, DesktopWindowCases, SwayWindows);

namespace {

// A tiled window is floated to be snapped; a gap along the top of the output keeps the halves
// below it; snapping to the same half again gives the window its frame back.
TEST_F(SwayWindows, SnapsToTheHalvesOfTheWorkAreaAndRestores)
{
    const struct {
        const char* title;
        std::optional<QRect> floating;  // none: tiled
        int topGap;
        const char* border;  // sway's decorations of new windows
    } cases[] = {
        {"tiled", std::nullopt, 0, "none"},
        {"floating", QRect(200, 150, 400, 300), 40, "none"},
        {"titled", QRect(200, 150, 400, 300), 0, "normal 3"},  // a title bar and borders
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        switchTo(QStringLiteral("snap-") + title);
        ASSERT_TRUE(wayland->command(QStringLiteral("gaps top all set %1").arg(c.topGap)));
        ASSERT_TRUE(wayland->command(QStringLiteral("default_border ") + QLatin1String(c.border)));
        launch(QStringLiteral("org.tervalin.Snap.") + title, {title});
        const std::optional<WindowElement> w = window(title);
        ASSERT_TRUE(w);
        if (c.floating)
            floatAt(title, *c.floating);
        ASSERT_TRUE(focus(title));
        useOutputs();
        const QRectF area(0, c.topGap, 1280, 720 - c.topGap);
        ASSERT_EQ(f.sim->screens.list[0].usableFrame(), area);
        const std::optional<QRectF> before = frameOf(*w);
        ASSERT_TRUE(before);

        actions().snapFocusedWindow(WindowSnapTarget::leftHalf, log);
        runAnimations();
        EXPECT_TRUE(frameBecomes(*w, QRectF(0, area.top(), 640, area.height()))) << describe(frameOf(*w));
        actions().snapFocusedWindow(WindowSnapTarget::rightHalf, log);
        runAnimations();
        EXPECT_TRUE(frameBecomes(*w, QRectF(640, area.top(), 640, area.height()))) << describe(frameOf(*w));
        actions().snapFocusedWindow(WindowSnapTarget::rightHalf, log);
        runAnimations();
        EXPECT_TRUE(frameBecomes(*w, *before)) << describe(frameOf(*w)) << " " << describe(before);
    }
}

TEST_F(SwayWindows, MaximizesAndRestores)
{
    launch(QStringLiteral("org.tervalin.Viewer"), {QStringLiteral("viewer")});
    const WindowElement w = *window(QStringLiteral("viewer"));
    floatAt(QStringLiteral("viewer"), QRect(300, 200, 500, 400));
    ASSERT_TRUE(focus(QStringLiteral("viewer")));
    actions().toggleMaximizeWindow(log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, QRectF(0, 0, 1280, 720))) << describe(frameOf(w));
    actions().toggleMaximizeWindow(log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, QRectF(300, 200, 500, 400)))
        << describe(frameOf(w)) << " "
        << f.sim->systemLog.recentEntries("com.tervalin.Tervalin", {}).last().message.toStdString();
}

// Minimising puts the window in the scratchpad; restoring brings it back among the tiles.
TEST_F(SwayWindows, MinimizesAndRestores)
{
    launch(QStringLiteral("org.tervalin.Notes"), {QStringLiteral("notes")});
    const WindowElement w = *window(QStringLiteral("notes"));
    ASSERT_TRUE(focus(QStringLiteral("notes")));
    const std::optional<QRectF> tiled = frameOf(w);
    ASSERT_TRUE(tiled);

    actions().toggleMinimizeWindow(log);
    EXPECT_TRUE(waitFor([&] { return system->isMinimized(w) == true; }));
    EXPECT_TRUE(waitFor([&] { return stackTitles().isEmpty(); }))
        << "a minimised window leaves the on-screen stack";
    ASSERT_EQ(manager().minimizedWindows().size(), 1);
    EXPECT_EQ(manager().minimizedWindows()[0].title, QStringLiteral("notes"));

    actions().toggleMinimizeWindow(log);
    EXPECT_TRUE(waitFor([&] { return system->isMinimized(w) == false; }));
    EXPECT_TRUE(waitFor([&] { return stackTitles() == QStringList{"notes"}; }));
    EXPECT_TRUE(frameBecomes(w, *tiled)) << "tiled again: " << describe(frameOf(w));
}

// The stack runs by sway's focus, floating windows in front of tiled ones; rotating down
// activates the backmost window of the application each time.
TEST_F(SwayWindows, TheStackFollowsTheFocusAndRotationActivatesTheNextWindow)
{
    const QStringList names = {"a", "b", "c"};
    const QProcess* client = launch(QStringLiteral("org.tervalin.Stack"), names);
    ASSERT_TRUE(client);
    for (const QString& name : names)
        ASSERT_TRUE(focus(name));
    ASSERT_TRUE(waitFor([&] {
        return stackTitles() == QStringList{"c", "b", "a"};
    })) << stackTitles().join(',').toStdString();
    const QList<WindowEntry> stack = manager().stackWindows();
    for (const WindowEntry& entry : stack)
        EXPECT_EQ(entry.pid, pid_t(client->processId())) << "one application";

    for (const char* raised : {"a", "b", "c"}) {
        manager().rotateStackDown(*f.sim->screens.pointer);
        f.sim->scheduler.advance(0ms);
        f.sim->scheduler.advance(250ms);  // the selector shows for 0.22 s
        EXPECT_TRUE(waitFor(
            [&] {
                return focusedTitle() == QLatin1String(raised) &&
                       stackTitles().value(0) == QLatin1String(raised);
            },
            5))
            << raised << ": " << stackTitles().join(',').toStdString();
    }

    // A floating window stays in front of a tiled one focused after it.
    floatAt(QStringLiteral("a"), QRect(100, 100, 400, 300));
    ASSERT_TRUE(focus(QStringLiteral("b")));
    EXPECT_TRUE(waitFor([&] {
        return stackTitles() == QStringList{"a", "b", "c"};
    })) << stackTitles().join(',').toStdString();
}

// The window browser lists the minimised windows first, then the current workspace's windows
// front to back, then those of other workspaces.
TEST_F(SwayWindows, TheBrowseOverlayListsTheWindowsTitlesInOrder)
{
    switchTo(QStringLiteral("browse-elsewhere"));
    launch(QStringLiteral("org.tervalin.Elsewhere"), {QStringLiteral("elsewhere")});
    switchTo(QStringLiteral("browse"));
    launch(QStringLiteral("org.tervalin.Back"), {QStringLiteral("back")});
    launch(QStringLiteral("org.tervalin.Front"), {QStringLiteral("front")});
    launch(QStringLiteral("org.tervalin.Hidden"), {QStringLiteral("hidden")});
    ASSERT_TRUE(focus(QStringLiteral("hidden")));
    ASSERT_EQ(system->setMinimized(*window(QStringLiteral("hidden")), true), WindowElementError::none);
    ASSERT_TRUE(waitFor([&] { return system->isMinimized(*window(QStringLiteral("hidden"))) == true; }));
    ASSERT_TRUE(focus(QStringLiteral("back")));
    ASSERT_TRUE(focus(QStringLiteral("front")));

    manager().browseRight(*f.sim->screens.pointer);
    f.sim->scheduler.advance(0ms);
    EXPECT_EQ(browsedTitles(), (QStringList{"hidden", "front", "back", "elsewhere"}))
        << browsedTitles().join(',').toStdString();
    for (const PanelWindow& shown : browser.viewModel().entries()) {
        EXPECT_EQ(shown.ownerName, QStringLiteral("org.tervalin.") + shown.title.at(0).toUpper() + shown.title.mid(1))
            << "no desktop entry: named by its app id";
    }
}

// Browsing runs by the focus, floating windows among the tiled ones: from the focused tiled
// window, right goes to the window focused before it, though a floating one is drawn above.
TEST_F(SwayWindows, BrowsingFollowsTheFocusWhateverFloats)
{
    launch(QStringLiteral("org.tervalin.Browsed"), {QStringLiteral("tiled-a"), QStringLiteral("tiled-b")});
    launch(QStringLiteral("org.tervalin.Floater"), {QStringLiteral("floater")});
    floatAt(QStringLiteral("floater"), QRect(700, 100, 400, 300));
    for (const char* title : {"tiled-b", "floater", "tiled-a"})
        ASSERT_TRUE(focus(QLatin1String(title)));

    manager().browseRight(*f.sim->screens.pointer);
    f.sim->scheduler.advance(0ms);
    EXPECT_EQ(browsedTitles(), (QStringList{"tiled-a", "floater", "tiled-b"}))
        << browsedTitles().join(',').toStdString();
    f.sim->scheduler.advance(250ms);  // the overlay shows for 0.22 s
    EXPECT_TRUE(waitServing([&] { return focusedTitle() == QStringLiteral("floater"); }, 5))
        << qPrintable(focusedTitle().value_or(QStringLiteral("none")));
}

// The program's overlays float above the user's windows, over the whole output or where they
// ask, without a border and on every workspace; the click-through ones leave the focus where it
// was; no tiled window makes room for them, then or after.
TEST_F(SwayWindows, TheProgramsOverlaysFloatAboveTheWindowsWithoutMovingThem)
{
    launch(QStringLiteral("org.tervalin.User"), {QStringLiteral("user")});
    ASSERT_TRUE(focus(QStringLiteral("user")));
    const std::optional<QRectF> tiled = frameOf(*window(QStringLiteral("user")));
    ASSERT_EQ(tiled, QRectF(0, 0, 1280, 720));

    GestureIndicatorWindow indicator(f.sim->preferences);
    indicator.placeWith(*overlays);
    QTemporaryDir folder;
    LinuxScreenCapture capture(
        [](QString*) {
            QImage image(1280, 720, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            return std::optional<FrozenScreens>({image, QRect(0, 0, 1280, 720)});
        },
        {}, overlays.get());
    std::optional<CaptureOutcome> captured;
    const QList<PanelWindow> strip = {{.id = 1, .title = QStringLiteral("one")}, {.id = 2, .title = QStringLiteral("two")}};
    const QPointF point(400, 300);

    const struct {
        const char* name;
        const char* title;  // how the overlay's title starts
        std::function<void()> show;
        std::function<void()> hide;
        QRect frame;
        bool takesFocus;
    } cases[] = {
        {"stack selector", "tervalin-overlay-panel-",
         [&] { stackSelector.show(QList<StackSelectorRow>(2), 1, point); }, [&] { stackSelector.hide(); }, QRect(0, 0, 1280, 720),
         false},
        {"browse overlay", "tervalin-overlay-panel-", [&] { browser.show(strip, 1, point); }, [&] { browser.hide(); },
         QRect(0, 0, 1280, 720), false},
        {"gesture indicator", "tervalin-overlay-indicator-", [&] { indicator.show(std::nullopt, point); },
         [&] { indicator.hide(); }, QRect(326, 226, 148, 148), false},
        {"area selection", "tervalin-overlay-selection-",
         [&] {
             capture.capture(CaptureKind::area, folder.filePath(QStringLiteral("area.png")),
                             [&](const CaptureOutcome& outcome) { captured = outcome; });
         },
         [&] {
             // Closed as the compositor would close it.
             for (QWidget* shown : QApplication::topLevelWidgets())
                 if (shown->isVisible() && shown->inherits("AreaSelectionOverlay"))
                     shown->close();
             EXPECT_TRUE(waitServing([&] { return captured.has_value(); }, 5));
             EXPECT_EQ(captured.value_or(CaptureOutcome::saved()).kind, CaptureOutcome::Kind::cancelled);
         },
         QRect(0, 0, 1280, 720), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString title = QLatin1String(c.title);
        c.show();
        if (layered) {
            // A layer surface is none of sway's windows: no window of this process joins the tree.
            waitServing([] { return false; }, 1);
            EXPECT_FALSE(ownWindow(QString()));
        } else {
            // The overlay is the only window of this process.
            std::optional<QJsonObject> shown;
            EXPECT_TRUE(waitServing(
                [&] {
                    shown = ownWindow(QString());
                    return shown && rectOf(*shown) == c.frame;
                },
                5))
                << (shown ? describe(QRectF(rectOf(*shown))) : std::string("not mapped"));
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->value(QLatin1StringView("name")).toString().startsWith(title));
            EXPECT_EQ(shown->value(QLatin1StringView("type")).toString(), QStringLiteral("floating_con"));
            EXPECT_EQ(shown->value(QLatin1StringView("border")).toString(), QStringLiteral("none"));
            if (c.takesFocus) {
                EXPECT_EQ(shown->value(QLatin1StringView("fullscreen_mode")).toInt(), 2) << "over every output";
            } else {
                EXPECT_TRUE(shown->value(QLatin1StringView("sticky")).toBool());
            }
        }
        if (!c.takesFocus) {
            EXPECT_EQ(focusedTitle(), QStringLiteral("user"));
        }
        if (c.takesFocus) {
            // The frozen screens (dimmed for choosing) cover the whole output, above every
            // window: none of the user's window shows.
            const QColor user(QStringLiteral("#3060c0"));
            QString error;
            std::optional<FrozenScreens> screen;
            EXPECT_TRUE(waitServing(
                [&] {
                    screen = wlrScreencopyScreens(&error);
                    return screen && screen->image.pixelColor(640, 360) != user;
                },
                5))
                << qPrintable(error);
            ASSERT_TRUE(screen);
            const QColor middle = screen->image.pixelColor(640, 360);
            for (const QPoint p : {QPoint(2, 2), QPoint(1277, 2), QPoint(2, 717), QPoint(1277, 717)})
                EXPECT_EQ(screen->image.pixelColor(p).name(), middle.name()) << p.x() << "," << p.y();
        }
        EXPECT_EQ(frameOf(*window(QStringLiteral("user"))), tiled) << describe(frameOf(*window(QStringLiteral("user"))));
        c.hide();
        EXPECT_TRUE(waitServing([&] { return !ownWindow(QString()); }, 5));
        waitServing([] { return false; }, 0.3);
        EXPECT_EQ(frameOf(*window(QStringLiteral("user"))), tiled) << describe(frameOf(*window(QStringLiteral("user"))));
        EXPECT_TRUE(manager().stackWindows().size() == 1) << "the overlays are not among the windows";
    }
}

// The neighbouring workspaces through sway's IPC, as the session's forms reach them: past the
// last one nothing moves and nothing fails; sway has no Show Desktop, which fails with why.
TEST_F(SwayWindows, MovesToTheNeighbouringWorkspaces)
{
    for (const char* workspace : {"DeskOne", "DeskTwo"}) {
        switchTo(QString::fromLatin1(workspace));
        ASSERT_TRUE(launch(QStringLiteral("org.example.") + QLatin1String(workspace), {QLatin1String(workspace)}));
    }
    SessionForms forms = wlrootsSessionForms({});
    ASSERT_TRUE(forms.desktopActions);
    LinuxDesktopActions actions({}, QStringLiteral("sway"), forms.desktopActions);
    const auto focused = [&] {
        const std::optional<QByteArray> answer = wayland->command(QString(), QStringLiteral("get_workspaces"));
        for (const QJsonValue& w : QJsonDocument::fromJson(answer.value_or(QByteArray())).array())
            if (w.toObject().value(QLatin1StringView("focused")).toBool())
                return w.toObject().value(QLatin1StringView("name")).toString();
        return QString();
    };
    const struct {
        DesktopAction action;
        const char* workspace;
    } cases[] = {
        {DesktopAction::desktopLeft, "DeskOne"},
        {DesktopAction::desktopRight, "DeskTwo"},
        {DesktopAction::desktopRight, "DeskTwo"},
    };
    for (const auto& c : cases) {
        const Status done = actions.perform(c.action);
        EXPECT_TRUE(done.ok()) << qPrintable(done.ok() ? QString() : done.message());
        EXPECT_TRUE(waitFor([&] { return focused() == QLatin1String(c.workspace); }, 5))
            << c.workspace << ": " << qPrintable(focused());
    }
    const Status shown = actions.perform(DesktopAction::showDesktop);
    ASSERT_FALSE(shown.ok());
    EXPECT_TRUE(shown.message().contains(QStringLiteral("sway"))) << qPrintable(shown.message());
    delete forms.targets;
    delete forms.screenCapture;
    delete forms.clipboardMonitor;
    delete forms.windowElements;
}

// Where sway's socket is named, the session's windows are sway's, with the work areas it gives.
TEST_F(SwayWindows, TheWlrootsSessionGivesSwaysWindowsWhereItsSocketIsNamed)
{
    SessionForms forms = wlrootsSessionForms({.application = [](pid_t) { return std::optional<QString>(); },
                                              .parent = [](pid_t) { return std::optional<pid_t>(); },
                                              .group = [](pid_t) { return std::optional<pid_t>(); }});
    auto* sway = dynamic_cast<SwayWindowSystem*>(forms.windowElements);
    EXPECT_TRUE(sway);
    EXPECT_EQ(dynamic_cast<SwayWindowSystem*>(forms.windowList), sway);
    EXPECT_EQ(dynamic_cast<SwayWindowSystem*>(forms.workspaceApplications), sway);
    ASSERT_TRUE(forms.reservations);
    EXPECT_TRUE(forms.reservations());
    EXPECT_FALSE(forms.lacks.join(QLatin1Char('\n')).contains(QStringLiteral("window management")));
    delete forms.targets;
    delete forms.screenCapture;
    delete forms.clipboardMonitor;
    delete forms.windowElements;
}

}  // namespace

// The test's Qt runs on its Wayland platform in the session, which starts before it (or the
// program ends as skipped); the application goes before the session ends, as a compositor
// leaving under a Wayland client ends it.
int main(int argc, char** argv)
{
    WaylandSession::shared();
    qputenv("QT_QPA_PLATFORM", "wayland");
    auto* application = new QApplication(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir root;
    auto* sim = new SimPlatform(root.path());
    auto* log = new DebugLog(sim->platform);
    DebugLog::setShared(log);
    struct EndApplication : testing::Environment {
        std::function<void()> end;
        void TearDown() override { end(); }
    };
    auto* ending = new EndApplication;
    ending->end = [&] {
        DebugLog::setShared(nullptr);
        delete log;
        delete sim;
        delete application;
    };
    testing::AddGlobalTestEnvironment(ending);
    return RUN_ALL_TESTS();
}
