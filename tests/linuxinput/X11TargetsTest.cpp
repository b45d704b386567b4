#include "linuxinput/FakeEvdevDevice.h"
#include "platform/accessibility/sim/SimAccessibility.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/eventtap/linux/LinuxEventTaps.h"
#include "platform/pointeraccel/linux/X11DesktopAcceleration.h"
#include "platform/targets/linux/X11InputTargets.h"
#include "platform/workspace/linux/LinuxApplicationActivation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <sys/prctl.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A private Xvfb display, no window manager: the test sets the properties one would.
class XvfbDisplay {
public:
    XvfbDisplay()
    {
        m_xvfb.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                      QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(5000))
            return;
        while (!m_xvfb.canReadLine())
            if (!m_xvfb.waitForReadyRead(10000))
                return;
        const QByteArray number = m_xvfb.readLine().trimmed();
        if (number.isEmpty())
            return;
        qputenv("DISPLAY", ":" + number);
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_pid = atom("_NET_WM_PID");
        m_active = atom("_NET_ACTIVE_WINDOW");
    }
    ~XvfbDisplay()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_xvfb.kill();
        m_xvfb.waitForFinished(5000);
    }
    bool isUp() const { return m_connection && !xcb_connection_has_error(m_connection); }

    // A mapped window; names its process when pid is above 0.
    quint32 window(quint32 parent, qint16 x, qint16 y, qint32 pid)
    {
        const quint32 id = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, id, parent ? parent : m_root, x, y, 200, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (pid > 0)
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, m_pid, XCB_ATOM_CARDINAL, 32, 1,
                                &pid);
        xcb_map_window(m_connection, id);
        sync();
        return id;
    }
    void activate(quint32 window)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, m_active, XCB_ATOM_WINDOW, 32, 1,
                            &window);
        sync();
    }
    // Moves the pointer as a device does (the display's raw motion tells its clients).
    void pointerTo(qint16 x, qint16 y)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, x, y, 0);
        sync();
    }
    void unmap(quint32 window)
    {
        xcb_unmap_window(m_connection, window);
        sync();
    }
    // While grabbed, the display answers this connection only.
    void grab()
    {
        xcb_grab_server(m_connection);
        sync();
    }
    void ungrab()
    {
        xcb_ungrab_server(m_connection);
        xcb_flush(m_connection);
    }
    void stop() { ::kill(pid_t(m_xvfb.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_xvfb.processId()), SIGCONT); }

    // The first slave pointer (the XTEST one, on Xvfb).
    quint16 slavePointer()
    {
        xcb_input_xi_query_device_reply_t* reply = xcb_input_xi_query_device_reply(
            m_connection, xcb_input_xi_query_device(m_connection, XCB_INPUT_DEVICE_ALL), nullptr);
        quint16 found = 0;
        for (auto it = xcb_input_xi_query_device_infos_iterator(reply); reply && it.rem && !found;
             xcb_input_xi_device_info_next(&it))
            if (it.data->type == XCB_INPUT_DEVICE_TYPE_SLAVE_POINTER)
                found = it.data->deviceid;
        std::free(reply);
        return found;
    }
    // Gives a device the properties the X server's libinput driver gives its devices.
    void setDeviceProperty(quint16 device, const char* name, quint32 type, const std::vector<quint8>& items)
    {
        std::vector<quint8> padded = items;  // libxcb sends the value padded to four bytes
        padded.resize((items.size() + 3) / 4 * 4);
        xcb_input_xi_change_property(m_connection, device, XCB_PROP_MODE_REPLACE, 8, atom(name), type,
                                     quint32(items.size()), padded.data());
        sync();
    }
    std::vector<quint8> deviceProperty(quint16 device, const char* name)
    {
        xcb_input_xi_get_property_reply_t* reply = xcb_input_xi_get_property_reply(
            m_connection, xcb_input_xi_get_property(m_connection, device, 0, atom(name), XCB_ATOM_ANY, 0, 16),
            nullptr);
        std::vector<quint8> items;
        if (reply && reply->format == 8) {
            const auto* data = static_cast<const quint8*>(xcb_input_xi_get_property_items(reply));
            items.assign(data, data + reply->num_items);
        }
        std::free(reply);
        return items;
    }
    // Changes the device hierarchy, as a device coming does: a master device pair is added.
    void addMaster()
    {
        struct {
            xcb_input_add_master_t head;
            char name[4];
        } change{{XCB_INPUT_HIERARCHY_CHANGE_TYPE_ADD_MASTER, 3, 1, 1, 1}, {'T', 0, 0, 0}};
        xcb_input_xi_change_hierarchy(m_connection, 1,
                                      reinterpret_cast<const xcb_input_hierarchy_change_t*>(&change));
        sync();
    }
    quint32 atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name), nullptr);
        const quint32 value = reply ? reply->atom : 0;
        std::free(reply);
        return value;
    }

