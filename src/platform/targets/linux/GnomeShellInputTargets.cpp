#include "platform/targets/linux/GnomeShellInputTargets.h"

#include "platform/targets/TargetProcesses.h"

#include "platform/targets/linux/KWinInputTargets.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>

namespace {

const QString kShellService = QStringLiteral("org.gnome.Shell");
// Where the program takes the extension's reports.
const QString kObjectPath = QStringLiteral("/org/tervalin/GnomeShellTargets");
const QString kInterface = QStringLiteral("org.tervalin.GnomeShellTargets");
// Where the extension takes the program's request, on the shell's connection.
const QString kExtensionPath = QStringLiteral("/org/tervalin/ShellTargets");
const QString kExtensionInterface = QStringLiteral("org.tervalin.ShellTargets");

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString metadataSource()
{
    return QStringLiteral(R"({
  "uuid": "%1",
  "name": "Tervalin targets",
  "description": "Tells Tervalin which application has the focus and which lies under the pointer, so that its per-application settings apply under Wayland.",
  "shell-version": ["42", "43", "44"],
  "url": "https://tervalin.org"
}
)")
        .arg(GnomeShellInputTargets::extensionUuid());
}

// The shell's own JavaScript: the extension reports to whoever last called Follow.
QString extensionSource()
{
    return QStringLiteral(R"JS(// Tells Tervalin which window has the focus and which lies under the pointer.
const { Gio, GLib, Shell } = imports.gi;

const PATH = "%1", IFACE = "%2", TARGET_PATH = "%3", TARGET_IFACE = "%4";
const XML = `<node><interface name="${IFACE}"><method name="Follow"/><signal name="Ready"/></interface></node>`;

class TargetsExtension {
    enable() {
        this._destination = null;
        this._pointerWindow = undefined;
        this._pointerX = -1;
        this._pointerY = -1;
        this._object = Gio.DBusExportedObject.wrapJSObject(XML, this);
        this._object.export(Gio.DBus.session, PATH);
        this._focusId = global.display.connect("notify::focus-window", () => this._sendFocus());
        this._restackId = global.display.connect("restacked", () => this._followPointer(true));
        // The pointer's place, looked at every 16 ms; a report only when it changed.
        this._timer = GLib.timeout_add(GLib.PRIORITY_DEFAULT, 16, () => {
            this._followPointer(false);
            return GLib.SOURCE_CONTINUE;
        });
        // A program that asked before the extension ran asks again.
        this._object.emit_signal("Ready", null);
    }

    disable() {
        GLib.source_remove(this._timer);
        global.display.disconnect(this._focusId);
        global.display.disconnect(this._restackId);
        this._object.unexport();
        this._object = null;
        this._destination = null;
    }

    FollowAsync(parameters, invocation) {
        this._destination = invocation.get_sender();
        invocation.return_value(null);
        this._sendFocus();
        this._followPointer(true);
    }

    _underPointer(x, y) {
        const actors = global.get_window_actors();
        for (let i = actors.length - 1; i >= 0; --i) {
            const w = actors[i].get_meta_window();
            if (!w || w.minimized || !w.showing_on_its_workspace())
                continue;
            const r = w.get_frame_rect();
            if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)
                return w;
        }
        return null;
    }

    _followPointer(always) {
        const [x, y] = global.get_pointer();
        const w = this._underPointer(x, y);
        if (!always && w === this._pointerWindow && x === this._pointerX && y === this._pointerY)
            return;
        this._pointerWindow = w;
        this._pointerX = x;
        this._pointerY = y;
        this._send("pointer", w, x, y);
    }

    _sendFocus() {
        const [x, y] = global.get_pointer();
        this._send("focus", global.display.focus_window, x, y);
    }

    _send(kind, w, x, y) {
        if (!this._destination)
            return;
        let app = "";
        if (w) {
            app = w.get_sandboxed_app_id() || w.get_gtk_application_id() || "";
            if (!app) {
                const tracked = Shell.WindowTracker.get_default().get_window_app(w);
                const id = tracked ? tracked.get_id() : "";
                if (id && !id.startsWith("window:"))
                    app = id;
            }
        }
        const destination = this._destination;
        const parameters = new GLib.Variant("(sissudd)", [kind, w ? w.get_pid() : 0, w ? (w.get_wm_class() || "") : "",
            app, w ? (w.get_id() % 4294967296) : 0, x, y]);
        Gio.DBus.session.call(destination, TARGET_PATH, TARGET_IFACE, "target", parameters, null,
            Gio.DBusCallFlags.NO_AUTO_START, -1, null, (connection, result) => {
                try {
                    connection.call_finish(result);
                } catch (e) {
                    // The program is gone: report to no one until it asks again.
                    if (this._destination === destination)
                        this._destination = null;
                }
            });
    }
}

function init() {
    return new TargetsExtension();
}
)JS")
        .arg(kExtensionPath, kExtensionInterface, kObjectPath, kInterface);
}

}  // namespace

