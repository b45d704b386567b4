/*
 * Turns D-Bus traffic with the shell extension into a change count, a change callback and blocking
 * reads. The receiver lives on a thread of its own: it asks the extension to watch, takes the
 * "changed" calls, raises the count and runs the observer. Reads take another path, as they run on
 * the caller's thread and call the extension directly, first for the offered types and then for
 * one type's data. The two sides share the atomics and the mutex-guarded callback inside the
 * receiver. The receiver must be moved to its thread before begin() is queued, and end() must
 * finish there before the thread quits.
 */
#include "platform/clipboardmonitor/linux/GnomeShellClipboardMonitor.h"

#include "platform/clipboardmonitor/linux/ClipboardPipe.h"
#include "platform/targets/linux/GnomeShellInputTargets.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QDebug>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <mutex>

namespace {

const QString kGnomeShellClipboardMonitorShellService = QStringLiteral("org.gnome.Shell");

QDBusMessage toExtension(const QString& method)
{
    return QDBusMessage::createMethodCall(kGnomeShellClipboardMonitorShellService,
                                          GnomeShellInputTargets::extensionPath(),
                                          GnomeShellInputTargets::extensionInterface(), method);
}

}  // namespace

// Takes the extension's notices on the monitor's thread and asks it to send them.
class GnomeShellClipboardReceiver final : public QDBusVirtualObject {
public:
    explicit GnomeShellClipboardReceiver(QDBusConnection bus) : m_bus(std::move(bus)) {}

    // On the receiving thread.
    void begin()
    {
        // The owner watch is set up before the current owner is looked up below, so a shell that
        // starts in between is still noticed.
        m_watcher = new QDBusServiceWatcher(kGnomeShellClipboardMonitorShellService, m_bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
        QObject::connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             // This is the shell's unique bus name, the form in which a message
                             // names its sender, so handleMessage() can compare the two. It is
                             // empty while no shell runs.
                             m_shell = owner;
                             // A new shell process knows nothing of the earlier request. Clearing
                             // the flag also makes the next successful answer count as a fresh
                             // start in watch().
                             m_watching = false;
                             if (!owner.isEmpty())
                                 watch();
                         });
        if (!m_bus.registerVirtualObject(GnomeShellInputTargets::clipboardObjectPath(), this)) {
            qWarning().noquote() << QStringLiteral(
                                        "no clipboard history: cannot take the shell's notices at %1")
                                        .arg(GnomeShellInputTargets::clipboardObjectPath());
            return;
        }
        m_registered = true;
        // The extension says when it starts or the program's bus name changes hands.
        m_ready = new QTimer(this);
        // A bus signal connected by name needs a real slot, and QTimer::start() serves as one,
        // since this class declares none. With an interval of 0 the timer fires on the next turn
        // of the event loop, and several Ready signals before that restart it and end in one
        // watch() call.
        m_ready->setSingleShot(true);
        m_ready->setInterval(0);
        QObject::connect(m_ready, &QTimer::timeout, this, [this] { watch(); });
        m_bus.connect(kGnomeShellClipboardMonitorShellService, GnomeShellInputTargets::extensionPath(),
                      GnomeShellInputTargets::extensionInterface(), QStringLiteral("Ready"), m_ready,
                      SLOT(start()));
        // Disabled, the extension tells nothing more until it is back and says Ready.
        m_leaving = new QTimer(this);
        // It works like the timer above. Were the flag left true, the answer after the next Ready
        // would look like a repeat, and a copy made while the extension was away would raise no
        // change.
        m_leaving->setSingleShot(true);
        m_leaving->setInterval(0);
        QObject::connect(m_leaving, &QTimer::timeout, this, [this] { m_watching = false; });
        m_bus.connect(kGnomeShellClipboardMonitorShellService, GnomeShellInputTargets::extensionPath(),
                      GnomeShellInputTargets::extensionInterface(), QStringLiteral("Leaving"), m_leaving,
                      SLOT(start()));
        // This blocks only the receiver's thread. An invalid answer means that nobody owns the
        // name, and the owner watch then starts things later.
        const QDBusReply<QString> owner =
            m_bus.interface()->serviceOwner(kGnomeShellClipboardMonitorShellService);
        m_shell = owner.isValid() ? owner.value() : QString();
        if (!m_shell.isEmpty())
            watch();
    }

    // On the receiving thread.
    void end()
    {
        // Runs on the receiver's thread because the watcher belongs to it. The timers are children
        // of the receiver and go with it later, so here they are only cut off from the bus.
        delete m_watcher;
        m_watcher = nullptr;
        // Still null when begin() returned early because the object path could not be registered.
        if (m_ready)
            m_bus.disconnect(kGnomeShellClipboardMonitorShellService, GnomeShellInputTargets::extensionPath(),
                             GnomeShellInputTargets::extensionInterface(), QStringLiteral("Ready"), m_ready,
                             SLOT(start()));
        if (m_leaving)
            m_bus.disconnect(kGnomeShellClipboardMonitorShellService, GnomeShellInputTargets::extensionPath(),
                             GnomeShellInputTargets::extensionInterface(), QStringLiteral("Leaving"), m_leaving,
                             SLOT(start()));
        if (m_registered)
            m_bus.unregisterObject(GnomeShellInputTargets::clipboardObjectPath());
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // False leaves the message to QtDBus, which answers that there is no such method.
        if (message.member() != QLatin1StringView("changed"))
            return false;
        // Any program on the bus can call this object, so the sender must be the current owner of
        // the shell's name. With no known shell every call is refused. True is returned because
        // the error reply has already answered the message.
        if (m_shell.isEmpty() || message.service() != m_shell) {
            connection.send(message.createErrorReply(
                QDBusError::AccessDenied, QStringLiteral("only GNOME Shell says the clipboard changed")));
            return true;
        }
        // The count goes up before the callback runs, so an observer that reads changeCount() sees
        // the new value. The reply also goes out first, so the shell does not wait for the
        // observer.
        m_changeCount.fetch_add(1);
        connection.send(message.createReply());
        // The lock is held while the observer runs, so clearing the observer waits for a running
        // call to end. The observer must therefore not call observeChanges() or end its
        // subscription from inside the callback, as this mutex is not recursive.
        std::lock_guard lock(m_changedMutex);
        if (m_changed)
            m_changed();
        return true;
    }

    QString introspect(const QString&) const override
    {
        return QStringLiteral(R"(<interface name="%1"><method name="changed"/></interface>)")
            .arg(GnomeShellInputTargets::clipboardInterface());
    }

    QDBusConnection m_bus;
    // Written on the receiver's thread and read from others through changeCount() and watching(),
    // hence atomic.
    std::atomic<qint64> m_changeCount{0};
    std::atomic<bool> m_watching{false};
    std::mutex m_changedMutex;
    std::function<void()> m_changed;

