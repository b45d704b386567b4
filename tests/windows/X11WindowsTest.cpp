// Window management against a real window manager: a private Xvfb display with openbox, and
// plain client windows that the test opens itself.
#include "platform/keyrepeat/linux/X11KeyRepeatSettings.h"
#include "platform/screens/WorkAreas.h"
#include "platform/screens/linux/X11WorkAreas.h"
#include "platform/windowserver/linux/X11WindowSystem.h"
#include "support/XvfbDisplay.h"
#include "windows/DesktopWindowsFixture.h"

#include <QDir>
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
#include <string>

namespace {

using namespace std::chrono_literals;

using Display = XvfbDisplay;

// One display serves all tests of a suite. It is null when the start failed, which SetUp() turns
// into a failure of each test.
Display* g_display = nullptr;

// The overlay probe on the test's display, driven a line at a time; told to quit at the end.
struct Probe {
    QProcess process;

    // DISPLAY is set for the child process alone. Its error output goes straight through, so
    // standard output carries just the lines that line() reads. The probe counts as started once
    // it has printed "started", not when the process merely exists.
    bool start(const QString& display)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(OVERLAY_PROBE), QStringList{});
        return process.waitForStarted(5000) && line() == "started";
    }
    // The next line it prints, or nothing after 10 s without one.
    std::string line()
    {
        // Data can arrive with half a line in it, so the loop checks for a whole line again after
        // each wait. The 10 s therefore start afresh with every piece that arrives. The wait also
        // ends without data when the probe has exited, and the empty string then makes the
        // caller's comparison fail.
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000))
                return {};
        }
        return process.readLine().trimmed().toStdString();
    }
    // Returns the next unread line, whatever caused it. Reports that the probe prints by itself
    // must be read first, or they are taken for the answer.
    std::string send(const char* command)
    {
        process.write(QByteArray(command) + '\n');
        return line();
    }
    ~Probe()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.write("quit\n");
        // A probe that ignores the command for 5 s is killed, so that it does not outlive the
        // test.
        if (!process.waitForFinished(5000))
            process.kill();
    }
};

class X11Windows : public DesktopWindowsFixture {
protected:
    static void SetUpTestSuite() { startDisplay(1); }
    // X11Desktop calls this with two monitors from its own SetUpTestSuite(), which hides the one
    // above.
    static void startDisplay(int monitors)
    {
        g_display = new Display;
        if (!g_display->start(monitors)) {
            delete g_display;
            g_display = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete g_display;
        g_display = nullptr;
    }

    // Two connections are opened: `clients` plays the applications and `own` belongs to the code
    // under test. Requests on one are not ordered against requests on the other, so tests have to
    // wait until a change made by one shows up on the other.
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
        // A window mapped before the window manager is ready might never be managed, so no test
        // starts earlier.
        ASSERT_TRUE(waitForWindowManager(ewmh, root));
        // The window system borrows the connection through this function; the fixture keeps
        // ownership and must disconnect it after the window system is gone.
        system = std::make_unique<X11WindowSystem>([this] { return own; });
        useWindows(*system, *system, *system);
        // The windows are real but the screen list is simulated. It has to match the 1280×800
        // display, because the expected snap frames are worked out from it.
        f.sim->screens.list = {{QRectF(0, 0, 1280, 800), 1.0, true, QRectF(0, 0, 1280, 800)}};
        f.sim->screens.pointer = QPointF(400, 400);
    }

    void TearDown() override
    {
        // The display lives on after the test. A window left open would turn up in the next test's
        // stack and upset the count that open() waits for.
        for (xcb_window_t w : opened)
            xcb_destroy_window(clients, w);
        // This also runs when SetUp() stopped early, so a connection may still be null.
        if (clients) {
            xcb_flush(clients);
            xcb_ewmh_connection_wipe(&ewmh);
            xcb_disconnect(clients);
        }
        // Goes before the disconnect below, since it works on that connection.
        system.reset();
        if (own)
            xcb_disconnect(own);
    }

