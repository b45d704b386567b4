/*
 * Reads and controls application windows under sway over its IPC socket. Reads fetch the container
 * tree anew and turn it into View values, so window state is not cached between calls. Most writes
 * pass through command(), which first checks that the window exists and then addresses it by its
 * container id. A position or size asked for is also kept in m_requested, because a client's late
 * frame can undo it: settleFrames(), on a timer, and frame(), on a read, compare it with the tree
 * and ask again. Names and icons come from desktop entries and are cached per app id.
 */
#include "platform/windowserver/linux/SwayWindowSystem.h"

#include "platform/applications/linux/DesktopEntryFolders.h"
#include "platform/overlays/linux/SwayOverlayPlacement.h"
#include "platform/session/linux/SwayIpc.h"
#include "platform/session/linux/SwayTree.h"
#include "platform/targets/linux/WlrootsInputTargets.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <chrono>

#include <unistd.h>

namespace {

// The side of the icons given with applications.
constexpr int kIconSide = 64;
// How long after the last move or resize a window's frame is checked, how many checks in a
// row it must hold, and how many times a frame that did not hold is asked for again.
constexpr std::chrono::milliseconds kSettleDelay{250};
constexpr int kSettleChecks = 2;
constexpr int kSettleTries = 4;
// How long a read waits for a window whose frame a late frame of its client undid.
constexpr std::chrono::milliseconds kCatchUp{300};

}  // namespace

SwayWindowSystem::SwayWindowSystem(QString socketPath)
    : m_ipc(std::make_unique<SwayIpc>(std::move(socketPath))),
      m_entries(std::make_unique<DesktopEntryFolders>())
{
    // Single shot, so each start() in request() begins the delay anew: a run of quick moves is
    // checked only once it pauses.
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleDelay);
    QObject::connect(&m_settle, &QTimer::timeout, [this] { settleFrames(); });
}

SwayWindowSystem::~SwayWindowSystem() = default;

std::optional<std::vector<SwayWindowSystem::View>> SwayWindowSystem::views(bool byFocus) const
{
    // An absent result means sway gave no usable answer, which callers keep apart from a tree
    // without windows.
    const std::optional<QJsonDocument> tree = m_ipc->ask(SwayIpc::Message::getTree);
    if (!tree || !tree->isObject())
        return std::nullopt;
    return SwayTree::views(tree->object(), m_groups, byFocus);
}

std::optional<SwayWindowSystem::View> SwayWindowSystem::view(const WindowElement& window) const
{
    const std::optional<std::vector<View>> all = views();
    if (!all)
        return std::nullopt;
    const auto it =
        std::find_if(all->begin(), all->end(), [&](const View& v) { return quint64(v.id) == window.id; });
    return it == all->end() ? std::nullopt : std::optional(*it);
}

WindowElementError SwayWindowSystem::command(const WindowElement& window, const QString& commands,
                                             bool floating)
{
    const std::optional<View> v = view(window);
    // No view can mean that the window is gone or that sway does not answer; a second question
    // tells which error applies.
    if (!v)
        return isAvailable() ? WindowElementError::invalidElement : WindowElementError::failure;
    // Only floating windows take a position and a size of their own.
    const QString prefix = floating && !v->floating ? QStringLiteral("floating enable, ") : QString();
    // The commands must be joined by commas, since a semicolon would end the reach of the con_id
    // criterion. Moving tiled window 7 sends "[con_id=7] floating enable, move absolute position
    // 10 px 20 px".
    return m_ipc->run(QStringLiteral("[con_id=%1] %2%3").arg(window.id).arg(prefix, commands))
               ? WindowElementError::none
               : WindowElementError::cannotComplete;
}

void SwayWindowSystem::request(const WindowElement& window, std::optional<QPointF> position,
                               std::optional<QSizeF> size)
{
    // Position and size are merged into one entry, so a move followed by a resize keeps both under
    // watch. Either one starts the counts again.
    RequestedFrame& requested = m_requested[qint64(window.id)];
    if (position)
        requested.position = position;
    if (size)
        requested.size = size;
    requested.tries = 0;
    requested.held = 0;
    m_settle.start();
}

void SwayWindowSystem::settleFrames()
{
    for (auto it = m_requested.begin(); it != m_requested.end();) {
        const std::optional<View> v = view(WindowElement{quint64(it.key())});
        // A window that is gone, or tiled again so that sway decides its frame, is no longer
        // followed.
        if (!v || !v->floating) {
            it = m_requested.erase(it);
            continue;
        }
        const bool held = holds(*v, *it);
        // A frame that matches at two checks in a row is settled and dropped. One that keeps
        // failing is asked for again at the first four failures and given up at the fifth. tries
        // is not reset by a match, so a client that keeps changing its frame cannot prolong this
        // for ever.
        if (held ? ++it->held >= kSettleChecks : ++it->tries > kSettleTries) {
            it = m_requested.erase(it);
            continue;
        }
        if (!held) {
            // Matches must be consecutive, so a miss starts their count again.
            it->held = 0;
            reassert(it.key(), *it);
        }
        ++it;
    }
    // The timer runs on only while some request is still open.
    if (!m_requested.isEmpty())
        m_settle.start();
}

