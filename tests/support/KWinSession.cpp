/*
 * Runs a virtual KWin on a private session bus inside a temporary folder, opens Wayland clients in
 * it and feeds it scripts. start() makes the folders and desktop entries, gives them to KWin's
 * user, starts the bus and then KWin, and returns once KWin's socket and its bus name are both
 * there. To find a window, waitForWindow() runs a script that prints its answer, then searches
 * KWin's log for it. A step that fails keeps its reason in m_reason, with which startOrSkip() ends
 * the test program as skipped.
 */
#include "support/KWinSession.h"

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
#include <functional>

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user KWin runs as when the tests run as root: an id no account on a Debian machine has.
constexpr uid_t kSessionUser = 61234;

// Its presence on the bus is one of the two signs that KWin is up, and the scripting calls are
// addressed to it.
const QString kKWinService = QStringLiteral("org.kde.KWin");

}  // namespace

// Clients go first, then KWin, then the bus, so that none of them loses its server while it still
// runs. Works after a start() that failed halfway as well, since what never started is passed
// over.
KWinSession::~KWinSession()
{
    for (const std::unique_ptr<QProcess>& window : m_windows) {
        window->kill();
        window->waitForFinished(5000);
    }
    if (!m_busName.isEmpty())
        QDBusConnection::disconnectFromBus(m_busName);
    for (QProcess* process : {&m_kwin, &m_bus})
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
}

// Always false, so that a step can store its reason and return in one statement.
bool KWinSession::fail(const QString& reason)
{
    m_reason = reason;
    return false;
}

void KWinSession::startOrSkip(const Options& options)
{
    if (start(options))
        return;
    std::fprintf(stderr, "skipped: KWin cannot start here: %s\n", qPrintable(m_reason));
    std::fflush(stderr);
    // Skips the destructors; a KWin that is already running ends through its parent-death signal.
    std::_Exit(kSkipExitCode);
}

bool KWinSession::start(const Options& options)
{
    const QString kwin = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    if (kwin.isEmpty())
        return fail(QStringLiteral("kwin_wayland is not installed (scripts/setup installs kwin-wayland)"));
    // Removed with its contents when m_root is destroyed, after the destructor's body has ended
    // the processes that use it.
    m_root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/tervalin-kwin-XXXXXX"));
    if (!m_root->isValid())
        return fail(QStringLiteral("no temporary folder"));
    // Root gives KWin the id 61234 and sets m_demote, on which the child process changes its user.
    // Any other user keeps its own ids, and the chown() calls below then change nothing.
    m_demote = ::geteuid() == 0;
    m_uid = m_demote ? kSessionUser : ::geteuid();
    m_gid = m_demote ? gid_t(kSessionUser) : ::getegid();
    m_runtime = m_root->filePath(QStringLiteral("runtime"));
    m_clientRuntime = m_root->filePath(QStringLiteral("client-runtime"));
    m_home = m_root->filePath(QStringLiteral("home"));
    for (const QString& folder : {m_runtime, m_clientRuntime, m_home}) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
            return fail(QStringLiteral("cannot make %1").arg(folder));
    }
    // KWin's user reaches its folders through the root folder, and reads the copy and scripts.
    ::chmod(QFile::encodeName(m_root->path()).constData(), 0755);
    // Done before the ownership walk below, so that the entries are handed over too, and before
    // KWin starts. The folder lies under the XDG_DATA_HOME that startKWin() sets, where desktop
    // entries are looked up.
    if (!options.applications.empty()) {
        const QString applications = m_home + QStringLiteral("/.local/share/applications");
        if (!QDir().mkpath(applications))
            return fail(QStringLiteral("cannot make %1").arg(applications));
        for (const auto& [name, content] : options.applications) {
            QFile entry(applications + QLatin1Char('/') + name);
            // The count is compared with the size so that a partly written entry is a failure as
            // well.
            if (!entry.open(QIODevice::WriteOnly) || entry.write(content) != content.size())
                return fail(QStringLiteral("cannot write %1").arg(entry.fileName()));
        }
    }
    // KWin's user owns its home with everything in it.
    for (const QString& folder : {m_runtime, m_home}) {
        // Hidden entries are included because .local is one. The paths are collected before any is
        // given away, starting with the folder itself; m_clientRuntime is absent, as ordinary
        // clients keep the test program's user.
        QDirIterator inside(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList paths{folder};
        while (inside.hasNext())
            paths << inside.next();
        for (const QString& path : paths)
            if (::chown(QFile::encodeName(path).constData(), m_uid, m_gid) != 0)
                return fail(QStringLiteral("cannot give %1 to KWin's user").arg(path));
    }
    // The bus comes first: KWin gets its address through the environment.
    return startBus() && startKWin(options.openGL);
}