    // A client window of the application `pid`, managed and shown.
    xcb_window_t open(pid_t pid, const QByteArray& title, QRect geometry)
    {
        // WM_CLASS holds two strings, each ended by a NUL. Process 5004 gives "app5004" and
        // "App5004"; the second is the owner name that the stack and the log show.
        const QByteArray cls =
            "app" + QByteArray::number(pid) + '\0' + "App" + QByteArray::number(pid) + '\0';
        return open(Client{pid, cls}, title, geometry);
    }

    // What a client says about itself: without a pid, like xeyes; a dock with its strut.
    struct Client {
        std::optional<pid_t> pid;
        QByteArray wmClass;
        // When empty, the property is not set at all; the same goes for the strut below.
        QByteArray machine = {};
        bool dock = false;
        std::vector<uint32_t> strut = {};
    };
    // Properties and hints are set before the window is mapped, because the window manager reads
    // them when it takes the window on. The method returns after the window has appeared in the
    // on-screen list, or after recording a failure.
    xcb_window_t open(const Client& client, const QByteArray& title, QRect geometry)
    {
        const xcb_window_t w = xcb_generate_id(clients);
        const uint32_t values[] = {ewmh.screens[0]->white_pixel};
        xcb_create_window(clients, XCB_COPY_FROM_PARENT, w, root, int16_t(geometry.x()),
                          int16_t(geometry.y()), uint16_t(geometry.width()), uint16_t(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, values);
        if (client.pid)
            xcb_ewmh_set_wm_pid(&ewmh, w, uint32_t(*client.pid));
        xcb_ewmh_set_wm_name(&ewmh, w, uint32_t(title.size()), title.constData());
        xcb_ewmh_set_wm_window_type(
            &ewmh, w, 1, client.dock ? &ewmh._NET_WM_WINDOW_TYPE_DOCK : &ewmh._NET_WM_WINDOW_TYPE_NORMAL);
        const QByteArray& cls = client.wmClass;
        xcb_icccm_set_wm_class(clients, w, uint32_t(cls.size()), cls.constData());
        if (!client.machine.isEmpty()) {
            xcb_change_property(clients, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLIENT_MACHINE,
                                XCB_ATOM_STRING, 8, uint32_t(client.machine.size()),
                                client.machine.constData());
        }
        if (!client.strut.empty())
            xcb_change_property(clients, XCB_PROP_MODE_REPLACE, w, ewmh._NET_WM_STRUT_PARTIAL,
                                XCB_ATOM_CARDINAL, 32, uint32_t(client.strut.size()), client.strut.data());
        xcb_size_hints_t hints{};
        // The 1 marks the position as the user's own choice, which asks the window manager to keep
        // it instead of placing the window itself.
        xcb_icccm_size_hints_set_position(&hints, 1, geometry.x(), geometry.y());
        xcb_icccm_set_wm_normal_hints(clients, w, &hints);
        xcb_map_window(clients, w);
        xcb_flush(clients);
        opened << w;
        // Compares counts, not identities: the third window is taken when three are listed. Each
        // window opened earlier must therefore still be on screen, so do not call open() while one
        // is minimised. A list that cannot be read counts as empty.
        const auto taken = [&] {
            return system->windows(WindowListOption::onScreenOnly)
                       .value_or(QList<WindowListRecord>{})
                       .size() == opened.size();
        };
        // A window mapped while the window manager is still settling can be missed: map it again.
        if (!waitFor(taken, 3)) {
            // Mapping a window that is already mapped does nothing, so it is unmapped first to
            // make the second request count.
            xcb_unmap_window(clients, w);
            xcb_map_window(clients, w);
            xcb_flush(clients);
        }
        // An ASSERT cannot be used in a function that returns a value, so the test goes on after
        // this failure.
        EXPECT_TRUE(waitFor(taken)) << "the window manager did not take the window";
        return w;
    }

    // A compositing manager arrives: the window owning _NET_WM_CM_S0 stands in for one, until it
    // is destroyed.
    xcb_window_t standInCompositor()
    {
        // The 13 is the length of the atom's name, and the 0 before it creates the atom if nobody
        // has used it yet. The reply is allocated with malloc, hence std::free.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> selection(
            xcb_intern_atom_reply(clients, xcb_intern_atom(clients, 0, 13, "_NET_WM_CM_S0"), nullptr),
            &std::free);
        if (!selection)
            return XCB_NONE;
        const xcb_window_t manager = xcb_generate_id(clients);
        // The window is input-only and lies off screen, so it neither draws nor covers anything.
        // It is not added to `opened`, which keeps it out of the count in open(); the caller
        // destroys it.
        xcb_create_window(clients, XCB_COPY_FROM_PARENT, manager, root, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // The server drops the ownership when the window is destroyed, and that is how the tests
        // make the compositor leave.
        xcb_set_selection_owner(clients, manager, selection->atom, XCB_CURRENT_TIME);
        xcb_flush(clients);
        return manager;
    }

    std::optional<QRectF> frameOf(xcb_window_t w)
    {
        return WindowAccess::windowFrame(*system, WindowElement{w});
    }
    // The window manager moves windows in its own time, so the frame is polled until it matches
    // exactly. A frame that cannot be read equals no rectangle and just keeps the wait going.
    bool frameBecomes(xcb_window_t w, const QRectF& expected)
    {
        return waitFor([&] { return frameOf(w) == expected; }, 5);
    }
    // Tests wait for this before they use an action on the focused window; otherwise the action
    // could run while another window, or none, has the focus.
    bool frontmostBecomes(pid_t pid)
    {
        return waitFor([&] {
            const auto app = system->frontmostApplication();
            return app && app->pid == pid;
        });
    }

    xcb_connection_t* clients = nullptr;
    xcb_connection_t* own = nullptr;
    xcb_ewmh_connection_t ewmh{};
    xcb_window_t root = 0;
    QList<xcb_window_t> opened;
    std::unique_ptr<X11WindowSystem> system;
};

TEST_F(X11Windows, SnapsLeftAndRightAndRestores)
{
    const xcb_window_t w = open(5001, "editor", {200, 150, 400, 300});
    ASSERT_TRUE(frontmostBecomes(5001));
    // Read back rather than taken from the geometry passed to open(), because the window manager
    // may have changed it.
    const std::optional<QRectF> before = frameOf(w);
    ASSERT_TRUE(before);

    actions().snapFocusedWindow(WindowSnapTarget::leftHalf, log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, QRectF(0, 0, 640, 800))) << describe(frameOf(w));
    actions().snapFocusedWindow(WindowSnapTarget::rightHalf, log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, QRectF(640, 0, 640, 800)));
    // Asking again for the half that the window already fills takes it back to its frame from
    // before the first snap, not to the left half it had in between.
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
    // The simulated screen reserves nothing for panels, so the maximised frame is the whole
    // screen.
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

    // The window is no longer on screen, so the same action now brings it back instead of
    // minimising it.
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
    // The list runs from front to back, so index 2 is the window opened first.
    EXPECT_EQ(stack[2].pid, 5004);
    EXPECT_EQ(stack[2].ownerName, QStringLiteral("App5004"));
    manager().raiseWindow(stack[2]);
    // The raised window moves to the front and the other two keep their order: third, second,
    // first becomes first, third, second.
    EXPECT_TRUE(waitFor([&] {
        return stackTitles() == QStringList{"first", "third", "second"};
    })) << stackTitles().join(',').toStdString();
    EXPECT_TRUE(frontmostBecomes(5004));
}

