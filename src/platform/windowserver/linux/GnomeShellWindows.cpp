/*
 * Lists, moves and pictures windows by talking over D-Bus to an extension inside GNOME Shell. The
 * receiver registers an object on the bus and asks the extension to push to it. Each accepted push
 * replaces one immutable snapshot, and queries answer from that snapshot without a bus call,
 * except picture(), which waits for the shell. Commands are sent without waiting, so their effect
 * shows only in a later push; frames asked for are remembered briefly to bridge that gap. With no
 * snapshot, queries report absence, failure or an empty list.
 */
#include "platform/windowserver/linux/GnomeShellWindows.h"

#include "platform/targets/linux/GnomeShellInputTargets.h"
#include "platform/windowserver/linux/GnomeShellWindowList.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

const QString kShellService = QStringLiteral("org.gnome.Shell");
// How long a frame asked for stands in for the shell's, which shows it once the client resized.
constexpr qint64 kRequestMemoryMs = 1000;

using ShellWindow = GnomeShellWindowList::Window;
using ShellState = GnomeShellWindowList::State;

}  // namespace

// Takes the extension's pushes on the main thread and keeps the latest, which picture() may
// also read from another thread.
class GnomeShellWindowsReceiver final : public QDBusVirtualObject {
public:
    explicit GnomeShellWindowsReceiver(QDBusConnection bus) : m_bus(std::move(bus)) {}

    // The owner watcher is made before the current owner is asked for, so a shell that starts in
    // between is noticed. The object is registered before the first watch() below, because the
    // extension answers that call with pushes to this path.
    void begin()
    {
        m_watcher =
            new QDBusServiceWatcher(kShellService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        QObject::connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             // handleMessage() compares senders with this name. It is empty once
                             // the shell has left, and then pushes are refused until a new owner
                             // appears.
                             m_shell = owner;
                             publish(nullptr);  // what the old shell said is gone
                             if (!owner.isEmpty())
                                 watch();
                         });
        if (!m_bus.registerVirtualObject(GnomeShellInputTargets::windowsObjectPath(), this)) {
            qWarning().noquote() << QStringLiteral(
                                        "no window management: cannot take the shell's window lists at %1")
                                        .arg(GnomeShellInputTargets::windowsObjectPath());
            return;
        }
        m_registered = true;
        // The extension says when it starts and when the program's bus name changes hands: then
        // the program asks again (the bus calls a slot: the timer's).
        m_ready = new QTimer(this);
        // This class declares no slots, so the signal can only start the timer, and watch() then
        // runs from the event loop. Several signals before the timer fires lead to one call.
        m_ready->setSingleShot(true);
        m_ready->setInterval(0);
        QObject::connect(m_ready, &QTimer::timeout, this, [this] { watch(); });
        m_bus.connect(kShellService, GnomeShellInputTargets::extensionPath(),
                      GnomeShellInputTargets::extensionInterface(), QStringLiteral("Ready"), m_ready,
                      SLOT(start()));
        // Disabled, the extension moves nothing and its last list grows stale: a move made from
        // it after its return could take the wrong window. Nothing is known until it lists anew.
        m_leaving = new QTimer(this);
        m_leaving->setSingleShot(true);
        m_leaving->setInterval(0);
        QObject::connect(m_leaving, &QTimer::timeout, this, [this] { publish(nullptr); });
        m_bus.connect(kShellService, GnomeShellInputTargets::extensionPath(),
                      GnomeShellInputTargets::extensionInterface(), QStringLiteral("Leaving"), m_leaving,
                      SLOT(start()));
        // An invalid reply, as when no shell is running, leaves the name empty; the owner watcher
        // takes over when a shell appears.
        const QDBusReply<QString> owner = m_bus.interface()->serviceOwner(kShellService);
        m_shell = owner.isValid() ? owner.value() : QString();
        if (!m_shell.isEmpty())
            watch();
    }

    // Undoes begin() while the timers still exist, since the disconnect calls name them as
    // receivers. The watcher goes first so that no owner change can start another watch(). The
    // checks cover a begin() that returned early, when there are no timers and no registered
    // object.
    void end()
    {
        delete m_watcher;
        m_watcher = nullptr;
        if (m_ready)
            m_bus.disconnect(kShellService, GnomeShellInputTargets::extensionPath(),
                             GnomeShellInputTargets::extensionInterface(), QStringLiteral("Ready"), m_ready,
                             SLOT(start()));
        if (m_leaving)
            m_bus.disconnect(kShellService, GnomeShellInputTargets::extensionPath(),
                             GnomeShellInputTargets::extensionInterface(), QStringLiteral("Leaving"), m_leaving,
                             SLOT(start()));
        if (m_registered)
            m_bus.unregisterObject(GnomeShellInputTargets::windowsObjectPath());
    }

    // Returning false leaves the message to Qt, which answers it with an error; true means that a
    // reply was sent here. The sender is checked before its text is parsed, and a refused push
    // leaves the former snapshot in place.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1StringView("windows"))
            return false;
        // Only the shell knows the windows: a list from anyone else could send moves astray.
        if (m_shell.isEmpty() || message.service() != m_shell) {
            connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                     QStringLiteral("only GNOME Shell lists windows")));
            return true;
        }
        std::optional<ShellState> state =
            GnomeShellWindowList::parse(message.arguments().value(0).toString());
        if (!state) {
            connection.send(
                message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("a JSON window list")));
            return true;
        }
        // The snapshot is swapped whole and never edited, so a reader that still holds the older
        // one keeps a consistent list, and its pointers into that list stay valid.
        publish(std::make_shared<const ShellState>(std::move(*state)));
        // Counts accepted pushes only, once their state is in place. Dropping the snapshot does
        // not change the count.
        ++m_updates;
        connection.send(message.createReply());
        return true;
    }

    // Describes the one method that handleMessage() accepts, with its single string argument; the
    // two have to be changed together.
    QString introspect(const QString&) const override
    {
        return QStringLiteral(R"(<interface name="%1"><method name="windows">
<arg name="state" type="s" direction="in"/></method></interface>)")
            .arg(GnomeShellInputTargets::windowsInterface());
    }

    // Any thread.
    std::shared_ptr<const ShellState> state() const
    {
        // The lock covers only the copy of the pointer. Searching the list happens outside it, on
        // a state that no longer changes.
        const std::lock_guard lock(m_mutex);
        return m_state;
    }

    // Only builds the message: the caller appends the arguments and chooses between a blocking and
    // an asynchronous call.
    QDBusMessage call(const QString& method) const
    {
        return QDBusMessage::createMethodCall(kShellService, GnomeShellInputTargets::extensionPath(),
                                              GnomeShellInputTargets::extensionInterface(), method);
    }

    QDBusConnection m_bus;
    quint64 m_updates = 0;

