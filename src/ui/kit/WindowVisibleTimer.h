#pragma once

#include "base/Scheduler.h"
#include "base/Subscription.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class QWindow;
class WindowServer;

// A zero-size view that runs an action while the window showing it is visible: once as soon
// as the window becomes visible, then every `interval` while it stays so; never while it is
// hidden, minimized, not exposed or (where the window system reports it) fully covered.
//
// Contract:
// - The state is re-evaluated on the window's show, hide, expose and window-state changes, on
//   the window server's covered/visible reports for that window, and once on a later turn of
//   the main loop after the view moved to a window (or lost it).
// - setAction() replaces the action only: a running timer keeps its phase and its next tick
//   runs the new action. The interval is fixed at construction.
// - Moved to another window, the view follows that window only. Destroying it stops the timer.
// - Main thread only.
class WindowVisibleTimer : public QWidget {
    Q_OBJECT
public:
    WindowVisibleTimer(Scheduler& scheduler, WindowServer& windowServer, std::chrono::milliseconds interval,
                       std::function<void()> action, QWidget* parent = nullptr);
    ~WindowVisibleTimer() override;

    void setAction(std::function<void()> action) { m_action = std::move(action); }
    std::chrono::milliseconds interval() const { return m_interval; }
    // Whether the action is being repeated (the window counted as visible at the last
    // evaluation).
    bool isRepeating() const { return m_timer.isActive(); }
    // Whether the window it is in counts as visible now.
    bool windowIsVisible() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void movedToWindow();
    void watchHandle();
    void updateTimer();
    void run();

    std::chrono::milliseconds m_interval;
    std::function<void()> m_action;
    Timer m_timer;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    Subscription m_occlusion;
    bool m_covered = false;
};