TEST_F(X11Windows, KeyRepeatFollowsTheServersAutoRepeat)
{
    const X11KeyRepeatSettings settings([this] { return own; });
    // "On" comes last, so the display shared with the other tests is left with auto-repeat
    // working.
    for (const auto& [mode, expected] : {std::pair{XCB_AUTO_REPEAT_MODE_OFF, KeyRepeatTiming{}},
                                         std::pair{XCB_AUTO_REPEAT_MODE_ON, kDefaultKeyRepeatTiming}}) {
        const uint32_t value = mode;
        // The change is sent on `clients` but read on `own`. Waiting for the server's check makes
        // sure that it is in force before timing() asks.
        ASSERT_FALSE(xcb_request_check(
            clients, xcb_change_keyboard_control_checked(clients, XCB_KB_AUTO_REPEAT_MODE, &value)));
        EXPECT_EQ(settings.timing(), expected) << mode;
    }
    // Without a connection the default timing is used, the same as with auto-repeat on.
    EXPECT_EQ(X11KeyRepeatSettings([] { return nullptr; }).timing(), kDefaultKeyRepeatTiming);
}

// The root window as the screen shows it, for a person to look at.
QImage rootPicture(xcb_connection_t* c, xcb_window_t root, const QString& name)
{
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, 1280, 800, ~0u),
                            nullptr),
        &std::free);
    if (!image)
        return {};
    // QImage only wraps the reply's memory, which is freed on return, so the pixels are copied.
    const QImage out = QImage(xcb_get_image_data(image.get()), 1280, 800, QImage::Format_RGB32).copy();
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT "/windows"));
    EXPECT_TRUE(out.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/windows/") + name + QStringLiteral(".png")));
    return out;
}

