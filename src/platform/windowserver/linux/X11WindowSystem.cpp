/*
 * Reads and steers other applications' windows on an X11 server through the root window's EWMH
 * properties, with window ids serving as element ids. Calls go through state(), which sets up the
 * connection and the atoms on first use and gives null when that failed. Reads are blocking round
 * trips whose replies X11Properties decodes. Changes to a window are mostly requests to the window
 * manager, which decides whether and when to follow, so a read straight afterwards may still show
 * the old state. Applications are put together from windows that share a process id or, lacking
 * one, a class and machine.
 */
#include "platform/windowserver/linux/X11WindowSystem.h"

#include "platform/windowserver/linux/X11Properties.h"

#include <QGuiApplication>

#include <xcb/composite.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace {

// Owns a reply that libxcb allocated with malloc, hence free() instead of delete. A null pointer
// stands for a request that failed, for example because the window is gone. As a temporary it
// lives to the end of the full expression, so passing property(...).p straight to a decoder is
// fine as long as the result does not point into the reply.
template <class T>
struct Reply {
    T* p = nullptr;
    explicit Reply(T* reply) : p(reply) {}
    ~Reply() { std::free(p); }
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// Widths of the window manager's decorations at each side; zeros describe an undecorated window.
struct Extents {
    double left = 0, right = 0, top = 0, bottom = 0;
};

// Only the order of these matters within this code's own scale: desktop, then ordinary windows at
// 0, windows kept above at 3, docks at 20 and popups at 100.
constexpr qint64 x11WindowSystemDesktopLayer = -1000;
constexpr qint64 x11WindowSystemDockLayer = 20;
constexpr qint64 x11WindowSystemAboveLayer = 3;
constexpr qint64 x11WindowSystemPopupLayer = 100;

}  // namespace

// What is shared by the calls once the connection works: the atoms, the root window and the keys
// given to windows without a process. The connection itself is borrowed and is not closed here.
struct X11WindowSystem::State {
    xcb_connection_t* c = nullptr;
    xcb_ewmh_connection_t ewmh{};
    xcb_window_t root = 0;
    int screen = 0;
    std::once_flag compositeOnce;
    bool composite = false;
    xcb_atom_t wmChangeState = XCB_NONE;
    // Windows without a process id are grouped into applications by class and machine; each
    // group has a key of its own below zero, never a process id.
    mutable std::map<std::pair<QString, QString>, pid_t> groups;

    // Frees what the EWMH setup allocated inside the struct, not the connection.
    ~State() { xcb_ewmh_connection_wipe(&ewmh); }

