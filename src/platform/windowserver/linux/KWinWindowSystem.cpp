/*
 * Keeps a mirror of KWin's windows and outputs, fed by a script running inside KWin, and answers
 * window, application and focus queries from that mirror. The script calls "report" with its whole
 * state, which parseState() turns into the State that the queries read. Writes go the other way:
 * command() numbers and queues a request, and the queue goes out as the answer to the script's
 * held "commands" call. A write leaves the mirror as it is, so reads give the old values until the
 * script reports again. Windows are kept in the order reported, with the last one treated as
 * frontmost, so searches for the topmost window run backwards.
 */
#include "platform/windowserver/linux/KWinWindowSystem.h"

#include "platform/applications/linux/DesktopEntryFolders.h"
#include "platform/kwinscript/linux/KWinScriptHost.h"
#include "platform/targets/linux/KWinInputTargets.h"
#include "platform/windowserver/linux/ReportedNumber.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDebug>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Used both to register the receiver on the bus and as the path written into the script, so the
// two cannot drift apart.
const QString kObjectPath = QStringLiteral("/org/tervalin/KWinWindows");
const QString kKWinWindowSystemInterface = QStringLiteral("org.tervalin.KWinWindows");
const QString kPluginName = QStringLiteral("tervalin-windows");
// How long the script's ask for commands is held without any: well inside the 25 s after
// which KWin gives up on a call.
constexpr int kHoldMilliseconds = 10000;

// Layers as the window list reports them: 0 for ordinary windows.
constexpr qint64 desktopLayer = -1000;
// The values keep the groups ordered: desktop (-1000), ordinary (0), kept above (3), docks (20),
// then the remaining types (100).
constexpr qint64 dockLayer = 20;
constexpr qint64 aboveLayer = 3;
constexpr qint64 popupLayer = 100;

// A missing or non-numeric part becomes 0, so an absent rectangle turns into an empty one at the
// origin rather than an error.
QRectF kwinRectOf(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    return QRectF(o.value(QLatin1StringView("x")).toDouble(), o.value(QLatin1StringView("y")).toDouble(),
                  o.value(QLatin1StringView("width")).toDouble(),
                  o.value(QLatin1StringView("height")).toDouble());
}

}  // namespace

// Takes the script's calls on the main thread: its reports, and its asks for commands, which
// are held until there is one.
class KWinWindowsReceiver final : public QDBusVirtualObject {
public:
    // The script is given the connection's unique bus name, read when the host asks for the
    // source. The lambdas use members declared further down, such as m_pending and m_settling, so
    // they must not run before construction has reached those.
    explicit KWinWindowsReceiver(QDBusConnection bus)
        : m_bus(bus),
          m_host({.bus = bus,
                  .pluginName = kPluginName,
                  .source = [this] { return KWinWindowSystem::scriptSource(m_bus.baseService(), kObjectPath); },
                  .withoutIt = QStringLiteral("other applications' windows cannot be moved or listed"),
                  .withIt = QStringLiteral("other applications' windows are moved and listed through KWin's script"),
                  // A script loaded anew numbers the windows anew: what the last one told and
                  // what it was to do are forgotten before its first report.
                  .loaded = [this] {
                      // m_sent is deliberately left out of this reset: command numbers keep rising
                      // across script loads, so no number is given twice.
                      state = {};
                      m_pending = {};
                      m_waiting.reset();
                      // The commands these waits depend on were just dropped and no report could
                      // confirm them, so the callbacks run now.
                      settle(true);
                  }})
    {
        m_hold.setSingleShot(true);
        m_hold.setInterval(kHoldMilliseconds);
        // With no command queued, this answers the held ask with an empty array, and the script
        // asks again straight away.
        QObject::connect(&m_hold, &QTimer::timeout, this, [this] { flush(); });
        m_settleLimit.setSingleShot(true);
        // Ends the waits whose limit has passed even when no further report arrives to trigger the
        // check.
        QObject::connect(&m_settleLimit, &QTimer::timeout, this, [this] { settle(false); });
        if (!m_bus.isConnected()) {
            qWarning()
                << "other applications' windows cannot be moved or listed: no session bus to reach KWin";
            return;
        }
        // The path has to be taken before the host begins, since the script reports and asks for
        // commands as soon as it runs.
        if (!m_bus.registerVirtualObject(kObjectPath, this)) {
            qWarning().noquote()
                << QStringLiteral("other applications' windows cannot be moved or listed: cannot take KWin's "
                                  "calls at %1")
                       .arg(kObjectPath);
            return;
        }
        m_registered = true;
        m_host.begin();
        // The script would otherwise go on calling a program that is gone.
        if (QCoreApplication* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, this, [this] { end(); });
    }