bool KWinSession::startBus()
{
    QString error;
    // Only this test's processes reach the socket's folder.
    m_busAddress = startPrivateBus(m_bus, QStringLiteral("session"), m_root->filePath(QStringLiteral("bus")),
                                   m_root->filePath(QStringLiteral("bus.conf")), m_demote, error);
    if (m_busAddress.isEmpty())
        return fail(error);
    // The object's address keeps sessions alive at the same time apart; a name already in use
    // would give back the older connection.
    m_busName = QStringLiteral("kwin-session-%1").arg(quintptr(this));
    if (!QDBusConnection::connectToBus(m_busAddress, m_busName).isConnected())
        return fail(QStringLiteral("cannot connect to the private bus at %1").arg(m_busAddress));
    return true;
}

bool KWinSession::startKWin(bool openGL)
{
    // A copy has no file capability; exec of the installed binary fails here even as root.
    const QString copy = m_root->filePath(QStringLiteral("kwin_wayland"));
    // KWin's user may be neither the owner of the copy nor in its group, so it needs the read and
    // execute rights given to others.
    if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")), copy) ||
        !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup))
        return fail(QStringLiteral("cannot copy kwin_wayland"));

    // Starts from the test's environment, which is why the names that tie it to an outer desktop
    // are taken out before the session's values go in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // KWin picks its own Qt platform; the tests' offscreen one and an outer display would mislead it.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                             "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "SESSION_MANAGER"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    // There is no GPU: QPainter, or OpenGL through Mesa's software rasteriser (llvmpipe).
    environment.insert(QStringLiteral("KWIN_COMPOSE"), openGL ? QStringLiteral("O2") : QStringLiteral("Q"));
    m_kwin.setProcessEnvironment(environment);
    // To a file: a pipe that fills while the test is busy would stop KWin.
    m_kwin.setProcessChannelMode(QProcess::MergedChannels);
    m_kwin.setStandardOutputFile(m_root->filePath(QStringLiteral("kwin.log")));
    const bool demote = m_demote;
    const uid_t uid = m_uid;
    const gid_t gid = m_gid;
    // The user id changes last, as the calls before it need root's rights. On a failure the child
    // ends with 126 and KWin is never executed as root.
    m_kwin.setChildProcessModifier([demote, uid, gid] {
        if (demote && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            std::_Exit(126);
        // After the change of user, which clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    const QString socket = QStringLiteral("kwin-test");
    m_kwin.start(copy, {QStringLiteral("--virtual"), QStringLiteral("--no-lockscreen"),
                        QStringLiteral("--no-global-shortcuts"), QStringLiteral("--no-kactivities"),
                        QStringLiteral("--socket"), socket, QStringLiteral("--width"), QStringLiteral("1024"),
                        QStringLiteral("--height"), QStringLiteral("768")});
    if (!m_kwin.waitForStarted(10000))
        return fail(QStringLiteral("kwin_wayland did not start: %1").arg(m_kwin.errorString()));
    // An absolute path, because most clients get a runtime folder other than the one holding this
    // socket.
    m_display = m_runtime + QLatin1Char('/') + socket;
    const QDBusConnection connection = bus();
    const bool up = waitFor(
        [&] {
            // True also when KWin has ended, which stops the wait early; the check after it tells
            // the two apart. Otherwise both signs are required: the socket, which clients need,
            // and the bus name, which scripts need.
            return m_kwin.state() != QProcess::Running ||
                   (QFileInfo::exists(m_display) &&
                    connection.interface()->isServiceRegistered(kKWinService).value());
        },
        60);
    // Tested before `up`, which is true for an ended KWin too. The reason carries the last 2000
    // bytes of the log.
    if (m_kwin.state() != QProcess::Running)
        return fail(QStringLiteral("kwin_wayland ended (exit %1): %2").arg(m_kwin.exitCode()).arg(QString::fromLocal8Bit(kwinOutput().right(2000))));
    if (!up)
        return fail(QStringLiteral("kwin_wayland did not come up within 60 s: %1").arg(QString::fromLocal8Bit(kwinOutput().right(2000))));
    return true;
}

// Gives the whole log since KWin's start, or nothing when it cannot be opened. waitForWindow()
// reads the scripts' answers from it.
QByteArray KWinSession::kwinOutput() const
{
    QFile log(m_root->filePath(QStringLiteral("kwin.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// A handle to the connection that startBus() registered, not a new one.
QDBusConnection KWinSession::bus() const
{
    return QDBusConnection(m_busName);
}

QProcess* KWinSession::openWindow(const QString& appId, const QStringList& arguments)
{
    return open(QStringLiteral(TERVALIN_KWIN_TEST_WINDOW), QStringList{appId} + arguments);
}

QProcess* KWinSession::open(const QString& program, const QStringList& arguments, bool asKWinUser,
                            QProcess::ProcessChannelMode channels, const QProcessEnvironment& extra)
{
    // Forgets clients that have ended, which destroys their QProcess. A pointer from an earlier
    // call is thus good only until the first open() after its process ended; read an exit code or
    // output before that.
    std::erase_if(m_windows, [](const std::unique_ptr<QProcess>& ended) {
        return ended->state() == QProcess::NotRunning;
    });
    auto client = std::make_unique<QProcess>();
    // Matters only when the test runs as root. Otherwise KWin already has the test's user, and
    // asKWinUser changes nothing.
    const bool demote = asKWinUser && m_demote;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    // Each runtime folder is closed to other users (0700), so a client that becomes KWin's user
    // has to use KWin's.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), demote ? m_runtime : m_clientRuntime);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    if (demote)
        environment.insert(QStringLiteral("HOME"), m_home);
    // Inserted last, so the caller's values win over those set above.
    environment.insert(extra);
    client->setProcessEnvironment(environment);
    client->setProcessChannelMode(channels);
    const uid_t uid = m_uid;
    const gid_t gid = m_gid;
    client->setChildProcessModifier([demote, uid, gid] {
        if (demote && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            std::_Exit(126);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    client->start(program, arguments);
    if (!client->waitForStarted(10000))
        return nullptr;
    // The session keeps ownership. The pointer handed out survives growth of the vector, since
    // only the unique_ptr moves.
    m_windows.push_back(std::move(client));
    return m_windows.back().get();
}

// True means that KWin accepted the order to run the script, not that the script achieved
// anything. What it prints ends up in kwinOutput().
bool KWinSession::runScript(const QString& source)
{
    // The counter gives each script a file and a name of its own: the first is script-1.js, loaded
    // as tervalin-test-1. A name KWin still holds would be refused.
    const QString path = m_root->filePath(QStringLiteral("script-%1.js").arg(++m_scripts));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(source.toUtf8());
    // Puts the buffered text on disk before KWin is told to read it.
    file.close();
    // KWin may run as another user, which needs the read right for others.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                        QFileDevice::ReadGroup);
    const QString name = QStringLiteral("tervalin-test-%1").arg(m_scripts);
    QDBusConnection connection = bus();
    const QDBusReply<int> id = connection.call(QDBusMessage::createMethodCall(
        kKWinService, QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
        QStringLiteral("loadScript")) << path << name);
    // KWin answers a script it did not load with a negative id.
    if (!id.isValid() || id.value() < 0)
        return false;
    // KWin 5 puts a loaded script at /<id>, KWin 6 at /Scripting/Script<id>.
    bool ran = false;
    // With id 3 the paths tried are /Scripting/Script3 and then /3. The one that does not exist
    // gives an error reply, and the loop goes on.
    for (const QString& object : {QStringLiteral("/Scripting/Script%1").arg(id.value()),
                                  QStringLiteral("/%1").arg(id.value())}) {
        const QDBusMessage reply = connection.call(QDBusMessage::createMethodCall(
            kKWinService, object, QStringLiteral("org.kde.kwin.Script"), QStringLiteral("run")));
        if (reply.type() == QDBusMessage::ReplyMessage) {
            ran = true;
            break;
        }
    }
    // Unloaded whether it ran or not, so that the repeated calls from waitForWindow() do not pile
    // up scripts in KWin.
    connection.call(QDBusMessage::createMethodCall(kKWinService, QStringLiteral("/Scripting"),
                                                   QStringLiteral("org.kde.kwin.Scripting"),
                                                   QStringLiteral("unloadScript"))
                    << name);
    return ran;
}

bool KWinSession::waitForWindow(const QString& appId, double seconds)
{
    // A script asks KWin and prints the answer, which comes out in KWin's output.
    const QByteArray answer = QStringLiteral("kwin-session: has %1\n").arg(appId).toUtf8();
    return waitFor(
        [&] {
            // windowList() is KWin 6's call and clientList() KWin 5's. arg() fills in both places
            // marked %1 at once; as the app id lands inside a quoted string, it must hold no quote
            // or backslash.
            runScript(QStringLiteral(R"JS(
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i)
    if (String(list[i].desktopFileName) === "%1")
        print("kwin-session: has %1");
)JS")
                          .arg(appId));
            // The printed line reaches the log through KWin's output, perhaps only after
            // runScript() has returned.
            QThread::msleep(100);
            // The line break at the end of `answer` keeps a longer id from matching: "has a" is
            // not found in "has ab". As the log is searched from its start, an answer that comes
            // late is found in the next round.
            return kwinOutput().contains(answer);
        },
        seconds);
}
