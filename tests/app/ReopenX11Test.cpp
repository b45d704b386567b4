#include "ProgramRun.h"
#include "support/XvfbDisplay.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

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

    // The program's managed windows, bottom to top.
    std::vector<xcb_window_t> stacking() const
    {
        std::vector<xcb_window_t> windows;
        xcb_ewmh_get_windows_reply_t list;
        if (!xcb_ewmh_get_windows_reply(&ewmh, xcb_ewmh_get_client_list_stacking(&ewmh, 0), &list, nullptr))
            return windows;
        for (uint32_t i = 0; i < list.windows_len; ++i) {
            if (isProgram(list.windows[i]))
                windows.push_back(list.windows[i]);
        }
        xcb_ewmh_get_windows_reply_wipe(&list);
        return windows;
    }

    std::optional<xcb_window_t> activeWindow() const
    {
        xcb_window_t window = 0;
        if (!xcb_ewmh_get_active_window_reply(&ewmh, xcb_ewmh_get_active_window(&ewmh, 0), &window,
                                              nullptr) ||
            window == XCB_NONE)
            return std::nullopt;
        return window;
    }

    int width(xcb_window_t window) const
    {
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        const int value = geometry ? geometry->width : 0;
        std::free(geometry);
        return value;
    }

    QString title(xcb_window_t window) const
    {
        xcb_ewmh_get_utf8_strings_reply_t name;
        if (!xcb_ewmh_get_wm_name_reply(&ewmh, xcb_ewmh_get_wm_name(&ewmh, window), &name, nullptr))
            return {};
        const QString value = QString::fromUtf8(name.strings, int(name.strings_len));
        xcb_ewmh_get_utf8_strings_reply_wipe(&name);
        return value;
    }

    // The settings window (the program's one window 850 points wide), when it is shown.
    std::optional<xcb_window_t> settingsWindow() const
    {
        for (const xcb_window_t window : stacking()) {
            if (width(window) == 850)
                return window;
        }
        return std::nullopt;
    }

    // Whether the settings window is shown above every other window of the program and has the
    // focus.
    bool settingsInFront() const
    {
        const std::optional<xcb_window_t> settings = settingsWindow();
        const std::vector<xcb_window_t> windows = stacking();
        return settings && windows.back() == *settings && activeWindow() == settings;
    }

    std::optional<xcb_window_t> windowTitled(const QString& name) const
    {
        for (const xcb_window_t window : stacking()) {
            if (title(window) == name)
                return window;
        }
        return std::nullopt;
    }

    // The program's windows, bottom to top, and the active window: what a failed wait shows.
    std::string describe() const
    {
        QString text = QStringLiteral("the program's windows, bottom to top:");
        for (const xcb_window_t window : stacking())
            text += QStringLiteral(" 0x%1 \"%2\" %3 wide;")
                        .arg(window, 0, 16)
                        .arg(title(window))
                        .arg(width(window));
        const std::optional<xcb_window_t> active = activeWindow();
        text += QStringLiteral(" active: %1")
                    .arg(active ? QStringLiteral("0x%1").arg(*active, 0, 16) : QStringLiteral("none"));
        return text.toStdString();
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
    ASSERT_TRUE(XvfbDisplay::startTray(tray, env));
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

namespace {

// The program on a private display with openbox and a private session bus.
struct ProgramOnDisplay {
    XvfbDisplay server;
    Display display;
    std::optional<PrivateBus> bus;
    QTemporaryDir home;
    QTemporaryDir temporary;
    QProcessEnvironment env;
    QProcess first;

    bool start(const QStringList& arguments)
    {
        if (!server.start() || !display.open(server.name) ||
            !waitForWindowManager(display.ewmh, display.root))
            return false;
        bus.emplace();
        if (bus->address.isEmpty())
            return false;
        env = programEnvironment(home.path(), temporary.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), server.name);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address);
        first.setProcessEnvironment(env);
        first.setChildProcessModifier(XvfbDisplay::dieWithParent);
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.setStandardOutputFile(QProcess::nullDevice());
        first.start(QStringLiteral(TERVALIN_EXECUTABLE), arguments);
        return first.waitForStarted(5000);
    }

    // A second launch in `folder`: its exit code and standard error.
    std::pair<int, QByteArray> launchAgain(const QStringList& arguments, const QString& folder = {})
    {
        QProcess second;
        second.setProcessEnvironment(env);
        second.setStandardOutputFile(QProcess::nullDevice());
        if (!folder.isEmpty())
            second.setWorkingDirectory(folder);
        second.start(QStringLiteral(TERVALIN_EXECUTABLE), arguments);
        if (!second.waitForFinished(int(kSeconds * 1000))) {
            second.kill();
            second.waitForFinished();
            return {-1, {}};
        }
        return {second.exitCode(), second.readAllStandardError()};
    }

    void activate(xcb_window_t window)
    {
        xcb_ewmh_request_change_active_window(&display.ewmh, 0, window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                              XCB_CURRENT_TIME, XCB_NONE);
        xcb_flush(display.c);
    }

    // Activates `window`, and again whenever another window took the focus from it, until it has
    // kept the focus for half a second: a window the program showed just before asks for the
    // focus only once it is exposed, which on a loaded machine may come after this request.
    bool activateUntilItHolds(xcb_window_t window)
    {
        QElapsedTimer held;
        return waitFor(
            [&] {
                if (display.activeWindow() != window) {
                    activate(window);
                    held.invalidate();
                    return false;
                }
                if (!held.isValid())
                    held.start();
                return held.elapsed() >= 500;
            },
            kSeconds);
    }

    void close(xcb_window_t window)
    {
        xcb_ewmh_request_close_window(&display.ewmh, 0, window, XCB_CURRENT_TIME,
                                      XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
        xcb_flush(display.c);
    }

    ~ProgramOnDisplay()
    {
        first.terminate();
        if (!first.waitForFinished(int(kSeconds * 1000)))
            first.kill();
    }
};

}  // namespace

