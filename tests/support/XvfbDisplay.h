#pragma once

// A private X11 display for tests: Xvfb on a free display number with openbox on it, both
// ended with the test process, and waits on it.
#include "support/WaitFor.h"

#include <QProcess>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>

#include <signal.h>
#include <sys/prctl.h>

#include <functional>

// Xvfb on a free display and openbox on it; both die with the test process.
struct XvfbDisplay {
    QProcess xvfb;
    QProcess openbox;
    QString name;

    static void dieWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

    // Starts a system tray (trayer, at the top right) on the display `env` names; whether it
    // started.
    static bool startTray(QProcess& tray, const QProcessEnvironment& env)
    {
        tray.setProcessEnvironment(env);
        tray.setChildProcessModifier(dieWithParent);
        tray.start(QStringLiteral("trayer"),
                   {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                    QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                    QStringLiteral("--height"), QStringLiteral("24")});
        return tray.waitForStarted(5000);
    }

    // One 1280×800 monitor, or two side by side joined through Xinerama (one root window of
    // 2560×800).
    bool start(int monitors = 1)
    {
        // Without -noreset the server resets whenever its last client leaves (xrandr below,
        // before openbox has connected), dropping the monitors and any client connecting then.
        QStringList arguments = {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                 QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")};
        for (int i = 0; i < monitors; ++i)
            arguments << QStringLiteral("-screen") << QString::number(i) << QStringLiteral("1280x800x24");
        if (monitors > 1)
            arguments << QStringLiteral("+xinerama");
        xvfb.setChildProcessModifier(dieWithParent);
        xvfb.start(QStringLiteral("Xvfb"), arguments);
        if (!xvfb.waitForStarted(5000))
            return false;
        while (!xvfb.canReadLine()) {
            if (!xvfb.waitForReadyRead(10000))
                return false;
        }
        const QByteArray number = xvfb.readLine().trimmed();
        if (number.isEmpty())
            return false;
        name = QStringLiteral(":") + QString::fromLatin1(number);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name);
        for (int i = 0; i < monitors && monitors > 1; ++i) {
            QProcess xrandr;
            xrandr.setProcessEnvironment(env);
            xrandr.start(QStringLiteral("xrandr"),
                         {QStringLiteral("--setmonitor"), QStringLiteral("monitor%1").arg(i),
                          QStringLiteral("1280/338x800/211+%1+0").arg(1280 * i),
                          i == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
            if (!xrandr.waitForFinished(10000) || xrandr.exitCode() != 0)
                return false;
        }
        openbox.setProcessEnvironment(env);
        openbox.setChildProcessModifier(dieWithParent);
        openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        return openbox.waitForStarted(5000);
    }

    ~XvfbDisplay()
    {
        for (QProcess* p : {&openbox, &xvfb}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->kill();
            p->waitForFinished(5000);
        }
    }
};

// Whether the window manager has named itself on the root window within 10 s.
inline bool waitForWindowManager(xcb_ewmh_connection_t& ewmh, xcb_window_t root)
{
    return waitFor([&] {
        xcb_window_t check = 0;
        xcb_ewmh_get_windows_reply_t list;
        if (!xcb_ewmh_get_supporting_wm_check_reply(&ewmh, xcb_ewmh_get_supporting_wm_check(&ewmh, root),
                                                    &check, nullptr) ||
            !xcb_ewmh_get_windows_reply(&ewmh, xcb_ewmh_get_client_list(&ewmh, 0), &list, nullptr)) {
            return false;
        }
        xcb_ewmh_get_windows_reply_wipe(&list);
        // Openbox names its check window once its start-up is done.
        xcb_ewmh_get_utf8_strings_reply_t name;
        if (!xcb_ewmh_get_wm_name_reply(&ewmh, xcb_ewmh_get_wm_name(&ewmh, check), &name, nullptr))
            return false;
        xcb_ewmh_get_utf8_strings_reply_wipe(&name);
        return true;
    });
}

// The same for a test that keeps no connection of its own to the display: whether openbox on
// `display` finished its start-up, so that a window mapped from now on is framed.
inline bool waitForWindowManager(const QString& display)
{
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool ready = false;
    if (!xcb_connection_has_error(c)) {
        xcb_ewmh_connection_t ewmh;
        if (xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr)) {
            ready = waitForWindowManager(ewmh, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root);
            xcb_ewmh_connection_wipe(&ewmh);
        }
    }
    xcb_disconnect(c);
    return ready;
}

// The key code that gives `keysym` in the display's keyboard map; 0 when none does.
inline xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t found = 0;
    for (int code = 0; code < count && !found; ++code)
        for (int i = 0; i < mapping->keysyms_per_keycode; ++i)
            if (symbols[code * mapping->keysyms_per_keycode + i] == keysym) {
                found = xcb_keycode_t(setup->min_keycode + code);
                break;
            }
    std::free(mapping);
    return found;
}
