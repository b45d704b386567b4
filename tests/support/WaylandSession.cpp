/*
 * Brings up a D-Bus session bus and a headless sway in a temporary folder and opens client
 * programs against them. The order of the start is fixed: the user id and folders first, then the
 * bus, whose address sway gets in its environment, then sway, whose sockets are found by looking
 * into the runtime folder. What was found feeds clientEnvironment(), which serves both the opened
 * clients and this process. A failing step leaves its reason through fail(), and its false is
 * passed up. Stopping ends the clients, then sway, then the bus, and removes the folders last.
 */
#include "support/WaylandSession.h"

#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs in the forked child before the program is loaded, and the setting outlasts the loading. The
// kernel takes the thread that forked as the parent, so a child started from a short-lived thread
// is killed when that thread ends.
void dieWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// A user id with no account here, for the compositor when the tests run as root.
std::optional<uid_t> unusedUserId()
{
    for (uid_t uid = 47000; uid < 47200; ++uid) {
        // One number serves as user and as group id, so it must be free as both.
        if (!getpwuid(uid) && !getgrgid(gid_t(uid)))
            return uid;
    }
    return std::nullopt;
}

// Fails when the folder exists already. The chmod is needed because the umask can take bits from
// the mode given to mkdir. The owner and group count only with chownIt.
bool makeFolder(const QString& path, mode_t mode, uid_t owner, gid_t group, bool chownIt)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), mode) != 0 || ::chmod(native.constData(), mode) != 0)
        return false;
    return !chownIt || ::chown(native.constData(), owner, group) == 0;
}

// Searches depth first and stops at the first match. The match is copied into found, because the
// children visited are temporary objects; the pointer returned is to the caller's own object.
const QJsonObject* findWindow(const QJsonObject& node, const QString& appId, QJsonObject& found)
{
    if (node.value(QStringLiteral("app_id")).toString() == appId) {
        found = node;
        return &found;
    }
    // Sway lists tiled children under "nodes" and floating ones under a key of their own, so both
    // are needed to find any window.
    for (const char* key : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1StringView(key)).toArray()) {
            if (findWindow(child.toObject(), appId, found))
                return &found;
        }
    }
    return nullptr;
}

}  // namespace

WaylandSession::~WaylandSession()
{
    stop();
}

