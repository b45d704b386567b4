/*
 * Answers, for X11, whether the screen can be captured and whether a compositing manager runs,
 * reports the program's own windows as covered or uncovered, and asks for a window to appear on
 * all workspaces. Apart from the capture question, the work rests on one xcb connection kept in
 * Watch, which watch() opens at the first need. A socket notifier on it wakes eventsArrived(),
 * which brings the stored state up to date first and calls the watchers afterwards. Once somebody
 * watches occlusion, an application-wide event filter feeds windows in through windowSeen() and
 * takes them out through windowGone().
 */
#include "platform/windowserver/linux/LinuxWindowServer.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QSocketNotifier>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

namespace {

// Hands each top-level window of the program to `seen` when it is shown or exposed (only then
// does the window system surely know it) and to `gone` before its native window is destroyed.
class TopLevelWindows final : public QObject {
public:
    TopLevelWindows(std::function<void(quint64, bool exposed)> seen, std::function<void(quint64)> gone)
        : m_seen(std::move(seen)), m_gone(std::move(gone))
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, the filter meets the events of all its objects, so the
        // cheap test of the type comes before the cast.
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Expose && type != QEvent::PlatformSurface)
            return false;
        // The handle is tested before winId() is called below, because winId() would create a
        // native window for a QWindow that has none yet.
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isTopLevel() || !window->handle())
            return false;
        if (type != QEvent::PlatformSurface)
            m_seen(quint64(window->winId()), type == QEvent::Expose);
        else if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                 QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            m_gone(quint64(window->winId()));
        // The filter only listens: returning false lets the event go on to its receiver.
        return false;
    }

private:
    std::function<void(quint64, bool)> m_seen;
    std::function<void(quint64)> m_gone;
};

}  // namespace

// Owns the connection and all that depends on it. It exists only when the connection was opened
// and the selection's atom was obtained.
struct LinuxWindowServer::Watch {
    // A top-level window of the program that this connection listens on.
    struct Listened {
        bool sure = false;     // asked once the window was exposed, so the server knew it
        bool covered = false;  // as last reported
    };

    xcb_connection_t* c = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t selection = XCB_NONE;
    xcb_atom_t workspaceAtom = XCB_NONE;  // _NET_WM_DESKTOP, interned when first needed
    // The server assigns the extension's event codes at run time; this is the first of them and
    // means something only while xfixes is true.
    uint8_t firstEvent = 0;
    bool xfixes = false;
    // Kept current by XFixes events. Without XFixes it stays as first read, so ask
    // compositingNow() instead.
    bool compositing = false;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<TopLevelWindows> windows;
    std::map<quint64, Listened> listened;

    ~Watch()
    {
        // The filter goes first, so that no window event reaches a connection being torn down, and
        // the notifier goes before xcb_disconnect() closes the descriptor it watches.
        windows.reset();
        notifier.reset();
        if (c)
            xcb_disconnect(c);
    }

    bool ownerPresent() const
    {
        // A round trip to the server. xcb allocates replies with malloc, hence std::free as the
        // deleter.
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr), &std::free);
        return reply && reply->owner != XCB_NONE;
    }

    // Without XFixes the owner is asked each time.
    bool compositingNow() const { return xfixes ? compositing : ownerPresent(); }
};

LinuxWindowServer::LinuxWindowServer() = default;
LinuxWindowServer::~LinuxWindowServer() = default;

bool LinuxWindowServer::canCaptureScreen() const
{
    // Without a QGuiApplication there is no platform name or screen to ask about; the cast also
    // fails when no application object exists at all.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           QGuiApplication::primaryScreen() != nullptr;
}

