// Window management against a real window manager: a private Xvfb display with openbox, and
// plain client windows that the test opens itself.
#include "platform/keyrepeat/linux/X11KeyRepeatSettings.h"
#include "platform/sim/SimPlatform.h"
#include "platform/windowserver/linux/X11WindowSystem.h"
#include "support/TempRoot.h"
#include "support/XvfbDisplay.h"
#include "windows/WindowActions.h"
#include "windows/WindowSnapAnimator.h"
#include "windows/WindowStackManager.h"
#include "windows/WindowStackPanels.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

using Display = XvfbDisplay;

Display* g_display = nullptr;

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

class X11Windows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_display = new Display;
        if (!g_display->start()) {
            delete g_display;
            g_display = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete g_display;
        g_display = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(g_display) << "Xvfb or openbox did not start";
        const QByteArray display = g_display->name.toLatin1();
        clients = xcb_connect(display.constData(), nullptr);
        own = xcb_connect(display.constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(clients));
        ASSERT_FALSE(xcb_connection_has_error(own));
        ASSERT_TRUE(xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(clients, &ewmh), nullptr));
        root = ewmh.screens[0]->root;
        ASSERT_TRUE(waitForWindowManager(ewmh, root));
        system = std::make_unique<X11WindowSystem>([this] { return own; });
        f.sim->screens.list = {{QRectF(0, 0, 1280, 800), 1.0, true, QRectF(0, 0, 1280, 800)}};
        f.sim->screens.pointer = QPointF(400, 400);
    }

    void TearDown() override
    {
        for (xcb_window_t w : opened)
            xcb_destroy_window(clients, w);
        if (clients) {
            xcb_flush(clients);
            xcb_ewmh_connection_wipe(&ewmh);
            xcb_disconnect(clients);
        }
        system.reset();
        if (own)
            xcb_disconnect(own);
    }

    // A client window of the application `pid`, managed and shown.
    xcb_window_t open(pid_t pid, const QByteArray& title, QRect geometry)
    {
        const xcb_window_t w = xcb_generate_id(clients);
        const uint32_t values[] = {ewmh.screens[0]->white_pixel};
        xcb_create_window(clients, XCB_COPY_FROM_PARENT, w, root, int16_t(geometry.x()),
                          int16_t(geometry.y()), uint16_t(geometry.width()), uint16_t(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, values);
        xcb_ewmh_set_wm_pid(&ewmh, w, uint32_t(pid));
        xcb_ewmh_set_wm_name(&ewmh, w, uint32_t(title.size()), title.constData());
        xcb_ewmh_set_wm_window_type(&ewmh, w, 1, &ewmh._NET_WM_WINDOW_TYPE_NORMAL);
        const QByteArray cls =
            "app" + QByteArray::number(pid) + '\0' + "App" + QByteArray::number(pid) + '\0';
        xcb_icccm_set_wm_class(clients, w, uint32_t(cls.size()), cls.constData());
        xcb_size_hints_t hints{};
        xcb_icccm_size_hints_set_position(&hints, 1, geometry.x(), geometry.y());
        xcb_icccm_set_wm_normal_hints(clients, w, &hints);
        xcb_map_window(clients, w);
        xcb_flush(clients);
        opened << w;
        const auto taken = [&] {
            return system->windows(WindowListOption::onScreenOnly)
                       .value_or(QList<WindowListRecord>{})
                       .size() == opened.size();
        };
        // A window mapped while the window manager is still settling can be missed: map it again.
        if (!waitFor(taken, 3)) {
            xcb_unmap_window(clients, w);
            xcb_map_window(clients, w);
            xcb_flush(clients);
        }
        EXPECT_TRUE(waitFor(taken)) << "the window manager did not take the window";
        return w;
    }

    std::optional<QRectF> frameOf(xcb_window_t w)
    {
        return WindowAccess::windowFrame(*system, WindowElement{w});
    }
    bool frameBecomes(xcb_window_t w, const QRectF& expected)
    {
        return waitFor([&] { return frameOf(w) == expected; }, 5);
    }
    bool frontmostBecomes(pid_t pid)
    {
        return waitFor([&] {
            const auto app = system->frontmostApplication();
            return app && app->pid == pid;
        });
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
                                    .screenCapture = s.screenCapture},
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
    // The animation's ticks come at their real pace, so that the window manager keeps up with
    // the frames as it does for the running program.
    void runAnimations()
    {
        for (int i = 0; i < 20; ++i) {
            f.sim->scheduler.advance(16ms);
            QThread::msleep(16);
        }
    }

    SimFixture f;
    xcb_connection_t* clients = nullptr;
    xcb_connection_t* own = nullptr;
    xcb_ewmh_connection_t ewmh{};
    xcb_window_t root = 0;
    QList<xcb_window_t> opened;
    std::unique_ptr<X11WindowSystem> system;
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

TEST_F(X11Windows, SnapsLeftAndRightAndRestores)
{
    const xcb_window_t w = open(5001, "editor", {200, 150, 400, 300});
    ASSERT_TRUE(frontmostBecomes(5001));
    const std::optional<QRectF> before = frameOf(w);
    ASSERT_TRUE(before);

    actions().snapFocusedWindow(WindowSnapTarget::leftHalf, log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, QRectF(0, 0, 640, 800))) << describe(frameOf(w));
    actions().snapFocusedWindow(WindowSnapTarget::rightHalf, log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, QRectF(640, 0, 640, 800)));
    actions().snapFocusedWindow(WindowSnapTarget::rightHalf, log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, *before))
        << describe(frameOf(w)) << " " << describe(before) << " "
        << f.sim->systemLog.recentEntries("com.tervalin.Tervalin", {}).last().message.toStdString();
}