    // Up to `longs` 4-byte units of the property, of the type or of any type.
    Reply<xcb_get_property_reply_t> property(xcb_window_t w, xcb_atom_t atom, xcb_atom_t type,
                                             uint32_t longs = 1024) const
    {
        // Sends the request and waits for its answer, so each call costs a round trip. Errors are
        // dropped, leaving a null reply that the decoders read as absent.
        return Reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, type, 0, longs), nullptr));
    }

    // The stacking list runs from bottom to top, so callers that want the front window first walk
    // it backwards; the plain list is in the order the windows were first managed. A missing
    // property gives an empty list. The limit of 1 << 16 units leaves room for 65536 windows.
    std::vector<xcb_window_t> clients(bool stacking) const
    {
        const auto reply = property(root, stacking ? ewmh._NET_CLIENT_LIST_STACKING : ewmh._NET_CLIENT_LIST,
                                    XCB_ATOM_WINDOW, 1u << 16);
        return X11Properties::items(reply.p, XCB_ATOM_WINDOW).value_or(std::vector<uint32_t>{});
    }

    xcb_ewmh_connection_t* e() const { return const_cast<xcb_ewmh_connection_t*>(&ewmh); }

    // The window's process, or the key of its class and machine when it names no process.
    std::optional<pid_t> pidOf(xcb_window_t w) const
    {
        // Zero and values beyond pid_t are refused: a larger one would turn negative in the cast
        // and could be mistaken for a group key.
        if (const auto pid = X11Properties::firstItem(property(w, ewmh._NET_WM_PID, XCB_ATOM_CARDINAL).p,
                                                      XCB_ATOM_CARDINAL);
            pid && *pid > 0 && *pid <= uint32_t(std::numeric_limits<pid_t>::max())) {
            return pid_t(*pid);
        }
        // With neither a process nor a class there is nothing to group by, and the window belongs
        // to no application.
        const std::optional<X11Properties::WindowClass> cls = windowClass(w);
        if (!cls)
            return std::nullopt;
        const QString machine =
            X11Properties::latin1Text(property(w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING).p,
                                      XCB_ATOM_STRING)
                .value_or(QString());
        // The machine is part of the key, so the same program shown from two hosts counts as two
        // applications.
        const auto key = std::pair(cls->className, machine);
        const auto it = groups.find(key);
        if (it != groups.end())
            return it->second;
        // The first group gets -2, the second -3 and so on, staying clear of 0 and -1. Entries are
        // not removed, so the map's size always yields an unused key, and a group keeps its key as
        // long as this state lives.
        const pid_t group = -2 - pid_t(groups.size());
        groups.emplace(key, group);
        return group;
    }

    // Any request with a reply would do as a probe; a destroyed window answers it with an error
    // and thus a null reply.
    bool exists(xcb_window_t w) const
    {
        return bool(Reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)));
    }

    std::vector<xcb_atom_t> atoms(xcb_window_t w, xcb_atom_t property_) const
    {
        return X11Properties::items(property(w, property_, XCB_ATOM_ATOM).p, XCB_ATOM_ATOM)
            .value_or(std::vector<uint32_t>{});
    }

    bool hasState(xcb_window_t w, xcb_atom_t state) const
    {
        const auto states = atoms(w, ewmh._NET_WM_STATE);
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    std::optional<xcb_atom_t> type(xcb_window_t w) const
    {
        const auto types = atoms(w, ewmh._NET_WM_WINDOW_TYPE);
        if (types.empty())
            return std::nullopt;
        // A window may list several types in order of preference; just the first is considered.
        return types.front();
    }

    bool transient(xcb_window_t w) const
    {
        return X11Properties::firstItem(property(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).p,
                                        XCB_ATOM_WINDOW)
                   .value_or(0) != 0;
    }

    // A window without a type is judged by WM_TRANSIENT_FOR: one that belongs to another window
    // counts as a dialog. Utility windows, toolbars, docks and menus all end up as other.
    WindowRole role(xcb_window_t w) const
    {
        const std::optional<xcb_atom_t> t = type(w);
        if (!t)
            return transient(w) ? WindowRole::dialog : WindowRole::standard;
        if (*t == ewmh._NET_WM_WINDOW_TYPE_NORMAL)
            return WindowRole::standard;
        if (*t == ewmh._NET_WM_WINDOW_TYPE_DIALOG)
            return WindowRole::dialog;
        return WindowRole::other;
    }

    // The desktop and dock tests must come first, because the popup test takes in whatever type it
    // does not name. An absent type matches none of the three, so an untyped window gets 0, or 3
    // when it is kept above.
    qint64 layer(xcb_window_t w) const
    {
        const std::optional<xcb_atom_t> t = type(w);
        if (t == ewmh._NET_WM_WINDOW_TYPE_DESKTOP)
            return x11WindowSystemDesktopLayer;
        if (t == ewmh._NET_WM_WINDOW_TYPE_DOCK)
            return x11WindowSystemDockLayer;
        if (t && *t != ewmh._NET_WM_WINDOW_TYPE_NORMAL && *t != ewmh._NET_WM_WINDOW_TYPE_DIALOG &&
            *t != ewmh._NET_WM_WINDOW_TYPE_UTILITY && *t != ewmh._NET_WM_WINDOW_TYPE_TOOLBAR) {
            return x11WindowSystemPopupLayer;
        }
        return hasState(w, ewmh._NET_WM_STATE_ABOVE) ? x11WindowSystemAboveLayer : 0;
    }

    Extents extents(xcb_window_t w) const
    {
        const auto r = X11Properties::frameExtents(property(w, ewmh._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL).p);
        if (!r)
            return {};
        return {double((*r)[0]), double((*r)[1]), double((*r)[2]), double((*r)[3])};
    }

    // The outer frame on the root window, decorations included.
    std::optional<QRectF> frame(xcb_window_t w) const
    {
        // Both requests go out before the first wait, so the two answers cost about one round
        // trip. The translation is needed because a window's own geometry is relative to its
        // parent, which may be the window manager's frame.
        const auto gc = xcb_get_geometry(c, w);
        const auto tc = xcb_translate_coordinates(c, w, root, 0, 0);
        Reply geometry(xcb_get_geometry_reply(c, gc, nullptr));
        Reply translated(xcb_translate_coordinates_reply(c, tc, nullptr));
        if (!geometry || !translated)
            return std::nullopt;
        // A client of 800 by 600 at (105, 130) with extents 5, 5, 30 and 5 gives a frame of 810 by
        // 635 at (100, 100).
        const Extents x = extents(w);
        return QRectF(translated->dst_x - x.left, translated->dst_y - x.top,
                      geometry->width + x.left + x.right, geometry->height + x.top + x.bottom);
    }

    // Viewable means that the window and its ancestors are all mapped; it says nothing about being
    // covered by other windows.
    bool viewable(xcb_window_t w) const
    {
        Reply attributes(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    bool minimized(xcb_window_t w) const { return hasState(w, ewmh._NET_WM_STATE_HIDDEN); }

    bool onCurrentDesktop(xcb_window_t w) const
    {
        const auto desktop = X11Properties::firstItem(property(w, ewmh._NET_WM_DESKTOP, XCB_ATOM_CARDINAL).p,
                                                      XCB_ATOM_CARDINAL);
        // 0xFFFFFFFF marks a window shown on all desktops. A window or a window manager that names
        // no desktop is treated as being on the current one, so that it is not hidden from the
        // list.
        if (!desktop || *desktop == 0xFFFFFFFF)
            return true;
        const auto current = X11Properties::firstItem(
            property(root, ewmh._NET_CURRENT_DESKTOP, XCB_ATOM_CARDINAL).p, XCB_ATOM_CARDINAL);
        return !current || *desktop == *current;
    }

    // All three are needed: window managers differ in whether they unmap windows on other
    // desktops. The tests stop at the first that fails, which saves round trips.
    bool onScreen(xcb_window_t w) const { return !minimized(w) && onCurrentDesktop(w) && viewable(w); }

    std::optional<QString> name(xcb_window_t w) const
    {
        if (auto utf8 = X11Properties::utf8Text(property(w, ewmh._NET_WM_NAME, ewmh.UTF8_STRING).p,
                                                ewmh.UTF8_STRING)) {
            return utf8;
        }
        // WM_NAME in any text encoding; read as Latin-1 unless it says UTF-8.
        const auto reply = property(w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
        if (!reply || reply->type == XCB_NONE)
            return std::nullopt;
        if (reply->type == ewmh.UTF8_STRING)
            return X11Properties::utf8Text(reply.p, ewmh.UTF8_STRING);
        // The reply's own type is passed back as the expected one, so the type check accepts any
        // encoding; the format must still be 8.
        return X11Properties::latin1Text(reply.p, reply->type);
    }

    std::optional<X11Properties::WindowClass> windowClass(xcb_window_t w) const
    {
        return X11Properties::windowClass(property(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).p);
    }

    std::optional<QString> className(xcb_window_t w) const
    {
        const std::optional<X11Properties::WindowClass> cls = windowClass(w);
        return cls ? std::optional(cls->className) : std::nullopt;
    }

    QImage icon(xcb_window_t w) const
    {
        // Up to 4 MiB of icons.
        const auto reply = property(w, ewmh._NET_WM_ICON, XCB_ATOM_CARDINAL, 1u << 20);
        // The icon's pixels lie inside the reply, so the reply is held in a variable until the
        // copy below is made. Where the property is longer than the limit, an icon cut off at the
        // end is not considered.
        const std::optional<X11Properties::Icon> best = X11Properties::widestIcon(reply.p);
        if (!best)
            return {};
        // QImage only wraps the given memory; copy() gives the result pixels of its own before the
        // reply is freed.
        return QImage(reinterpret_cast<const uchar*>(best->pixels), int(best->width), int(best->height),
                      int(best->width) * 4, QImage::Format_ARGB32)
            .copy();
    }

    // The window manager's frame around a client: its ancestor just below the root.
    xcb_window_t topLevel(xcb_window_t w) const
    {
        // Climbs one parent at a time. Without a reparenting window manager the client is already
        // below the root and comes back unchanged. If a query fails on the way, the last window
        // reached is returned, and the caller has to cope with it being gone.
        for (;;) {
            Reply tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
            if (!tree || tree->parent == root || tree->parent == 0)
                return w;
            w = tree->parent;
        }
    }

    std::optional<xcb_window_t> activeWindow() const
    {
        const auto w = X11Properties::firstItem(property(root, ewmh._NET_ACTIVE_WINDOW, XCB_ATOM_WINDOW).p,
                                                XCB_ATOM_WINDOW);
        // Window managers write 0 here when no window is active.
        if (!w || *w == 0)
            return std::nullopt;
        return *w;
    }

    // Requests without a reply wait in xcb's output buffer, so a change may not reach the server
    // until this is called.
    void flush() const { xcb_flush(c); }
};

// Nothing is connected here; the source is asked when state() first runs.
X11WindowSystem::X11WindowSystem(ConnectionSource source) : m_source(std::move(source)) {}

X11WindowSystem::~X11WindowSystem() = default;

// Null without a QGuiApplication or when Qt runs on another platform than X11. The connection
// stays Qt's own.
xcb_connection_t* X11WindowSystem::qtConnection()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
    return nullptr;
}

// Tries once and remembers the outcome: after a failure each later call gives null without trying
// again. The state is stored only when the EWMH atoms have arrived, so callers that get one can
// use its atoms and root at once.
X11WindowSystem::State* X11WindowSystem::state() const
{
    if (!m_tried) {
        m_tried = true;
        xcb_connection_t* c = m_source ? m_source() : nullptr;
        if (c && !xcb_connection_has_error(c)) {
            auto s = std::make_unique<State>();
            s->c = c;
            if (xcb_ewmh_init_atoms_replies(&s->ewmh, xcb_ewmh_init_atoms(c, &s->ewmh), nullptr)) {
                // Matches State::screen, which stays 0: the root read here and the screen number
                // sent with requests must name the same screen.
                s->root = s->ewmh.screens[0]->root;
                // This ICCCM atom is not among those the EWMH setup fetches. 15 is the length of
                // the name, which is sent without a NUL.
                Reply atom(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 15, "WM_CHANGE_STATE"), nullptr));
                if (atom)
                    s->wmChangeState = atom->atom;
                m_state = std::move(s);
            }
        }
    }
    return m_state.get();
}