bool SwayWindowSystem::isAvailable() const
{
    // Only whether an answer comes matters here; its content is not looked at.
    return m_ipc->request(SwayIpc::Message::getWorkspaces).has_value();
}

std::optional<QList<WindowElement>> SwayWindowSystem::applicationWindows(pid_t pid) const
{
    const std::optional<std::vector<View>> all = views();
    if (!all)
        return std::nullopt;
    QList<WindowElement> out;
    for (const View& v : *all) {
        if (v.pid == pid)
            out << WindowElement{quint64(v.id)};
    }
    // A process without windows gives the same absent result as a sway that does not answer.
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

FocusedWindowAnswer SwayWindowSystem::focusedWindow(pid_t pid) const
{
    const std::optional<std::vector<View>> all = views();
    if (!all)
        return {std::nullopt, WindowElementError::failure};
    // The focused window of the process wins. Failing that, its first visible one in the tree's
    // order is taken, and with neither the answer holds no window and is not marked as a failure.
    for (const View& v : *all) {
        if (v.pid == pid && v.focused)
            return {WindowElement{quint64(v.id)}, {}};
    }
    for (const View& v : *all) {
        if (v.pid == pid && v.visible)
            return {WindowElement{quint64(v.id)}, {}};
    }
    return {};
}

std::optional<QRectF> SwayWindowSystem::frame(const WindowElement& window) const
{
    std::optional<View> v = view(window);
    const auto requested = m_requested.constFind(qint64(window.id));
    // The usual case costs one reading of the tree: nothing was asked of this window, or it
    // already has the frame asked for.
    if (!v || requested == m_requested.constEnd() || holds(*v, *requested))
        return v ? std::optional(v->frame) : std::nullopt;
    // A late frame of the client undid the last request: asked again, and given a moment to
    // follow, so that what is read back is where the window comes to rest.
    reassert(requested.key(), *requested);
    QElapsedTimer waited;
    waited.start();
    // Blocks the calling thread, looking about every 20 ms for up to 300 ms. It ends early when
    // the frame matches or the window disappears.
    while (waited.elapsed() < kCatchUp.count()) {
        QThread::msleep(20);
        v = view(window);
        if (!v || holds(*v, *requested))
            break;
    }
    // When the time runs out this is the last frame read, even if it still differs. The request
    // stays in m_requested for settleFrames() to finish.
    return v ? std::optional(v->frame) : std::nullopt;
}

bool SwayWindowSystem::holds(const View& v, const RequestedFrame& requested)
{
    // A part never asked for counts as held. Exact comparison works because setPosition() and
    // setSize() store whole numbers.
    return (!requested.position || v.frame.topLeft() == *requested.position) &&
           (!requested.size || v.frame.size() == *requested.size);
}

// Leaves the counters alone, so a read that calls this does not use up the tries of
// settleFrames(). The result is ignored because a later look at the frame shows whether it worked.
void SwayWindowSystem::reassert(qint64 id, const RequestedFrame& requested) const
{
    // Resizing keeps the centre: the position comes after.
    QStringList commands;
    if (requested.size)
        commands << resizeCommand(*requested.size);
    if (requested.position)
        commands << moveCommand(*requested.position);
    (void)m_ipc->run(QStringLiteral("[con_id=%1] %2").arg(id).arg(commands.join(QStringLiteral(", "))));
}

std::optional<QPointF> SwayWindowSystem::position(const WindowElement& window) const
{
    // position() and size() each go through frame(), so either may wait for a client to catch up.
    const std::optional<QRectF> f = frame(window);
    return f ? std::optional(f->topLeft()) : std::nullopt;
}

std::optional<QSizeF> SwayWindowSystem::size(const WindowElement& window) const
{
    const std::optional<QRectF> f = frame(window);
    return f ? std::optional(f->size()) : std::nullopt;
}

std::optional<bool> SwayWindowSystem::isMinimized(const WindowElement& window) const
{
    const std::optional<View> v = view(window);
    return v ? std::optional(v->minimized) : std::nullopt;
}

std::optional<QString> SwayWindowSystem::title(const WindowElement& window) const
{
    const std::optional<View> v = view(window);
    return v ? std::optional(v->title) : std::nullopt;
}

std::optional<WindowRole> SwayWindowSystem::role(const WindowElement& window) const
{
    const std::optional<View> v = view(window);
    return v ? std::optional(v->role) : std::nullopt;
}

QString SwayWindowSystem::moveCommand(QPointF position)
{
    // The position of the container's outer corner, title bar included, on the whole layout of
    // outputs.
    return QStringLiteral("move absolute position %1 px %2 px")
        .arg(qRound(position.x()))
        .arg(qRound(position.y()));
}

QString SwayWindowSystem::resizeCommand(QSizeF size)
{
    // The size of the whole container, title bar and borders included.
    return QStringLiteral("resize set width %1 px height %2 px")
        .arg(qRound(size.width()))
        .arg(qRound(size.height()));
}

WindowElementError SwayWindowSystem::setPosition(const WindowElement& window, QPointF position)
{
    // Rounded before use, so that the command and the remembered request agree: 10.6 is sent and
    // stored as 11. Storing 10.6 would make holds() fail at each check.
    const QPointF at(qRound(position.x()), qRound(position.y()));
    const WindowElementError error = command(window, moveCommand(at), true);
    // Only a command sway accepted is followed up; a refused one must not be repeated by the
    // timer.
    if (error == WindowElementError::none)
        request(window, at, std::nullopt);
    return error;
}

WindowElementError SwayWindowSystem::setSize(const WindowElement& window, QSizeF size)
{
    // Neither side goes below one pixel: a width of 0.3 rounds to 0 and is raised to 1.
    const QSizeF whole(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())));
    const WindowElementError error = command(window, resizeCommand(whole), true);
    if (error == WindowElementError::none)
        request(window, std::nullopt, whole);
    return error;
}