private:
    void watch()
    {
        // The call is asynchronous, so the thread goes on taking messages for the up to 10 seconds
        // the extension has to answer.
        auto* call = new QDBusPendingCallWatcher(
            m_bus.asyncCall(toExtension(QStringLiteral("WatchClipboard")), 10000), this);
        QObject::connect(
            call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                // Nothing is retried here: the next Ready signal or change of the shell's owner
                // asks again.
                if (call->isError()) {
                    qWarning().noquote()
                        << QStringLiteral(
                               "the clipboard history sees no Wayland copies: the shell extension %1 does "
                               "not answer (%2)")
                               .arg(GnomeShellInputTargets::extensionUuid(), call->error().message());
                    return;
                }
                // Only the first success since the flag was cleared gets in. Two answers in a row,
                // say from begin() and a Ready signal, raise the count by 1 and not by 2.
                if (!m_watching.exchange(true)) {
                    qInfo() << "the clipboard history follows the Wayland clipboard through the GNOME Shell "
                               "extension";
                    // A copy made before this may be there already.
                    m_changeCount.fetch_add(1);
                    std::lock_guard lock(m_changedMutex);
                    if (m_changed)
                        m_changed();
                }
            });
    }

    QDBusServiceWatcher* m_watcher = nullptr;
    QTimer* m_ready = nullptr;
    QTimer* m_leaving = nullptr;
    // Read and written on the receiver's thread alone, so it needs no lock.
    QString m_shell;
    bool m_registered = false;
};

GnomeShellClipboardMonitor::GnomeShellClipboardMonitor() : GnomeShellClipboardMonitor(Options{}) {}