// "--show" brings the settings window to the front: at the start (with no home window to take
// the focus from it once mapped) and when a second launch hands it to the running copy,
// whatever the settings window was doing.
TEST(LaunchOnDisplay, ShowBringsTheSettingsWindowToTheFront)
{
    ProgramOnDisplay p;
    ASSERT_TRUE(p.start({QStringLiteral("--show")}));
    ASSERT_TRUE(waitFor([&] { return p.display.settingsInFront(); }, kSeconds)) << p.display.describe();
    EXPECT_EQ(p.display.stacking().size(), 1u)
        << "no home window takes the focus from it: " << p.display.describe();
    // The home window over it, from the tray's menu or a plain second launch.
    p.close(*p.display.settingsWindow());
    ASSERT_TRUE(waitFor([&] { return !p.display.settingsWindow(); }, kSeconds)) << p.display.describe();
    const auto [plainStatus, plainErrors] = p.launchAgain({});
    EXPECT_EQ(plainStatus, 0) << plainErrors.toStdString();
    ASSERT_TRUE(waitFor([&] { return p.display.stacking().size() == 1; }, kSeconds))
        << "the home window shows: " << p.display.describe();

    struct Case {
        const char* name;
        std::function<void(ProgramOnDisplay&)> before;
    } cases[] = {
        {"closed", [](ProgramOnDisplay&) {}},
        {"behind the home window",
         [](ProgramOnDisplay& p) {
             std::optional<xcb_window_t> home;
             for (const xcb_window_t window : p.display.stacking()) {
                 if (window != p.display.settingsWindow())
                     home = window;
             }
             ASSERT_TRUE(home) << p.display.describe();
             ASSERT_TRUE(p.activateUntilItHolds(*home)) << p.display.describe();
         }},
        {"closed again",
         [](ProgramOnDisplay& p) {
             p.close(*p.display.settingsWindow());
             ASSERT_TRUE(waitFor([&] { return !p.display.settingsWindow(); }, kSeconds))
                 << p.display.describe();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(p);
        const auto [showStatus, showErrors] = p.launchAgain({QStringLiteral("--show")});
        EXPECT_EQ(showStatus, 0) << showErrors.toStdString();
        EXPECT_TRUE(waitFor([&] { return p.display.settingsInFront(); }, kSeconds)) << p.display.describe();
    }
}

// Actions by name, from a second launch or at the start; a file that cannot be opened is named
// in an alert of the running copy and in the second launch's answer.
TEST(LaunchOnDisplay, ActionsRunAndUnopenedFilesAreNamed)
{
    ProgramOnDisplay p;
    ASSERT_TRUE(p.start({QStringLiteral("--action"), QStringLiteral("emoji.picker")}));
    ASSERT_TRUE(
        waitFor([&] { return p.display.windowTitled(QStringLiteral("Emoji Picker")).has_value(); }, kSeconds))
        << "the action runs at the start: " << p.display.describe();
    EXPECT_EQ(p.display.stacking().size(), 1u)
        << "and no home window opens with it: " << p.display.describe();

    const auto [actionStatus, actionErrors] =
        p.launchAgain({QStringLiteral("--action"), QStringLiteral("clipboard.manager")});
    EXPECT_EQ(actionStatus, 0) << actionErrors.toStdString();
    EXPECT_TRUE(waitFor(
        [&] { return p.display.windowTitled(QStringLiteral("Clipboard Manager")).has_value(); }, kSeconds))
        << p.display.describe();

    const auto [status, errors] = p.launchAgain({QStringLiteral("--action"), QStringLiteral("ocr.capture")});
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(errors.contains("screenshot.detectText")) << errors.toStdString();

    QTemporaryDir folder;
    const auto [openStatus, openErrors] = p.launchAgain({QStringLiteral("Notes:draft.png")}, folder.path());
    EXPECT_EQ(openStatus, 1);
    EXPECT_TRUE(
        openErrors.contains(QStringLiteral("Could not open \"%1/Notes:draft.png\": there is no such file.")
                                .arg(folder.path())
                                .toUtf8()))
        << openErrors.toStdString();
    // Alerts carry the program's name; this start opened no other window titled so.
    EXPECT_TRUE(
        waitFor([&] { return p.display.windowTitled(QStringLiteral("Tervalin")).has_value(); }, kSeconds))
        << "an alert names the file: " << p.display.describe();
}