// The common path of the changes to one window: check that it exists, let send queue its requests,
// then flush. The check lets a closed window be told apart from a lost connection. A result of
// none means that the requests were sent, not that the window manager carried them out.
template <class Send>
WindowElementError X11WindowSystem::request(const WindowElement& window, Send&& send)
{
    State* s = state();
    if (!s)
        return WindowElementError::failure;
    const xcb_window_t w = xcb_window_t(window.id);
    if (!s->exists(w))
        return WindowElementError::invalidElement;
    send(s, w);
    s->flush();
    return WindowElementError::none;
}

bool X11WindowSystem::isAvailable() const
{
    return state() != nullptr;
}

// A process without any managed window gives an absent answer, not an empty list. Windows without
// an owner match no pid.
std::optional<QList<WindowElement>> X11WindowSystem::applicationWindows(pid_t pid) const
{
    State* s = state();
    if (!s)
        return std::nullopt;
    QList<WindowElement> out;
    bool known = false;
    for (xcb_window_t w : s->clients(false)) {
        if (s->pidOf(w) != pid)
            continue;
        known = true;
        out << WindowElement{w};
    }
    if (!known)
        return std::nullopt;
    return out;
}

// When the active window belongs to another application, the answer is this one's topmost window
// on screen. With none on screen the answer holds no window.
FocusedWindowAnswer X11WindowSystem::focusedWindow(pid_t pid) const
{
    State* s = state();
    if (!s)
        return {std::nullopt, WindowElementError::failure};
    if (const auto active = s->activeWindow(); active && s->pidOf(*active) == pid)
        return {WindowElement{*active}, {}};
    const std::vector<xcb_window_t> stacking = s->clients(true);
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        if (s->pidOf(*it) == pid && s->onScreen(*it))
            return {WindowElement{*it}, {}};
    }
    return {};
}

