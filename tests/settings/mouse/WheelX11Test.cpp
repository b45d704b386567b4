#include "support/XvfbDisplay.h"

#include <QProcess>

#include <xcb/xtest.h>

#include <gtest/gtest.h>

namespace {

constexpr xcb_keysym_t kControlL = 0xffe3;
constexpr xcb_keysym_t kAltL = 0xffe9;

// Wheel buttons 4 to 7 (up, down, left, right) through XTest over a Qt window on Xvfb, with
// Ctrl and with Alt held: the trackpad page's reading gives the four directions both times,
// so the axes that Qt's X11 backend swaps while Alt is held are swapped back.
TEST(WheelOnX11, ButtonsFourToSevenReadAsTheFourDirectionsWithCtrlAndWithAlt)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.start());
    // No window manager: its bindings may take Alt with the wheel for themselves.
    display.openbox.kill();
    display.openbox.waitForFinished(5000);

    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name);
    client.setProcessEnvironment(env);
    client.start(QStringLiteral(WHEEL_CLIENT), {});
    ASSERT_TRUE(client.waitForStarted(5000));
    QList<QByteArray> lines;
    const auto readLines = [&] {
        client.waitForReadyRead(50);
        while (client.canReadLine())
            lines.append(client.readLine().trimmed());
    };
    ASSERT_TRUE(waitFor([&] {
        readLines();
        return !lines.isEmpty() && lines.last().startsWith("ready");
    })) << client.readAllStandardError().toStdString();
    const QList<QByteArray> ready = lines.last().split(' ');
    lines.clear();

    xcb_connection_t* connection = xcb_connect(display.name.toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(ready[1].toInt()),
                        int16_t(ready[2].toInt()), 0);
    for (xcb_keysym_t keysym : {kControlL, kAltL}) {
        const xcb_keycode_t key = keycodeOf(connection, keysym);
        ASSERT_NE(key, 0);
        xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root, 0, 0, 0);
        for (uint8_t button : {4, 5, 6, 7}) {
            xcb_test_fake_input(connection, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, root, 0, 0, 0);
            xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, root, 0, 0, 0);
        }
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(connection);
    }
    EXPECT_TRUE(waitFor([&] {
        readLines();
        return lines.size() >= 8;
    }));
    EXPECT_EQ(lines, QList<QByteArray>({"Ctrl Up", "Ctrl Down", "Ctrl Left", "Ctrl Right", "Alt Up",
                                        "Alt Down", "Alt Left", "Alt Right"}));
    xcb_disconnect(connection);
    client.kill();
    client.waitForFinished(3000);
}

}  // namespace