private:
    // A null state means that nothing is known about the windows, which is different from a state
    // with an empty list.
    void publish(std::shared_ptr<const ShellState> state)
    {
        const std::lock_guard lock(m_mutex);
        m_state = std::move(state);
    }

    // Asks the extension to push the windows to this program.
    void watch()
    {
        // The reply is only logged; the windows themselves arrive through handleMessage(). The
        // watcher is a child of the receiver, so a call still pending after up to 10 seconds of
        // waiting never outlives it.
        auto* call =
            new QDBusPendingCallWatcher(m_bus.asyncCall(this->call(QStringLiteral("Watch")), 10000), this);
        QObject::connect(
            call, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* call) {
                // Deleted later because the watcher is still emitting this signal.
                call->deleteLater();
                if (call->isError())
                    qWarning().noquote()
                        << QStringLiteral("no window management: the shell extension %1 does not answer (%2)")
                               .arg(GnomeShellInputTargets::extensionUuid(), call->error().message());
                else
                    qInfo() << "windows are listed and moved through the GNOME Shell extension";
            });
    }

    QDBusServiceWatcher* m_watcher = nullptr;
    QTimer* m_ready = nullptr;
    QTimer* m_leaving = nullptr;
    QString m_shell;  // the shell's unique name on the bus
    bool m_registered = false;
    mutable std::mutex m_mutex;
    // Null until the first accepted push, and again after the shell's bus name changes hands or
    // the extension says it is leaving.
    std::shared_ptr<const ShellState> m_state;
};

GnomeShellWindows::GnomeShellWindows() : GnomeShellWindows(Options{}) {}

GnomeShellWindows::GnomeShellWindows(Options options)
    : m_receiver(std::make_unique<GnomeShellWindowsReceiver>(std::move(options.bus)))
{
    m_receiver->begin();
}

// The receiver has to leave the bus while it is still whole; it is destroyed afterwards with the
// members.
GnomeShellWindows::~GnomeShellWindows()
{
    m_receiver->end();
}

quint64 GnomeShellWindows::updates() const
{
    return m_receiver->m_updates;
}

// Absent means there is no snapshot; an empty list means the push named no monitors.
std::optional<QList<GnomeShellWindows::Monitor>> GnomeShellWindows::monitors() const
{
    const auto s = m_receiver->state();
    if (!s)
        return std::nullopt;
    return s->monitors;
}

