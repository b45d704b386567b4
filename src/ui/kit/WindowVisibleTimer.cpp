/*
 * Runs an action when a window becomes visible and repeats it until the window stops being
 * visible. Window and handle events queue updateTimer(), and occlusion reports call it directly;
 * it compares windowIsVisible() with whether the timer is running, and starts or stops the timer.
 * The timer is thus the only record of the last answer. A change of parent moves the event filters
 * to the new window and handle.
 */
#include "ui/kit/WindowVisibleTimer.h"

#include "platform/windowserver/WindowServer.h"

#include <QEvent>
#include <QWindow>

WindowVisibleTimer::WindowVisibleTimer(Scheduler& scheduler, WindowServer& windowServer,
                                       std::chrono::milliseconds interval, std::function<void()> action,
                                       QWidget* parent)
    : QWidget(parent), m_interval(interval), m_action(std::move(action)), m_timer(scheduler)
{
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_occlusion = windowServer.watchOcclusion([this](quint64 window, bool covered) {
        if (!m_window || !m_window->windowHandle() || quint64(m_window->windowHandle()->winId()) != window)
            return;
        m_covered = covered;
        updateTimer();
    });
    movedToWindow();
}

WindowVisibleTimer::~WindowVisibleTimer()
{
    m_timer.stop();
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_handle)
        m_handle->removeEventFilter(this);
}

bool WindowVisibleTimer::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        movedToWindow();
    return QWidget::event(event);
}

bool WindowVisibleTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window || (m_handle && watched == m_handle)) {
        if (watched == m_window)
            watchHandle();
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Expose:
        case QEvent::WindowStateChange:
        case QEvent::ParentChange:
            // Queued: the window's own handling (exposure, state) is done by then.
            QMetaObject::invokeMethod(this, &WindowVisibleTimer::updateTimer, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return false;
}

void WindowVisibleTimer::movedToWindow()
{
    // Without a parent the view has no window to follow, so the next update stops the timer.
    QWidget* window = parentWidget() ? this->window() : nullptr;
    if (window != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = nullptr;
        m_window = window;
        m_covered = false;
        if (m_window)
            m_window->installEventFilter(this);
        watchHandle();
    }
    // Queued even when the window is the same. For the constructor this means that the action does
    // not run before construction is done.
    QMetaObject::invokeMethod(this, &WindowVisibleTimer::updateTimer, Qt::QueuedConnection);
}

void WindowVisibleTimer::watchHandle()
{
    // The native window gets the exposure events; it exists once the window was shown.
    QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
    if (handle == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    if (m_handle)
        m_handle->installEventFilter(this);
}

bool WindowVisibleTimer::windowIsVisible() const
{
    if (!m_window || !m_window->isVisible() || m_window->isMinimized() || m_covered)
        return false;
    const QWindow* handle = m_window->windowHandle();
    return handle && handle->isExposed();
}

void WindowVisibleTimer::updateTimer()
{
    const bool visible = windowIsVisible();
    // Further events while visible change nothing, so the timer keeps its phase. Hidden and shown
    // again, the view starts afresh: with an interval of 1000 ms, the action runs at 0, 1000 and
    // 2000 ms from the new start.
    if (visible && !m_timer.isActive()) {
        run();
        // The callback goes through run(), which reads m_action at each tick, so a replaced action
        // needs no restart.
        m_timer.start(m_interval, true, [this] { run(); });
    } else if (!visible && m_timer.isActive()) {
        m_timer.stop();
    }
}

void WindowVisibleTimer::run()
{
    // An empty action is allowed: the timer runs, but nothing is called.
    if (m_action)
        m_action();
}