private:
    void sync()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    QProcess m_xvfb;
    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_pid = 0;
    quint32 m_active = 0;
};

template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds patience = 10s)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::optional<QString> applicationOf(pid_t pid)
{
    if (pid == 4321)
        return QStringLiteral("org.example.Plain");
    if (pid == 5555)
        return QStringLiteral("org.example.Framed");
    if (pid == 777)
        return QStringLiteral("org.example.Launcher");
    if (pid == 888)
        return QStringLiteral("org.example.Session");
    return std::nullopt;
}

// The framed window's process was started by 777 in the process group of 888.
std::optional<pid_t> parentOf(pid_t pid)
{
    return pid == 5555 ? std::optional<pid_t>(777) : std::nullopt;
}
std::optional<pid_t> groupOf(pid_t pid)
{
    return pid == 5555 ? std::optional<pid_t>(888) : std::nullopt;
}

bool pointerAt(const InputTargets& targets, QPoint place)
{
    const InputTargetsSnapshot now = targets.current();
    return now.known && QPointF(now.pointerX, now.pointerY) == QPointF(place);
}

TEST(X11InputTargets, FollowThePointerTheFocusAndTheWindows)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    const quint32 plain = display.window(0, 0, 0, 4321);
    const quint32 frame = display.window(0, 300, 0, 0);  // a frame around a window that names its process
    const quint32 framed = display.window(frame, 0, 0, 5555);
    display.activate(plain);

    const std::unique_ptr<X11InputTargets> targets =
        X11InputTargets::start({.application = applicationOf, .parent = parentOf, .group = groupOf});
    ASSERT_TRUE(targets);
    const struct {
        const char* name;
        InputEventType type;
        QPoint pointer;
        qint32 target;
    } cases[] = {
        {"a press on a window", InputEventType::leftMouseDown, {50, 60}, 4321},
        {"a press on a framed window", InputEventType::otherMouseDown, {350, 60}, 5555},
        {"a wheel over the bare root", InputEventType::scrollWheel, {700, 500}, 0},
        {"a key goes to the focused window wherever the pointer is",
         InputEventType::keyDown,
         {350, 60},
         4321},
        {"a drag is placed where the pointer is and keeps the target of its press",
         InputEventType::otherMouseDragged,
         {350, 60},
         0},
    };
    for (const auto& c : cases) {
        display.pointerTo(qint16(c.pointer.x()), qint16(c.pointer.y()));
        ASSERT_TRUE(waitUntil([&] { return pointerAt(*targets, c.pointer); })) << c.name;
        InputEvent event;
        event.type = c.type;
        annotateWithTargets(targets->current(), event);
        EXPECT_EQ(event.targetProcessId(), c.target) << c.name;
        EXPECT_EQ(event.location, QPointF(c.pointer)) << c.name;
    }
    EXPECT_EQ(targets->current().pointer.applicationIdentifier(), QStringLiteral("org.example.Framed"));
    EXPECT_EQ(targets->current().focus.applicationIdentifier(), QStringLiteral("org.example.Plain"));
    // What the chain matches schemes by comes from what the tracker published: the application of
    // a target's process, of its parent and of its group leader; nothing of other processes.
    const TargetApplications applications(*targets);
    EXPECT_EQ(applications.applicationIdentifier(5555), QStringLiteral("org.example.Framed"));
    EXPECT_EQ(applications.parentProcess(5555), 777);
    EXPECT_EQ(applications.applicationIdentifier(777), QStringLiteral("org.example.Launcher"));
    EXPECT_EQ(applications.processGroup(5555), 888);
    EXPECT_EQ(applications.applicationIdentifier(888), QStringLiteral("org.example.Session"));
    EXPECT_EQ(applications.parentProcess(4321), std::nullopt);
    EXPECT_EQ(applications.applicationIdentifier(999), std::nullopt) << "no target named it";

    // The focus moves: keys go to the newly focused window.
    display.activate(framed);
    ASSERT_TRUE(waitUntil([&] { return targets->current().focus.processId == 5555; }));
    EXPECT_EQ(targets->current().focus.window, framed);

    // A window goes from under a still pointer: what is under it now is the target.
    display.pointerTo(50, 60);
    ASSERT_TRUE(waitUntil([&] { return targets->current().pointer.processId == 4321; }));
    display.unmap(plain);
    EXPECT_TRUE(waitUntil([&] { return targets->current().pointer.window == 0; }));
    EXPECT_EQ(targets->current().pointer.processId, 0);
    EXPECT_EQ(targets->current().pointer.applicationIdentifier(), QString());
}