// The corner of the outer frame, the same corner that setPosition() moves, so a position read here
// can be written back.
std::optional<QPointF> X11WindowSystem::position(const WindowElement& window) const
{
    State* s = state();
    if (!s)
        return std::nullopt;
    const auto f = s->frame(xcb_window_t(window.id));
    return f ? std::optional(f->topLeft()) : std::nullopt;
}

// Includes the decorations; setSize() takes them off again before asking.
std::optional<QSizeF> X11WindowSystem::size(const WindowElement& window) const
{
    State* s = state();
    if (!s)
        return std::nullopt;
    const auto f = s->frame(xcb_window_t(window.id));
    return f ? std::optional(f->size()) : std::nullopt;
}

std::optional<bool> X11WindowSystem::isMinimized(const WindowElement& window) const
{
    State* s = state();
    // Without this check a closed window would read as not minimized, since a missing state
    // property looks the same as one without the hidden state.
    if (!s || !s->exists(xcb_window_t(window.id)))
        return std::nullopt;
    return s->minimized(xcb_window_t(window.id));
}

std::optional<QString> X11WindowSystem::title(const WindowElement& window) const
{
    State* s = state();
    return s ? s->name(xcb_window_t(window.id)) : std::nullopt;
}

// Existence is checked first for the same reason as in isMinimized(): a closed window has no type
// and would pass for a standard one.
std::optional<WindowRole> X11WindowSystem::role(const WindowElement& window) const
{
    State* s = state();
    if (!s || !s->exists(xcb_window_t(window.id)))
        return std::nullopt;
    return s->role(xcb_window_t(window.id));
}

