/*
 * Drives KWin's scripting over D-Bus as a chain of asynchronous calls: find the owner of KWin's
 * name, unload an old copy, write the script to a temporary file, load it, run it. Each answer,
 * delivered by the event loop, starts the next step. The bus watcher is the parent or context of
 * the pending calls and the retry timer, so deleting it cancels whatever still waits. A counter
 * lets a newer load outdate an older one, and m_kwin, set before load(), decides which sender
 * counts as KWin.
 */
#include "platform/kwinscript/linux/KWinScriptHost.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDebug>
#include <QDir>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

namespace {

// How often a load is tried again, and after how long, while KWin is still starting.
constexpr int kAttempts = 20;
// The waits alone add up to 10 seconds (20 times 500 ms). The next failure after that is logged,
// and nothing more is tried until KWin's name gets a new owner.
constexpr int kRetryMilliseconds = 500;

QDBusMessage scriptingCall(const QString& method)
{
    return QDBusMessage::createMethodCall(KWinScriptHost::service(), QStringLiteral("/Scripting"),
                                          QStringLiteral("org.kde.kwin.Scripting"), method);
}

}  // namespace

const QString& KWinScriptHost::service()
{
    static const QString name = QStringLiteral("org.kde.KWin");
    return name;
}

KWinScriptHost::KWinScriptHost(Options options) : m_options(std::move(options)) {}

KWinScriptHost::~KWinScriptHost()
{
    // Pending answers and the retry timer go with the watcher, so none of their lambdas runs with
    // a dangling `this`. Unloading the script is left to end(), which must be called before.
    delete m_watcher;
}

void KWinScriptHost::begin()
{
    // The watch starts before the owner is asked for, so a change between the two is not missed.
    m_watcher = new QDBusServiceWatcher(service(), m_options.bus, QDBusServiceWatcher::WatchForOwnerChange);
    // A change heard is newer than the owner asked for below, and answers for it.
    auto heard = std::make_shared<bool>(false);
    QObject::connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, m_watcher,
                     [this, heard](const QString&, const QString&, const QString& owner) {
                         *heard = true;
                         // The owner is empty when KWin leaves the bus: fromKWin() then matches
                         // nobody and running() is false until a later load succeeds.
                         m_kwin = owner;
                         m_running = false;
                         if (!owner.isEmpty() && !m_ended)
                             load();  // KWin came back without the script
                     });
    // Who owns KWin's name, asked without waiting: the program's start-up goes on meanwhile.
    auto* pending = new QDBusPendingCallWatcher(
        m_options.bus.interface()->asyncCall(QStringLiteral("GetNameOwner"), service()), m_watcher);
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, m_watcher,
                     [this, heard](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         if (*heard)
                             return;
                         const QDBusPendingReply<QString> owner = *answered;
                         // An error answer, as when nobody owns the name, counts as no owner. The
                         // watcher stays, so the script is loaded once KWin appears.
                         m_kwin = owner.isValid() ? owner.value() : QString();
                         if (m_kwin.isEmpty()) {
                             qWarning().noquote()
                                 << m_options.withoutIt + QStringLiteral(": KWin is not on the session bus (yet)");
                             return;
                         }
                         load();
                     });
}

void KWinScriptHost::end()
{
    if (m_ended)
        return;
    // Set before anything else, so that no load goes on from here; deleting the watcher then drops
    // the answers still on their way.
    m_ended = true;
    delete m_watcher;
    m_watcher = nullptr;
    // Blocks for at most 2 seconds, since no event loop needs to run after this to see the call
    // through.
    if (m_running)
        m_options.bus.call(scriptingCall(QStringLiteral("unloadScript")) << m_options.pluginName, QDBus::Block, 2000);
    m_running = false;
}

bool KWinScriptHost::fromKWin(const QDBusMessage& message) const
{
    // A received message carries its sender's unique name (such as ":1.42"), which is why the
    // owner is compared and not the well-known name. The test for empty keeps a message without a
    // sender from matching while KWin is away.
    return !m_kwin.isEmpty() && message.service() == m_kwin;
}

