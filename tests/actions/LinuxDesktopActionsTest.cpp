// Desktop functions against a real window manager on a private Xvfb display.
#include "platform/desktopactions/linux/LinuxDesktopActions.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Runs each test against a live window manager over two connections: own goes to the code under
// test, while watcher prepares the screen and reads the root window back. Results are therefore
// seen as another client sees them, not as the tested object reports them.
class LinuxDesktopActionsTest : public ::testing::Test {
protected:
    // One display serves the whole suite. A failed start leaves the pointer null, which SetUp then
    // reports for each test.
    static void SetUpTestSuite()
    {
        display = new XvfbDisplay;
        if (!display->start()) {
            delete display;
            display = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete display;
        display = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(display) << "Xvfb or openbox did not start";
        const QByteArray name = display->name.toLatin1();
        watcher = xcb_connect(name.constData(), nullptr);
        own = xcb_connect(name.constData(), nullptr);
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for; a null check would not find it.
        ASSERT_FALSE(xcb_connection_has_error(watcher));
        ASSERT_FALSE(xcb_connection_has_error(own));
        ASSERT_TRUE(xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(watcher, &ewmh), nullptr));
        ASSERT_TRUE(waitForWindowManager(ewmh, ewmh.screens[0]->root));
        // The display is shared, so an earlier test may have left another desktop current. Each
        // test starts from desktop 0 and needs at least two desktops to have somewhere to go.
        xcb_ewmh_request_change_current_desktop(&ewmh, 0, 0, XCB_CURRENT_TIME);
        xcb_flush(watcher);
        ASSERT_TRUE(waitFor([&] { return desktops() >= 2 && current() == 0; }))
            << desktops() << " desktops, at " << current();
        // A window on the first desktop: the window manager only shows the desktop when it has
        // a window to hide.
        window = xcb_generate_id(watcher);
        const xcb_window_t root = ewmh.screens[0]->root;
        xcb_create_window(watcher, XCB_COPY_FROM_PARENT, window, root, 50, 50, 200, 150, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_ewmh_set_wm_window_type(&ewmh, window, 1, &ewmh._NET_WM_WINDOW_TYPE_NORMAL);
        // A window mapped while the manager is still settling can be missed; it is mapped again.
        const auto listed = [&] {
            xcb_ewmh_get_windows_reply_t list;
            if (!xcb_ewmh_get_windows_reply(&ewmh, xcb_ewmh_get_client_list(&ewmh, 0), &list, nullptr))
                return false;
            // The answer is taken before the wipe, because the wipe releases the reply the list
            // belongs to.
            const bool any = list.windows_len > 0;
            xcb_ewmh_get_windows_reply_wipe(&list);
            return any;
        };
        bool managed = false;
        for (int attempt = 0; attempt < 5 && !managed; ++attempt) {
            // Mapping a window that is already mapped has no effect, so it is unmapped first to
            // make each attempt a new request to the manager.
            xcb_unmap_window(watcher, window);
            xcb_map_window(watcher, window);
            xcb_flush(watcher);
            managed = waitFor(listed, 2);
        }
        ASSERT_TRUE(managed);
    }

    void TearDown() override
    {
        // The tested object goes first, since the function it was given hands out own, which is
        // disconnected below. TearDown also runs after a failed SetUp, hence the null checks.
        actions.reset();
        if (watcher) {
            if (window)
                xcb_destroy_window(watcher, window);
            // xcb buffers requests, so the flush sends the destroy request out before the
            // connection closes.
            xcb_flush(watcher);
            xcb_ewmh_connection_wipe(&ewmh);
            xcb_disconnect(watcher);
        }
        if (own)
            xcb_disconnect(own);
    }

    uint32_t current()
    {
        // A failed read leaves 99, which cannot be mistaken for the first desktop.
        uint32_t value = 99;
        xcb_ewmh_get_current_desktop_reply(&ewmh, xcb_ewmh_get_current_desktop(&ewmh, 0), &value, nullptr);
        return value;
    }
    uint32_t desktops()
    {
        uint32_t value = 0;
        xcb_ewmh_get_number_of_desktops_reply(&ewmh, xcb_ewmh_get_number_of_desktops(&ewmh, 0), &value,
                                              nullptr);
        return value;
    }
    uint32_t showing()
    {
        uint32_t value = 0;
        xcb_ewmh_get_showing_desktop_reply(&ewmh, xcb_ewmh_get_showing_desktop(&ewmh, 0), &value, nullptr);
        return value;
    }

    static inline XvfbDisplay* display = nullptr;
    xcb_connection_t* watcher = nullptr;
    xcb_window_t window = 0;
    xcb_connection_t* own = nullptr;
    xcb_ewmh_connection_t ewmh{};
    std::unique_ptr<LinuxDesktopActions> actions;
};

// Moving left and right goes one desktop at a time and stops at the first and the last;
// showing the desktop toggles. Each step is read back from the root window.
TEST_F(LinuxDesktopActionsTest, SwitchingAndShowingTheDesktopChangeTheRootWindow)
{
    actions = std::make_unique<LinuxDesktopActions>([this] { return own; }, QStringLiteral("openbox"));
    struct Step {
        DesktopAction action;
        uint32_t desktop;
        uint32_t showingDesktop;
    };
    // SetUp has made sure of at least two desktops, so neither this nor last - 1 can wrap below
    // zero.
    const uint32_t last = desktops() - 1;
    std::vector<Step> steps = {
        {DesktopAction::showDesktop, 0, 1},
        {DesktopAction::showDesktop, 0, 0},
        {DesktopAction::desktopLeft, 0, 0},  // already the first
    };
    // With four desktops, last is 3: the steps to the right expect 1, 2 and 3, the extra one stays
    // at 3, and the step left ends at 2.
    for (uint32_t d = 1; d <= last; ++d)
        steps.push_back({DesktopAction::desktopRight, d, 0});
    steps.push_back({DesktopAction::desktopRight, last, 0});  // already the last
    steps.push_back({DesktopAction::desktopLeft, last - 1, 0});
    int index = 0;
    for (const Step& step : steps) {
        const Status status = actions->perform(step.action);
        EXPECT_TRUE(status.ok()) << index << ": " << (status ? "" : status.message().toStdString());
        // The window manager acts on a request in its own time, so the root window is polled. Both
        // values must match at the same moment.
        EXPECT_TRUE(waitFor([&] { return current() == step.desktop && showing() == step.showingDesktop; }, 3))
            << "step " << index << ": desktop " << current() << ", showing " << showing();
        ++index;
    }
}

// What the desktop cannot do fails and changes nothing.
TEST_F(LinuxDesktopActionsTest, WhatTheDesktopCannotDoFails)
{
    struct Case {
        const char* name;
        bool withDisplay;
        QString desktop;
        DesktopAction action;
    };
    const Case cases[] = {
        {"no overview in openbox", true, QStringLiteral("openbox"), DesktopAction::overview},
        {"no application grid in openbox", true, QStringLiteral("openbox"), DesktopAction::applicationGrid},
        {"no display to switch on", false, QStringLiteral("openbox"), DesktopAction::desktopRight},
        {"no display to show the desktop on", false, QStringLiteral("openbox"), DesktopAction::showDesktop},
    };
    for (const Case& c : cases) {
        // Without a display the function returns a null connection, and perform must report that
        // as a failed status.
        LinuxDesktopActions subject([&]() -> xcb_connection_t* { return c.withDisplay ? own : nullptr; },
                                    c.desktop);
        const Status status = subject.perform(c.action);
        EXPECT_FALSE(status.ok()) << c.name;
        // There is no change to wait for here, so a fixed pause gives a request sent by mistake
        // time to take effect before the desktop is read.
        QThread::msleep(100);
        EXPECT_EQ(current(), 0u) << c.name;
        EXPECT_EQ(showing(), 0u) << c.name;
    }
}

}  // namespace