// A pointer that moves without a pause is asked about while it moves, not heard; once it rests,
// its moves are heard again. Whatever the pause before its last move (shorter than, about as
// long as, or longer than the interval between two questions), the tracker ends where it ended.
TEST(X11InputTargets, FollowAPointerThatMovesOnAndStops)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    display.window(0, 0, 0, 4321);
    display.window(0, 300, 0, 5555);
    display.pointerTo(50, 60);
    const std::unique_ptr<X11InputTargets> targets = X11InputTargets::start({.application = applicationOf});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitUntil([&] { return pointerAt(*targets, {50, 60}); }));
    bool right = false;
    for (const auto pause : {0ms, 3ms, 8ms, 12ms, 15ms, 16ms, 17ms, 20ms, 25ms, 33ms, 50ms}) {
        // 40 ms of moves, one a millisecond, across to the other window; a pause; one last move.
        const qint16 from = right ? 350 : 50;
        const qint16 to = right ? 50 : 350;
        for (int step = 1; step <= 40; ++step) {
            display.pointerTo(qint16(from + (to - from) * step / 40), qint16(60 + step % 3));
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(pause);
        display.pointerTo(to, 100);
        right = !right;
        ASSERT_TRUE(waitUntil([&] { return pointerAt(*targets, {to, 100}); }, 3s))
            << "last move after a pause of " << pause.count() << " ms";
        EXPECT_EQ(targets->current().pointer.processId, right ? 5555 : 4321) << pause.count() << " ms";
        // Resting: the next move is heard.
        std::this_thread::sleep_for(60ms);
    }
}

std::mutex g_logMutex;
QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::lock_guard lock(g_logMutex);
    g_log.append(text);
}
bool logHas(const char* words)
{
    std::lock_guard lock(g_logMutex);
    return std::any_of(g_log.begin(), g_log.end(), [&](const QString& line) { return line.contains(words); });
}

long countOut(const std::vector<input_event>& events, quint16 type, quint16 code, qint32 value)
{
    return std::count_if(events.begin(), events.end(), [&](const input_event& e) {
        return e.type == type && e.code == code && e.value == value;
    });
}

