/*
 * Runs a headless GNOME Shell on private buses inside a temporary folder and drives its windows
 * through a small extension it installs there. prepare() lays out the folders, finds the shell's
 * version and writes that extension; start() then writes the settings, hands the files to the
 * shell's user, starts both buses and last the shell. This order is needed because the shell reads
 * extensions and settings as it starts and gets the bus addresses through its environment. Later
 * orders and questions are D-Bus calls answered with a boolean, which tests poll. A step that
 * fails leaves its reason in m_reason, and startOrSkip() turns that into a skipped test.
 */
#include "support/GnomeShellSession.h"

#include "platform/targets/linux/GnomeShellExtensionForm.h"
#include "support/PrivateBus.h"
#include "support/WaitFor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user the shell runs as when the tests run as root: an id no account on a Debian machine has.
constexpr uid_t kSessionUser = 61235;

// The tests' extension exports its object on the shell's own bus connection, so this one name
// reaches both that object and the shell's Extensions interface.
const QString kShellService = QStringLiteral("org.gnome.Shell");
// prepare() writes the extension under this id and start() enables the same id. Were the two to
// differ, the shell would run without the extension and startShell() would wait its full 90 s.
const QString kTestUuid = QStringLiteral("session@tests.tervalin.org");

// The tests' own extension: says when the shell is done starting up; finds a window by its app
// id and raises, maximises or keeps it above, and says whether it has the focus or is maximised;
// puts the pointer in the middle of the screen (or 100 pixels left of it) and says whether it is
// there.
const char* const kTestExtension = R"JS(
const XML = `<node><interface name="org.tervalin.TestShell"><method name="Window">
<arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="b" direction="out"/>
</method></interface></node>`;

// The middle of the screen.
function middle() {
    const r = global.display.get_monitor_geometry(0);
    return [r.x + Math.floor(r.width / 2), r.y + Math.floor(r.height / 2)];
}

class TestExtension {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(XML, this);
        this._object.export(Gio.DBus.session, "/org/tervalin/TestShell");
        const backend = typeof Clutter.get_default_backend === "function" ? Clutter.get_default_backend()
            : global.stage.context.get_backend();
        const seat = backend.get_default_seat();
        this._pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        // A keyboard, without which no client has the keyboard focus, which a copy needs.
        this._keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    }

    disable() {
        this._object.unexport();
        this._pointer = null;
        this._keyboard = null;
    }

    Window(appId, action) {
        // The shell takes no orders while it starts up (its opening animation).
        if (action === "ready")
            return !Main.layoutManager._startingUp;
        const w = global.get_window_actors().map(a => a.get_meta_window())
            .find(w => w && (w.get_wm_class() === appId || w.get_gtk_application_id() === appId));
        if (!w)
            return false;
        if (Main.overview.visible)
            Main.overview.hide();
        if (action === "activate") {
            // Raised as a click would: an activation soon after the start may only focus.
            w.raise();
            Main.activateWindow(w);
        } else if (action === "maximize") {
            w.maximize(Meta.MaximizeFlags.BOTH);
        } else if (action === "above") {
            w.make_above();
        } else if (action === "below") {
            w.unmake_above();
        } else if (action === "focused") {
            return global.display.focus_window === w;
        } else if (action === "kept above") {
            return w.is_above();
        } else if (action === "on top") {
            // The topmost of the windows in the normal layer and above.
            const actors = global.get_window_actors();
            return actors.length > 0 && actors[actors.length - 1].get_meta_window() === w;
        } else if (action === "normal") {
            // An ordinary window with a task-bar entry, not a dialog, menu or tool window.
            return w.get_window_type() === Meta.WindowType.NORMAL && !w.is_skip_taskbar();
        } else if (action.startsWith("title ")) {
            return w.get_title() === action.slice(6);
        } else if (action === "maximized") {
            return w.get_maximized() === Meta.MaximizeFlags.BOTH;
        } else if (action === "pointed") {
            const [x, y] = global.get_pointer();
            const [mx, my] = middle();
            return Math.abs(x - mx) <= 1 && Math.abs(y - my) <= 1;
        } else if (action === "point" || action === "point aside") {
            const [mx, my] = middle();
            this._pointer.notify_absolute_motion(GLib.get_monotonic_time(), action === "point" ? mx : mx - 100, my);
        }
        return true;
    }
}
)JS";

}  // namespace

