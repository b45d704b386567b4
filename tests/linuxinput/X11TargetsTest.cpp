#include "platform/evdev/linux/X11TargetLookup.h"
#include "platform/pointeraccel/linux/X11DesktopAcceleration.h"
#include "platform/workspace/linux/LinuxApplicationActivation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    void pointerTo(qint16 x, qint16 y)
    {
        xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, x, y);
        sync();
    }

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

TEST(X11Targets, NameTheWindowUnderThePointerOrTheFocusedOne)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    const quint32 plain = display.window(0, 0, 0, 4321);
    const quint32 frame = display.window(0, 300, 0, 0);  // a frame around a window that names its process
    const quint32 framed = display.window(frame, 0, 0, 5555);
    display.activate(plain);

    X11TargetLookup lookup;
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
    };
    for (const auto& c : cases) {
        display.pointerTo(qint16(c.pointer.x()), qint16(c.pointer.y()));
        InputEvent event;
        event.type = c.type;
        lookup.annotate(event);
        EXPECT_EQ(event.targetProcessId(), c.target) << c.name;
        EXPECT_EQ(event.location, QPointF(c.pointer)) << c.name;
    }
    // The focus moves: the next key goes to the newly focused window, a press to the one under
    // the pointer as before.
    display.activate(framed);
    InputEvent key;
    key.type = InputEventType::keyDown;
    lookup.annotate(key);
    EXPECT_EQ(key.targetProcessId(), 5555);
    display.pointerTo(50, 60);
    InputEvent press;
    press.type = InputEventType::leftMouseDown;
    lookup.annotate(press);
    EXPECT_EQ(press.targetProcessId(), 4321);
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
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtWarningMsg)
        ++g_warnings;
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