    ~KWinWindowsReceiver() override { end(); }

    // Runs at application quit and again from the destructor. m_registered keeps the second run
    // from unregistering the path twice, while m_host.end() is called both times. The host is
    // ended first, so the path is still served while the script is being stopped.
    void end()
    {
        m_host.end();
        if (m_registered)
            m_bus.unregisterObject(kObjectPath);
        m_registered = false;
    }

    // Returns true for a message that was dealt with, including one answered with an error, and
    // false to leave an unknown member to Qt D-Bus. "report" is answered at once; "commands" may
    // stay unanswered for up to kHoldMilliseconds.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        if (member != QLatin1StringView("report") && member != QLatin1StringView("commands"))
            return false;
        // Only KWin may say what the windows are and take the commands for them.
        if (!m_host.fromKWin(message)) {
            connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                     QStringLiteral("only KWin reports windows")));
            return true;
        }
        if (member == QLatin1StringView("report")) {
            const QVariantList arguments = message.arguments();
            std::optional<KWinWindowSystem::State> state;
            // Anything but exactly one argument leaves the state absent and is refused like
            // unreadable JSON. The mirror then keeps its last good contents.
            if (arguments.size() == 1)
                state = KWinWindowSystem::parseState(arguments[0].toString().toUtf8());
            if (!state) {
                connection.send(
                    message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("one report")));
                return true;
            }
            // Each report replaces the mirror whole, so a window missing from it is gone. Pointers
            // obtained from find() do not survive this line.
            this->state = std::move(*state);
            connection.send(message.createReply());
            // Must follow the replacement, because the waits are judged by the new performed
            // number and settling flags.
            settle(false);
            return true;
        }
        // An earlier ask is answered empty: the script asks again only once it had an answer.
        if (m_waiting) {
            m_bus.send(m_waiting->createReply(QStringLiteral("[]")));
            m_waiting.reset();
        }
        // Tells Qt D-Bus that the answer will come later, from flush() or from the branch above.
        message.setDelayedReply(true);
        m_waiting = message;
        // Commands queued while the script was between two asks go out at once; otherwise the ask
        // is held until send() or the timer answers it.
        if (!m_pending.isEmpty())
            flush();
        else
            m_hold.start();
        return true;
    }

    QString introspect(const QString&) const override
    {
        return QStringLiteral(
                   R"(<interface name="%1"><method name="report"><arg name="state" type="s" direction="in"/>
</method><method name="commands"><arg name="commands" type="s" direction="out"/></method></interface>)")
            .arg(kKWinWindowSystemInterface);
    }

    // Numbers start at 1, so the script's initial performed value of 0 means that nothing was
    // carried out. They travel as JSON doubles, which are exact up to 2^53. Without a held ask the
    // command stays queued for the next one.
    void send(QJsonObject command)
    {
        command.insert(QStringLiteral("seq"), double(++m_sent));
        m_pending.append(std::move(command));
        if (m_waiting)
            flush();
    }

    // Calls `settled` once the script reported every command sent so far carried out and the
    // window at the frame asked for (or KWin gave up on it), or once the script has not within
    // kSettleLimit.
    void whenSettled(quint32 id, std::function<void()> settled)
    {
        // The wait is tied to the last number sent at this moment. If that is 5, a report with
        // performed 4 does not end it, and one with performed 5 does once the window is no longer
        // settling. Commands sent later do not prolong it.
        m_settling.push_back({id, m_sent, std::chrono::steady_clock::now() + kSettleLimit, std::move(settled)});
        settle(false);
    }

    bool running() const { return m_host.running(); }

    // The mirror that KWinWindowSystem reads directly. It is replaced by each accepted report and
    // emptied when a script is loaded.
    KWinWindowSystem::State state;