// Clients end before the shell and the shell before the buses, so that each process ends while
// what it is connected to still runs.
GnomeShellSession::~GnomeShellSession()
{
    // kill() only sends the signal. The wait, at most 5 s for each client, lets the process end
    // before its QProcess is destroyed.
    for (const std::unique_ptr<QProcess>& window : m_windows) {
        window->kill();
        window->waitForFinished(5000);
    }
    // The name is set only once startBuses() has a session bus; an empty one means that no
    // connection was made. Qt keeps a named connection until it is told to drop it.
    if (!m_busName.isEmpty())
        QDBusConnection::disconnectFromBus(m_busName);
    // The order of this list is the order of ending. A process that never started is NotRunning
    // and is passed over, so a session that failed halfway can be destroyed too.
    for (QProcess* process : {&m_shell, &m_bus, &m_systemBus})
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
}

// The result is always false, so a step can end with `return fail(...)` and startOrSkip() can join
// it with ||. A later reason replaces an earlier one.
bool GnomeShellSession::fail(const QString& reason)
{
    m_reason = reason;
    return false;
}

// Needs m_home, so the path is right only after prepare() has set it. It lies under the
// XDG_DATA_HOME that startShell() gives the shell.
QString GnomeShellSession::extensionsFolder() const
{
    return m_home + QStringLiteral("/.local/share/gnome-shell/extensions");
}

// The change is for the whole process and cannot be undone. Afterwards prepare() sees an ordinary
// user and leaves m_demote false, while startBuses() still recognises this case by comparing the
// user id with kSessionUser.
void GnomeShellSession::becomeSessionUserIfRoot()
{
    if (::geteuid() != 0)
        return;
    // Groups first and the user last: once setuid() has given up root, the other two calls would
    // be refused. A failure ends the program rather than let the tests go on under a mixed
    // identity.
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(kSessionUser)) != 0 || ::setuid(kSessionUser) != 0) {
        std::fprintf(stderr, "cannot become the session's user\n");
        std::exit(1);
    }
    // A change of user leaves the process unreadable to that user; the shell reads its executable.
    ::prctl(PR_SET_DUMPABLE, 1);
    // The new user has no home of its own, and HOME may still name root's, so it is pointed at a
    // folder any user can write to.
    qputenv("HOME", "/tmp");
}

void GnomeShellSession::startOrSkip(const std::function<bool(const QString&, int)>& install,
                                    const QStringList& extensions)
{
    // Evaluated from left to right up to the first failure. The install function needs the folder
    // and the version that prepare() sets, and start() must find the extensions already written.
    // As install gives back a bare bool, its reason is supplied here, while the other two steps
    // have set theirs.
    if (prepare() && (install(extensionsFolder(), m_shellVersion) || fail(QStringLiteral("cannot install the extensions"))) &&
        start(extensions))
        return;
    std::fprintf(stderr, "skipped: GNOME Shell cannot start here: %s\n", qPrintable(m_reason));
    std::fflush(stderr);
    // _Exit() runs no destructors, so a shell that is already running is ended by the parent-death
    // signal set in startShell(), not by ~GnomeShellSession().
    std::_Exit(kSkipExitCode);
}

bool GnomeShellSession::prepare()
{
    // Asked first, so that a machine without the shell is skipped before anything is written to
    // disk.
    if (QStandardPaths::findExecutable(QStringLiteral("gnome-shell")).isEmpty())
        return fail(QStringLiteral("gnome-shell is not installed (scripts/setup installs it)"));
    // The folder is deleted with its contents when m_root is destroyed. That happens after the
    // destructor's body, when the processes using it have been ended.
    m_root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/tervalin-gnome-XXXXXX"));
    if (!m_root->isValid())
        return fail(QStringLiteral("no temporary folder"));
    // As root, the ids become 61235 and m_demote makes the shell's child process change to them. A
    // user with id 1000 keeps 1000 and m_demote stays false; the chown() calls in start() then
    // hand the files to their present owner.
    m_demote = ::geteuid() == 0;
    m_uid = m_demote ? kSessionUser : ::geteuid();
    m_gid = m_demote ? gid_t(kSessionUser) : ::getegid();
    // Clients run as the test program's user, the shell perhaps as another. A runtime folder is
    // closed to other users (0700), so each side gets its own.
    m_runtime = m_root->filePath(QStringLiteral("runtime"));
    m_clientRuntime = m_root->filePath(QStringLiteral("client-runtime"));
    m_home = m_root->filePath(QStringLiteral("home"));
    for (const QString& folder : {m_runtime, m_clientRuntime, m_home})
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
            return fail(QStringLiteral("cannot make %1").arg(folder));
    // The shell's user reaches its folders through the root folder.
    ::chmod(QFile::encodeName(m_root->path()).constData(), 0755);
    // No shell is running yet. The version is needed before the extensions are written, because it
    // is handed both to the writer below and to startOrSkip()'s install function; 0 means that
    // none was found.
    m_shellVersion = gnomeShellVersion(QDBusConnection(QString()));
    if (m_shellVersion == 0)
        return fail(QStringLiteral("gnome-shell --version names no version"));
    // The script's body has no imports of its own: each library or shell module it uses must be
    // listed here, and className must match the class it declares.
    const GnomeShellExtensionScript script{
        .libraries = {QStringLiteral("Clutter"), QStringLiteral("Gio"), QStringLiteral("GLib"), QStringLiteral("Meta")},
        .shellModules = {{QStringLiteral("Main"), QStringLiteral("ui/main")}},
        .body = QString::fromUtf8(kTestExtension),
        .className = QStringLiteral("TestExtension")};
    if (!writeGnomeShellExtension(extensionsFolder(), kTestUuid, QStringLiteral("Test session"), QStringLiteral("Tests"),
                                  m_shellVersion, script))
        return fail(QStringLiteral("cannot write the tests' extension"));
    return true;
}

