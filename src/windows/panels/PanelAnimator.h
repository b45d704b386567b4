#pragma once

#include "base/Scheduler.h"

#include <functional>
#include <map>

// A timing curve: how far an animation has come, from 0 to 1, after a number of seconds.
struct AnimationCurve {
    enum class Kind { Spring, EaseOut, EaseInOut };

    static AnimationCurve spring(double response, double dampingFraction)
    {
        return {Kind::Spring, response, dampingFraction};
    }
    static AnimationCurve easeOut(double duration) { return {Kind::EaseOut, duration, 1}; }
    static AnimationCurve easeInOut(double duration) { return {Kind::EaseInOut, duration, 1}; }

    // May pass 1 on the way for an under-damped spring; exactly 1 from length() on.
    double progress(double seconds) const;
    // Seconds until the curve has come to rest.
    double length() const;

    Kind kind;
    double time;     // the duration, or a spring's response
    double damping;  // a spring's damping fraction
};

// Moves numbers along timing curves, one frame at a time on a scheduler, so that tests run
// animations on virtual time. Main thread only.
class PanelAnimator {
public:
    static constexpr std::chrono::milliseconds frameInterval{16};

    explicit PanelAnimator(Scheduler& scheduler) : m_scheduler(scheduler), m_frame(scheduler) {}

    // Calls `apply` with the value of every frame from `from` to `to`, the last call with `to`
    // itself. A running animation under the same key stops where it is and is replaced.
    void animate(const void* key, double from, double to, AnimationCurve curve,
                 std::function<void(double)> apply);
    // Stops every animation where it is.
    void stopAll();
    bool isRunning() const { return !m_tracks.empty(); }

private:
    struct Track {
        double from;
        double to;
        AnimationCurve curve;
        MonotonicTime start;
        std::function<void(double)> apply;
        quint64 serial;
    };

    void frame();
    // The next frame comes a frame interval on, or sooner when an animation ends before that,
    // so that every animation shows its last value at its own end.
    void scheduleFrame();

    Scheduler& m_scheduler;
    Timer m_frame;
    std::map<const void*, Track> m_tracks;
    quint64 m_serial = 0;
};