private:
    // Answers the held ask with the commands so far.
    void flush()
    {
        // Reached from send(), from a new ask and from the hold timer. Without a held ask it
        // leaves m_pending untouched, so no command is lost.
        m_hold.stop();
        if (!m_waiting)
            return;
        m_bus.send(m_waiting->createReply(
            QString::fromUtf8(QJsonDocument(m_pending).toJson(QJsonDocument::Compact))));
        // Cleared with the answer, so a command is handed over once. It is not sent again if the
        // script fails to carry it out.
        m_pending = {};
        m_waiting.reset();
    }

    // Calls the waits that are over (all of them when `all`), and times the next limit.
    void settle(bool all)
    {
        const auto now = std::chrono::steady_clock::now();
        // Callbacks are collected here and run only at the end, because one of them may call
        // whenSettled(), which changes m_settling and enters settle() again while the list would
        // still be being walked.
        std::vector<std::function<void()>> due;
        std::erase_if(m_settling, [&](Settling& s) {
            // A script that is not running ends each wait at once, since nothing could report
            // progress.
            bool over = all || !running() || now >= s.limit;
            if (!over && state.performed >= s.after) {
                const auto w = std::find_if(state.windows.cbegin(), state.windows.cend(),
                                            [&](const KWinWindowSystem::Window& w) { return w.id == s.window; });
                // A window that is no longer reported counts as settled: it closed, and there is
                // no frame left to wait for.
                over = w == state.windows.cend() || !w->settling;
            }
            if (over)
                due.push_back(std::move(s.settled));
            return over;
        });
        m_settleLimit.stop();
        if (!m_settling.empty()) {
            const auto next = std::min_element(m_settling.cbegin(), m_settling.cend(),
                                               [](const Settling& a, const Settling& b) { return a.limit < b.limit; });
            // The cast drops fractions, so one millisecond is added to avoid waking before the
            // limit: 12.7 ms left gives 12, then 13. A timer that fires early anyway does no harm,
            // as the wait is still in the list and the timer is set again.
            m_settleLimit.start(std::max<int>(
                1, int(std::chrono::duration_cast<std::chrono::milliseconds>(next->limit - now).count()) + 1));
        }
        for (std::function<void()>& settled : due)
            settled();
    }

    // Longer than the script waits for a client to take a new size (1 s).
    static constexpr std::chrono::milliseconds kSettleLimit{1500};
    struct Settling {
        quint32 window;
        quint64 after;  // the command that must have been carried out
        std::chrono::steady_clock::time_point limit;
        std::function<void()> settled;
    };

    QDBusConnection m_bus;
    KWinScriptHost m_host;
    bool m_registered = false;
    // The script's unanswered ask, at most one at a time.
    std::optional<QDBusMessage> m_waiting;
    // Commands not yet handed over. It holds something only while no ask is waiting, because
    // send() flushes as soon as both are present.
    QJsonArray m_pending;
    QTimer m_hold;
    quint64 m_sent = 0;  // the number of the last command sent
    std::vector<Settling> m_settling;
    QTimer m_settleLimit;
};

KWinWindowSystem::KWinWindowSystem(QDBusConnection bus)
    : m_receiver(std::make_unique<KWinWindowsReceiver>(bus))
{}

// Defined here because destroying the receiver needs its complete type, which this source file
// provides.
KWinWindowSystem::~KWinWindowSystem() = default;

