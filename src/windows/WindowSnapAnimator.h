#pragma once

#include "base/Scheduler.h"
#include "platform/accessibility/WindowElements.h"

#include <QRectF>

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

// Moves and resizes a window smoothly from one frame to another, about 60 steps a second with
// a cubic ease-out. Progress follows the clock, not the tick count, so late ticks shorten the
// step count but never the duration. At most one animation per window: a new one replaces the
// running one, whose completion then never runs. Main thread only.
class WindowSnapAnimator {
public:
    using Apply = std::function<void(const QRectF&)>;
    static constexpr std::chrono::milliseconds tickInterval{16};
    static constexpr double snapDuration = 0.18;

    explicit WindowSnapAnimator(Scheduler& scheduler) : m_scheduler(&scheduler) {}

    // Frames closer than 0.5 point in every part are applied at once and complete before this
    // returns.
    void animateWindowFrame(const WindowElement& window, const QRectF& from, const QRectF& to,
                            double duration, Apply apply, std::function<void()> completion);
    bool isRunning(const WindowElement& window) const { return m_running.count(window) != 0; }

private:
    struct Animation {
        MonotonicTime start;
        double duration;
        QRectF from;
        QRectF to;
        Apply apply;
        std::function<void()> completion;
        std::unique_ptr<Timer> timer;
    };
    void step(const WindowElement& window);

    Scheduler* m_scheduler;
    std::unordered_map<WindowElement, std::unique_ptr<Animation>> m_running;
};