// Takes the extension's reports on its own thread (D-Bus delivers them to the thread an
// object lives on), asks the extension to report, and publishes.
class GnomeShellTargetsReceiver final : public QDBusVirtualObject {
public:
    explicit GnomeShellTargetsReceiver(GnomeShellInputTargets::Options options)
        : m_options(std::move(options)),
          m_processes({.application = m_options.application, .parent = m_options.parent, .group = m_options.group})
    {}

    // On the receiving thread.
    void begin()
    {
        m_watcher = new QDBusServiceWatcher(kShellService, m_options.bus, QDBusServiceWatcher::WatchForOwnerChange,
                                            this);
        QObject::connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             m_shell = owner;
                             m_running = false;
                             if (!owner.isEmpty())
                                 follow();  // the shell came back
                         });
        if (!m_options.bus.registerVirtualObject(kObjectPath, this)) {
            qWarning().noquote() << QStringLiteral("events name no application: cannot take the shell's reports at %1")
                                        .arg(kObjectPath);
            return;
        }
        // The extension says when it starts, so that a program that asked too early asks again
        // (the bus calls a slot: the timer's, which then asks).
        m_ready = new QTimer(this);
        m_ready->setSingleShot(true);
        m_ready->setInterval(0);
        QObject::connect(m_ready, &QTimer::timeout, this, [this] { follow(); });
        m_options.bus.connect(kShellService, kExtensionPath, kExtensionInterface, QStringLiteral("Ready"), m_ready,
                              SLOT(start()));
        const QDBusReply<QString> owner = m_options.bus.interface()->serviceOwner(kShellService);
        m_shell = owner.isValid() ? owner.value() : QString();
        if (m_shell.isEmpty()) {
            qWarning() << "events name no application: GNOME Shell is not on the session bus (yet)";
            return;
        }
        follow();
    }

    // On the receiving thread.
    void end()
    {
        if (m_ended)
            return;
        m_ended = true;
        delete m_watcher;
        m_watcher = nullptr;
        if (m_ready)
            m_options.bus.disconnect(kShellService, kExtensionPath, kExtensionInterface, QStringLiteral("Ready"),
                                     m_ready, SLOT(start()));
        m_options.bus.unregisterObject(kObjectPath);
        m_running = false;
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1StringView("target"))
            return false;
        // Only the shell may say where input goes: any other client could send it anywhere.
        if (m_shell.isEmpty() || message.service() != m_shell) {
            connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                     QStringLiteral("only GNOME Shell reports targets")));
            return true;
        }
        const QVariantList arguments = message.arguments();
        if (arguments.size() != 7) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("seven arguments")));
            return true;
        }
        const QString kind = arguments[0].toString();
        InputTarget target;
        target.processId = qint32(arguments[1].toLongLong());
        target.window = quint32(arguments[4].toLongLong());
        target.setApplicationIdentifier(applicationOf(target.processId, arguments[2].toString(),
                                                      arguments[3].toString()));
        if (kind == QLatin1StringView("focus"))
            m_targets.focus = target;
        else if (kind == QLatin1StringView("pointer"))
            m_targets.pointer = target;
        else {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("focus or pointer")));
            return true;
        }
        m_targets.pointerPlaceKnown = true;
        m_targets.pointerX = arguments[5].toDouble();
        m_targets.pointerY = arguments[6].toDouble();
        m_targets.known = true;
        m_targets.answeredAt = steadyNow();
        // The process first: a reader that sees the target's process finds it among these.
        m_processes.learnTarget(target.processId);
        m_processes.publish();
        m_published.store(m_targets);
        m_answers.fetch_add(1);
        connection.send(message.createReply());
        return true;
    }

    QString introspect(const QString&) const override
    {
        return QStringLiteral(R"(<interface name="%1"><method name="target">
<arg name="kind" type="s" direction="in"/><arg name="pid" type="i" direction="in"/>
<arg name="wmClass" type="s" direction="in"/><arg name="appId" type="s" direction="in"/>
<arg name="window" type="u" direction="in"/><arg name="x" type="d" direction="in"/>
<arg name="y" type="d" direction="in"/></method></interface>)")
            .arg(kInterface);
    }

    // Any thread.
    bool findProcess(qint32 processId, TargetProcess& out) const { return m_processes.find(processId, out); }

    AtomicSnapshot<InputTargetsSnapshot> m_published;
    std::atomic<quint64> m_answers{0};
    std::atomic<bool> m_running{false};

