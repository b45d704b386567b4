#include "support/XvfbDisplay.h"

#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRect>

#include <xcb/xtest.h>

#include <gtest/gtest.h>

namespace {

constexpr xcb_keysym_t kEscape = 0xff1b;

void fake(xcb_connection_t* c, xcb_window_t root, uint8_t type, uint8_t detail, QPoint at = {})
{
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, int16_t(at.x()), int16_t(at.y()), 0);
    xcb_flush(c);
}

void click(xcb_connection_t* c, xcb_window_t root, QPoint at)
{
    fake(c, root, XCB_MOTION_NOTIFY, 0, at);
    fake(c, root, XCB_BUTTON_PRESS, 1);
    fake(c, root, XCB_BUTTON_RELEASE, 1);
}

// The client's lines, read as they come.
struct ClientLines {
    QProcess& client;
    QStringList lines;
    qsizetype seen = 0;

    void read()
    {
        client.waitForReadyRead(20);
        while (client.canReadLine())
            lines << QString::fromUtf8(client.readLine().trimmed());
    }
    // The next line from now on that starts with `prefix`, within 10 s; empty when none came.
    QString next(const QString& prefix, double seconds = 10)
    {
        QString found;
        waitFor(
            [&] {
                read();
                for (; seen < lines.size(); ++seen) {
                    if (lines[seen].startsWith(prefix)) {
                        found = lines[seen++];
                        return true;
                    }
                }
                return false;
            },
            seconds);
        return found;
    }
    // Whether a line starting with `prefix` comes within `seconds` (the lines read stay unseen).
    bool comes(const QString& prefix, double seconds)
    {
        const qsizetype from = seen;
        const bool came = !next(prefix, seconds).isEmpty();
        seen = from;
        return came;
    }
};

QPoint centre(const QString& line, int at)
{
    const QStringList words = line.split(u' ');
    return QRect(words[at].toInt(), words[at + 1].toInt(), words[at + 2].toInt(), words[at + 3].toInt()).center();
}

// The buttons' centres from the lines that follow "popover shown".
QMap<QString, QPoint> buttons(ClientLines& lines)
{
    QMap<QString, QPoint> found;
    for (int i = 0; i < 2; ++i) {
        const QString line = lines.next(QStringLiteral("button "));
        const qsizetype last = line.lastIndexOf(u' ');
        const qsizetype beforeLast = line.lastIndexOf(u' ', last - 1);
        found[line.mid(7, beforeLast - 7)] = QPoint(line.mid(beforeLast + 1, last - beforeLast - 1).toInt(),
                                                    line.mid(last + 1).toInt());
    }
    return found;
}

}  // namespace

// A click on the tray icon while an update is available pops up the menu, and the update
// popover only once the menu has closed: never over it, where the menu's grab would take the
// clicks meant for its buttons. Each of the popover's buttons then runs its own action.
TEST(UpdatePopoverOnX11, NeverOpensOverTheMenuAndItsButtonsTakeTheirClicks)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.start());
    xcb_connection_t* c = xcb_connect(display.name.toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_ewmh_connection_t ewmh;
    ASSERT_TRUE(xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr));
    ASSERT_TRUE(waitForWindowManager(ewmh, root));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The X11 tray, never a StatusNotifierItem host on a bus of the machine.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess tray;
    ASSERT_TRUE(XvfbDisplay::startTray(tray, env));

    QProcess client;
    client.setProcessEnvironment(env);
    client.setChildProcessModifier(XvfbDisplay::dieWithParent);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QStringLiteral(UPDATE_POPOVER_CLIENT), {});
    ASSERT_TRUE(client.waitForStarted(5000));
    ClientLines lines{client};
    QString icon = lines.next(QStringLiteral("icon "), 20);
    ASSERT_FALSE(icon.isEmpty()) << lines.lines.join(u'\n').toStdString();
    // The update found at the start shows the popover by itself (maybe before the tray has
    // embedded the icon); Later closes it.
    lines.seen = 0;
    ASSERT_FALSE(lines.next(QStringLiteral("popover shown")).isEmpty());
    QMap<QString, QPoint> at = buttons(lines);
    ASSERT_TRUE(at.contains(QStringLiteral("Later")) && at.contains(QStringLiteral("Install Update")));
    click(c, root, at[QStringLiteral("Later")]);
    ASSERT_FALSE(lines.next(QStringLiteral("popover closed")).isEmpty());

    for (const QString& button : {QStringLiteral("Install Update"), QStringLiteral("Later")}) {
        SCOPED_TRACE(button.toStdString());
        // Where the icon is now: the tray may have moved it since.
        for (const QString& line : lines.lines)
            if (line.startsWith(QLatin1String("icon ")))
                icon = line;
        click(c, root, centre(icon, 1));
        ASSERT_FALSE(lines.next(QStringLiteral("menu open")).isEmpty());
        EXPECT_FALSE(lines.comes(QStringLiteral("popover shown"), 1)) << "the popover opened over the menu";
        const xcb_keycode_t escape = keycodeOf(c, kEscape);
        fake(c, root, XCB_KEY_PRESS, escape);
        fake(c, root, XCB_KEY_RELEASE, escape);
        ASSERT_FALSE(lines.next(QStringLiteral("menu closed")).isEmpty());
        ASSERT_FALSE(lines.next(QStringLiteral("popover shown")).isEmpty());
        at = buttons(lines);
        click(c, root, at[button]);
        ASSERT_FALSE(lines.next(QStringLiteral("popover closed")).isEmpty());
        EXPECT_EQ(lines.comes(QStringLiteral("update"), 2), button == QStringLiteral("Install Update"))
            << lines.lines.join(u'\n').toStdString();
        lines.seen = lines.lines.size();
        EXPECT_FALSE(lines.lines.contains(QStringLiteral("report"))) << "a click went to the menu underneath";
    }
    client.kill();
    client.waitForFinished();
    tray.kill();
    tray.waitForFinished();
    xcb_ewmh_connection_wipe(&ewmh);
    xcb_disconnect(c);
}