TEST_F(X11Windows, OverlaysWithoutACompositorLeaveTheDesktopVisible)
{
    // The desktop: a plain colour on the root window and a white window at the top left.
    const QColor desktop(60, 110, 90);
    // QColor puts an opaque alpha of 0xFF in the top byte. The mask removes it and leaves the
    // pixel 0x3C6E5A for (60, 110, 90).
    const uint32_t background = desktop.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(clients, root, XCB_CW_BACK_PIXEL, &background);
    // A new background colour does not repaint what is already shown. Width and height 0 reach to
    // the edges, so this clears the whole root window.
    xcb_clear_area(clients, 0, root, 0, 0, 0, 0);
    open(5100, "behind", {40, 40, 300, 200});
    xcb_flush(clients);

    Probe probe;
    ASSERT_TRUE(probe.start(g_display->name));
    const auto show = [&](const char* what) { return probe.send(what); };

    struct Case {
        const char* command;
        QPoint drawn;    // on a card or the disc
        QPoint outside;  // inside the window, outside what it draws
    };
    for (const Case& c : {Case{"stack", {640, 400}, {1200, 700}}, Case{"browse", {640, 400}, {1200, 700}},
                          Case{"indicator", {640, 400 - 52}, {640 - 72, 400 - 72}}}) {
        EXPECT_EQ(show(c.command), "ready 1") << c.command << ": shaped without a compositor";
        // Drawn once the probe gets to it (slowly on a busy machine).
        QImage shot;
        // Takes a new picture on each try and keeps the last in `shot`, so the checks below look
        // at the very picture in which the drawing was found.
        EXPECT_TRUE(waitFor(
            [&] {
                shot = rootPicture(clients, root, QStringLiteral("x11-%1-no-compositor").arg(c.command));
                return !shot.isNull() && shot.pixelColor(c.drawn) != desktop;
            },
            5))
            << c.command;
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.pixelColor(c.outside), desktop) << c.command;
        EXPECT_EQ(shot.pixelColor(1270, 790), desktop) << c.command;
        EXPECT_EQ(shot.pixelColor(100, 100), QColor(Qt::white)) << c.command << ": the window behind shows";
    }

    // A compositing manager arrives.
    const xcb_window_t manager = standInCompositor();
    ASSERT_NE(manager, XCB_NONE);
    // Nothing tells the test when the probe has noticed the new owner, so it waits a fixed time
    // before asking.
    QThread::msleep(200);
    for (const char* command : {"stack", "indicator"}) {
        EXPECT_EQ(show(command), "ready 0") << command << ": see-through with a compositor";
        rootPicture(clients, root, QStringLiteral("x11-%1-compositor-stand-in").arg(command));
    }
    // It leaves again.
    xcb_destroy_window(clients, manager);
    xcb_flush(clients);
    QThread::msleep(200);
    EXPECT_EQ(show("stack"), "ready 1");
}

