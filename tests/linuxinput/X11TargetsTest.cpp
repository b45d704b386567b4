#include "platform/evdev/linux/X11TargetLookup.h"
#include "platform/workspace/linux/LinuxApplicationActivation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <xcb/xcb.h>

#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// A private Xvfb display, no window manager: the test sets the properties one would.
class XvfbDisplay {
public:
    XvfbDisplay()
    {
        m_xvfb.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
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

private:
    quint32 atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name), nullptr);
        const quint32 value = reply ? reply->atom : 0;
        std::free(reply);
        return value;
    }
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
