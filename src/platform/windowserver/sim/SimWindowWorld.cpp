/*
 * Answers window, window list and application queries from two in-memory lists, the applications
 * and a front-to-back stack of windows joined by process id. Element operations look the window up
 * by number in the stack again on every call, so a handle outlives its window and then yields an
 * empty value or invalidElement. Changes requested through an element pass through one helper that
 * takes the lock, checks the window and applies a lambda, which also logs what took effect. The
 * mutex is not recursive, so code that holds it must not call close, quit, picture or an element
 * setter.
 */
#include "platform/windowserver/sim/SimWindowWorld.h"

// The pointer leads into the stack's own storage, so don't keep it across a raise, close or quit,
// which shift or remove entries. With duplicate numbers the frontmost window wins.
SimWindowWorld::Window* SimWindowWorld::window(quint32 number)
{
    for (Window& w : stack) {
        if (w.number == number)
            return &w;
    }
    return nullptr;
}

const SimWindowWorld::Window* SimWindowWorld::window(quint32 number) const
{
    return const_cast<SimWindowWorld*>(this)->window(number);
}

const SimWindowWorld::App* SimWindowWorld::findApp(pid_t pid) const
{
    for (const App& app : apps) {
        if (app.pid == pid)
            return &app;
    }
    return nullptr;
}

void SimWindowWorld::close(quint32 number)
{
    auto lock = this->lock();
    stack.removeIf([&](const Window& w) { return w.number == number; });
}

// Both removals and the frontmost reset happen under one lock, so a picture request never sees the
// application half gone.
void SimWindowWorld::quit(pid_t pid)
{
    auto lock = this->lock();
    apps.removeIf([&](const App& app) { return app.pid == pid; });
    stack.removeIf([&](const Window& w) { return w.pid == pid; });
    if (frontmost == pid)
        frontmost.reset();
}

bool SimWindowWorld::onScreen(const Window& w) const
{
    // An absent minimized state counts as not minimised, because an empty optional differs from
    // true. With currentDesktop 0, windows on desktops 0 and -1 show and one on desktop 1 does
    // not.
    return w.minimized != true && (w.desktop == -1 || w.desktop == currentDesktop);
}

void SimWindowWorld::record(const QString& call)
{
    calls << call;
}

std::optional<QList<WindowElement>> SimWindowWorld::applicationWindows(pid_t pid) const
{
    // Counted before the checks, so failed reads are included.
    windowListReads++;
    const App* app = findApp(pid);
    if (!app || !app->windowsReadable)
        return std::nullopt;
    // Minimised windows and those on other desktops are listed too; an application without windows
    // gives an empty list, not nullopt.
    QList<WindowElement> out;
    for (const Window& w : stack) {
        if (w.pid == pid && !w.desktopElement)
            out << WindowElement{w.number};
    }
    return out;
}

FocusedWindowAnswer SimWindowWorld::focusedWindow(pid_t pid) const
{
    const App* app = findApp(pid);
    if (!app)
        return {std::nullopt, WindowElementError::invalidElement};
    if (!app->windowsReadable)
        return {std::nullopt, WindowElementError::cannotComplete};
    // Focus is derived from stacking: the application's frontmost visible window has it, whether
    // or not the application itself is frontmost.
    for (const Window& w : stack) {
        if (w.pid == pid && !w.desktopElement && onScreen(w))
            return {WindowElement{w.number}, WindowElementError::none};
    }
    return {};
}

std::optional<QPointF> SimWindowWorld::position(const WindowElement& element) const
{
    const Window* w = window(quint32(element.id));
    if (!w || w->frameUnreadable)
        return std::nullopt;
    return w->frame.topLeft();
}

std::optional<QSizeF> SimWindowWorld::size(const WindowElement& element) const
{
    const Window* w = window(quint32(element.id));
    if (!w || w->frameUnreadable)
        return std::nullopt;
    return w->frame.size();
}

std::optional<bool> SimWindowWorld::isMinimized(const WindowElement& element) const
{
    const Window* w = window(quint32(element.id));
    // Empty both for a window that is gone and for one that does not report its state.
    return w ? w->minimized : std::nullopt;
}

std::optional<QString> SimWindowWorld::title(const WindowElement& element) const
{
    const Window* w = window(quint32(element.id));
    return w ? w->title : std::nullopt;
}

std::optional<WindowRole> SimWindowWorld::role(const WindowElement& element) const
{
    const Window* w = window(quint32(element.id));
    return w ? std::optional(w->role) : std::nullopt;
}

// The lock is held while change runs and is released on return. A change that decides to do
// nothing still yields none, so callers can't tell an ignored write from an applied one except
// through the log.
template <typename Change>
WindowElementError SimWindowWorld::write(const WindowElement& element, Change&& change)
{
    auto lock = this->lock();
    Window* w = window(quint32(element.id));
    if (!w)
        return WindowElementError::invalidElement;
    if (w->refusesWrites)
        return WindowElementError::cannotComplete;
    change(*w);
    return WindowElementError::none;
}