// Fails only when the text is not a JSON object. Missing members are tolerated: without "windows"
// or "outputs" the list is empty, and a window's absent fields take defaults.
std::optional<KWinWindowSystem::State> KWinWindowSystem::parseState(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    State state;
    state.active = reportedNumber<quint32>(root.value(QLatin1StringView("active")));
    state.performed = reportedNumber<quint64>(root.value(QLatin1StringView("performed")));
    for (const QJsonValue& value : root.value(QLatin1StringView("windows")).toArray()) {
        const QJsonObject o = value.toObject();
        Window w;
        w.id = reportedNumber<quint32>(o.value(QLatin1StringView("id")));
        // The script sends 0 as the active window when there is none. Dropping windows with that
        // id ensures that find(0) matches nothing.
        if (w.id == 0)
            continue;
        w.pid = reportedNumber<pid_t>(o.value(QLatin1StringView("pid")));
        w.caption = o.value(QLatin1StringView("caption")).toString();
        w.resourceClass = o.value(QLatin1StringView("resourceClass")).toString();
        w.desktopFile =
            KWinInputTargets::desktopFileIdentifier(o.value(QLatin1StringView("desktopFile")).toString());
        w.frame = kwinRectOf(o.value(QLatin1StringView("frame")));
        w.minimized = o.value(QLatin1StringView("minimized")).toBool();
        // Unlike the other flags, this one counts as true when absent, so a window is hidden only
        // if the script says so.
        w.shown = o.value(QLatin1StringView("shown")).toBool(true);
        w.settling = o.value(QLatin1StringView("settling")).toBool();
        const QString type = o.value(QLatin1StringView("type")).toString();
        const bool above = o.value(QLatin1StringView("keepAbove")).toBool();
        if (type == QLatin1StringView("normal")) {
            // Being kept above changes the layer only for normal windows and dialogs: such a
            // dialog gets 3 instead of 0, while a dock stays at 20 whatever its flag.
            w.role = WindowRole::standard;
            w.layer = above ? aboveLayer : 0;
        } else if (type == QLatin1StringView("dialog")) {
            w.role = WindowRole::dialog;
            w.layer = above ? aboveLayer : 0;
        } else {
            w.role = WindowRole::other;
            // Types other than desktop and dock, including an absent type, land in the popup
            // layer.
            w.layer = type == QLatin1StringView("desktop") ? desktopLayer
                      : type == QLatin1StringView("dock")  ? dockLayer
                                                           : popupLayer;
        }
        // Marks windows that make their process count as a regular application in applications().
        // A dialog never does so by itself.
        w.regular = w.role == WindowRole::standard && !o.value(QLatin1StringView("skipTaskbar")).toBool();
        state.windows << w;
    }
    for (const QJsonValue& value : root.value(QLatin1StringView("outputs")).toArray()) {
        const QJsonObject o = value.toObject();
        state.outputs << Output{kwinRectOf(o.value(QLatin1StringView("frame"))),
                                kwinRectOf(o.value(QLatin1StringView("workArea")))};
    }
    return state;
}

// An empty list means that no report has brought outputs yet, so it is given as absent rather than
// as a desktop without monitors.
std::optional<QList<KWinWindowSystem::Output>> KWinWindowSystem::outputs() const
{
    const QList<Output>& outputs = m_receiver->state.outputs;
    if (outputs.isEmpty())
        return std::nullopt;
    return outputs;
}

// The pointer leads into the mirror and is valid only until the next report or script load
// replaces the state. Use it at once and do not store it.
const KWinWindowSystem::Window* KWinWindowSystem::find(quint32 id) const
{
    for (const Window& w : m_receiver->state.windows)
        if (w.id == id)
            return &w;
    return nullptr;
}

// Shared path of the window writes: the caller supplies "do" and its arguments, and the id is
// added here. A result of none means only that the command was queued; whether KWin applied it
// shows in a later report. A stopped script gives failure even for an unknown window, as that
// check comes first.
WindowElementError KWinWindowSystem::command(const WindowElement& window, QJsonObject command)
{
    if (!m_receiver->running())
        return WindowElementError::failure;
    if (!find(quint32(window.id)))
        return WindowElementError::invalidElement;
    command.insert(QStringLiteral("id"), double(window.id));
    m_receiver->send(std::move(command));
    return WindowElementError::none;
}

bool KWinWindowSystem::isAvailable() const
{
    return m_receiver->running();
}

