#pragma once

#include "platform/windowserver/WindowServer.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

// X11 displays can be captured by any client; others (Wayland, offscreen) cannot be here.
// On X11 a compositing manager is the owner of the _NET_WM_CM_S<screen> selection, watched
// through XFixes on a connection of its own; elsewhere the desktop always composites.
// The same connection listens for visibility changes of the program's top-level windows (event
// masks are per client, so the toolkit's own selection is untouched) and reports a window as
// covered while the server calls it fully obscured, which it only means without a compositing
// manager; under one nothing is reported, and a window reported covered is uncovered when one
// arrives.
class LinuxWindowServer final : public WindowServer {
public:
    LinuxWindowServer();
    ~LinuxWindowServer() override;

    bool canCaptureScreen() const override;
    bool isCompositing() const override;
    Subscription watchCompositing(std::function<void()> changed) override;
    Subscription watchOcclusion(std::function<void(quint64 window, bool covered)> changed) override;
    // Through the window's _NET_WM_DESKTOP: set on a window not yet mapped, asked of the window
    // manager for a mapped one.
    void showOnAllWorkspaces(quint64 window) override;

private:
    struct Watch;
    Watch* watch() const;
    void eventsArrived();
    void windowSeen(quint64 window, bool exposed);
    void windowGone(quint64 window);
    void reportCovered(const std::vector<std::pair<quint64, bool>>& reports);

    mutable std::unique_ptr<Watch> m_watch;
    mutable bool m_tried = false;
    int m_lastWatcher = 0;
    std::map<int, std::function<void()>> m_watchers;
    std::map<int, std::function<void(quint64, bool)>> m_occlusionWatchers;
};