bool GnomeShellWindows::isAvailable() const
{
    return m_receiver->state() != nullptr;
}

// A missing snapshot and a process without windows give the same answer, so a list that is
// returned has at least one window. It keeps the front to back order and includes minimised
// windows.
std::optional<QList<WindowElement>> GnomeShellWindows::applicationWindows(pid_t pid) const
{
    const auto s = m_receiver->state();
    if (!s)
        return std::nullopt;
    QList<WindowElement> out;
    for (const ShellWindow& w : s->windows)
        if (w.pid == pid)
            out << WindowElement{w.id};
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

// The focused window wins if it belongs to the process; otherwise its frontmost shown window is
// taken. With the focus on a window of process 7, and process 9 owning a minimised window in front
// of a shown one, asking for 9 gives the shown one.
FocusedWindowAnswer GnomeShellWindows::focusedWindow(pid_t pid) const
{
    const auto s = m_receiver->state();
    if (!s)
        return {std::nullopt, WindowElementError::failure};
    if (const ShellWindow* focus = s->find(s->focus); focus && focus->pid == pid)
        return {WindowElement{focus->id}, {}};
    for (const ShellWindow& w : s->windows)
        if (w.pid == pid && w.shown)
            return {WindowElement{w.id}, {}};
    return {};
}

// Gives the remembered frame while the shell's own lags behind, so that position() called right
// after setPosition() tells the new place. The entry goes once all four numbers are less than 1
// apart or 1000 ms have passed; from then on the shell's frame counts, even if the request was
// refused. With x shown as 100, an asked 100.4 has arrived and 101.4 has not.
std::optional<QRectF> GnomeShellWindows::pendingFrame(quint64 window, const QRectF& shown) const
{
    const auto it = m_requested.find(window);
    if (it == m_requested.end())
        return std::nullopt;
    // Within a pixel: the shell's frames are whole pixels.
    const QRectF& asked = it->frame;
    const bool arrived = std::abs(asked.x() - shown.x()) < 1 && std::abs(asked.y() - shown.y()) < 1 &&
                         std::abs(asked.width() - shown.width()) < 1 &&
                         std::abs(asked.height() - shown.height()) < 1;
    if (arrived || QDateTime::currentMSecsSinceEpoch() - it->at >= kRequestMemoryMs) {
        // `asked` refers into this entry and must not be read after the erase.
        m_requested.erase(it);
        return std::nullopt;
    }
    return asked;
}

std::optional<QPointF> GnomeShellWindows::position(const WindowElement& window) const
{
    // `w` points into the snapshot, which `s` keeps alive: a push may replace the receiver's own
    // at any time, so `s` has to stay in scope as long as `w` is used.
    const auto s = m_receiver->state();
    const ShellWindow* w = s ? s->find(window.id) : nullptr;
    if (!w)
        return std::nullopt;
    return pendingFrame(window.id, w->frame).value_or(w->frame).topLeft();
}

std::optional<QSizeF> GnomeShellWindows::size(const WindowElement& window) const
{
    const auto s = m_receiver->state();
    const ShellWindow* w = s ? s->find(window.id) : nullptr;
    if (!w)
        return std::nullopt;
    return pendingFrame(window.id, w->frame).value_or(w->frame).size();
}

// A request under way is not taken into account here: until the next push this gives the old
// value, unlike position() and size().
std::optional<bool> GnomeShellWindows::isMinimized(const WindowElement& window) const
{
    const auto s = m_receiver->state();
    const ShellWindow* w = s ? s->find(window.id) : nullptr;
    return w ? std::optional(w->minimized) : std::nullopt;
}

std::optional<QString> GnomeShellWindows::title(const WindowElement& window) const
{
    const auto s = m_receiver->state();
    const ShellWindow* w = s ? s->find(window.id) : nullptr;
    return w ? std::optional(w->title) : std::nullopt;
}

std::optional<WindowRole> GnomeShellWindows::role(const WindowElement& window) const
{
    const auto s = m_receiver->state();
    const ShellWindow* w = s ? s->find(window.id) : nullptr;
    return w ? std::optional(w->role()) : std::nullopt;
}

// The way out for all commands except pictures. A missing snapshot is a failure and an unlisted
// window an invalid element; `none` means only that the call was sent. A refusal by the extension
// comes later and is just logged.
WindowElementError GnomeShellWindows::request(const WindowElement& window, const QString& action,
                                              QRect arguments)
{
    const auto s = m_receiver->state();
    if (!s)
        return WindowElementError::failure;
    if (!s->find(window.id))
        return WindowElementError::invalidElement;
    QDBusMessage call = m_receiver->call(QStringLiteral("Act"));
    // The id is cast so that D-Bus carries it as an unsigned 64-bit number; the four rectangle
    // values follow as plain ints, in the order x, y, width, height.
    call << QVariant::fromValue(qulonglong(window.id)) << action << arguments.x() << arguments.y()
         << arguments.width() << arguments.height();
    // Not waited for: the mirror shows what became of it.
    auto* watcher = new QDBusPendingCallWatcher(m_receiver->m_bus.asyncCall(call, 5000), m_receiver.get());
    // The action is captured by value because the reply comes after this method has returned.
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [action](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            if (w->isError())
                qWarning().noquote() << QStringLiteral("the shell extension refused to %1 a window: %2")
                                            .arg(action, w->error().message());
        });
    return WindowElementError::none;
}