TEST_F(X11Windows, ProgramWindowsAreReportedCoveredOnlyWhenFullyCoveredWithoutACompositor)
{
    Probe probe;
    ASSERT_TRUE(probe.start(g_display->name));
    // The answer is the word "windows" and two window ids, left then right.
    const QList<QByteArray> ids = QByteArray::fromStdString(probe.send("occlusion")).split(' ');
    ASSERT_EQ(ids.size(), 3);
    ASSERT_EQ(ids[0], "windows");
    const xcb_window_t left = ids[1].toUInt();
    const xcb_window_t right = ids[2].toUInt();
    const auto covered = [](xcb_window_t w, bool on) {
        return "covered " + std::to_string(w) + (on ? " 1" : " 0");
    };
    // Plain windows above everything, which the window manager leaves alone: over a program
    // window and its frame, or over its left half only.
    const auto cover = [&](xcb_window_t w, bool whole) {
        // A window manager may put a window inside a frame of its own, and its geometry is then
        // relative to that frame. Translating its corner to the root gives the place on the
        // screen.
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
            xcb_translate_coordinates_reply(clients, xcb_translate_coordinates(clients, w, root, 0, 0),
                                            nullptr),
            &std::free);
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> size(
            xcb_get_geometry_reply(clients, xcb_get_geometry(clients, w), nullptr), &std::free);
        EXPECT_TRUE(at && size);
        if (!at || !size)
            return xcb_window_t(XCB_NONE);
        const xcb_window_t c = xcb_generate_id(clients);
        // The server reads the values in the order of the mask's bits: the background pixel first,
        // then override-redirect, which keeps the window manager from managing the cover.
        const uint32_t values[] = {ewmh.screens[0]->black_pixel, 1};
        // The margin reaches over the window's frame. For a window 400 wide, a whole cover is 480
        // wide and starts 40 to its left; the half cover is 240 wide and so ends at the window's
        // middle.
        const int margin = 40;
        xcb_create_window(clients, XCB_COPY_FROM_PARENT, c, root, int16_t(at->dst_x - margin),
                          int16_t(at->dst_y - margin),
                          uint16_t(whole ? size->width + 2 * margin : size->width / 2 + margin),
                          uint16_t(size->height + 2 * margin), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        // Recorded so that TearDown() destroys it. It stays unmapped, and covers nothing, until
        // map() shows it.
        opened << c;
        return c;
    };
    const auto map = [&](xcb_window_t w, bool on) {
        if (on)
            xcb_map_window(clients, w);
        else
            xcb_unmap_window(clients, w);
        xcb_flush(clients);
    };
    const xcb_window_t overLeft = cover(left, true);
    const xcb_window_t overRight = cover(right, true);
    const xcb_window_t overHalfOfLeft = cover(left, false);

    // Each change is followed by reading its one report. A report too many would be read at the
    // next step and fail there.
    map(overLeft, true);
    EXPECT_EQ(probe.line(), covered(left, true));
    map(overLeft, false);
    EXPECT_EQ(probe.line(), covered(left, false));
    map(overLeft, true);
    EXPECT_EQ(probe.line(), covered(left, true));

    // A compositing manager uncovers the window, and while it runs nothing is reported.
    const xcb_window_t manager = standInCompositor();
    ASSERT_NE(manager, XCB_NONE);
    EXPECT_EQ(probe.line(), covered(left, false));
    // No line is read for these four steps. If one were printed, the read after the right window
    // is covered would get it instead and fail.
    map(overLeft, false);
    map(overLeft, true);
    xcb_destroy_window(clients, manager);
    map(overLeft, false);
    // Half covered is not covered. The server sends its events in order, so a report on the
    // left window would come before this one.
    map(overHalfOfLeft, true);
    map(overRight, true);
    EXPECT_EQ(probe.line(), covered(right, true));

    // A covered window that closes is no longer covered.
    EXPECT_EQ(probe.send("close"), covered(right, false));
    EXPECT_EQ(probe.line(), "closed");
}