WindowElementError X11WindowSystem::setPosition(const WindowElement& window, QPointF position)
{
    return request(window, [&](State* s, xcb_window_t w) {
        // North-west gravity: the position is that of the frame's outer corner.
        const auto flags = xcb_ewmh_moveresize_window_opt_flags_t(XCB_EWMH_MOVERESIZE_WINDOW_X |
                                                                  XCB_EWMH_MOVERESIZE_WINDOW_Y);
        // The flags name x and y alone, so the zero width and height are ignored. A negative
        // coordinate, on a monitor left of the origin, survives the cast to unsigned, as the
        // receiver reads the same 32 bits as signed.
        xcb_ewmh_request_moveresize_window(
            &s->ewmh, s->screen, w, XCB_GRAVITY_NORTH_WEST, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, flags,
            uint32_t(qRound(position.x())), uint32_t(qRound(position.y())), 0, 0);
    });
}

WindowElementError X11WindowSystem::setSize(const WindowElement& window, QSizeF size)
{
    return request(window, [&](State* s, xcb_window_t w) {
        // The request sizes the client; the decorations come on top.
        const Extents x = s->extents(w);
        const auto flags = xcb_ewmh_moveresize_window_opt_flags_t(XCB_EWMH_MOVERESIZE_WINDOW_WIDTH |
                                                                  XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT);
        // With extents 5, 5, 30 and 5, a wanted 810 by 635 becomes a client of 800 by 600. The
        // lower bound of 1 covers sizes smaller than the decorations, as X allows no window of
        // zero width or height.
        const int width = std::max(1, qRound(size.width() - x.left - x.right));
        const int height = std::max(1, qRound(size.height() - x.top - x.bottom));
        xcb_ewmh_request_moveresize_window(&s->ewmh, s->screen, w, XCB_GRAVITY_NORTH_WEST,
                                           XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, flags, 0, 0, uint32_t(width),
                                           uint32_t(height));
    });
}