// Moving and resizing share this path because the extension takes a whole frame. Take a window at
// 0,0 of 800 by 600: setPosition(100,50) followed at once by setSize(400,300) finds the remembered
// 100,50 and asks for 400 by 300 there. Built on the shell's frame alone, the second request would
// send the window back to 0,0.
WindowElementError GnomeShellWindows::requestFrame(const WindowElement& window,
                                                   std::optional<QPointF> position,
                                                   std::optional<QSizeF> size)
{
    const auto s = m_receiver->state();
    const ShellWindow* w = s ? s->find(window.id) : nullptr;
    if (!w)
        return s ? WindowElementError::invalidElement : WindowElementError::failure;
    // The part not given now as last asked for, which the shell may not show yet.
    const QRectF base = pendingFrame(window.id, w->frame).value_or(w->frame);
    const QRectF frame(position.value_or(base.topLeft()), size.value_or(base.size()));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The frame is kept unrounded, so a following partial request starts from what was asked and
    // rounding does not add up. The time starts anew with each request.
    m_requested.insert(window.id, {frame, now});
    // pendingFrame() erases an entry only when its window is asked about, so entries of closed
    // windows would pile up. Past 64, those at least 1000 ms old are dropped; younger ones stay,
    // even if more than 64 remain.
    if (m_requested.size() > 64)  // of windows long gone
        m_requested.removeIf([&](const auto& entry) { return now - entry.value().at >= kRequestMemoryMs; });
    // The extension gets whole pixels. A width of 0.3 at x 0 rounds to 0 and is raised to 1 below,
    // so no empty frame is sent.
    const QRect pixels = frame.toRect();
    return request(window, QStringLiteral("frame"),
                   QRect(pixels.topLeft(), QSize(std::max(1, pixels.width()), std::max(1, pixels.height()))));
}

WindowElementError GnomeShellWindows::setPosition(const WindowElement& window, QPointF position)
{
    return requestFrame(window, position, std::nullopt);
}

WindowElementError GnomeShellWindows::setSize(const WindowElement& window, QSizeF size)
{
    return requestFrame(window, std::nullopt, size);
}

WindowElementError GnomeShellWindows::setMinimized(const WindowElement& window, bool minimized)
{
    return request(window, minimized ? QStringLiteral("minimize") : QStringLiteral("unminimize"));
}

WindowElementError GnomeShellWindows::raise(const WindowElement& window)
{
    return request(window, QStringLiteral("raise"));
}

WindowElementError GnomeShellWindows::activate(const WindowElement& window)
{
    return request(window, QStringLiteral("activate"));
}

WindowElementError GnomeShellWindows::unmaximize(const WindowElement& window)
{
    return request(window, QStringLiteral("unmaximize"));
}

// Both filters may apply at once. The byFocus bit changes nothing here: the records keep the order
// of the push.
std::optional<QList<WindowListRecord>> GnomeShellWindows::windows(unsigned options) const
{
    const auto s = m_receiver->state();
    if (!s)
        return std::nullopt;
    QList<WindowListRecord> out;
    for (const ShellWindow& w : s->windows) {
        if ((options & WindowListOption::onScreenOnly) && !w.shown)
            continue;
        if ((options & WindowListOption::excludeDesktopElements) && w.layer() == ShellWindow::desktopLayer)
            continue;
        WindowListRecord r;
        r.layer = w.layer();
        r.ownerPid = w.pid;
        // A record's number has 32 bits, so the id keeps only its low half: 4294967301 becomes 5.
        // picture() shortens the ids in the same way to find the window again.
        r.number = quint32(w.id);
        r.bounds = WindowListBounds{w.frame.x(), w.frame.y(), w.frame.width(), w.frame.height()};
        r.ownerName = w.name;
        r.name = w.title;
        r.isOnscreen = w.shown;
        out << r;
    }
    return out;
}