void KWinScriptHost::load()
{
    // Each step waits for KWin's answer without holding this thread: the program's start-up goes
    // on meanwhile. A load begun again (KWin came back) makes the one in flight stop.
    const int load = ++m_loads;
    // Asked again after every wait. If load 1 is in flight when KWin restarts, load 2 raises
    // m_loads to 2, and the next answer to load 1 finds 1 != 2 and stops there.
    const auto current = [this, load] { return load == m_loads && !m_ended && m_watcher; };
    // Sends a call and hands its reply to `next`. An error or a timeout after 5 seconds arrives
    // there too, as an error message, so each step has to check what it got.
    const auto then = [this](const QDBusMessage& call, std::function<void(const QDBusMessage&)> next) {
        auto* pending = new QDBusPendingCallWatcher(m_options.bus.asyncCall(call, 5000), m_watcher);
        QObject::connect(pending, &QDBusPendingCallWatcher::finished, m_watcher,
                         [next = std::move(next)](QDBusPendingCallWatcher* answered) {
                             answered->deleteLater();
                             next(answered->reply());
                         });
    };
    const QString& name = m_options.pluginName;
    // A copy left by an earlier run of the program (KWin keeps it until told).
    then(scriptingCall(QStringLiteral("unloadScript")) << name, [this, current, then, name](const QDBusMessage&) {
        // The unload answer itself is not looked at: having had no copy to unload is no reason to
        // stop.
        if (!current())
            return;
        // KWin reads the script from a file, as the user the program runs as, when it runs it.
        auto file = std::make_shared<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tervalin-kwin-XXXXXX.js"));
        // The flush puts the text in the file before KWin opens it by name. An empty script
        // passes, as write() then returns 0.
        if (!file->open() || file->write(m_options.source().toUtf8()) < 0 || !file->flush()) {
            qWarning().noquote() << m_options.withoutIt + QStringLiteral(": cannot write KWin's script");
            return;
        }
        file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther);
        // The lambda holds `file` because QTemporaryFile deletes its file when destroyed; the
        // later steps hold it too, until the answer to the run call has been handled.
        then(scriptingCall(QStringLiteral("loadScript")) << file->fileName() << name,
             [this, current, then, file](const QDBusMessage& answer) {
                 if (!current())
                     return;
                 const QDBusReply<int> id(answer);
                 // Only an error reply is tried again. A valid negative id is KWin's refusal,
                 // which falls through to the warning below at once.
                 if (!id.isValid() && m_attempts < kAttempts) {
                     // KWin takes its name on the bus before its scripting is there.
                     ++m_attempts;
                     QTimer::singleShot(kRetryMilliseconds, m_watcher, [this, current] {
                         // Half a second later the state may differ: KWin may have left, end() may
                         // have been called or a newer load begun, and each of these ends the
                         // retry.
                         if (current() && !m_kwin.isEmpty() && !m_running)
                             this->load();
                     });
                     return;
                 }
                 if (!id.isValid() || id.value() < 0) {
                     qWarning().noquote() << m_options.withoutIt + QStringLiteral(": KWin did not load the script: %1")
                                                                       .arg(id.isValid() ? QStringLiteral("refused")
                                                                                         : id.error().message());
                     return;
                 }
                 // KWin 6 puts a loaded script at /Scripting/Script<id>, KWin 5 at /<id>.
                 const auto run = [](const QString& path) {
                     return QDBusMessage::createMethodCall(service(), path, QStringLiteral("org.kde.kwin.Script"),
                                                           QStringLiteral("run"));
                 };
                 // For id 3 these are /Scripting/Script3 and /3. The first is tried first, and an
                 // error reply to it leads to the second.
                 const QString kwin6 = QStringLiteral("/Scripting/Script%1").arg(id.value());
                 const QString kwin5 = QStringLiteral("/%1").arg(id.value());
                 // True only when a reply without error came for the newest load. False also
                 // covers an outdated load, so the callers check current() before they go on or
                 // warn.
                 const auto ran = [this, current, file](const QDBusMessage& reply) {
                     if (!current() || reply.type() != QDBusMessage::ReplyMessage)
                         return false;
                     m_running = true;
                     m_attempts = 0;
                     qInfo().noquote() << m_options.withIt;
                     return true;
                 };
                 // What an earlier copy of the script told is forgotten before this one's first call.
                 if (m_options.loaded)
                     m_options.loaded();
                 then(run(kwin6), [this, current, then, run, kwin5, ran](const QDBusMessage& reply) {
                     if (ran(reply) || !current())
                         return;
                     then(run(kwin5), [this, current, ran](const QDBusMessage& reply) {
                         if (!ran(reply) && current())
                             qWarning().noquote() << m_options.withoutIt + QStringLiteral(": KWin did not run the script");
                     });
                 });
             });
    });
}