WindowElementError SwayWindowSystem::setMinimized(const WindowElement& window, bool minimized)
{
    const std::optional<View> v = view(window);
    if (!v)
        return isAvailable() ? WindowElementError::invalidElement : WindowElementError::failure;
    // When the window is already in the wanted state nothing is sent, and the memory of tiled
    // windows stays as it is.
    if (v->minimized == minimized)
        return WindowElementError::none;
    if (minimized) {
        // The scratchpad makes a window floating, so whether it was tiled has to be noted before
        // the move. The other branch clears a note left from an earlier time.
        if (!v->floating)
            m_tiledBeforeMinimizing.insert(v->id);
        else
            m_tiledBeforeMinimizing.remove(v->id);
        // Without this, settleFrames() would go on asking for a frame for a window now hidden.
        m_requested.remove(v->id);
        return command(window, QStringLiteral("move scratchpad"));
    }
    // Shown again on the current workspace, focused; back among the tiles where it was tiled.
    const bool tile = m_tiledBeforeMinimizing.remove(v->id);
    return command(window, tile ? QStringLiteral("scratchpad show, floating disable")
                                : QStringLiteral("scratchpad show"));
}

WindowElementError SwayWindowSystem::raise(const WindowElement& window)
{
    // sway brings a window forward only by focusing it.
    return view(window) ? WindowElementError::cannotComplete : WindowElementError::invalidElement;
}

WindowElementError SwayWindowSystem::activate(const WindowElement& window)
{
    // The floating argument is left out, so a tiled window is focused where it is and stays tiled.
    return command(window, QStringLiteral("focus"));
}

WindowElementError SwayWindowSystem::unmaximize(const WindowElement& window)
{
    const std::optional<View> v = view(window);
    if (!v)
        return isAvailable() ? WindowElementError::invalidElement : WindowElementError::failure;
    // Only fullscreen is undone here; any other window counts as done without a command.
    return v->fullscreen ? command(window, QStringLiteral("fullscreen disable")) : WindowElementError::none;
}

std::optional<QList<WindowListRecord>> SwayWindowSystem::windows(unsigned options) const
{
    // The option affects only the order in which the views come, and the records keep that order.
    const std::optional<std::vector<View>> all = views((options & WindowListOption::byFocus) != 0);
    if (!all)
        return std::nullopt;
    QList<WindowListRecord> out;
    QSet<quint32> shown;
    const pid_t self = ::getpid();
    for (const View& v : *all) {
        if (v.visible)
            shown.insert(quint32(v.id));
        if ((options & WindowListOption::onScreenOnly) && !v.visible)
            continue;
        WindowListRecord r;
        // The program's own overlays are put on a layer above all other windows. The process is
        // compared too, so another program's window with such a title stays on layer 0.
        r.layer = v.pid == self && SwayOverlayPlacement::isOverlayTitle(v.title) ? 1 : 0;
        r.ownerPid = v.pid;
        r.number = quint32(v.id);
        r.bounds = WindowListBounds{v.frame.x(), v.frame.y(), v.frame.width(), v.frame.height()};
        r.ownerName = described(v.appId).localizedName;
        r.name = v.title;
        r.isOnscreen = v.visible;
        out << r;
    }
    // Taken only for the exchange, after sway has answered, so that picture() does not wait on the
    // socket.
    const std::lock_guard lock(m_shownLock);
    m_shown = shown;
    return out;
}