// Includes minimised windows, those on other desktops and those of any type. A process without
// windows gives an absent value, not an empty list.
std::optional<QList<WindowElement>> KWinWindowSystem::applicationWindows(pid_t pid) const
{
    QList<WindowElement> out;
    for (const Window& w : m_receiver->state.windows)
        if (w.pid == pid)
            out << WindowElement{w.id};
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

// Prefers KWin's active window if it belongs to the process, else takes the topmost one that is
// visible. With windows 3 and 7 reported in that order and another process active, the answer is
// 7, or 3 if 7 is minimised. If none qualifies, the answer holds neither a window nor an error.
FocusedWindowAnswer KWinWindowSystem::focusedWindow(pid_t pid) const
{
    if (!m_receiver->running())
        return {std::nullopt, WindowElementError::failure};
    const State& state = m_receiver->state;
    if (const Window* active = find(state.active); active && active->pid == pid)
        return {WindowElement{active->id}, {}};
    for (auto it = state.windows.crbegin(); it != state.windows.crend(); ++it)
        if (it->pid == pid && it->shown && !it->minimized)
            return {WindowElement{it->id}, {}};
    return {};
}

// Gives the frame last reported, so right after setPosition() it is still the old place. Callers
// that need the result wait through whenSettled().
std::optional<QPointF> KWinWindowSystem::position(const WindowElement& window) const
{
    const Window* w = find(quint32(window.id));
    return w ? std::optional(w->frame.topLeft()) : std::nullopt;
}

std::optional<QSizeF> KWinWindowSystem::size(const WindowElement& window) const
{
    const Window* w = find(quint32(window.id));
    return w ? std::optional(w->frame.size()) : std::nullopt;
}

std::optional<bool> KWinWindowSystem::isMinimized(const WindowElement& window) const
{
    const Window* w = find(quint32(window.id));
    return w ? std::optional(w->minimized) : std::nullopt;
}

std::optional<QString> KWinWindowSystem::title(const WindowElement& window) const
{
    const Window* w = find(quint32(window.id));
    return w ? std::optional(w->caption) : std::nullopt;
}

std::optional<WindowRole> KWinWindowSystem::role(const WindowElement& window) const
{
    const Window* w = find(quint32(window.id));
    return w ? std::optional(w->role) : std::nullopt;
}

WindowElementError KWinWindowSystem::setPosition(const WindowElement& window, QPointF position)
{
    // Rounded to whole units, so 10.6 becomes 11. Only the position is sent; the script supplies
    // the size, using one asked for moments ago if the client has not taken it yet.
    return command(window, {{QStringLiteral("do"), QStringLiteral("move")},
                            {QStringLiteral("x"), qRound(position.x())},
                            {QStringLiteral("y"), qRound(position.y())}});
}

WindowElementError KWinWindowSystem::setSize(const WindowElement& window, QSizeF size)
{
    // Rounding could give 0 for a very small size, for example 0.3, so each side is kept at 1 or
    // more.
    return command(window, {{QStringLiteral("do"), QStringLiteral("resize")},
                            {QStringLiteral("width"), std::max(1, qRound(size.width()))},
                            {QStringLiteral("height"), std::max(1, qRound(size.height()))}});
}

WindowElementError KWinWindowSystem::setMinimized(const WindowElement& window, bool minimized)
{
    return command(window,
                   {{QStringLiteral("do"), QStringLiteral("minimize")}, {QStringLiteral("on"), minimized}});
}

// Under KWin 5 the script can raise a window only by activating it, so this may move the focus
// there too.
WindowElementError KWinWindowSystem::raise(const WindowElement& window)
{
    return command(window, {{QStringLiteral("do"), QStringLiteral("raise")}});
}

WindowElementError KWinWindowSystem::activate(const WindowElement& window)
{
    return command(window, {{QStringLiteral("do"), QStringLiteral("activate")}});
}

// The script also takes the window out of full screen before it clears the maximised state in both
// directions.
WindowElementError KWinWindowSystem::unmaximize(const WindowElement& window)
{
    return command(window, {{QStringLiteral("do"), QStringLiteral("unmaximize")}});
}

// The callback may run before this returns: when the script is not running, when the window is not
// in the mirror and no command is outstanding, or when the window has already settled.
void KWinWindowSystem::whenSettled(const WindowElement& window, std::function<void()> settled)
{
    m_receiver->whenSettled(quint32(window.id), std::move(settled));
}

// An absent value means that the script is not running; an empty list means that no window passed
// the filters. The backward walk yields the frontmost window first.
std::optional<QList<WindowListRecord>> KWinWindowSystem::windows(unsigned options) const
{
    if (!m_receiver->running())
        return std::nullopt;
    const State& state = m_receiver->state;
    QList<WindowListRecord> out;
    for (auto it = state.windows.crbegin(); it != state.windows.crend(); ++it) {
        const Window& w = *it;
        // A window on another desktop and a minimised one both count as off screen, though they
        // are still listed unless onScreenOnly is set.
        const bool onScreen = w.shown && !w.minimized;
        if ((options & WindowListOption::onScreenOnly) && !onScreen)
            continue;
        if ((options & WindowListOption::excludeDesktopElements) && w.layer == desktopLayer)
            continue;
        WindowListRecord r;
        r.layer = w.layer;
        r.ownerPid = w.pid;
        r.number = w.id;
        r.bounds = WindowListBounds{w.frame.x(), w.frame.y(), w.frame.width(), w.frame.height()};
        r.ownerName = w.resourceClass.isEmpty() ? w.desktopFile : w.resourceClass;
        r.name = w.caption;
        r.isOnscreen = onScreen;
        out << r;
    }
    return out;
}

// The image is always null here; only the reason differs. A known window that is minimised or not
// shown gives unmapped, while a visible window or an unknown number gives failed.
WindowPicture KWinWindowSystem::picture(quint32 number) const
{
    // A window KWin does not show now (minimised, on another workspace) is told apart, as
    // readers keep such windows without a picture.
    const Window* w = find(number);
    const bool shown = w && w->shown && !w->minimized;
    return {QImage(), w && !shown ? WindowPicture::Missing::unmapped : WindowPicture::Missing::failed};
}

// Looks the icon up by desktop file, or by resource class where there is none, and remembers the
// result for the life of this object. A window with neither gets a null image.
QImage KWinWindowSystem::icon(const Window& window) const
{
    const QString id = window.desktopFile.isEmpty() ? window.resourceClass : window.desktopFile;
    if (id.isEmpty())
        return {};
    const auto cached = m_icons.constFind(id);
    if (cached != m_icons.cend())
        return *cached;
    QImage image;
    // The desktop entry names the icon: a theme's name or a file.
    if (const std::optional<DesktopApplication> entry = DesktopEntryFolders().application(id, QString());
        entry && !entry->icon.isEmpty()) {
        // A leading slash marks a file path; anything else is looked up by name in the current
        // icon theme.
        const QIcon icon =
            entry->icon.startsWith(QLatin1Char('/')) ? QIcon(entry->icon) : QIcon::fromTheme(entry->icon);
        if (!icon.isNull())
            image = icon.pixmap(64).toImage();
    }
    // Failures are stored as well, as a null image, so an application without an icon does not
    // cause a new desktop entry search on each call.
    m_icons.insert(id, image);
    return image;
}

// Folds the windows into one entry per process, in the order the processes first appear. The first
// window gives the name, icon and desktop file; later ones can only turn regular on. A process
// with a dialog followed by a normal taskbar window thus ends up regular.
QList<WorkspaceApplication> KWinWindowSystem::applications(std::optional<pid_t> only) const
{
    QList<WorkspaceApplication> out;
    for (const Window& w : m_receiver->state.windows) {
        // Windows without a usable process number are left out, as they would otherwise merge into
        // one false application.
        if (w.pid <= 0 || (only && w.pid != *only))
            continue;
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const WorkspaceApplication& a) { return a.pid == w.pid; });
        if (it == out.end()) {
            const QString name = w.resourceClass.isEmpty() ? w.desktopFile : w.resourceClass;
            out << WorkspaceApplication{w.pid, name.isEmpty() ? std::nullopt : std::optional(name), w.regular,
                                        icon(w), w.desktopFile};
        } else {
            it->regular = it->regular || w.regular;
        }
    }
    return out;
}

