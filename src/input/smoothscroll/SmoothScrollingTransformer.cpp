#include "input/smoothscroll/SmoothScrollingTransformer.h"

#include "input/smoothscroll/SmoothScrollingEngine.h"
#include "platform/eventtap/EventTaps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMovingThreshold = 0.01;

// The axis's delta in points as the device gave it: points, else fixed-point lines, else lines.
double rawDelta(const InputEvent& event, quint32 point, quint32 fixedPoint, quint32 line)
{
    if (const double value = event.doubleField(point); value != 0)
        return value;
    if (const double value = event.doubleField(fixedPoint); value != 0)
        return value;
    return double(event.integerField(line));
}

double atLeast(double delta, double step)
{
    return std::fabs(delta) < step ? std::copysign(step, delta) : delta;
}

// The axis's glide in points: at least the minimum step for each line of a wheel's movement
// (fractions of a line in proportion), so that a scroll the chain sped up or slowed down, and a
// frame of several notches, glides that much farther or shorter; at least one step for any
// other movement.
double glideDelta(const InputEvent& event, bool continuous, quint32 point, quint32 fixedPoint, quint32 line,
                  double step)
{
    const double points = event.doubleField(point);
    const double lines = event.doubleField(fixedPoint);
    if (!continuous && points != 0 && lines != 0)
        return lines * std::max(std::fabs(points / lines), step);
    return atLeast(rawDelta(event, point, fixedPoint, line), step);
}

}  // namespace

SmoothScrollingTransformer::SmoothScrollingTransformer(const SmoothScrollingSettings& settings,
                                                       std::shared_ptr<SmoothScrollingEngine> engine,
                                                       EventTaps& taps)
    : m_settings(settings), m_engine(std::move(engine)), m_taps(taps)
{}

double SmoothScrollingTransformer::engineDuration(double duration)
{
    return std::max(0.01, 1 - std::sqrt(std::min(1.0, std::max(0.0, duration / 5.2))));
}

InputEvent* SmoothScrollingTransformer::transform(InputEvent& event, EventFacts& facts)
{
    if (facts.type != InputEventType::scrollWheel)
        return &event;
    if (event.doubleField(EventField::scrollMomentumPhase) != 0 ||
        event.doubleField(EventField::scrollPhase) != 0)
        return &event;
    // With no frame clock nothing would ever glide: the wheel keeps working unsmoothed.
    if (!m_engine->hasDisplayLink())
        return &event;

    const bool vertical = facts.verticalDirection != 0 && m_settings.smoothVertical;
    const bool horizontal = facts.horizontalDirection != 0 && m_settings.smoothHorizontal;
    if (!vertical && !horizontal)
        return &event;

    const bool continuous = event.integerField(EventField::scrollIsContinuous) != 0;
    SmoothScrollingEngine::Input input;
    if (vertical) {
        input.delta.y = glideDelta(event, continuous, EventField::scrollPointDeltaAxis1,
                                   EventField::scrollFixedPtDeltaAxis1, EventField::scrollDeltaAxis1,
                                   m_settings.step);
    }
    if (horizontal) {
        input.delta.x = glideDelta(event, continuous, EventField::scrollPointDeltaAxis2,
                                   EventField::scrollFixedPtDeltaAxis2, EventField::scrollDeltaAxis2,
                                   m_settings.step);
    }
    input.duration = engineDuration(m_settings.duration);
    input.stepSize = m_settings.step;
    input.speedMultiplier = m_settings.speed;
    m_source = event;
    input.target = weak_from_this();
    m_engine->retarget(std::move(input));
    return nullptr;
}

void SmoothScrollingTransformer::postSmoothScrollStep(const InputEvent& source, double dy, double dx)
{
    // The movement, encoded as every scroll event the program makes from points is; an axis
    // that barely moves carries nothing at all.
    InputEvent copy = source;
    copy.setIntegerField(EventField::scrollIsContinuous, 1);
    setScrollPointDelta(copy, false, std::fabs(dy) > kMovingThreshold ? dy : 0);
    setScrollPointDelta(copy, true, std::fabs(dx) > kMovingThreshold ? dx : 0);
    postAfterTap(copy);
}

void SmoothScrollingTransformer::smoothScrollEnded()
{
    InputEvent end = m_source;
    end.setIntegerField(EventField::scrollIsContinuous, 1);
    setScrollPointDelta(end, false, 0);
    setScrollPointDelta(end, true, 0);
    end.setIntegerField(EventField::scrollMomentumPhase, kScrollMomentumEnded);
    postAfterTap(end);
}

void SmoothScrollingTransformer::postAfterTap(const InputEvent& event)
{
    if (const std::optional<EventTapProxy> proxy = m_engine->currentProxy())
        m_taps.post(*proxy, event);
    else
        m_taps.post(EventTapLocation::session, event);
}
