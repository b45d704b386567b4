#pragma once

#include "platform/accessibility/WindowElements.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"

#include <functional>
#include <memory>

struct xcb_connection_t;

// Other applications' windows on an X11 desktop with an EWMH window manager: the clients of
// _NET_CLIENT_LIST(_STACKING) grouped into applications by _NET_WM_PID (windows without one by
// WM_CLASS and WM_CLIENT_MACHINE, under keys below zero that are no process ids), frames including
// _NET_FRAME_EXTENTS, moves and resizes through _NET_MOVERESIZE_WINDOW, minimising through
// WM_CHANGE_STATE, raising through _NET_RESTACK_WINDOW, activation through
// _NET_ACTIVE_WINDOW, pictures through the Composite extension. An element's id is the
// client window. Without an X11 connection (Wayland) nothing is available and every list is
// empty.
class X11WindowSystem final : public WindowElements, public WindowList, public WorkspaceApplications {
public:
    // Asked once, on first use; may give null.
    using ConnectionSource = std::function<xcb_connection_t*()>;
    explicit X11WindowSystem(ConnectionSource source);
    ~X11WindowSystem() override;

    // Qt's own connection when the application runs on the xcb platform, else null.
    static xcb_connection_t* qtConnection();

    // WindowElements
    bool isAvailable() const override;
    std::optional<QList<WindowElement>> applicationWindows(pid_t pid) const override;
    FocusedWindowAnswer focusedWindow(pid_t pid) const override;
    std::optional<QPointF> position(const WindowElement& window) const override;
    std::optional<QSizeF> size(const WindowElement& window) const override;
    std::optional<bool> isMinimized(const WindowElement& window) const override;
    std::optional<QString> title(const WindowElement& window) const override;
    std::optional<WindowRole> role(const WindowElement& window) const override;
    WindowElementError setPosition(const WindowElement& window, QPointF position) override;
    WindowElementError setSize(const WindowElement& window, QSizeF size) override;
    WindowElementError setMinimized(const WindowElement& window, bool minimized) override;
    WindowElementError raise(const WindowElement& window) override;
    WindowElementError activate(const WindowElement& window) override;
    WindowElementError unmaximize(const WindowElement& window) override;

    // WindowList
    std::optional<QList<WindowListRecord>> windows(unsigned options) const override;
    WindowPicture picture(quint32 number) const override;

    // WorkspaceApplications
    QList<WorkspaceApplication> runningApplications() const override;
    std::optional<WorkspaceApplication> application(pid_t pid) const override;
    std::optional<WorkspaceApplication> frontmostApplication() const override;
    bool activate(pid_t pid) override;

private:
    struct State;
    State* state() const;
    // Sends a request about a window that still exists and flushes it.
    template <class Send>
    WindowElementError request(const WindowElement& window, Send&& send);
    // The running applications, or only the one with that process (its windows alone are read).
    QList<WorkspaceApplication> applications(std::optional<pid_t> only) const;

    ConnectionSource m_source;
    mutable std::unique_ptr<State> m_state;
    mutable bool m_tried = false;
};
