/*
 * Turns elapsed seconds into eased values and hands them to callbacks. animate() stores a track
 * under its key and sees that the frame timer is armed; frame() then measures each stored track
 * against one clock reading, calls its callback, drops it once finished and has scheduleFrame()
 * arm the timer again while tracks remain. The callbacks may call back into the animator, so
 * frame() walks a copy and checks it against the live map.
 */
#include "windows/panels/PanelAnimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The y of a cubic Bézier timing curve from (0, 0) to (1, 1) at a given x.
double cubicBezier(double x1, double y1, double x2, double y2, double x)
{
    // One coordinate of the curve at parameter t. The end points are 0 and 1, so the term of the
    // first point vanishes and that of the last is t cubed.
    const auto at = [](double a, double b, double t) {
        return 3 * a * t * (1 - t) * (1 - t) + 3 * b * t * t * (1 - t) + t * t * t;
    };
    // Finds the t whose x matches by bisection, starting from t = x. This relies on x rising with
    // t, which holds while x1 and x2 lie within 0 to 1.
    double lo = 0, hi = 1, t = x;
    for (int i = 0; i < 40; ++i) {
        const double value = at(x1, x2, t);
        if (std::abs(value - x) < 1e-7)
            break;
        (value < x ? lo : hi) = t;
        t = (lo + hi) / 2;
    }
    return at(y1, y2, t);
}

// The rest threshold of a spring: how close its envelope must come to the target.
constexpr double springRest = 0.001;

}  // namespace

double AnimationCurve::progress(double seconds) const
{
    if (seconds <= 0)
        return 0;
    // A spring is still up to 0.001 off at length(), so the end is snapped to exactly 1.
    if (seconds >= length())
        return 1;
    switch (kind) {
    case Kind::EaseOut:
        return cubicBezier(0, 0, 0.58, 1, seconds / time);
    case Kind::EaseInOut:
        return cubicBezier(0.42, 0, 0.58, 1, seconds / time);
    case Kind::Spring:
        break;
    }
    const double omega = 2 * std::numbers::pi / time;
    // A damping of 1 would make omegaD zero and the sine term divide by it; a damping of 0 would
    // never decay.
    const double zeta = std::clamp(damping, 0.01, 0.999);
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * seconds);
    return 1 - decay * (std::cos(omegaD * seconds) + zeta * omega / omegaD * std::sin(omegaD * seconds));
}

double AnimationCurve::length() const
{
    if (kind != Kind::Spring)
        return time;
    const double omega = 2 * std::numbers::pi / time;
    const double zeta = std::clamp(damping, 0.01, 0.999);
    // The swinging part of the spring never exceeds this sum, so the exponential times it bounds
    // the distance to the target. For spring(0.32, 0.78) it is about 2.25, and the length comes to
    // about 0.50 seconds.
    const double amplitude = 1 + zeta / std::sqrt(1 - zeta * zeta);
    return std::log(amplitude / springRest) / (zeta * omega);
}

void PanelAnimator::animate(const void* key, double from, double to, AnimationCurve curve,
                            std::function<void(double)> apply)
{
    // The new serial tells frame() that a track under this key is no longer the one it copied.
    m_tracks.insert_or_assign(
        key, Track{from, to, curve, m_scheduler.monotonicNow(), std::move(apply), ++m_serial});
    if (!m_frame.isActive())
        scheduleFrame();
}

void PanelAnimator::stopAll()
{
    m_tracks.clear();
    m_frame.stop();
}

void PanelAnimator::frame()
{
    const MonotonicTime now = m_scheduler.monotonicNow();
    // An apply may start or stop animations; work on the tracks as they were at this frame.
    const std::map<const void*, Track> tracks = m_tracks;
    for (const auto& [key, track] : tracks) {
        // An earlier callback in this frame may have stopped or replaced this track; its old value
        // must then not be applied.
        const auto current = m_tracks.find(key);
        if (current == m_tracks.end() || current->second.serial != track.serial)
            continue;
        const double seconds = std::chrono::duration<double>(now - track.start).count();
        const bool done = seconds >= track.curve.length() - 1e-6;  // clock ticks may round the end down
        // Erased before the callback runs, so that an animation the callback starts under the same
        // key survives.
        if (done)
            m_tracks.erase(current);
        track.apply(done ? track.to : track.from + (track.to - track.from) * track.curve.progress(seconds));
    }
    // A callback that called animate() may have armed the timer already.
    if (!m_frame.isActive())
        scheduleFrame();
}

void PanelAnimator::scheduleFrame()
{
    m_frame.stop();
    if (m_tracks.empty())
        return;
    const MonotonicTime now = m_scheduler.monotonicNow();
    std::chrono::milliseconds delay = frameInterval;
    for (const auto& [key, track] : m_tracks) {
        const auto end = track.start + std::chrono::duration_cast<MonotonicTime::duration>(
                                           std::chrono::duration<double>(track.curve.length()));
        // Rounded up so that the frame does not come before the end: 5.3 ms left gives a delay of
        // 6 ms, while 40 ms left gives the usual 16.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        delay = std::max(std::chrono::milliseconds(0), std::min(delay, left));
    }
    m_frame.start(delay, false, [this] { frame(); });
}