// May run again after a first time: then there are no clients, both processes are down and the
// folder is gone, so nothing is left to do.
void WaylandSession::stop()
{
    for (const std::unique_ptr<QProcess>& client : m_clients) {
        client->kill();
        client->waitForFinished(5000);
    }
    m_clients.clear();
    for (QProcess* process : {&m_compositor, &m_bus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->kill();
        process->waitForFinished(5000);
    }
    // Last, since the processes have their sockets and their home in this folder.
    m_root.reset();
}

bool WaylandSession::fail(const QString& reason)
{
    m_reason = reason;
    return false;
}

WaylandSession& WaylandSession::shared(Compositor compositor)
{
    // The initializer runs once, so the compositor asked for counts only in the first call; later
    // calls get the same session.
    static WaylandSession* session = [compositor] {
        auto* started = new WaylandSession;
        started->startOrSkip(compositor);
        started->enterFromThisProcess();
        // Ended while the test program's application still stands.
        struct End : testing::Environment {
            explicit End(WaylandSession* s) : session(s) {}
            void TearDown() override { delete session; }
            WaylandSession* session;
        };
        // The test framework owns the environment and calls TearDown() after the last test; the
        // reference returned by shared() must not be used after that.
        testing::AddGlobalTestEnvironment(new End(started));
        return started;
    }();
    return *session;
}

void WaylandSession::startOrSkip(Compositor compositor)
{
    if (start(compositor))
        return;
    std::fprintf(stderr, "SKIPPED: the Wayland compositor cannot start here: %s\n", qPrintable(m_reason));
    std::fflush(stderr);
    // _Exit runs no destructors and flushes no streams, so the session is stopped and the message
    // flushed by hand.
    stop();
    std::_Exit(kSkipExitCode);
}

bool WaylandSession::start(Compositor compositor)
{
    if (!prepareFolders() || !startBus())
        return false;
    // A new compositor needs its case here; without one, start() returns false with no reason set.
    switch (compositor) {
    case Compositor::sway:
        return startSway();
    }
    return false;
}

bool WaylandSession::prepareFolders()
{
    // Only root has to hand the session to another user. Otherwise the bus and the compositor run
    // as the test's own user, and the folders need no change of owner.
    m_demote = ::geteuid() == 0;
    if (m_demote) {
        const std::optional<uid_t> uid = unusedUserId();
        if (!uid)
            return fail(QStringLiteral("no free user id for the compositor"));
        m_uid = *uid;
        m_gid = gid_t(*uid);
    } else {
        m_uid = ::geteuid();
        m_gid = ::getegid();
    }
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tervalin-wayland-XXXXXX"));
    if (!m_root->isValid())
        return fail(QStringLiteral("no temporary folder"));
    // The compositor's user must pass through to its own folders.
    ::chmod(QFile::encodeName(m_root->path()).constData(), 0711);
    m_runtime = m_root->filePath(QStringLiteral("run"));
    m_home = m_root->filePath(QStringLiteral("home"));
    // The clients run as the test's user, while the folder above may belong to the compositor's
    // user; a runtime folder must belong to whoever uses it.
    m_clientRuntime = m_root->filePath(QStringLiteral("client-run"));
    // The zeros for the last folder are not applied: without chownIt it stays with the user that
    // makes it.
    if (!makeFolder(m_runtime, 0700, m_uid, m_gid, m_demote) || !makeFolder(m_home, 0700, m_uid, m_gid, m_demote) ||
        !makeFolder(m_clientRuntime, 0700, 0, 0, false))
        return fail(QStringLiteral("cannot prepare the session's folders"));
    return true;
}

// Only begins the start; the callers set the channel mode before and wait for the process after.
void WaylandSession::launchAsSessionUser(QProcess& process, const QString& program, const QStringList& arguments,
                                         const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_home);
    // Copied into locals so that the child's function carries plain values and does not reach into
    // the session.
    const bool demote = m_demote;
    const uid_t uid = m_uid;
    const gid_t gid = m_gid;
    process.setChildProcessModifier([demote, uid, gid] {
        // The groups go first and the user last, since a process that has given up root may no
        // longer change its groups. If a step fails, the child ends with 126 before the program is
        // loaded, so that it never runs as root. This is _exit because the forked copy must not
        // run the parent's exit handlers.
        if (demote && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(126);
        // After the change of user, which clears it.
        dieWithParent();
    });
    process.start(program, arguments);
}

bool WaylandSession::startBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return fail(QStringLiteral("dbus-daemon is not installed"));
    // A session bus that the compositor's user runs and the test's user may use too.
    const QString config = m_root->filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write the bus configuration"));
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:path=%1/bus</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow user=\"*\"/>\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n")
                   .arg(m_runtime)
                   .toUtf8());
    // Closed before the launch, so that the whole text is on disk when the daemon reads it. The
    // test's user writes the file, and the mode below lets the compositor's user read it.
    file.close();
    ::chmod(QFile::encodeName(config).constData(), 0644);
    // Begins empty, so that nothing of the desktop the tests are started from, such as its bus
    // address, reaches the daemon.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    // With --nofork the daemon remains the very process that stop() can kill. The address is
    // printed to descriptor 1, the standard output read below.
    launchAsSessionUser(m_bus, daemon,
                        {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                         QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")},
                        environment);
    if (!m_bus.waitForStarted(5000))
        return fail(QStringLiteral("dbus-daemon did not start"));
    // The printed address doubles as the sign that the bus is up. It may arrive in pieces, so the
    // loop waits for a full line; each wait has 10 seconds of its own and also fails when the
    // daemon ends.
    while (!m_bus.canReadLine()) {
        if (!m_bus.waitForReadyRead(10000))
            return fail(QStringLiteral("the session bus did not start: %1")
                            .arg(QString::fromLocal8Bit(m_bus.readAllStandardError()).trimmed()));
    }
    m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
    return !m_busAddress.isEmpty() || fail(QStringLiteral("the session bus named no address"));
}