QList<WorkspaceApplication> KWinWindowSystem::runningApplications() const
{
    return applications(std::nullopt);
}

std::optional<WorkspaceApplication> KWinWindowSystem::application(pid_t pid) const
{
    const QList<WorkspaceApplication> found = applications(pid);
    return found.isEmpty() ? std::nullopt : std::optional(found.front());
}

// Absent when no window is active, and also when the active window has no usable process number,
// since applications() skips it.
std::optional<WorkspaceApplication> KWinWindowSystem::frontmostApplication() const
{
    const Window* active = find(m_receiver->state.active);
    return active ? application(active->pid) : std::nullopt;
}

// Picks the topmost window that is not minimised. Unlike focusedWindow() it does not require the
// window to be shown, so one on another desktop qualifies. Returns false if all are minimised;
// true means only that the command was queued.
bool KWinWindowSystem::activate(pid_t pid)
{
    const State& state = m_receiver->state;
    for (auto it = state.windows.crbegin(); it != state.windows.crend(); ++it)
        if (it->pid == pid && !it->minimized)
            return command(WindowElement{it->id}, {{QStringLiteral("do"), QStringLiteral("activate")}}) ==
                   WindowElementError::none;
    return false;
}

// The placeholders are filled in one pass over this literal alone, not over the shared functions,
// so the script text must contain no other percent sign followed by a digit. In the script,
// "wanted" lets quick commands build on each other: a window at 640x480 resized to 800x600 and
// then moved to 100,50 before its client redraws is asked for 100,50 with 800x600, not the old
// size. A command's number is recorded even if its window is gone, so waits on it still end.
QString KWinWindowSystem::scriptSource(const QString& service, const QString& path)
{
    // Written for KWin 6 and 5 through the shared functions where their APIs differ.
    return KWinScriptHost::sharedFunctions() +
           QStringLiteral(
               R"JS(// Tells Tervalin the windows, and moves, minimises and activates them when it asks.
var service = "%1", path = "%2", iface = "%3";
var wanted = {};  // the frame last asked for each window, by internal id, and when
var performed = 0;  // the number of the last command carried out
var settleWait = 1000;  // how long a client is given to take the frame asked for
var maximizeArea = typeof KWin !== "undefined" && KWin.MaximizeArea !== undefined ? KWin.MaximizeArea : 2;
var screenArea = typeof KWin !== "undefined" && KWin.ScreenArea !== undefined ? KWin.ScreenArea : 7;

function byId(id) {
    var list = windows();
    for (var i = 0; i < list.length; ++i)
        if (list[i] && !list[i].deleted && idOf(list[i]) === id)
            return list[i];
    return null;
}

function typeOf(w) {
    if (w.normalWindow) return "normal";
    if (w.dialog) return "dialog";
    if (w.desktopWindow) return "desktop";
    if (w.dock) return "dock";
    return "other";
}

function rect(g) {
    return {x: g.x, y: g.y, width: g.width, height: g.height};
}

function outputs() {
    var out = [], list = monitors();
    for (var i = 0; i < list.length; ++i)
        out.push({frame: rect(workspace.clientArea(screenArea, list[i], workspace.currentDesktop)),
                  workArea: rect(workspace.clientArea(maximizeArea, list[i], workspace.currentDesktop))});
    return out;
}

function sameRect(a, b) {
    return a.x === b.x && a.y === b.y && a.width === b.width && a.height === b.height;
}

// Whether the window has yet to take the frame last asked for, within settleWait.
function settling(w, now) {
    var want = wanted[String(w.internalId)];
    return !!want && now - want.at < settleWait && !sameRect(rect(w.frameGeometry), want.frame);
}

var recheck = typeof QTimer === "function" ? new QTimer() : null;
if (recheck) {
    recheck.singleShot = true;
    recheck.timeout.connect(function () { report(); });
}

function state() {
    var list = windows(), out = [], now = Date.now(), waiting = false;
    for (var i = 0; i < list.length; ++i) {
        var w = list[i];
        if (!w || w.deleted || w.popupWindow || w.outline || w.managed === false)
            continue;
        out.push({id: idOf(w), pid: w.pid, caption: String(w.caption || ""),
                  resourceClass: String(w.resourceClass || ""), desktopFile: String(w.desktopFileName || ""),
                  frame: rect(w.frameGeometry), minimized: !!w.minimized,
                  shown: onCurrentDesktop(w) && !w.hidden, type: typeOf(w), keepAbove: !!w.keepAbove,
                  skipTaskbar: !!w.skipTaskbar, settling: settling(w, now)});
        waiting = waiting || out[out.length - 1].settling;
    }
    // A window that never takes its frame is reported once the wait for it is over.
    if (waiting && recheck && !recheck.active) {
        recheck.interval = settleWait;
        recheck.start();
    }
    var active = activeWindow();
    return JSON.stringify({windows: out, active: active ? idOf(active) : 0, outputs: outputs(),
                           performed: performed});
}

function report() {
    callDBus(service, path, iface, "report", state());
}

// Changes come in bursts (a move changes the frame and the stacking): one report after each.
var later = typeof QTimer === "function" ? new QTimer() : null;
if (later) {
    later.singleShot = true;
    later.interval = 0;
    later.timeout.connect(report);
}
function changed() {
    if (!later)
        report();
    else if (!later.active)
        later.start();
}

function perform(c) {
    if (c.seq)
        performed = c.seq;
    var w = byId(c.id);
    if (!w)
        return;
    if (c["do"] === "move" || c["do"] === "resize") {
        // A client takes a new size only once it has drawn it: until then the frame still
        // has the old one, which a move right after a resize must not put back.
        var key = String(w.internalId), now = Date.now(), g = w.frameGeometry;
        var asked = wanted[key] && now - wanted[key].at < settleWait ? wanted[key].frame : rect(g);
        var frame = c["do"] === "move" ? {x: c.x, y: c.y, width: asked.width, height: asked.height}
                                       : {x: asked.x, y: asked.y, width: c.width, height: c.height};
        wanted[key] = {frame: frame, at: now};
        w.frameGeometry = frame;
    } else if (c["do"] === "minimize")
        w.minimized = c.on;
    else if (c["do"] === "activate")
        setActiveWindow(w);
    else if (c["do"] === "raise") {
        if (kwin6)
            workspace.raiseWindow(w);
        else
            setActiveWindow(w);  // KWin 5 raises only the window it activates
    } else if (c["do"] === "unmaximize") {
        if (w.fullScreen)
            w.fullScreen = false;
        w.setMaximize(false, false);
    }
}

// Asks for commands, performs them, and asks again: the program holds the ask until it has one.
var askedAt = 0;
function ask() {
    askedAt = Date.now();
    callDBus(service, path, iface, "commands", function (text) {
        askedAt = 0;
        var commands = [];
        try {
            commands = JSON.parse(text);
        } catch (e) {
        }
        for (var i = 0; i < commands.length; ++i)
            perform(commands[i]);
        ask();
        changed();
    });
}

follow(["frameGeometryChanged", "captionChanged", "minimizedChanged", desktopsChanged, "stackingOrderChanged",
        "keepAboveChanged", "skipTaskbarChanged"], changed,
       function (w) { delete wanted[String(w.internalId)]; });
windowActivated.connect(changed);
var workspaceSignals = ["stackingOrderChanged", "currentDesktopChanged", "clientMinimized", "clientUnminimized",
                        "numberScreensChanged", "screensChanged", "virtualScreenGeometryChanged"];
for (var i = 0; i < workspaceSignals.length; ++i)
    if (workspace[workspaceSignals[i]])
        workspace[workspaceSignals[i]].connect(changed);
// An ask that KWin gave up on (the program did not answer within its time) is never answered:
// ask again.
var stalled = typeof QTimer === "function" ? new QTimer() : null;
if (stalled) {
    stalled.interval = 30000;
    stalled.timeout.connect(function () {
        if (askedAt !== 0 && Date.now() - askedAt > 30000)
            ask();
    });
    stalled.start();
}
report();
ask();
)JS")
               .arg(service, path, kKWinWindowSystemInterface);
}