WindowElementError X11WindowSystem::setMinimized(const WindowElement& window, bool minimized)
{
    return request(window, [&](State* s, xcb_window_t w) {
        if (minimized) {
            // The ICCCM way to iconify: a client message that names the window but is sent to the
            // root. The two substructure masks are what deliver it to the window manager.
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = w;
            event.type = s->wmChangeState;
            event.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
            xcb_send_event(s->c, 0, s->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
        } else {
            // Mapping an iconic client asks the window manager to bring it back.
            xcb_map_window(s->c, w);
        }
    });
}

// Leaves both maximized and fullscreen states, as either can keep a window from being moved or
// resized freely. Each request is sent only when the state is set.
WindowElementError X11WindowSystem::unmaximize(const WindowElement& window)
{
    return request(window, [&](State* s, xcb_window_t w) {
        const xcb_atom_t vertical = s->ewmh._NET_WM_STATE_MAXIMIZED_VERT;
        const xcb_atom_t horizontal = s->ewmh._NET_WM_STATE_MAXIMIZED_HORZ;
        if (s->hasState(w, vertical) || s->hasState(w, horizontal)) {
            // One state message carries up to two atoms, so both directions go together and the
            // window changes once; fullscreen needs a message of its own.
            xcb_ewmh_request_change_wm_state(&s->ewmh, s->screen, w, XCB_EWMH_WM_STATE_REMOVE, vertical,
                                             horizontal, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
        }
        if (s->hasState(w, s->ewmh._NET_WM_STATE_FULLSCREEN)) {
            xcb_ewmh_request_change_wm_state(&s->ewmh, s->screen, w, XCB_EWMH_WM_STATE_REMOVE,
                                             s->ewmh._NET_WM_STATE_FULLSCREEN, XCB_NONE,
                                             XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
        }
    });
}

WindowElementError X11WindowSystem::activate(const WindowElement& window)
{
    return request(window, [&](State* s, xcb_window_t w) {
        // Source 2: a switcher acting for the user, which the window manager obeys at once.
        xcb_ewmh_request_change_active_window(&s->ewmh, s->screen, w, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                              XCB_CURRENT_TIME, s->activeWindow().value_or(XCB_NONE));
    });
}

// Puts the window on top of the stack, as no sibling is named to place it above. It does not ask
// for the focus; that is activate().
WindowElementError X11WindowSystem::raise(const WindowElement& window)
{
    return request(window, [&](State* s, xcb_window_t w) {
        xcb_ewmh_request_restack_window(&s->ewmh, s->screen, w, XCB_NONE, XCB_STACK_MODE_ABOVE);
    });
}

// Gives the records front to back by walking the stacking list from its end. The details are read
// window by window, so the list is no single snapshot and a window may close between two reads.
std::optional<QList<WindowListRecord>> X11WindowSystem::windows(unsigned options) const
{
    State* s = state();
    if (!s)
        return std::nullopt;
    const std::vector<xcb_window_t> stacking = s->clients(true);
    QList<WindowListRecord> out;
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        const xcb_window_t w = *it;
        const std::optional<QRectF> frame = s->frame(w);
        if (!frame)
            continue;  // closed meanwhile
        const qint64 layer = s->layer(w);
        const bool shown = s->onScreen(w);
        if ((options & WindowListOption::onScreenOnly) && !shown)
            continue;
        // Leaves out windows of the desktop type alone; docks and panels stay in the list.
        if ((options & WindowListOption::excludeDesktopElements) && layer == x11WindowSystemDesktopLayer)
            continue;
        WindowListRecord r;
        r.layer = layer;
        // May be a group key below zero, or absent for a window with neither process nor class.
        r.ownerPid = s->pidOf(w);
        r.number = w;
        r.bounds = WindowListBounds{frame->x(), frame->y(), frame->width(), frame->height()};
        r.ownerName = s->className(w);
        r.name = s->name(w);
        r.isOnscreen = shown;
        out << r;
    }
    return out;
}

// Takes the picture of the window manager's frame around the client, so decorations are included.
// The Composite extension keeps each top-level window's contents in a pixmap of its own, which
// makes covered parts readable too.
WindowPicture X11WindowSystem::picture(quint32 number) const
{
    State* s = state();
    if (!s)
        return {QImage(), WindowPicture::Missing::failed};
    const xcb_window_t frame = s->topLevel(number);
    // Checked before the capture because a window that is not viewable has no current contents to
    // name a pixmap for; it also lets the caller tell this case from a failure.
    if (!s->viewable(frame))
        return {QImage(), WindowPicture::Missing::unmapped};
    // Redirection applies to the whole connection and is needed once. The version must be
    // negotiated before other Composite requests, and naming a pixmap needs 0.2. In automatic mode
    // the server goes on drawing the windows to the screen itself. If the query fails, composite
    // stays false and later calls fail without asking again.
    std::call_once(s->compositeOnce, [s] {
        Reply version(
            xcb_composite_query_version_reply(s->c, xcb_composite_query_version(s->c, 0, 2), nullptr));
        if (!version)
            return;
        xcb_composite_redirect_subwindows(s->c, s->root, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        s->composite = true;
    });
    if (!s->composite)
        return {QImage(), WindowPicture::Missing::failed};
    Reply geometry(xcb_get_geometry_reply(s->c, xcb_get_geometry(s->c, frame), nullptr));
    if (!geometry)
        return {QImage(), WindowPicture::Missing::failed};
    const xcb_pixmap_t pixmap = xcb_generate_id(s->c);
    xcb_composite_name_window_pixmap(s->c, frame, pixmap);
    // Reading the image waits for the reply, so the pixmap can be released right after it. If the
    // window shrank since its geometry was read, the area lies outside the pixmap and the request
    // fails, giving no image.
    Reply image(xcb_get_image_reply(
        s->c,
        xcb_get_image(s->c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr));
    // The name holds the pixmap's memory on the server, so it is released before any of the
    // returns below. Freeing has no reply, hence the flush.
    xcb_free_pixmap(s->c, pixmap);
    s->flush();
    // Other depths do not match the two 4-byte pixel formats used below.
    if (!image || (image->depth != 24 && image->depth != 32))
        return {QImage(), WindowPicture::Missing::failed};
    // The row length comes from the data itself, so row padding is accounted for: 8294400 bytes
    // over 1080 rows give 7680, or 1920 pixels of 4 bytes. The bound of 1 prevents a division by
    // zero.
    const int stride = xcb_get_image_data_length(image.p) / std::max<int>(1, geometry->height);
    const QImage view(xcb_get_image_data(image.p), geometry->width, geometry->height, stride,
                      image->depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The view only borrows the reply's memory, so the caller gets a copy.
    return {view.copy(), WindowPicture::Missing::none};
}

// Folds the windows into one entry per process or group key, in the order of the client list. The
// first window found supplies the class, the icon and the instance name; later ones can only turn
// the entry regular. With only set, other processes are skipped before their icons are fetched,
// which are the largest reads here.
QList<WorkspaceApplication> X11WindowSystem::applications(std::optional<pid_t> only) const
{
    State* s = state();
    QList<WorkspaceApplication> out;
    if (!s)
        return out;
    for (xcb_window_t w : s->clients(false)) {
        const std::optional<pid_t> pid = s->pidOf(w);
        if (!pid || (only && *pid != *only))
            continue;
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const WorkspaceApplication& a) { return a.pid == *pid; });
        const bool standard =
            s->role(w) == WindowRole::standard && !s->hasState(w, s->ewmh._NET_WM_STATE_SKIP_TASKBAR);
        if (it == out.end()) {
            const std::optional<X11Properties::WindowClass> cls = s->windowClass(w);
            out << WorkspaceApplication{*pid, cls ? std::optional(cls->className) : std::nullopt, standard,
                                        s->icon(w), cls ? cls->instance : QString()};
        } else {
            // One standard window that does not skip the taskbar is enough: a program whose first
            // window is a dialog becomes regular when its main window is met.
            it->regular = it->regular || standard;
        }
    }
    return out;
}

QList<WorkspaceApplication> X11WindowSystem::runningApplications() const
{
    return applications(std::nullopt);
}

std::optional<WorkspaceApplication> X11WindowSystem::application(pid_t pid) const
{
    const QList<WorkspaceApplication> found = applications(pid);
    // The filter leaves at most one entry, since windows of the same pid are merged.
    return found.isEmpty() ? std::nullopt : std::optional(found.front());
}

// Follows the active window to its owner. Absent when no window is active or when the active one
// has neither a process nor a class.
std::optional<WorkspaceApplication> X11WindowSystem::frontmostApplication() const
{
    State* s = state();
    if (!s)
        return std::nullopt;
    const std::optional<xcb_window_t> active = s->activeWindow();
    if (!active)
        return std::nullopt;
    const std::optional<pid_t> pid = s->pidOf(*active);
    return pid ? application(*pid) : std::nullopt;
}

// Activates the application's topmost window that is not minimized, which may be on another
// desktop, unlike the fallback of focusedWindow(). Minimized windows are not restored, so the
// result is false when there are no others; true means that the request was sent.
bool X11WindowSystem::activate(pid_t pid)
{
    State* s = state();
    if (!s)
        return false;
    const std::vector<xcb_window_t> stacking = s->clients(true);
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        if (s->pidOf(*it) != pid || s->minimized(*it))
            continue;
        xcb_ewmh_request_change_active_window(&s->ewmh, s->screen, *it, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                              XCB_CURRENT_TIME, s->activeWindow().value_or(XCB_NONE));
        // This path does not go through request(), so it has to flush by itself.
        s->flush();
        return true;
    }
    return false;
}