bool WaylandSession::startSway()
{
    const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
    // swaymsg is looked for here too, because command() runs it for every question and order to
    // sway.
    if (sway.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("swaymsg")).isEmpty())
        return fail(QStringLiteral("sway is not installed"));
    const QString config = m_root->filePath(QStringLiteral("sway.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write the sway configuration"));
    // HEADLESS-1 is the name of the first output of the headless backend. Without borders a
    // window's content fills its whole place. The last line lets a window that asks for activation
    // get the focus, where sway would by default only mark it urgent.
    file.write("output HEADLESS-1 resolution 1280x720 position 0 0\n"
               "xwayland disable\n"
               "default_border none\n"
               "focus_on_window_activation focus\n");
    file.close();
    ::chmod(QFile::encodeName(config).constData(), 0644);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    // These three let sway run on a machine without a screen, graphics hardware or input devices:
    // outputs exist in memory only, drawing is done by the processor, and finding no device is no
    // error.
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    // Puts errors and output in one stream, so that a single read gathers both for the failure
    // message.
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    launchAsSessionUser(m_compositor, sway, {QStringLiteral("-c"), config}, environment);
    if (!m_compositor.waitForStarted(5000))
        return fail(QStringLiteral("sway did not start"));

    const QDir runtime(m_runtime);
    const bool ready = waitFor(
        [&] {
            if (m_compositor.state() == QProcess::NotRunning)
                return true;
            // Sockets are listed through QDir::System and the lock files, being regular files,
            // through QDir::Files. So "wayland-1" is taken once "wayland-1.lock" is in the list
            // too, while the lock's own name is passed over.
            const QStringList displays = runtime.entryList({QStringLiteral("wayland-*")}, QDir::System | QDir::Files);
            const QStringList sockets = runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            // The socket is ready once its lock file stands beside it.
            for (const QString& name : displays) {
                if (!name.endsWith(QLatin1String(".lock")) && displays.contains(name + QStringLiteral(".lock")))
                    m_display = runtime.filePath(name);
            }
            if (!sockets.isEmpty())
                m_ipcSocket = runtime.filePath(sockets.first());
            return !m_display.isEmpty() && !m_ipcSocket.isEmpty();
        },
        20);
    // The wait also returns true for a compositor that has ended, so ready alone does not mean
    // that the sockets were found.
    if (!ready || m_compositor.state() == QProcess::NotRunning) {
        const QByteArray output = m_compositor.readAll();
        return fail(QStringLiteral("sway did not come up (%1): %2")
                        .arg(m_compositor.state() == QProcess::NotRunning
                                 ? QStringLiteral("exit status %1").arg(m_compositor.exitCode())
                                 : QStringLiteral("no socket after 20 s"),
                             QString::fromLocal8Bit(output.right(600)).trimmed()));
    }
    // A socket's file can exist before sway answers on it, so a harmless question is repeated
    // until a reply comes. The time is checked between attempts, and one attempt may itself take
    // up to 10 seconds.
    if (!waitFor([&] { return command(QString(), QStringLiteral("get_version")).has_value(); }, 10))
        return fail(QStringLiteral("sway does not answer on its IPC socket"));
    return true;
}

QProcessEnvironment WaylandSession::clientEnvironment() const
{
    QProcessEnvironment environment;
    // The environment is built from nothing, and only these are taken over when set, so the
    // variables of an outer desktop do not reach the clients. The sanitizer options go along so
    // that instrumented clients follow the same settings as the tests.
    for (const char* kept : {"PATH", "LANG", "HOME", "USER", "LOGNAME", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString name = QLatin1StringView(kept);
        if (qEnvironmentVariableIsSet(kept))
            environment.insert(name, qEnvironmentVariable(kept));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_clientRuntime);
    // An absolute path, because a bare name would be looked up in the client's runtime folder, and
    // the socket is in the compositor's.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    if (!m_ipcSocket.isEmpty()) {
        environment.insert(QStringLiteral("SWAYSOCK"), m_ipcSocket);
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
    }
    return environment;
}