// The program's windows put on every workspace, whether they were shown already or not, stay
// on screen when the desktop changes to another workspace; others go.
TEST_F(X11Windows, WindowsOnEveryWorkspaceStayWhenTheWorkspaceChanges)
{
    Probe probe;
    ASSERT_TRUE(probe.start(g_display->name));
    // After the word "windows" come three ids: a window put on every workspace before it was
    // shown, one put there afterwards, and an ordinary one that should go.
    const QList<QByteArray> ids = QByteArray::fromStdString(probe.send("workspaces")).split(' ');
    ASSERT_EQ(ids.size(), 4);
    ASSERT_EQ(ids[0], "windows");
    const auto viewable = [&](const QByteArray& id) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(clients, xcb_get_window_attributes(clients, id.toUInt()),
                                            nullptr),
            &std::free);
        // Viewable means that the window and all its ancestors are mapped. A window whose frame
        // has been hidden fails this even if it is still mapped itself.
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    };
    const auto switchTo = [&](uint32_t workspace) {
        xcb_ewmh_request_change_current_desktop(&ewmh, 0, workspace, XCB_CURRENT_TIME);
        xcb_flush(clients);
    };
    uint32_t workspaces = 0;
    ASSERT_TRUE(xcb_ewmh_get_number_of_desktops_reply(&ewmh, xcb_ewmh_get_number_of_desktops(&ewmh, 0),
                                                      &workspaces, nullptr));
    ASSERT_GE(workspaces, 2u) << "the window manager has one workspace";
    // Workspaces count from 0, so this is the second one.
    switchTo(1);
    // The ordinary window must be seen to go first. Before that the change may not have happened
    // yet, and the two checks below would prove nothing.
    EXPECT_TRUE(waitFor([&] { return !viewable(ids[3]); })) << "the workspace did not change";
    EXPECT_TRUE(viewable(ids[1])) << "put on every workspace before it was shown";
    EXPECT_TRUE(viewable(ids[2])) << "put on every workspace once shown";
    // The next test uses the same display, so the first workspace is brought back.
    switchTo(0);
    EXPECT_TRUE(waitFor([&] { return viewable(ids[3]); }));
}

// Two monitors side by side (Xinerama), 1280×800 each.
class X11Desktop : public X11Windows {
protected:
    static void SetUpTestSuite() { startDisplay(2); }

