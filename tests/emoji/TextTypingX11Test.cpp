// Typing through XTest on a private Xvfb display with openbox: what the focused window
// receives, bringing another process's window forward, and the keyboard given back.
#include "base/VirtualScheduler.h"
#include "platform/accessibility/sim/SimAccessibility.h"
#include "platform/eventtap/sim/SimEventTaps.h"
#include "platform/typing/linux/LinuxTextTyping.h"
#include "platform/workspace/linux/LinuxApplicationActivation.h"
#include "platform/xtest/linux/XTestKeyboard.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>

namespace {

struct Connection {
    xcb_connection_t* c = nullptr;
    ~Connection()
    {
        if (c)
            xcb_disconnect(c);
    }
};

quint32 keysymOf(xcb_connection_t* c, quint8 keycode)
{
    xcb_get_keyboard_mapping_reply_t* reply =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, keycode, 1), nullptr);
    const quint32 keysym = reply && xcb_get_keyboard_mapping_keysyms_length(reply) > 0
                               ? xcb_get_keyboard_mapping_keysyms(reply)[0]
                               : 0;
    std::free(reply);
    return keysym;
}

bool waitWithEvents(const std::function<bool()>& done)
{
    return waitFor([&] {
        QCoreApplication::processEvents();
        return done();
    });
}

TEST(TextTypingX11Test, typesEveryScalarIntoTheFocusedWindowAndGivesTheKeyboardBack)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb or openbox did not start";
    const QByteArray name = display.name.toLatin1();
    const QByteArray previous = qgetenv("DISPLAY");
    qputenv("DISPLAY", name);
    qunsetenv("WAYLAND_DISPLAY");
    Connection client{xcb_connect(name.constData(), nullptr)};
    ASSERT_FALSE(xcb_connection_has_error(client.c));
    xcb_ewmh_connection_t ewmh;
    ASSERT_TRUE(xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(client.c, &ewmh), nullptr));
    const xcb_window_t root = ewmh.screens[0]->root;
    ASSERT_TRUE(waitForWindowManager(ewmh, root));

    // Two applications' windows, each with its process id.
    std::vector<xcb_window_t> windows;
    for (const quint32 pid : {111u, 222u}) {
        const xcb_window_t w = xcb_generate_id(client.c);
        const quint32 mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_create_window(client.c, XCB_COPY_FROM_PARENT, w, root, 100, 100, 300, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, ewmh.screens[0]->root_visual, XCB_CW_EVENT_MASK,
                          &mask);
        xcb_ewmh_set_wm_pid(&ewmh, w, pid);
        xcb_map_window(client.c, w);
        windows.push_back(w);
    }
    xcb_flush(client.c);

    SimAccessibility accessibility;
    VirtualScheduler scheduler;
    SimEventTaps taps(scheduler, accessibility);
    LinuxApplicationActivation activation;
    XTestKeyboard keyboard;
    LinuxTextTyping typing(taps, activation, keyboard);
    ASSERT_EQ(typing.route(), TextTyping::Route::keystrokes);
    // The second window starts in front: asked for, since a window manager under load may not
    // have focused the newest window yet.
    ASSERT_TRUE(waitWithEvents([&] {
        if (typing.focusedProcess() == 222)
            return true;
        // Asked again until it holds: a request sent before the window is managed is dropped.
        xcb_ewmh_request_change_active_window(&ewmh, 0, windows[1], XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                              XCB_CURRENT_TIME, XCB_NONE);
        xcb_flush(client.c);
        return false;
    }));

    // The target's window is not in front: it is brought forward.
    std::optional<bool> focused;
    typing.focusProcess(111, [&](bool ok) { focused = ok; });
    ASSERT_TRUE(waitWithEvents([&] { return focused.has_value(); }));
    EXPECT_TRUE(*focused);
    EXPECT_EQ(typing.focusedProcess(), 111);
    // A process without a window cannot be.
    focused.reset();
    typing.focusProcess(333, [&](bool ok) { focused = ok; });
    ASSERT_TRUE(waitWithEvents([&] { return focused.has_value(); }));
    EXPECT_FALSE(*focused);

    // Drain what came so far; then a joiner sequence and a keycap, each scalar one press.
    while (xcb_generic_event_t* event = xcb_poll_for_event(client.c))
        std::free(event);
    const QString text = QString::fromUtf8("👩‍💻#️⃣");
    ASSERT_TRUE(typing.typeKeys(text));
    std::vector<quint32> received;
    std::vector<quint8> codes;
    // The Qt loop is not run here, so the keycodes keep their keysyms while they are read.
    ASSERT_TRUE(waitFor([&] {
        while (xcb_generic_event_t* event = xcb_poll_for_event(client.c)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
                EXPECT_EQ(press->event, windows[0]);
                codes.push_back(press->detail);
                received.push_back(keysymOf(client.c, press->detail));
            }
            std::free(event);
        }
        return received.size() >= 6;
    }));
    EXPECT_EQ(received,
              (std::vector<quint32>{0x0101F469, 0x0100200D, 0x0101F4BB, 0x23, 0x0100FE0F, 0x010020E3}));

    ASSERT_TRUE(waitWithEvents([&] {
        return std::all_of(codes.begin(), codes.end(),
                           [&](quint8 code) { return keysymOf(client.c, code) == 0; });
    })) << "the remapped keycodes are given back their empty mapping";

    xcb_ewmh_connection_wipe(&ewmh);
    qputenv("DISPLAY", previous);
}

}  // namespace