TEST_F(X11Windows, MaximizesAndRestores)
{
    const xcb_window_t w = open(5002, "viewer", {300, 200, 500, 400});
    ASSERT_TRUE(frontmostBecomes(5002));
    const QRectF before = *frameOf(w);
    actions().toggleMaximizeWindow(log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, QRectF(0, 0, 1280, 800))) << describe(frameOf(w));
    actions().toggleMaximizeWindow(log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, before)) << describe(frameOf(w)) << " " << describe(before);
}

TEST_F(X11Windows, MinimizesAndRestores)
{
    const xcb_window_t w = open(5003, "notes", {100, 100, 300, 300});
    ASSERT_TRUE(frontmostBecomes(5003));
    actions().toggleMinimizeWindow(log);
    EXPECT_TRUE(waitFor([&] { return system->isMinimized({w}) == true; }));
    EXPECT_TRUE(waitFor([&] { return stackTitles().isEmpty(); }))
        << "a minimised window leaves the on-screen stack";
    ASSERT_EQ(manager().minimizedWindows().size(), 1);
    EXPECT_EQ(manager().minimizedWindows()[0].title, QStringLiteral("notes"));

    actions().toggleMinimizeWindow(log);
    EXPECT_TRUE(waitFor([&] { return system->isMinimized({w}) == false; }));
    EXPECT_TRUE(waitFor([&] { return stackTitles() == QStringList{"notes"}; }));
}

TEST_F(X11Windows, ListsTheStackFrontToBackAndRaises)
{
    open(5004, "first", {100, 100, 300, 300});
    open(5005, "second", {150, 150, 300, 300});
    open(5006, "third", {200, 200, 300, 300});
    EXPECT_TRUE(waitFor([&] {
        return stackTitles() == QStringList{"third", "second", "first"};
    })) << stackTitles().join(',').toStdString();

    const QList<WindowEntry> stack = manager().stackWindows();
    ASSERT_EQ(stack.size(), 3);
    EXPECT_EQ(stack[2].pid, 5004);
    EXPECT_EQ(stack[2].ownerName, QStringLiteral("App5004"));
    manager().raiseWindow(stack[2]);
    EXPECT_TRUE(waitFor([&] {
        return stackTitles() == QStringList{"first", "third", "second"};
    })) << stackTitles().join(',').toStdString();
    EXPECT_TRUE(frontmostBecomes(5004));
}

TEST_F(X11Windows, KeyRepeatFollowsTheServersAutoRepeat)
{
    const X11KeyRepeatSettings settings([this] { return own; });
    for (const auto& [mode, expected] : {std::pair{XCB_AUTO_REPEAT_MODE_OFF, KeyRepeatTiming{}},
                                         std::pair{XCB_AUTO_REPEAT_MODE_ON, kDefaultKeyRepeatTiming}}) {
        const uint32_t value = mode;
        ASSERT_FALSE(xcb_request_check(
            clients, xcb_change_keyboard_control_checked(clients, XCB_KB_AUTO_REPEAT_MODE, &value)));
        EXPECT_EQ(settings.timing(), expected) << mode;
    }
    EXPECT_EQ(X11KeyRepeatSettings([] { return nullptr; }).timing(), kDefaultKeyRepeatTiming);
}

}  // namespace