WindowElementError SimWindowWorld::setPosition(const WindowElement& element, QPointF position)
{
    return write(element, [&](Window& w) {
        if (w.maximized)
            return;  // held to the screen by the window manager
        w.frame.moveTopLeft(position);
        record(QStringLiteral("position %1 %2,%3").arg(w.number).arg(position.x()).arg(position.y()));
    });
}

WindowElementError SimWindowWorld::setSize(const WindowElement& element, QSizeF size)
{
    return write(element, [&](Window& w) {
        if (w.maximized)
            return;
        // Width and height are widened separately: 100x500 with a minimum of 200x150 becomes
        // 200x500. The log holds this resulting size, not the requested one.
        w.frame.setSize(size.expandedTo(w.minimumSize));
        record(QStringLiteral("size %1 %2x%3").arg(w.number).arg(w.frame.width()).arg(w.frame.height()));
    });
}

WindowElementError SimWindowWorld::setMinimized(const WindowElement& element, bool minimized)
{
    return write(element, [&](Window& w) {
        w.minimized = minimized;
        record(QStringLiteral("%1 %2")
                   .arg(minimized ? QStringLiteral("minimize") : QStringLiteral("restore"))
                   .arg(w.number));
    });
}

WindowElementError SimWindowWorld::raise(const WindowElement& element)
{
    return write(element, [&](Window& w) {
        // Logged before the move, since w refers to a slot in the stack and would name another
        // window afterwards.
        record(QStringLiteral("raise %1").arg(w.number));
        // The pointer difference is the window's index; index 0 is the front.
        stack.move(&w - stack.constData(), 0);
    });
}

WindowElementError SimWindowWorld::activate(const WindowElement& element)
{
    const WindowElementError error = raise(element);
    // Raise has moved the window and released the lock, so it is looked up afresh. The result is
    // that of the raise, even when the process has no application entry and nothing is activated.
    if (error == WindowElementError::none)
        activate(window(quint32(element.id))->pid);
    return error;
}

WindowElementError SimWindowWorld::unmaximize(const WindowElement& element)
{
    return write(element, [&](Window& w) {
        if (!w.maximized)
            return;
        w.maximized = false;
        // The stored frame is taken as it is, without applying the minimum size.
        w.frame = w.unmaximizedFrame;
        record(QStringLiteral("unmaximize %1").arg(w.number));
    });
}

std::optional<QList<WindowListRecord>> SimWindowWorld::windows(unsigned options) const
{
    if (!listReadable)
        return std::nullopt;
    QList<WindowListRecord> out;
    for (const Window& w : stack) {
        const bool shown = onScreen(w);
        if ((options & WindowListOption::onScreenOnly) && !shown)
            continue;
        if ((options & WindowListOption::excludeDesktopElements) && w.desktopElement)
            continue;
        WindowListRecord r;
        r.layer = w.layer;
        r.ownerPid = w.pid;
        r.number = w.number;
        // The list's bounds and name may be set apart from the frame and title; otherwise they
        // follow them.
        const QRectF b = w.listBounds.value_or(w.frame);
        r.bounds = WindowListBounds{b.x(), b.y(), b.width(), b.height()};
        // A window whose process has no application entry is still listed, with the owner name
        // left unset.
        if (const App* app = findApp(w.pid))
            r.ownerName = app->name;
        r.name = w.listName ? w.listName : w.title;
        r.isOnscreen = shown;
        out << r;
    }
    return out;
}

WindowPicture SimWindowWorld::picture(quint32 number) const
{
    auto lock = this->lock();
    pictureRequests++;
    const Window* w = window(number);
    if (!w)
        return {QImage(), WindowPicture::Missing::failed};
    // A window that is off screen still gets a picture if it has an explicit picture size.
    if (!onScreen(*w) && !w->pictureSize)
        return {QImage(), WindowPicture::Missing::unmapped};
    // The frame's size is rounded to whole pixels, so 0.4x20 becomes 0x20, which is empty and
    // fails below.
    const QSize size = w->pictureSize.value_or(w->frame.size().toSize());
    if (size.isEmpty())
        return {QImage(), WindowPicture::Missing::failed};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    return {image, WindowPicture::Missing::none};
}

QList<WorkspaceApplication> SimWindowWorld::runningApplications() const
{
    QList<WorkspaceApplication> out;
    for (const App& app : apps)
        out << WorkspaceApplication{app.pid, app.name, app.regular, app.icon, app.windowInstance};
    return out;
}

std::optional<WorkspaceApplication> SimWindowWorld::application(pid_t pid) const
{
    const App* app = findApp(pid);
    if (!app)
        return std::nullopt;
    return WorkspaceApplication{app->pid, app->name, app->regular, app->icon, app->windowInstance};
}

std::optional<WorkspaceApplication> SimWindowWorld::frontmostApplication() const
{
    return frontmost ? application(*frontmost) : std::nullopt;
}

bool SimWindowWorld::activate(pid_t pid)
{
    if (!findApp(pid))
        return false;
    // Only a known process can become frontmost. The window order stays as it is; raising is left
    // to the element overload.
    frontmost = pid;
    record(QStringLiteral("activate %1").arg(pid));
    return true;
}