// Call it after prepare() and after the extensions are installed. Under root, a file added to the
// home after the ownership walk below would not belong to the shell's user.
bool GnomeShellSession::start(const QStringList& extensions)
{
    // The shell's settings: the extensions enabled whatever shell version they name.
    QStringList enabled = extensions;
    enabled << kTestUuid;
    for (QString& uuid : enabled)
        uuid = QLatin1Char('\'') + uuid + QLatin1Char('\'');
    // The key file backend of GSettings looks for glib-2.0/settings/keyfile under XDG_CONFIG_HOME,
    // which startShell() sets to this home's .config.
    const QString settings = m_home + QStringLiteral("/.config/glib-2.0/settings");
    QFile keyfile(settings + QStringLiteral("/keyfile"));
    if (!QDir().mkpath(settings) || !keyfile.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write the shell's settings"));
    // The group is the settings path without its outer slashes. The 999 is there to keep the
    // welcome dialog from opening over the tests' windows.
    keyfile.write(QStringLiteral("[org/gnome/shell]\nenabled-extensions=[%1]\ndisable-user-extensions=false\n"
                                 "disable-extension-version-validation=true\nwelcome-dialog-last-shown-version='999'\n")
                      .arg(enabled.join(QStringLiteral(", ")))
                      .toUtf8());
    // QFile buffers what is written; closing puts it on disk before the shell reads it.
    keyfile.close();
    // m_clientRuntime is left out because the clients keep the test program's user.
    for (const QString& folder : {m_runtime, m_home})
        if (::chown(QFile::encodeName(folder).constData(), m_uid, m_gid) != 0)
            return fail(QStringLiteral("cannot give %1 to the shell's user").arg(folder));
    // The settings and extensions lie under .config and .local. Without QDir::Hidden the walk
    // would miss both, and under root they would stay root's.
    QDirIterator files(m_home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (::chown(QFile::encodeName(files.next()).constData(), m_uid, m_gid) != 0)
            return fail(QStringLiteral("cannot give %1 to the shell's user").arg(files.filePath()));
    return startBuses() && startShell();
}

bool GnomeShellSession::startBuses()
{
    QString error;
    // The shell stops at the login manager's mode without a system bus.
    m_systemBusAddress = startPrivateBus(m_systemBus, QStringLiteral("system"), m_root->filePath(QStringLiteral("system-bus")),
                                         m_root->filePath(QStringLiteral("system-bus.conf")), m_demote || ::geteuid() == kSessionUser, error);
    // An empty address is how startPrivateBus() reports failure here; the reason is then taken
    // from `error`.
    if (m_systemBusAddress.isEmpty())
        return fail(error);
    // The last flag, for clients without an account, holds in two cases: the program is still root
    // (m_demote), or it has already become user 61235, when m_demote is false and only the id
    // tells.
    m_busAddress = startPrivateBus(m_bus, QStringLiteral("session"), m_root->filePath(QStringLiteral("bus")),
                                   m_root->filePath(QStringLiteral("bus.conf")), m_demote || ::geteuid() == kSessionUser, error);
    if (m_busAddress.isEmpty())
        return fail(error);
    // The object's address keeps the names of sessions alive at the same time apart.
    // connectToBus() with a name already in use would give back the old connection, to another
    // bus.
    m_busName = QStringLiteral("gnome-shell-session-%1").arg(quintptr(this));
    if (!QDBusConnection::connectToBus(m_busAddress, m_busName).isConnected())
        return fail(QStringLiteral("cannot connect to the private bus at %1").arg(m_busAddress));
    return true;
}

bool GnomeShellSession::startShell()
{
    // Starts empty instead of from the test's environment, so no display, bus or session variable
    // of the surrounding desktop reaches the shell. PATH is the one value carried over.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBusAddress);
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    m_shell.setProcessEnvironment(environment);
    // To a file: a pipe that fills while the test is busy would stop the shell.
    m_shell.setProcessChannelMode(QProcess::MergedChannels);
    m_shell.setStandardOutputFile(m_root->filePath(QStringLiteral("shell.log")));
    m_shell.setWorkingDirectory(m_root->path());
    // Copies for the function below, which runs in the child between fork and exec and so should
    // touch as little of this object as it can.
    const bool demote = m_demote;
    const uid_t uid = m_uid;
    const gid_t gid = m_gid;
    // Groups and group id change before the user id, while the child still has the right to do so.
    // If one call fails, the child ends with 126 instead of running the shell as root.
    m_shell.setChildProcessModifier([demote, uid, gid] {
        if (demote && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            std::_Exit(126);
        // After the change of user, which clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    // The shell makes a socket of this name in its XDG_RUNTIME_DIR. The path stays short
    // (/tmp/tervalin-gnome-XXXXXX/runtime/gnome-test is 45 characters), well within the roughly
    // 108 bytes a Unix socket address can hold.
    const QString socket = QStringLiteral("gnome-test");
    m_shell.start(QStringLiteral("gnome-shell"),
                  {QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
                   QStringLiteral("--virtual-monitor"), QStringLiteral("1280x720"), QStringLiteral("--wayland-display"),
                   socket});
    // This says only that the program was executed. Whether the session can be used is found out
    // by the polling below.
    if (!m_shell.waitForStarted(10000))
        return fail(QStringLiteral("gnome-shell did not start: %1").arg(m_shell.errorString()));
    // Clients have another runtime folder, where a bare socket name would not be found. Wayland
    // takes an absolute path in WAYLAND_DISPLAY as it stands.
    m_display = m_runtime + QLatin1Char('/') + socket;
    QDBusConnection connection = bus();
    // Up once the tests' extension answers, which also says the user's extensions were loaded.
    const bool up = waitFor(
        [&] {
            // Sorts out two cases before the bus is asked. A shell that has ended gives true,
            // which stops the wait at once instead of after 90 s; a running one whose socket is
            // not there yet gives false, to be asked again.
            if (m_shell.state() != QProcess::Running || !QFileInfo::exists(m_display))
                return m_shell.state() != QProcess::Running;
            // "ready" is answered before any window is looked up, so the app id is left empty.
            // Until the extension has exported its object the call gives an error reply, which
            // counts as not ready.
            const QDBusMessage reply = connection.call(QDBusMessage::createMethodCall(
                kShellService, QStringLiteral("/org/tervalin/TestShell"), QStringLiteral("org.tervalin.TestShell"),
                QStringLiteral("Window")) << QString() << QStringLiteral("ready"));
            return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
        },
        90);
    // Must come before the test of `up`, which is also true when the shell ended. The last 2000
    // bytes of the log go into the reason, as the cause of an end usually stands there.
    if (m_shell.state() != QProcess::Running)
        return fail(QStringLiteral("gnome-shell ended (exit %1): %2")
                        .arg(m_shell.exitCode())
                        .arg(QString::fromLocal8Bit(shellOutput().right(2000))));
    if (!up)
        return fail(QStringLiteral("gnome-shell did not come up with its extensions within 90 s: %1")
                        .arg(QString::fromLocal8Bit(shellOutput().right(2000))));
    return true;
}

// Reads the log from its start at each call while the shell may still be writing to it. Needs
// m_root, so call it after prepare(); a log that cannot be opened gives an empty result.
QByteArray GnomeShellSession::shellOutput() const
{
    QFile log(m_root->filePath(QStringLiteral("shell.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// Opens nothing: it looks up the connection that startBuses() registered under this name. Before
// that, the result is a connection that is not connected.
QDBusConnection GnomeShellSession::bus() const
{
    return QDBusConnection(m_busName);
}

// Unlike the shell's environment this one starts from the test program's own, because clients run
// as its user; the values of the session then replace the outer ones.
QProcessEnvironment GnomeShellSession::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY a client cannot fall back to an X server outside the session.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_clientRuntime);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    // A busy shell may take longer than Qt's 100 ms to call a frame back; Qt would then stop
    // drawing the window, and a resize asked for meanwhile would never be carried out.
    environment.insert(QStringLiteral("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"), QStringLiteral("60000"));
    return environment;
}

QProcess* GnomeShellSession::startClient(const QString& program, const QStringList& arguments)
{
    auto client = std::make_unique<QProcess>();
    QProcessEnvironment environment = clientEnvironment();
    // A desktop service reads the desktop's name and the user's folders.
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    client->setProcessEnvironment(environment);
    // The client's errors appear in the test's own output, while its standard output stays
    // readable through the returned QProcess.
    client->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Linux sends this signal when the thread that started the process ends, so start clients from
    // a thread that outlives their use.
    client->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    client->start(program, arguments);
    if (!client->waitForStarted(10000))
        return nullptr;
    // The session owns the process and the caller gets a plain pointer. It stays valid when the
    // vector grows, since only the unique_ptr moves.
    m_windows.push_back(std::move(client));
    return m_windows.back().get();
}

QProcess* GnomeShellSession::openWindow(const QString& appId, const QString& colour, int windows,
                                       const QString& copied)
{
    auto window = std::make_unique<QProcess>();
    window->setProcessEnvironment(clientEnvironment());
    window->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // The colour is passed even when empty, so that the titles after it keep their positions.
    QStringList arguments{appId, colour};
    // With the app id `a` and three windows this adds "a 1", "a 2" and "a 3". With one window the
    // condition fails at once and no title is passed.
    for (int i = 1; windows > 1 && i <= windows; ++i)
        arguments << QStringLiteral("%1 %2").arg(appId).arg(i);
    if (!copied.isEmpty())
        arguments << QStringLiteral("--copy=") + copied;
    window->start(QStringLiteral(TERVALIN_TEST_WINDOW), arguments);
    if (!window->waitForStarted(10000))
        return nullptr;
    m_windows.push_back(std::move(window));
    return m_windows.back().get();
}

// For an order, true means that the window was found and the order given, not that it took effect;
// settle() checks that. Pointer orders need an existing window too, and even a question closes the
// overview when it is open.
bool GnomeShellSession::window(const QString& appId, const QString& action)
{
    const QDBusReply<bool> found = bus().call(QDBusMessage::createMethodCall(
        kShellService, QStringLiteral("/org/tervalin/TestShell"), QStringLiteral("org.tervalin.TestShell"),
        QStringLiteral("Window")) << appId << action);
    // A D-Bus error counts as false, so the result does not tell a missing window from a shell
    // that did not answer.
    return found.isValid() && found.value();
}

bool GnomeShellSession::settle(const QString& appId, const QString& action, const QString& done)
{
    // The shell drops some orders soon after its start (an activation without a recent event's
    // time, the virtual pointer's first moves): given again until they took.
    return waitFor(
        [&] {
            // Asks before ordering, so that a state already reached is not disturbed by one more
            // order.
            if (window(appId, done))
                return true;
            window(appId, action);
            // The shell carries orders out on its own time; the pause gives it a chance before the
            // second question. If the answer is still no, waitFor() runs the whole round again.
            QThread::msleep(100);
            return window(appId, done);
        },
        20);
}

bool GnomeShellSession::waitForWindow(const QString& appId, double seconds)
{
    // The extension has no branch for "has": such an action falls through to its final `return
    // true`, reached only when the window was found.
    return waitFor([&] { return window(appId, QStringLiteral("has")); }, seconds);
}

// Goes to the shell's own Extensions interface, not to the tests' extension. Disabling kTestUuid
// would therefore work, and window() would answer false from then on.
bool GnomeShellSession::setExtensionEnabled(const QString& uuid, bool enabled)
{
    const QDBusReply<bool> done = bus().call(
        QDBusMessage::createMethodCall(kShellService, QStringLiteral("/org/gnome/Shell"),
                                       QStringLiteral("org.gnome.Shell.Extensions"),
                                       enabled ? QStringLiteral("EnableExtension") : QStringLiteral("DisableExtension"))
        << uuid);
    return done.isValid() && done.value();
}