WindowPicture SwayWindowSystem::picture(quint32 number) const
{
    // sway gives its clients no pictures of single windows.
    const std::lock_guard lock(m_shownLock);
    // Judged by the latest windows() call: a window visible then is reported as failed, any other
    // number as unmapped, as are all numbers before the first call.
    return {QImage(),
            m_shown.contains(number) ? WindowPicture::Missing::failed : WindowPicture::Missing::unmapped};
}

// Looks up the name and icon for an app id once and keeps them, even when no desktop entry was
// found. The reference points into the cache, so callers copy what they need before another lookup
// can insert.
const WorkspaceApplication& SwayWindowSystem::described(const QString& appId) const
{
    auto it = m_described.find(appId);
    if (it != m_described.end())
        return *it;
    WorkspaceApplication app;
    app.localizedName = appId;
    const QString id = WlrootsInputTargets::desktopFileIdOfAppId(
        appId, QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation));
    if (const std::optional<DesktopApplication> entry = m_entries->application(id, QLocale().name())) {
        if (!entry->name.isEmpty())
            app.localizedName = entry->name;
        // Pixmaps and icon themes need a QGuiApplication; without one the application is described
        // by name alone.
        if (!entry->icon.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            // A desktop entry may give its icon as a full path or as a name to look up in the icon
            // theme.
            const QIcon icon =
                QFileInfo(entry->icon).isAbsolute() ? QIcon(entry->icon) : QIcon::fromTheme(entry->icon);
            app.icon = icon.pixmap(kIconSide).toImage();
        }
    }
    return *m_described.insert(appId, app);
}

QList<WorkspaceApplication> SwayWindowSystem::applications(std::optional<pid_t> only) const
{
    QList<WorkspaceApplication> out;
    const std::optional<std::vector<View>> all = views();
    if (!all)
        return out;
    // In the order they appeared: sway numbers containers as they come.
    std::vector<View> byAge = *all;
    std::stable_sort(byAge.begin(), byAge.end(), [](const View& a, const View& b) { return a.id < b.id; });
    for (const View& v : byAge) {
        if (only && v.pid != *only)
            continue;
        const bool standard = v.role == WindowRole::standard;
        // Gives one entry per process. The oldest window supplies name, icon and instance; later
        // ones can only make it regular. If a process has dialog 5 and standard window 9, 5
        // creates the entry as not regular and 9 turns it regular.
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const WorkspaceApplication& a) { return a.pid == v.pid; });
        if (it == out.end()) {
            // A copy, because the process id and instance set next belong to this process and must
            // not enter the shared cache.
            WorkspaceApplication app = described(v.appId);
            app.pid = v.pid;
            app.regular = standard;
            app.windowInstance = v.instance;
            out << app;
        } else {
            it->regular = it->regular || standard;
        }
    }
    return out;
}

QList<WorkspaceApplication> SwayWindowSystem::runningApplications() const
{
    return applications(std::nullopt);
}

std::optional<WorkspaceApplication> SwayWindowSystem::application(pid_t pid) const
{
    const QList<WorkspaceApplication> found = applications(pid);
    // With the filter on one process there is at most one entry.
    return found.isEmpty() ? std::nullopt : std::optional(found.front());
}

std::optional<WorkspaceApplication> SwayWindowSystem::frontmostApplication() const
{
    const std::optional<std::vector<View>> all = views();
    if (!all)
        return std::nullopt;
    const auto it = std::find_if(all->begin(), all->end(), [](const View& v) { return v.focused; });
    // application() reads the tree a second time, so a window that closes in between can leave the
    // result absent.
    return it == all->end() ? std::nullopt : application(it->pid);
}

bool SwayWindowSystem::activate(pid_t pid)
{
    const std::optional<std::vector<View>> all = views();
    if (!all)
        return false;
    // Its window most recently in front, whichever workspace holds it.
    const auto it =
        std::find_if(all->begin(), all->end(), [&](const View& v) { return v.pid == pid && !v.minimized; });
    // A process whose windows are all minimised is not brought back: nothing is sent and the
    // answer is false.
    if (it == all->end())
        return false;
    // Sent directly, since the view has just been read and command() would fetch the tree once
    // more.
    return m_ipc->run(QStringLiteral("[con_id=%1] focus").arg(it->id));
}
