#include "platform/windowserver/linux/LinuxWindowServer.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

struct LinuxWindowServer::Watch {
    xcb_connection_t* c = nullptr;
    xcb_atom_t selection = XCB_NONE;
    uint8_t firstEvent = 0;
    bool compositing = false;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Watch()
    {
        notifier.reset();
        if (c)
            xcb_disconnect(c);
    }

    bool ownerPresent() const
    {
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr), &std::free);
        return reply && reply->owner != XCB_NONE;
    }
};

LinuxWindowServer::LinuxWindowServer() = default;
LinuxWindowServer::~LinuxWindowServer() = default;

bool LinuxWindowServer::canCaptureScreen() const
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           QGuiApplication::primaryScreen() != nullptr;
}

LinuxWindowServer::Watch* LinuxWindowServer::watch() const
{
    if (m_tried)
        return m_watch.get();
    m_tried = true;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
        QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return nullptr;
    }
    auto w = std::make_unique<Watch>();
    w->c = c;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr),
        &std::free);
    if (!atom)
        return nullptr;
    w->selection = atom->atom;

    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    std::unique_ptr<xcb_xfixes_query_version_reply_t, decltype(&std::free)> version(
        xfixes && xfixes->present
            ? xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr)
            : nullptr,
        &std::free);
    if (version) {
        xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screen && roots.rem; ++i)
            xcb_screen_next(&roots);
        w->firstEvent = xfixes->first_event;
        xcb_xfixes_select_selection_input(c, roots.data->root, w->selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(c);
        w->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
        QObject::connect(w->notifier.get(), &QSocketNotifier::activated, w->notifier.get(),
                         [this] { const_cast<LinuxWindowServer*>(this)->eventsArrived(); });
    }
    w->compositing = w->ownerPresent();
    m_watch = std::move(w);
    return m_watch.get();
}

bool LinuxWindowServer::isCompositing() const
{
    Watch* w = watch();
    if (!w)
        return true;
    // Without XFixes the owner is asked each time.
    return w->notifier ? w->compositing : w->ownerPresent();
}

void LinuxWindowServer::eventsArrived()
{
    Watch* w = m_watch.get();
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(w->c)) {
        if ((event->response_type & 0x7f) == w->firstEvent + XCB_XFIXES_SELECTION_NOTIFY)
            changed = true;
        std::free(event);
    }
    if (!changed)
        return;
    const bool now = w->ownerPresent();
    if (now == w->compositing)
        return;
    w->compositing = now;
    const auto watchers = m_watchers;
    for (const auto& [id, notify] : watchers)
        notify();
}

Subscription LinuxWindowServer::watchCompositing(std::function<void()> changed)
{
    (void)watch();
    const int id = ++m_lastWatcher;
    m_watchers[id] = std::move(changed);
    return Subscription([this, id] { m_watchers.erase(id); });
}
