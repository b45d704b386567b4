#include "ProgramRun.h"
#include "support/XvfbDisplay.h"

#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The program's start-up on a loaded machine may take a while; the waits end as soon as the
// state is reached.
constexpr double kSeconds = 60;

struct Display {
    xcb_connection_t* c = nullptr;
    mutable xcb_ewmh_connection_t ewmh{};
    xcb_window_t root = 0;
    bool atoms = false;

    bool open(const QString& name)
    {
        c = xcb_connect(name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(c))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        atoms = xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr);
        return atoms;
    }

    ~Display()
    {
        if (atoms)
            xcb_ewmh_connection_wipe(&ewmh);
        if (c)
            xcb_disconnect(c);
    }

    QByteArray windowClass(xcb_window_t window) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr);
        QByteArray value;
        if (reply) {
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
            std::free(reply);
        }
        return value;
    }

    bool isProgram(xcb_window_t window) const
    {
        return windowClass(window).split('\0').value(0) == "tervalin";
    }

    // The program's window that the window manager manages, when one is shown.
    std::optional<xcb_window_t> managedWindow() const
    {
        xcb_ewmh_get_windows_reply_t list;
        if (!xcb_ewmh_get_windows_reply(&ewmh, xcb_ewmh_get_client_list(&ewmh, 0), &list, nullptr))
            return std::nullopt;
        std::optional<xcb_window_t> found;
        for (uint32_t i = 0; i < list.windows_len && !found; ++i) {
            if (isProgram(list.windows[i]))
                found = list.windows[i];
        }
        xcb_ewmh_get_windows_reply_wipe(&list);
        return found;
    }

    // Whether a window of the program that bypasses the window manager is shown somewhere below
    // `parent`: the status item's icon, once the tray has embedded it.
    bool showsUnmanagedWindow(xcb_window_t parent) const
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
        if (!tree)
            return false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        bool shown = false;
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !shown; ++i) {
            xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
            if (attributes) {
                shown = attributes->override_redirect && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                        isProgram(children[i]);
                std::free(attributes);
            }
            shown = shown || showsUnmanagedWindow(children[i]);
        }
        std::free(tree);
        return shown;
    }

    bool trayIsRunning() const
    {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, strlen("_NET_SYSTEM_TRAY_S0"), "_NET_SYSTEM_TRAY_S0"), nullptr);
        if (!atom)
            return false;
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        const bool owned = owner && owner->owner != XCB_NONE;
        std::free(owner);
        std::free(atom);
        return owned;
    }
};

}  // namespace

// With the status item's icon in a system tray, closing the home window leaves the icon as the
// program's only shown window; a second launch must still bring the home window back.
TEST(ReopenOnDisplay, ASecondLaunchShowsTheHomeWindowAgainWhileTheTrayHoldsTheIcon)
{
    XvfbDisplay server;
    ASSERT_TRUE(server.start());
    Display display;
    ASSERT_TRUE(display.open(server.name));
    ASSERT_TRUE(waitForWindowManager(display.ewmh, display.root));
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());

    QTemporaryDir home;
    QTemporaryDir temporary;
    QProcessEnvironment env = programEnvironment(home.path(), temporary.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), server.name);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);

    QProcess tray;
    tray.setProcessEnvironment(env);
    tray.setChildProcessModifier(XvfbDisplay::dieWithParent);
    tray.start(QStringLiteral("trayer"),
               {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                QStringLiteral("--height"), QStringLiteral("24")});
    ASSERT_TRUE(tray.waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return display.trayIsRunning(); }, kSeconds));

    QProcess first;
    first.setProcessEnvironment(env);
    first.setChildProcessModifier(XvfbDisplay::dieWithParent);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    std::optional<xcb_window_t> homeWindow;
    ASSERT_TRUE(waitFor([&] { return (homeWindow = display.managedWindow()).has_value(); }, kSeconds))
        << "the home window shows at the start";
    ASSERT_TRUE(waitFor([&] { return display.showsUnmanagedWindow(display.root); }, kSeconds))
        << "the tray shows the icon";

    xcb_ewmh_request_close_window(&display.ewmh, 0, *homeWindow, XCB_CURRENT_TIME,
                                  XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(display.c);
    ASSERT_TRUE(waitFor([&] { return !display.managedWindow(); }, kSeconds)) << "the home window closes";

    QProcess second;
    second.setProcessEnvironment(env);
    second.setStandardOutputFile(QProcess::nullDevice());
    second.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
    ASSERT_TRUE(second.waitForFinished(int(kSeconds * 1000)));
    EXPECT_EQ(second.exitCode(), 0) << "the second launch hands over and ends";
    EXPECT_TRUE(waitFor([&] { return display.managedWindow().has_value(); }, kSeconds))
        << "the second launch brings the home window back";

    first.terminate();
    if (!first.waitForFinished(int(kSeconds * 1000)))
        first.kill();
    tray.kill();
    tray.waitForFinished();
}