// The display stops answering (grabbed by another client, then stopped outright) while keys and
// wheel frames come: the reader goes on with the last known targets, nothing is lost, and once
// the display answers again the targets are the new ones.
TEST(X11InputTargets, InputFlowsWhileTheDisplayIsStoppedAndTheTargetsCatchUp)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    const quint32 plain = display.window(0, 0, 0, 4321);
    display.window(0, 300, 0, 5555);
    display.activate(plain);
    display.pointerTo(50, 60);

    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    const std::unique_ptr<X11InputTargets> targets =
        X11InputTargets::start({.staleAfter = 100ms, .application = applicationOf});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitUntil([&] { return pointerAt(*targets, {50, 60}); }));

    FakeEvdevDevice device;
    SimAccessibility accessibility;
    LinuxEventTaps taps(accessibility);
    taps.annotate = [&targets](InputEvent& event) { annotateWithTargets(targets->current(), event); };
    std::atomic<int> keysToPlain{0};
    std::atomic<int> wheelsToPlain{0};
    std::atomic<int> wheelsToFramed{0};
    const EventMask mask = eventMaskBit(InputEventType::keyDown) | eventMaskBit(InputEventType::keyUp) |
                           eventMaskBit(InputEventType::scrollWheel);
    const std::unique_ptr<EventTapHandle> tap = taps.createTap(
        {EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, mask},
        [&](EventTapProxy, InputEvent& event) {
            const qint32 target = event.targetProcessId();
            if (event.type != InputEventType::scrollWheel)
                keysToPlain += target == 4321;
            else if (target == 4321)
                ++wheelsToPlain;
            else if (target == 5555)
                ++wheelsToFramed;
            return EventTapAnswer::pass();
        });
    ASSERT_TRUE(taps.isGrabbing());

    // The pointer moves and the tracker asks where; the display does not answer.
    display.grab();
    display.pointerTo(350, 60);
    ASSERT_TRUE(waitUntil([] { return logHas("has not answered"); }));
    display.stop();
    constexpr int kRounds = 100;  // a second of typing and scrolling
    const std::vector<input_event> key = {makeInputEvent(EV_KEY, KEY_A, 1), makeInputEvent(EV_SYN, SYN_REPORT, 0),
                                          makeInputEvent(EV_KEY, KEY_A, 0), makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    const std::vector<input_event> wheel = {makeInputEvent(EV_REL, REL_WHEEL, 1),
                                            makeInputEvent(EV_REL, REL_WHEEL_HI_RES, 120),
                                            makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    for (int round = 0; round < kRounds; ++round) {
        device.send(key);
        device.send(wheel);
        std::this_thread::sleep_for(10ms);
    }
    // All of it comes out while the display is still stopped.
    const std::vector<input_event> seen = device.readOutputUntil([](const std::vector<input_event>& e) {
        return countOut(e, EV_KEY, KEY_A, 0) >= kRounds && countOut(e, EV_REL, REL_WHEEL, 1) >= kRounds;
    });
    display.resume();
    display.ungrab();
    EXPECT_EQ(countOut(seen, EV_KEY, KEY_A, 1), kRounds);
    EXPECT_EQ(countOut(seen, EV_KEY, KEY_A, 0), kRounds);
    EXPECT_EQ(countOut(seen, EV_REL, REL_WHEEL, 1), kRounds);
    EXPECT_EQ(keysToPlain.load(), 2 * kRounds) << "keys went to the focused window";
    EXPECT_EQ(wheelsToPlain.load(), kRounds) << "the wheel went where the pointer was last known";

    // The display answers again: the targets catch up, and the next frame goes to the new window.
    ASSERT_TRUE(waitUntil([&] { return pointerAt(*targets, {350, 60}); }));
    EXPECT_EQ(targets->current().pointer.processId, 5555);
    EXPECT_TRUE(waitUntil([] { return logHas("answers again"); }));
    device.send(wheel);
    device.readOutputUntil([](const std::vector<input_event>& e) { return countOut(e, EV_REL, REL_WHEEL, 1) > 0; });
    EXPECT_EQ(wheelsToFramed.load(), 1);
    qInstallMessageHandler(previous);
}

TEST(X11Targets, ReportTheFrontmostApplicationAndItsChanges)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    const quint32 first = display.window(0, 0, 0, 4321);
    const quint32 second = display.window(0, 300, 0, 5555);
    const quint32 sameProcess = display.window(0, 0, 300, 5555);
    display.activate(first);

    LinuxApplicationActivation activation;
    EXPECT_EQ(activation.frontmostProcess(), 4321);
    int notices = 0;
    Subscription subscription = activation.observeActivation([&] { ++notices; });
    const auto waitFor = [&](int count) {
        QElapsedTimer timer;
        timer.start();
        while (notices < count && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    display.activate(second);
    waitFor(1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(activation.frontmostProcess(), 5555);
    // Another window of the same application is no change of application.
    display.activate(sameProcess);
    display.activate(first);
    waitFor(2);
    EXPECT_EQ(notices, 2);
    subscription.reset();
    display.activate(second);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(notices, 2);
}

constexpr char kProfile[] = "libinput Accel Profile Enabled";
const std::vector<quint8> kAdaptive{1, 0};
const std::vector<quint8> kFlat{0, 1};

int g_warnings = 0;
int g_infos = 0;
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtWarningMsg)
        ++g_warnings;
    if (type == QtInfoMsg)
        ++g_infos;
}

// The output device of source 5 is a device of the X server's libinput driver (here the
// XTEST pointer, given that driver's properties).
TEST(X11DesktopAcceleration, FlatWhileAskedAndTheProfileItHadAfter)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    const quint16 pointer = display.slavePointer();
    ASSERT_NE(pointer, 0);
    const QByteArray text("/dev/input/event42");
    display.setDeviceProperty(pointer, "Device Node", XCB_ATOM_STRING, {text.begin(), text.end()});
    display.setDeviceProperty(pointer, kProfile, XCB_ATOM_INTEGER, kAdaptive);
    display.setDeviceProperty(pointer, "libinput Accel Profiles Available", XCB_ATOM_INTEGER, {1, 1});

    QByteArray node;  // none yet: the output device is not made
    X11DesktopAcceleration acceleration([&](quint64 device) { return device == 5 ? node : QByteArray(); },
                                        qgetenv("DISPLAY"));
    acceleration.setFlat(5, true);
    EXPECT_EQ(display.deviceProperty(pointer, kProfile), kAdaptive) << "no output device yet";

    // The output device comes; the X server says so.
    node = text;
    display.addMaster();
    QElapsedTimer timer;
    timer.start();
    do
        acceleration.readEvents();  // the notice may still be on its way
    while (display.deviceProperty(pointer, kProfile) != kFlat && timer.elapsed() < 5000);
    EXPECT_EQ(display.deviceProperty(pointer, kProfile), kFlat);

    acceleration.setFlat(6, true);
    acceleration.setFlat(5, false);
    EXPECT_EQ(display.deviceProperty(pointer, kProfile), kAdaptive) << "the profile it had";

    // A user's own flat profile stays when the program no longer needs it.
    display.setDeviceProperty(pointer, kProfile, XCB_ATOM_INTEGER, kFlat);
    acceleration.setFlat(5, true);
    acceleration.setFlat(5, false);
    EXPECT_EQ(display.deviceProperty(pointer, kProfile), kFlat);
}

