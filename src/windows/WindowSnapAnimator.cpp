/*
 * Keeps one timed animation per window in m_running and, on each tick, works out the frame from
 * the elapsed time and hands it to the caller's apply function. An entry owns its timer, so
 * erasing the entry ends both. The last step applies the exact target before it runs the
 * completion.
 */
#include "windows/WindowSnapAnimator.h"

#include <algorithm>
#include <cmath>

void WindowSnapAnimator::animateWindowFrame(const WindowElement& window, const QRectF& from, const QRectF& to,
                                            double duration, Apply apply, std::function<void()> completion)
{
    m_running.erase(window);  // stops its timer; its completion is dropped
    const bool close = std::abs(from.x() - to.x()) < 0.5 && std::abs(from.y() - to.y()) < 0.5 &&
                       std::abs(from.width() - to.width()) < 0.5 &&
                       std::abs(from.height() - to.height()) < 0.5;
    // No entry is made on this path, so isRunning is already false when the completion runs.
    if (close) {
        apply(to);
        if (completion)
            completion();
        return;
    }
    auto animation = std::make_unique<Animation>();
    animation->start = m_scheduler->monotonicNow();
    animation->duration = duration;
    animation->from = from;
    animation->to = to;
    animation->apply = std::move(apply);
    animation->completion = std::move(completion);
    animation->timer = std::make_unique<Timer>(*m_scheduler);
    animation->timer->start(tickInterval, true, [this, window] { step(window); });
    m_running[window] = std::move(animation);
}

void WindowSnapAnimator::step(const WindowElement& window)
{
    const auto it = m_running.find(window);
    if (it == m_running.end())
        return;
    Animation& a = *it->second;
    const double elapsed = std::chrono::duration<double>(m_scheduler->monotonicNow() - a.start).count();
    // A duration of zero or less ends on the first tick instead of dividing by it.
    const double t = a.duration > 0 ? std::clamp(elapsed / a.duration, 0.0, 1.0) : 1.0;
    if (t >= 1.0) {
        // Take what is still needed before the animation (and the timer running this tick) goes.
        const QRectF to = a.to;
        const Apply apply = std::move(a.apply);
        const std::function<void()> completion = std::move(a.completion);
        // Erased before the calls below, so that a completion may start a new animation for the
        // same window without losing it. The references a and it are invalid from here on.
        m_running.erase(it);
        apply(to);
        if (completion)
            completion();
        return;
    }
    // Fast at first, slow at the end: at 0.09 s of 0.18 s, t is 0.5 and e is 1 - 0.125 = 0.875, so
    // an x going from 100 to 500 is already at 450.
    const double e = 1.0 - std::pow(1.0 - t, 3.0);
    const auto mix = [e](double from, double to) { return from + (to - from) * e; };
    a.apply(QRectF(mix(a.from.x(), a.to.x()), mix(a.from.y(), a.to.y()), mix(a.from.width(), a.to.width()),
                   mix(a.from.height(), a.to.height())));
}