    void SetUp() override
    {
        X11Windows::SetUp();
        useMonitors();
    }
    // The monitors with the available areas the docks leave them.
    void useMonitors()
    {
        const auto reserved = X11WorkAreas([this] { return own; }).reservations();
        ASSERT_TRUE(reserved);
        f.sim->screens.list.clear();
        for (const QRectF frame : {QRectF(0, 0, 1280, 800), QRectF(1280, 0, 1280, 800)}) {
            f.sim->screens.list.append({frame, 1.0, frame.x() == 0, WorkAreas::available(frame, *reserved)});
        }
    }
    std::vector<xcb_atom_t> states(xcb_window_t w)
    {
        std::vector<xcb_atom_t> out;
        xcb_ewmh_get_atoms_reply_t reply;
        if (xcb_ewmh_get_wm_state_reply(&ewmh, xcb_ewmh_get_wm_state(&ewmh, w), &reply, nullptr)) {
            // The atoms belong to the reply and are copied out before it is wiped. If the state
            // cannot be read, the list stays empty.
            out.assign(reply.atoms, reply.atoms + reply.atoms_len);
            xcb_ewmh_get_atoms_reply_wipe(&reply);
        }
        return out;
    }
    bool maximizedByTheWindowManager(xcb_window_t w)
    {
        const auto s = states(w);
        return std::find(s.begin(), s.end(), ewmh._NET_WM_STATE_MAXIMIZED_VERT) != s.end();
    }
    // No value means that the property could not be read, which differs from a window id of 0.
    std::optional<xcb_window_t> activeWindow()
    {
        xcb_window_t w = 0;
        if (!xcb_ewmh_get_active_window_reply(&ewmh, xcb_ewmh_get_active_window(&ewmh, 0), &w, nullptr))
            return std::nullopt;
        return w;
    }
    QString lastLine()
    {
        const auto entries = f.sim->systemLog.recentEntries("com.tervalin.Tervalin", {});
        return entries.isEmpty() ? QString() : entries.last().message;
    }
    // The window manager keeps windows that applications move near the monitor of the pointer,
    // so the pointer is moved there as the user's would be.
    void snap(WindowSnapTarget target, QPointF pointer)
    {
        // There are two pointers to move: the simulated one that the program under test is given,
        // and the real one that the window manager goes by.
        f.sim->screens.pointer = pointer;
        xcb_warp_pointer(clients, XCB_NONE, root, 0, 0, 0, 0, int16_t(pointer.x()), int16_t(pointer.y()));
        xcb_flush(clients);
        actions().snapFocusedWindow(target, log);
        runAnimations();
    }
};

TEST_F(X11Desktop, TheWindowChosenInTheStackIsTheWindowRaised)
{
    // All three windows have the same process id, so raising by application alone could not pick
    // the right one.
    const xcb_window_t a = open(7001, "a", {100, 100, 300, 300});
    const xcb_window_t b = open(7001, "b", {150, 150, 300, 300});
    const xcb_window_t c = open(7001, "c", {200, 200, 300, 300});
    ASSERT_TRUE(waitFor([&] { return stackTitles() == QStringList{"c", "b", "a"}; }));
    // Rotating down raises the backmost window each time: a, then b, then c.
    for (const std::pair<const char*, xcb_window_t>& raised :
         {std::pair{"a", a}, std::pair{"b", b}, std::pair{"c", c}}) {
        // The stack starts as c, b, a. Raising the backmost gives a, c, b, then b, a, c, then c,
        // b, a again, so each window comes up once.
        manager().rotateStackDown({400, 400});
        f.sim->scheduler.advance(0ms);
        f.sim->scheduler.advance(250ms);  // the selector shows for 0.22 s
        EXPECT_TRUE(waitFor(
            [&] { return activeWindow() == raised.second && stackTitles().value(0) == raised.first; }, 5))
            << raised.first << ": " << stackTitles().join(',').toStdString();
    }
}

