// The program at rest: started on a private Xvfb display with openbox, a system tray and a
// session bus of its own, it is left alone for 20 s in each of three states (the mouse page
// that the home window opens with, the home window's device grid, no window at all) while
// this process reads, from outside, how often its threads woke (voluntary context switches:
// each sleep that ends is one) and how much processor time it used. Prints one line per
// state, and the threads that woke most. Times a thread was preempted while running are
// shown apart: on a loaded machine they grow with the load, not with what the program does.
//
//   idle_bench [--seconds N] [--png FOLDER]
//
// With --png, a picture of the screen is saved for each state (to look at what was measured).
#include "app/ProgramRun.h"
#include "support/XvfbDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double cpuSeconds = 0;
    struct Thread {
        QString name;
        long long wakeUps = 0;
        long long preempted = 0;
    };
    std::map<int, Thread> threads;  // by thread id
    // Since `before`, over the threads that still run (a thread that ended took its counts).
    std::pair<long long, long long> since(const Sample& before) const
    {
        long long wakeUps = 0;
        long long preempted = 0;
        for (const auto& [tid, thread] : threads) {
            const auto was = before.threads.find(tid);
            wakeUps += thread.wakeUps - (was == before.threads.end() ? 0 : was->second.wakeUps);
            preempted += thread.preempted - (was == before.threads.end() ? 0 : was->second.preempted);
        }
        return {wakeUps, preempted};
    }
};

QByteArray readProc(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Processor time of the whole process, each thread's voluntary context switches (every sleep
// that ends is one: a wake-up), and the preemptions of all threads.
Sample sample(qint64 pid)
{
    Sample s;
    const QByteArray stat = readProc(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 13)
        s.cpuSeconds =
            double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        Sample::Thread thread;
        for (const QByteArray& line :
             readProc(tasks + QLatin1Char('/') + tid + QStringLiteral("/status")).split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                thread.wakeUps = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                thread.preempted = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        thread.name =
            QString::fromUtf8(readProc(tasks + QLatin1Char('/') + tid + QStringLiteral("/comm")).trimmed());
        s.threads[tid.toInt()] = thread;
    }
    return s;
}

struct Display {
    xcb_connection_t* c = nullptr;
    xcb_ewmh_connection_t ewmh{};
    xcb_window_t root = 0;

    bool open(const QString& name)
    {
        c = xcb_connect(name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(c))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        return xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr);
    }

    bool isProgram(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr);
        bool program = false;
        if (reply) {
            program = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply))
                          .split('\0')
                          .value(0) == "tervalin";
            std::free(reply);
        }
        return program;
    }

    std::optional<xcb_window_t> programWindow()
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

    void click(xcb_window_t window, int x, int y, uint8_t button = 1)
    {
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, window, root, int16_t(x), int16_t(y)), nullptr);
        if (!at)
            return;
        xcb_get_extension_data(c, &xcb_test_id);
        // Each step is sent and given time, as a hand would.
        const auto send = [&](uint8_t type, uint8_t detail, int16_t x, int16_t y) {
            xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
            xcb_flush(c);
            QThread::msleep(150);
        };
        send(XCB_MOTION_NOTIFY, 0, at->dst_x, at->dst_y);
        send(XCB_BUTTON_PRESS, button, 0, 0);
        send(XCB_BUTTON_RELEASE, button, 0, 0);
        // The pointer goes out of the way again, so that nothing stays hovered.
        if (button == 1)
            send(XCB_MOTION_NOTIFY, 0, 1270, 790);
        std::free(at);
    }

    // The program's shown windows that bypass the window manager below `parent`: the tray
    // icon, once embedded, and its menu while open.
    void unmanagedWindows(xcb_window_t parent, std::vector<xcb_window_t>& found)
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
            if (attributes) {
                if (attributes->override_redirect && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                    isProgram(children[i]))
                    found.push_back(children[i]);
                std::free(attributes);
            }
            unmanagedWindows(children[i], found);
        }
        std::free(tree);
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
        if (!mapping)
            return 0;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        xcb_keycode_t found = 0;
        for (int code = 0; code < count && !found; ++code) {
            for (int i = 0; i < mapping->keysyms_per_keycode; ++i) {
                if (symbols[code * mapping->keysyms_per_keycode + i] == keysym)
                    found = xcb_keycode_t(setup->min_keycode + code);
            }
        }
        std::free(mapping);
        return found;
    }

    void press(xcb_keysym_t keysym)
    {
        const xcb_keycode_t code = keycodeOf(keysym);
        for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_test_fake_input(c, type, code, XCB_CURRENT_TIME, root, 0, 0, 0);
            xcb_flush(c);
            QThread::msleep(100);
        }
    }

    void close(xcb_window_t window)
    {
        xcb_ewmh_request_close_window(&ewmh, 0, window, XCB_CURRENT_TIME, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
        xcb_flush(c);
    }

    void savePicture(const QString& path)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0,
                                              screen->width_in_pixels, screen->height_in_pixels, ~0u),
                                nullptr);
        if (!image)
            return;
        QImage(xcb_get_image_data(image), screen->width_in_pixels, screen->height_in_pixels,
               QImage::Format_RGB32)
            .save(path);
        std::free(image);
    }
};