void WaylandSession::enterFromThisProcess() const
{
    const QProcessEnvironment environment = clientEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS",
                             "SWAYSOCK", "XDG_CURRENT_DESKTOP"}) {
        const QString value = environment.value(QLatin1StringView(name));
        // A variable that the session does not define is removed, lest a value from an outer
        // desktop, such as its SWAYSOCK, remain in force.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    // Without it, a toolkit in this process cannot fall back to an X server outside the session.
    qunsetenv("DISPLAY");
}

// The process returned belongs to the session and stays valid until the session stops; callers
// must not delete it. Being started does not mean that a window is there yet, for which
// waitForWindow() is meant.
QProcess* WaylandSession::open(const QString& program, const QStringList& arguments, const QProcessEnvironment& extra)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = clientEnvironment();
    // Inserted last, so the caller's values replace those of the session.
    environment.insert(extra);
    process->setProcessEnvironment(environment);
    // The client's errors appear among the test's own; its normal output is thrown away.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setChildProcessModifier(dieWithParent);
    process->start(program, arguments);
    if (!process->waitForStarted(5000))
        return nullptr;
    m_clients.push_back(std::move(process));
    return m_clients.back().get();
}

// Null when foot is not installed, since open() then cannot start it.
QProcess* WaylandSession::openTerminal(const QString& appId)
{
    // The terminal runs a command that waits, so it stays until the session ends.
    return open(QStringLiteral("foot"), {QStringLiteral("--app-id"), appId, QStringLiteral("--"),
                                         QStringLiteral("sleep"), QStringLiteral("600")});
}

QProcess* WaylandSession::openQtWindow(const QString& appId, const QString& colour, const QStringList& titles)
{
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Keeps Qt from drawing a title bar of its own, so the colour fills the window up to its
    // edges.
    extra.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
    // The window program reads its arguments by position, so the colour is passed even when empty;
    // otherwise the first title would be taken for it.
    return open(QStringLiteral(TERVALIN_WAYLAND_TEST_WINDOW), QStringList{appId, colour} + titles, extra);
}

// Starts a new swaymsg for each call and blocks for up to 10 seconds. The socket is named with -s,
// so this works before the process has entered the session. -r asks for raw JSON, which
// waitForWindow() parses. A command that succeeds without output gives an empty array, which is
// not the same as none.
std::optional<QByteArray> WaylandSession::command(const QString& text, const QString& type)
{
    QProcess swaymsg;
    swaymsg.setChildProcessModifier(dieWithParent);
    QStringList arguments = {QStringLiteral("-s"), m_ipcSocket, QStringLiteral("-r"), QStringLiteral("-t"), type};
    // Questions such as get_version and get_tree have no text, and an empty argument is not passed
    // for them.
    if (!text.isEmpty())
        arguments << text;
    swaymsg.start(QStringLiteral("swaymsg"), arguments);
    if (!swaymsg.waitForFinished(10000) || swaymsg.exitStatus() != QProcess::NormalExit || swaymsg.exitCode() != 0)
        return std::nullopt;
    return swaymsg.readAllStandardOutput();
}

bool WaylandSession::waitForWindow(const QString& appId, double seconds)
{
    return waitFor(
        [&] {
            // The whole tree is fetched anew on each try; a failed command counts as a window that
            // is not there yet.
            const std::optional<QByteArray> tree = command(QString(), QStringLiteral("get_tree"));
            QJsonObject found;
            return tree && findWindow(QJsonDocument::fromJson(*tree).object(), appId, found);
        },
        seconds);
}

bool WaylandSession::focus(const QString& appId)
{
    // The brackets select windows by app id, and sway reads the value as a regular expression, so
    // a dot in it matches any character. The result tells whether swaymsg succeeded; the focus
    // itself is not looked up.
    return command(QStringLiteral("[app_id=\"%1\"] focus").arg(appId)).has_value();
}