private:
    // Asks the extension to report to this program; it answers only once the user enabled it.
    void follow()
    {
        if (m_ended)
            return;
        auto* call = new QDBusPendingCallWatcher(
            m_options.bus.asyncCall(QDBusMessage::createMethodCall(kShellService, kExtensionPath,
                                                                   kExtensionInterface, QStringLiteral("Follow")),
                                    10000),
            this);
        QObject::connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            if (call->isError()) {
                qWarning().noquote()
                    << QStringLiteral("events name no application: the shell extension %1 does not answer (%2); "
                                      "enable it with: gnome-extensions enable %1")
                           .arg(GnomeShellInputTargets::extensionUuid(), call->error().message());
                return;
            }
            if (!m_running.exchange(true))
                qInfo() << "events name their applications through the GNOME Shell extension";
        });
    }

private:
    QString applicationOf(qint32 pid, const QString& wmClass, const QString& appId) const
    {
        const QString named = KWinInputTargets::desktopFileIdentifier(appId);
        if (!named.isEmpty())
            return named;
        if (pid > 0 && m_options.application)
            if (const std::optional<QString> identifier = m_options.application(pid))
                return *identifier;
        return wmClass;
    }

    GnomeShellInputTargets::Options m_options;
    TargetProcesses m_processes;
    QDBusServiceWatcher* m_watcher = nullptr;
    QTimer* m_ready = nullptr;
    QString m_shell;  // the shell's unique name on the bus
    bool m_ended = false;
    InputTargetsSnapshot m_targets;
};

QString GnomeShellInputTargets::extensionUuid()
{
    return QStringLiteral("targets@tervalin.org");
}

bool GnomeShellInputTargets::installExtension(const QString& extensionsFolder)
{
    const QString folder = extensionsFolder + QLatin1Char('/') + extensionUuid();
    if (!QDir().mkpath(folder))
        return false;
    for (const auto& [name, source] : {std::pair{QStringLiteral("metadata.json"), metadataSource()},
                                       std::pair{QStringLiteral("extension.js"), extensionSource()}}) {
        QSaveFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(source.toUtf8()) < 0 || !file.commit())
            return false;
    }
    return true;
}

std::unique_ptr<GnomeShellInputTargets> GnomeShellInputTargets::start(Options options)
{
    if (!options.bus.isConnected()) {
        qWarning() << "events name no application: no session bus to reach GNOME Shell";
        return nullptr;
    }
    return std::unique_ptr<GnomeShellInputTargets>(new GnomeShellInputTargets(std::move(options)));
}

GnomeShellInputTargets::GnomeShellInputTargets(Options options)
    : m_receiver(std::make_unique<GnomeShellTargetsReceiver>(std::move(options)))
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("input targets"));
    m_receiver->moveToThread(m_thread);
    m_thread->start();
    QMetaObject::invokeMethod(m_receiver.get(), [receiver = m_receiver.get()] { receiver->begin(); });
}

GnomeShellInputTargets::~GnomeShellInputTargets()
{
    QMetaObject::invokeMethod(m_receiver.get(), [receiver = m_receiver.get()] { receiver->end(); },
                              Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

InputTargetsSnapshot GnomeShellInputTargets::current() const
{
    InputTargetsSnapshot targets;
    m_receiver->m_published.load(targets);
    return targets;
}

bool GnomeShellInputTargets::process(qint32 processId, TargetProcess& out) const
{
    return m_receiver->findProcess(processId, out);
}

quint64 GnomeShellInputTargets::answers() const
{
    return m_receiver->m_answers.load();
}

bool GnomeShellInputTargets::running() const
{
    return m_receiver->m_running.load();
}
