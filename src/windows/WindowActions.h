#pragma once

#include "windows/WindowAccess.h"
#include "windows/WindowSnapStateStore.h"

#include <chrono>
#include <functional>
#include <memory>

struct Platform;
class WindowSnapAnimator;

// The window this program minimised last; both toggles clear it whenever they look at it.
struct WindowMinimizeStateStore {
    std::optional<WindowElement> lastMinimized;
};

// Snapping the focused window of the frontmost application to a half or the whole of the
// visible area of the screen under the pointer, with restore, and the maximize and minimize
// toggles. Every message goes through the log handle of the component that ran the action.
// Main thread only.
class WindowActions {
public:
    static constexpr double unmovedTolerance = 4.0;
    // How long after its last frame a snapped window's frame is read back.
    static constexpr std::chrono::milliseconds settleDelay{100};

    WindowActions(const Platform& platform, WindowSnapStateStore& snapStore, WindowSnapAnimator& animator,
                  WindowMinimizeStateStore& minimizeStore)
        : m_platform(platform), m_snapStore(snapStore), m_animator(animator), m_minimizeStore(minimizeStore)
    {}

    void snapFocusedWindow(WindowSnapTarget target, const WindowActionLog& log);
    void toggleMaximizeWindow(const WindowActionLog& log);
    void toggleMinimizeWindow(const WindowActionLog& log);

    // The target frame, in desktop coordinates, for a screen's visible frame given in screen
    // coordinates.
    static QRectF targetFrame(const QRectF& visibleFrame, double primaryHeight, WindowSnapTarget target);

private:
    bool available(const char* action, const WindowActionLog& log) const;
    void animate(const WindowElement& window, const QRectF& from, const QRectF& to,
                 std::function<void()> completion);
    // Reads the snapped window's frame back once the window manager has acted: the entry keeps
    // the frame the window really has, and the log says where it went.
    void snapDone(const WindowElement& window, const QString& appName, const QRectF& target,
                  const WindowActionLog& log);
    void readBackSnap(const WindowElement& window, const QString& appName, const QRectF& target,
                      const WindowActionLog& log);

    const Platform& m_platform;
    WindowSnapStateStore& m_snapStore;
    WindowSnapAnimator& m_animator;
    WindowMinimizeStateStore& m_minimizeStore;
    // The window manager's answer may come after these actions are gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