void settle(int milliseconds)
{
    QThread::msleep(milliseconds);
}

void measure(const char* state, qint64 pid, int seconds)
{
    const Sample before = sample(pid);
    QElapsedTimer timer;
    timer.start();
    QThread::sleep(seconds);
    const Sample after = sample(pid);
    const double elapsed = double(timer.nsecsElapsed()) / 1e9;
    const auto [wakeUps, preempted] = after.since(before);
    std::printf("%-12s wake-ups %7.2f /s   CPU %6.3f %%   (preempted %.2f /s)\n", state,
                double(wakeUps) / elapsed, 100.0 * (after.cpuSeconds - before.cpuSeconds) / elapsed,
                double(preempted) / elapsed);
    std::vector<std::pair<double, QString>> threads;
    for (const auto& [tid, thread] : after.threads) {
        const auto was = before.threads.find(tid);
        const long long from = was == before.threads.end() ? 0 : was->second.wakeUps;
        const double rate = double(thread.wakeUps - from) / elapsed;
        if (rate >= 0.05)
            threads.push_back({rate, thread.name + QStringLiteral(" (") + QString::number(tid) + QLatin1Char(')')});
    }
    std::sort(threads.rbegin(), threads.rend());
    for (const auto& [rate, name] : threads)
        std::printf("               %7.2f /s  %s\n", rate, qPrintable(name));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int seconds = 20;
    QString pictures;
    const QStringList arguments = application.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--seconds"))
            seconds = arguments[i + 1].toInt();
        else if (arguments[i] == QStringLiteral("--png"))
            pictures = arguments[i + 1];
    }
    const auto picture = [&](Display& display, const char* name) {
        if (!pictures.isEmpty()) {
            QDir().mkpath(pictures);
            display.savePicture(pictures + QStringLiteral("/idle-%1.png").arg(QString::fromLatin1(name)));
        }
    };

    XvfbDisplay server;
    Display display;
    if (!server.start() || !display.open(server.name) || !waitForWindowManager(display.ewmh, display.root)) {
        std::fprintf(stderr, "idle_bench: no Xvfb display with openbox\n");
        return 1;
    }
    PrivateBus bus;
    QTemporaryDir home;
    QTemporaryDir temporary;
    QProcessEnvironment env = programEnvironment(home.path(), temporary.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), server.name);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);

    QProcess tray;
    XvfbDisplay::startTray(tray, env);

    QProcess program;
    program.setProcessEnvironment(env);
    program.setChildProcessModifier(XvfbDisplay::dieWithParent);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(temporary.path() + QStringLiteral("/stderr.txt"));
    program.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
    std::optional<xcb_window_t> window;
    if (!program.waitForStarted(5000) ||
        !waitFor([&] { return (window = display.programWindow()).has_value(); }, 60)) {
        std::fprintf(stderr, "idle_bench: the program's home window did not show\n");
        return 1;
    }
    const qint64 pid = program.processId();
    std::printf("%d s at rest in each state (Xvfb, openbox, trayer, a private session bus)\n", seconds);

    settle(5000);
    picture(display, "mouse-page");
    measure("mouse page", pid, seconds);

    display.click(*window, 40, 20);  // the page's Back control
    settle(3000);
    picture(display, "home-window");
    measure("home window", pid, seconds);

    display.close(*window);
    waitFor([&] { return !display.programWindow().has_value(); }, 30);
    settle(3000);
    picture(display, "no-window");
    measure("no window", pid, seconds);

    // Quitting: "Quit" from the tray icon's menu, then (started anew) SIGTERM; each timed from
    // the request to the end of the process.
    std::vector<xcb_window_t> icons;
    display.unmanagedWindows(display.root, icons);
    if (icons.size() == 1) {
        display.click(icons.front(), 8, 8, 3);
        std::vector<xcb_window_t> shown;
        waitFor(
            [&] {
                shown.clear();
                display.unmanagedWindows(display.root, shown);
                return shown.size() > 1;
            },
            10);
        picture(display, "tray-menu");
        display.press(0xff52);  // Up: the last item, "Quit"
        QElapsedTimer quitting;
        quitting.start();
        display.press(0xff0d);  // Return (the time includes its 0.2 s of key press and release)
        program.waitForFinished(30000);
        std::printf("quit from the tray menu: %.2f s (from the key press)\n",
                    double(quitting.nsecsElapsed()) / 1e9);
    } else {
        std::printf("quit from the tray menu: not measured (%zu tray icons of the program)\n", icons.size());
        program.terminate();
        program.waitForFinished(30000);
    }
    program.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
    if (program.waitForStarted(5000) && waitFor([&] { return display.programWindow().has_value(); }, 60)) {
        settle(3000);
        QElapsedTimer terminating;
        terminating.start();
        program.terminate();
        program.waitForFinished(30000);
        std::printf("quit on SIGTERM:        %.2f s\n", double(terminating.nsecsElapsed()) / 1e9);
    }
    tray.kill();
    tray.waitForFinished();
    const QByteArray errors = readProc(temporary.path() + QStringLiteral("/stderr.txt"));
    if (!errors.isEmpty())
        std::printf("standard error of the program:\n%s", errors.constData());
    return 0;
}