// The text defines globals and is evaluated once per load, so window numbers start at 1 again with
// each load. Within a load a number is not used twice, since nextId only grows. A KWin 5 without a
// stacking-order list gets a sorted copy of its client list, and a KWin 6 window with no desktops
// counts as being on the current one.
QString KWinScriptHost::sharedFunctions()
{
    // In follow(), removed(w) runs before the window's id is deleted, so idOf(w) still gives the
    // known number there; changed() comes last and sees the id gone.
    return QStringLiteral(R"JS(// KWin 6 says "windows" where KWin 5 says "clients", and gives workspaces and monitors as
// objects where KWin 5 numbers them: each function below is written for both, chosen once.
var kwin6 = typeof workspace.windowList === "function";
var ids = {}, nextId = 1;

function idOf(w) {
    var key = String(w.internalId);
    if (!(key in ids))
        ids[key] = nextId++;
    return ids[key];
}

function windows() {
    if (kwin6)
        return workspace.stackingOrder;
    if (workspace.stackingOrder)
        return workspace.stackingOrder;
    var list = workspace.clientList(), copy = [];
    for (var i = 0; i < list.length; ++i)
        copy.push(list[i]);
    copy.sort(function (a, b) { return (a.stackingOrder || 0) - (b.stackingOrder || 0); });
    return copy;
}

function activeWindow() {
    return kwin6 ? workspace.activeWindow : workspace.activeClient;
}

function setActiveWindow(w) {
    if (kwin6)
        workspace.activeWindow = w;
    else
        workspace.activeClient = w;
}

function onCurrentDesktop(w) {
    if (w.onAllDesktops)
        return true;
    if (kwin6) {
        var desktops = w.desktops;
        for (var i = 0; i < desktops.length; ++i)
            if (desktops[i] === workspace.currentDesktop)
                return true;
        return desktops.length === 0;
    }
    return w.desktop === undefined || w.desktop === -1 || w.desktop === workspace.currentDesktop;
}

// The monitors, as clientArea() takes them.
function monitors() {
    if (kwin6)
        return workspace.screens;
    var out = [];
    for (var i = 0; i < workspace.numScreens; ++i)
        out.push(i);
    return out;
}

var windowAdded = kwin6 ? workspace.windowAdded : workspace.clientAdded;
var windowRemoved = kwin6 ? workspace.windowRemoved : workspace.clientRemoved;
var windowActivated = kwin6 ? workspace.windowActivated : workspace.clientActivated;
// A window's signal when the workspaces it is on change.
var desktopsChanged = kwin6 ? "desktopsChanged" : "desktopChanged";

function follow(signals, changed, removed) {
    function watch(w) {
        if (!w)
            return;
        for (var i = 0; i < signals.length; ++i)
            if (w[signals[i]])
                w[signals[i]].connect(changed);
    }
    var list = windows();
    for (var i = 0; i < list.length; ++i)
        watch(list[i]);
    windowAdded.connect(function (w) { watch(w); changed(); });
    windowRemoved.connect(function (w) {
        removed(w);
        delete ids[String(w.internalId)];
        changed();
    });
}

)JS");
}