// A profile the user picks while the program holds the device flat is set flat again, logged
// once, and is the one given back after.
TEST(X11DesktopAcceleration, AProfileChosenWhileFlatIsKeptForAfter)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    const quint16 pointer = display.slavePointer();
    ASSERT_NE(pointer, 0);
    const QByteArray text("/dev/input/event42");
    const std::vector<quint8> adaptive{1, 0, 0};
    const std::vector<quint8> flat{0, 1, 0};
    const std::vector<quint8> custom{0, 0, 1};
    display.setDeviceProperty(pointer, "Device Node", XCB_ATOM_STRING, {text.begin(), text.end()});
    display.setDeviceProperty(pointer, kProfile, XCB_ATOM_INTEGER, adaptive);
    display.setDeviceProperty(pointer, "libinput Accel Profiles Available", XCB_ATOM_INTEGER, {1, 1, 1});
    X11DesktopAcceleration acceleration([&](quint64) { return text; }, qgetenv("DISPLAY"));
    acceleration.setFlat(5, true);
    ASSERT_EQ(display.deviceProperty(pointer, kProfile), flat);

    g_infos = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    display.setDeviceProperty(pointer, kProfile, XCB_ATOM_INTEGER, custom);  // the user's choice
    QElapsedTimer timer;
    timer.start();
    do
        acceleration.readEvents();
    while (display.deviceProperty(pointer, kProfile) != flat && timer.elapsed() < 5000);
    EXPECT_EQ(display.deviceProperty(pointer, kProfile), flat);
    // The program's own change comes back as a notice too: it is no change of the user's.
    while (timer.elapsed() < 5000 && g_infos == 0)
        acceleration.readEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    acceleration.readEvents();
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_infos, 1);

    acceleration.setFlat(5, false);
    EXPECT_EQ(display.deviceProperty(pointer, kProfile), custom) << "the user's choice";
}

TEST(X11DesktopAcceleration, AServerWithoutTheProfileWarnsOnce)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    X11DesktopAcceleration acceleration([](quint64) { return QByteArray("/dev/input/event42"); },
                                        qgetenv("DISPLAY"));
    g_warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    acceleration.setFlat(5, true);
    acceleration.setFlat(6, true);
    acceleration.setFlat(5, false);
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_warnings, 1);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
