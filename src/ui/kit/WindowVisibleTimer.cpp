#include "ui/kit/WindowVisibleTimer.h"

WindowVisibleTimer::WindowVisibleTimer(Scheduler& scheduler, WindowServer& windowServer,
                                       std::chrono::milliseconds interval, std::function<void()> action,
                                       QWidget* parent)
    : QWidget(parent), m_interval(interval), m_action(std::move(action)), m_timer(scheduler),
      m_visibility(new WindowVisibility(windowServer, *this))
{
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_visibility, &WindowVisibility::visibleChanged, this, &WindowVisibleTimer::updateTimer);
}

WindowVisibleTimer::~WindowVisibleTimer()
{
    m_timer.stop();
}

bool WindowVisibleTimer::windowIsVisible() const
{
    return m_visibility->isVisible();
}

void WindowVisibleTimer::updateTimer()
{
    const bool visible = m_visibility->wasVisible();
    if (visible && !m_timer.isActive()) {
        run();
        m_timer.start(m_interval, true, [this] { run(); });
    } else if (!visible && m_timer.isActive()) {
        m_timer.stop();
    }
}

void WindowVisibleTimer::run()
{
    if (m_action)
        m_action();
}