TEST_F(X11Desktop, AMaximizedWindowSnapsAndTheLogSaysWhereItWent)
{
    const xcb_window_t w = open(7002, "maximized", {200, 150, 400, 300});
    ASSERT_TRUE(frontmostBecomes(7002));
    // The window manager is asked directly, as a client would do it, so the program under test has
    // not maximised the window itself and has no part in that state.
    xcb_ewmh_request_change_wm_state(&ewmh, 0, w, XCB_EWMH_WM_STATE_ADD, ewmh._NET_WM_STATE_MAXIMIZED_VERT,
                                     ewmh._NET_WM_STATE_MAXIMIZED_HORZ, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
    xcb_flush(clients);
    // The request takes effect later. Without this wait the snap could run on a window that is not
    // maximised yet.
    ASSERT_TRUE(waitFor([&] { return maximizedByTheWindowManager(w); }));

    snap(WindowSnapTarget::leftHalf, {400, 400});
    EXPECT_TRUE(frameBecomes(w, QRectF(0, 0, 640, 800))) << describe(frameOf(w));
    // The right frame is not enough: the window manager's own maximised state must be gone too.
    EXPECT_FALSE(maximizedByTheWindowManager(w));
    EXPECT_EQ(lastLine(), QStringLiteral("Snap Window: App7002 to (0, 0) 640x800"));
}

TEST_F(X11Desktop, AWindowWithoutAProcessIdIsSnappedMaximizedMinimizedAndListed)
{
    // The length 12 counts both names and both NULs, 5 + 1 + 5 + 1. Without it the array would end
    // at the first NUL and lose "XEyes".
    const QByteArray cls("xeyes\0XEyes\0", 12);
    const xcb_window_t w = open(Client{std::nullopt, cls, "localhost"}, "eyes", {300, 200, 300, 300});
    const std::optional<QRectF> before = frameOf(w);
    // A window that gives no process id is listed under a negative one, and the name comes from
    // its class. The stack must use the same number, which is compared below.
    ASSERT_TRUE(waitFor([&] {
        const auto app = system->frontmostApplication();
        return app && app->pid < 0 && app->localizedName == QStringLiteral("XEyes");
    }));
    const pid_t group = system->frontmostApplication()->pid;
    EXPECT_TRUE(waitFor([&] { return stackTitles().contains(QStringLiteral("eyes")); }));
    const QList<WindowEntry> stack = manager().stackWindows();
    ASSERT_FALSE(stack.isEmpty());
    EXPECT_EQ(stack[0].pid, group);
    EXPECT_EQ(stack[0].ownerName, QStringLiteral("XEyes"));

    snap(WindowSnapTarget::rightHalf, {400, 400});
    EXPECT_TRUE(frameBecomes(w, QRectF(640, 0, 640, 800))) << describe(frameOf(w));
    actions().toggleMaximizeWindow(log);
    runAnimations();
    EXPECT_TRUE(frameBecomes(w, QRectF(0, 0, 1280, 800))) << describe(frameOf(w));
    // Minimising a window this program maximised first gives it its frame back; then it goes.
    actions().toggleMinimizeWindow(log);
    runAnimations();
    // The frame that returns is the one from before the snap, not the right half that the window
    // filled when it was maximised.
    EXPECT_TRUE(frameBecomes(w, *before)) << describe(frameOf(w));
    actions().toggleMinimizeWindow(log);
    EXPECT_TRUE(waitFor([&] { return system->isMinimized({w}) == true; }));
}

TEST_F(X11Desktop, ADockShrinksOnlyItsOwnMonitorAndTheTopRowBelongsToItsMonitor)
{
    // A 30-pixel dock along the top of the left monitor.
    open(Client{7010, QByteArray("dock\0Dock\0", 10), {}, true, {0, 0, 30, 0, 0, 0, 0, 0, 0, 1279, 0, 0}},
         "dock", {0, 0, 1280, 30});
    // SetUp() read the reservations before the dock existed, so the screens are built again.
    useMonitors();
    ASSERT_EQ(f.sim->screens.list.size(), 2);
    // The top moves down by the dock's 30 pixels and the height drops from 800 to 770. The strut
    // ends at column 1279, the last of the left monitor, so the right one keeps its full height.
    EXPECT_EQ(f.sim->screens.list[0].visibleFrame, QRectF(0, 30, 1280, 770));
    EXPECT_EQ(f.sim->screens.list[1].visibleFrame, QRectF(1280, 0, 1280, 800));

    // Snapping on the left monitor keeps below the dock. (The right monitor's frames are not
    // checked through the window manager here: openbox on this Xvfb places windows as if the
    // first monitor were the only one.)
    const xcb_window_t w = open(7011, "left", {300, 200, 400, 300});
    ASSERT_TRUE(frontmostBecomes(7011));
    snap(WindowSnapTarget::leftHalf, {400, 400});
    EXPECT_TRUE(frameBecomes(w, QRectF(0, 30, 640, 770))) << describe(frameOf(w));
}

}  // namespace