GnomeShellClipboardMonitor::GnomeShellClipboardMonitor(Options options)
    : m_options(std::move(options)), m_receiver(std::make_unique<GnomeShellClipboardReceiver>(m_options.bus))
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("clipboard"));
    // Must come before begin() is queued: the call then runs on the new thread, and the watcher
    // and timers made in it belong there too.
    m_receiver->moveToThread(m_thread);
    m_thread->start();
    // Queued, so the constructor returns before the bus is set up, and watching() is false until
    // the extension has answered.
    QMetaObject::invokeMethod(m_receiver.get(), [receiver = m_receiver.get()] { receiver->begin(); });
}

GnomeShellClipboardMonitor::~GnomeShellClipboardMonitor()
{
    // Waits until end() has run, so no bus call can reach the receiver once it is destroyed.
    // Destroying the monitor on its own thread would deadlock here.
    QMetaObject::invokeMethod(
        m_receiver.get(), [receiver = m_receiver.get()] { receiver->end(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

qint64 GnomeShellClipboardMonitor::changeCount() const
{
    return m_receiver->m_changeCount.load();
}

bool GnomeShellClipboardMonitor::watching() const
{
    return m_receiver->m_watching.load();
}

std::optional<QStringList> GnomeShellClipboardMonitor::offeredTypes() const
{
    const QDBusReply<QStringList> types = m_options.bus.call(toExtension(QStringLiteral("ClipboardTypes")),
                                                             QDBus::Block, m_options.readTimeoutMs);
    // An error, a time-out and an empty list all count as no clipboard content.
    if (!types.isValid() || types.value().isEmpty())
        return std::nullopt;
    return types.value();
}

std::optional<QStringList> GnomeShellClipboardMonitor::targets()
{
    const std::optional<QStringList> offered = offeredTypes();
    return offered ? std::optional(ClipboardPipe::withX11Names(*offered)) : std::nullopt;
}

// Makes two blocking calls, one for the types and one for the data, each with its own time limit.
// With the default 30000 ms a caller can wait up to 60 s.
std::optional<QByteArray> GnomeShellClipboardMonitor::data(const QString& type)
{
    const std::optional<QStringList> offered = offeredTypes();
    if (!offered)
        return std::nullopt;
    const QString wire = ClipboardPipe::wireType(type, *offered);
    // Checked before a file is made or the owner is asked, so a type that is not on offer costs
    // only the first call.
    if (!offered->contains(wire))
        return std::nullopt;
    // The shell writes the data into a file of the program's own (0600, in the runtime folder),
    // handed over open, and says whether the owner gave all of it. (Over a pipe, the call's own
    // copy of the writing end would keep it open until the answer came.)
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The file is removed when this object goes out of scope, on every return path below.
    QTemporaryFile file(folder + QStringLiteral("/tervalin-clipboard-XXXXXX"));
    if (!file.open())
        return std::nullopt;
    QDBusMessage call = toExtension(QStringLiteral("ClipboardRead"));
    call << wire << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle()));
    const QDBusMessage reply = m_options.bus.call(call, QDBus::Block, m_options.readTimeoutMs);
    // A reply without arguments yields an invalid QVariant, which reads as false, so it counts as
    // an incomplete transfer.
    if (reply.type() != QDBusMessage::ReplyMessage || !reply.arguments().value(0).toBool())
        return std::nullopt;
    // The descriptor passed to the shell shares its file position with this one, so after the
    // shell's writes it stands at the end. Without the seek, readAll() would return nothing. A
    // size of exactly kMaxBytes is still accepted.
    if (file.size() > kMaxBytes || !file.seek(0))
        return std::nullopt;
    return file.readAll();
}

// There is room for one observer: a later call replaces the earlier one. The returned Subscription
// holds a pointer to this monitor and must not outlive it.
Subscription GnomeShellClipboardMonitor::observeChanges(std::function<void()> changed)
{
    {
        std::lock_guard lock(m_receiver->m_changedMutex);
        m_receiver->m_changed = std::move(changed);
    }
    return Subscription([this] {
        std::lock_guard lock(m_receiver->m_changedMutex);
        m_receiver->m_changed = nullptr;
    });
}