// Reads the snapshot and leaves m_requested alone, which matters because this may run outside the
// main thread. `s` keeps the found window valid during the blocking call, even if a push arrives
// meanwhile.
WindowPicture GnomeShellWindows::picture(quint32 number) const
{
    const auto s = m_receiver->state();
    if (!s)
        return {QImage(), WindowPicture::Missing::failed};
    const auto it = std::find_if(s->windows.begin(), s->windows.end(),
                                 [&](const ShellWindow& w) { return quint32(w.id) == number; });
    if (it == s->windows.end())
        return {QImage(), WindowPicture::Missing::failed};
    // A window known to be hidden is answered without asking the shell.
    if (!it->shown)
        return {QImage(), WindowPicture::Missing::unmapped};
    // The shell writes the picture into a file of the program's own (0600), handed over open.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The file is removed when `file` goes out of scope, so every return below cleans it up.
    QTemporaryFile file(folder + QStringLiteral("/tervalin-window-XXXXXX.png"));
    if (!file.open())
        return {QImage(), WindowPicture::Missing::failed};
    QDBusMessage call = m_receiver->call(QStringLiteral("Picture"));
    // The window's full id is sent, not the shortened number. The descriptor object duplicates the
    // handle, so `file` keeps its own for reading afterwards.
    call << QVariant::fromValue(qulonglong(it->id))
         << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle()));
    // Blocks the calling thread for at most 5 seconds, because the file can be read only after the
    // shell has replied.
    const QDBusMessage reply = m_receiver->m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {QImage(), WindowPicture::Missing::failed};
    // Empty text means success. "unmapped" covers a window hidden since the snapshot was taken;
    // other text counts as a failure.
    const QString why = reply.arguments().value(0).toString();
    if (why == QLatin1StringView("unmapped"))
        return {QImage(), WindowPicture::Missing::unmapped};
    if (!why.isEmpty())
        return {QImage(), WindowPicture::Missing::failed};
    // The duplicated descriptor shares its file position with this one, so writing through it
    // moves the position here too; reading has to start again at the beginning.
    file.seek(0);
    QImage image;
    if (!image.loadFromData(file.readAll(), "PNG"))
        return {QImage(), WindowPicture::Missing::failed};
    return {image, WindowPicture::Missing::none};
}

// Gathers the windows into one entry per process. Name and instance come from the rearmost window,
// while `regular` becomes true as soon as one window is both standard and listed. A process with a
// dialog at the back and a listed normal window in front starts as not regular and is changed by
// the second window.
QList<WorkspaceApplication> GnomeShellWindows::runningApplications() const
{
    QList<WorkspaceApplication> out;
    const auto s = m_receiver->state();
    if (!s)
        return out;
    // In the order the applications appeared: the windows from back to front stand in for it.
    for (auto w = s->windows.rbegin(); w != s->windows.rend(); ++w) {
        // parse() gives pid 0 when the push names none; such windows cannot be tied to a process.
        if (w->pid <= 0)
            continue;
        const bool standard = w->role() == WindowRole::standard && w->listed;
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const WorkspaceApplication& a) { return a.pid == w->pid; });
        if (it == out.end())
            out << WorkspaceApplication{w->pid, w->name.isEmpty() ? std::nullopt : std::optional(w->name),
                                        standard, QImage(), w->instance};
        else
            it->regular = it->regular || standard;
    }
    return out;
}

// The list is built anew for each call, so only a process with a window in the current snapshot is
// found.
std::optional<WorkspaceApplication> GnomeShellWindows::application(pid_t pid) const
{
    for (const WorkspaceApplication& a : runningApplications())
        if (a.pid == pid)
            return a;
    return std::nullopt;
}

// Follows the focus alone: unlike focusedWindow(), it does not fall back to another window, so
// without a focused window there is no frontmost application.
std::optional<WorkspaceApplication> GnomeShellWindows::frontmostApplication() const
{
    const auto s = m_receiver->state();
    const ShellWindow* focus = s ? s->find(s->focus) : nullptr;
    return focus && focus->pid > 0 ? application(focus->pid) : std::nullopt;
}

// Takes the frontmost window of the process that is not minimised. `shown` is not asked, so a
// window on another workspace qualifies too. If all are minimised nothing is sent and the answer
// is false; true means only that the request went out.
bool GnomeShellWindows::activate(pid_t pid)
{
    const auto s = m_receiver->state();
    if (!s)
        return false;
    for (const ShellWindow& w : s->windows)
        if (w.pid == pid && !w.minimized)
            return request(WindowElement{w.id}, QStringLiteral("activate")) == WindowElementError::none;
    return false;
}