LinuxWindowServer::Watch* LinuxWindowServer::watch() const
{
    // The first attempt decides for good: after a failure m_watch stays null and each later call
    // returns null without trying again.
    if (m_tried)
        return m_watch.get();
    m_tried = true;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
        QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    // xcb_connect() reports failure through an error state on the connection, which must still be
    // disconnected to be freed.
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return nullptr;
    }
    // From here the Watch owns the connection, so an early return closes it.
    auto w = std::make_unique<Watch>();
    w->c = c;
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps to the screen the display name selects. For ":0.1" screen is 1, so the loop advances
    // once, and the selection below is _NET_WM_CM_S1.
    for (int i = 0; i < screen && roots.rem; ++i)
        xcb_screen_next(&roots);
    w->root = roots.data->root;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr),
        &std::free);
    if (!atom)
        return nullptr;
    w->selection = atom->atom;

    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    // XFixes expects a client to negotiate the version before it sends other requests, so this
    // comes before the selection is subscribed to.
    std::unique_ptr<xcb_xfixes_query_version_reply_t, decltype(&std::free)> version(
        xfixes && xfixes->present
            ? xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr)
            : nullptr,
        &std::free);
    if (version) {
        w->xfixes = true;
        w->firstEvent = xfixes->first_event;
        // The three masks cover a manager taking the selection as well as one that ends, whether
        // its window is destroyed or its connection closes.
        xcb_xfixes_select_selection_input(c, w->root, w->selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(c);
    }
    w->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    // The notifier is also the connection's context, so the lambda goes with it. It runs from the
    // event loop, by when m_watch has been set. The const_cast is needed because const readers may
    // be the first to open the connection.
    QObject::connect(w->notifier.get(), &QSocketNotifier::activated, w->notifier.get(),
                     [this] { const_cast<LinuxWindowServer*>(this)->eventsArrived(); });
    // Read after subscribing, so that a change between the two is queued as an event and not
    // missed.
    w->compositing = w->ownerPresent();
    m_watch = std::move(w);
    return m_watch.get();
}

bool LinuxWindowServer::isCompositing() const
{
    Watch* w = watch();
    return w ? w->compositingNow() : true;
}

void LinuxWindowServer::eventsArrived()
{
    Watch* w = m_watch.get();
    // Compared once the queue is empty, so a manager that leaves and returns within one batch
    // causes no notification.
    const bool compositingBefore = w->compositing;
    std::vector<std::pair<quint64, bool>> reports;
    // Replies asked for inside the loop may queue further events; the loop takes those too, as
    // the notifier would not wake for them.
    while (xcb_generic_event_t* event = xcb_poll_for_event(w->c)) {
        // The top bit marks events sent by another client with SendEvent. Masking it off gives the
        // plain code: 143 becomes 15, a VisibilityNotify.
        const uint8_t type = event->response_type & 0x7f;
        if (w->xfixes && type == w->firstEvent + XCB_XFIXES_SELECTION_NOTIFY) {
            const bool now = w->ownerPresent();
            // A manager has arrived, and under one coverage no longer counts. std::exchange clears
            // each flag and yields its old value, so only windows last reported covered get a
            // report.
            if (now && !w->compositing) {
                for (auto& [window, state] : w->listened) {
                    if (std::exchange(state.covered, false))
                        reports.emplace_back(window, false);
                }
            }
            w->compositing = now;
        } else if (type == XCB_VISIBILITY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
            const auto it = w->listened.find(notify->window);
            const bool covered = notify->state == XCB_VISIBILITY_FULLY_OBSCURED;
            // Only a change on a known window is reported; partly obscured counts as uncovered.
            // compositingNow() comes last because without XFixes it costs a round trip.
            if (it != w->listened.end() && it->second.covered != covered && !w->compositingNow()) {
                it->second.covered = covered;
                reports.emplace_back(notify->window, covered);
            }
        }
        // Errors (a window destroyed before its mask was set) need nothing.
        std::free(event);
    }
    if (w->compositing != compositingBefore) {
        // Watchers are called from a copy, as one may subscribe or unsubscribe during its call and
        // change the map being walked.
        const auto watchers = m_watchers;
        for (const auto& [id, notify] : watchers)
            notify();
    }
    reportCovered(reports);
}

