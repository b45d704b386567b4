#pragma once

#include "platform/windowserver/WindowServer.h"

#include <map>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// X11 displays can be captured by any client; others (Wayland, offscreen) cannot be here.
// On X11 a compositing manager is the owner of the _NET_WM_CM_S<screen> selection, watched
// through XFixes on a connection of its own; elsewhere the desktop always composites.
class LinuxWindowServer final : public WindowServer {
public:
    LinuxWindowServer();
    ~LinuxWindowServer() override;

    bool canCaptureScreen() const override;
    bool isCompositing() const override;
    Subscription watchCompositing(std::function<void()> changed) override;

private:
    struct Watch;
    Watch* watch() const;
    void eventsArrived();

    mutable std::unique_ptr<Watch> m_watch;
    mutable bool m_tried = false;
    int m_lastWatcher = 0;
    std::map<int, std::function<void()>> m_watchers;
};