void LinuxWindowServer::reportCovered(const std::vector<std::pair<quint64, bool>>& reports)
{
    if (reports.empty())
        return;
    // A copy for the same reason as in eventsArrived(). Reports go out in the order they were
    // gathered, each to all watchers before the next.
    const auto watchers = m_occlusionWatchers;
    for (const auto& [window, covered] : reports) {
        for (const auto& [id, changed] : watchers)
            changed(window, covered);
    }
}

Subscription LinuxWindowServer::watchCompositing(std::function<void()> changed)
{
    (void)watch();
    // Both kinds of watcher draw on this one counter, so an id is not used twice across the two
    // maps.
    const int id = ++m_lastWatcher;
    m_watchers[id] = std::move(changed);
    return Subscription([this, id] { m_watchers.erase(id); });
}

Subscription LinuxWindowServer::watchOcclusion(std::function<void(quint64 window, bool covered)> changed)
{
    Watch* w = watch();
    // Only the first occlusion watcher installs the filter; it then stays as long as the Watch,
    // even when nobody subscribes any more.
    if (w && !w->windows) {
        w->windows = std::make_unique<TopLevelWindows>(
            [this](quint64 window, bool exposed) { windowSeen(window, exposed); },
            [this](quint64 window) { windowGone(window); });
        QCoreApplication::instance()->installEventFilter(w->windows.get());
        // Windows already on screen may send no further show or expose event, so they are passed
        // on by hand.
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->handle() && window->isVisible())
                windowSeen(quint64(window->winId()), window->isExposed());
        }
    }
    const int id = ++m_lastWatcher;
    m_occlusionWatchers[id] = std::move(changed);
    return Subscription([this, id] { m_occlusionWatchers.erase(id); });
}

void LinuxWindowServer::windowSeen(quint64 window, bool exposed)
{
    Watch* w = m_watch.get();
    // A window shown and then exposed twice goes through as follows: added and asked with sure
    // false, asked again with sure true, then left alone.
    auto [it, added] = w->listened.try_emplace(window);
    // Asked again once exposed: when shown, the toolkit's own connection may not yet have
    // created the window on the server, and the request then fails.
    if (!added && (it->second.sure || !exposed))
        return;
    it->second.sure = exposed;
    const uint32_t mask = XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(w->c, xcb_window_t(window), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(w->c);
}

void LinuxWindowServer::windowGone(quint64 window)
{
    Watch* w = m_watch.get();
    const auto it = w->listened.find(window);
    if (it == w->listened.end())
        return;
    const bool wasCovered = it->second.covered;
    // The entry goes before the report, so a later window given the same id by the server starts
    // afresh.
    w->listened.erase(it);
    // Whoever followed the window hears that it no longer counts as covered.
    if (wasCovered)
        reportCovered({{window, false}});
}

void LinuxWindowServer::showOnAllWorkspaces(quint64 window)
{
    Watch* w = watch();
    if (!w)
        return;
    // Interned once and kept. If that fails nothing is changed, and the next call tries again.
    if (w->workspaceAtom == XCB_NONE) {
        static const char name[] = "_NET_WM_DESKTOP";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(w->c, xcb_intern_atom(w->c, 0, uint16_t(sizeof name - 1), name), nullptr),
            &std::free);
        if (!atom)
            return;
        w->workspaceAtom = atom->atom;
    }
    const uint32_t everyWorkspace = 0xFFFFFFFF;
    // A window not yet mapped carries the property, which the window manager reads as it maps.
    xcb_change_property(w->c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), w->workspaceAtom,
                        XCB_ATOM_CARDINAL, 32, 1, &everyWorkspace);
    // A mapped window belongs to the window manager, which is asked instead (from a normal
    // application).
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = w->workspaceAtom;
    message.data.data32[0] = everyWorkspace;
    message.data.data32[1] = 1;
    // Sent to the root window with the substructure masks, since that is where a window manager
    // listens for such requests.
    xcb_send_event(w->c, 0, w->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(w->c);
}
