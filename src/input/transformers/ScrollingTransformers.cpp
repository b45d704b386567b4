/*
 * Rewrites the deltas of scroll-wheel events in place by negating them, replacing them with a
 * fixed distance, or scaling them and then adding to them. Each transform returns the event it was
 * given. After an edit it rebuilds `facts` from that event, so later readers see directions that
 * match the new deltas. The direction in `facts` on entry decides which axes are touched and which
 * sign a fixed distance or an added speed takes.
 */
#include "input/transformers/ScrollingTransformers.h"

namespace {

bool isScrollWheel(const EventFacts& facts)
{
    return facts.type == InputEventType::scrollWheel;
}

// A setting's value when it changes anything: present and not the neutral value.
std::optional<double> effective(const std::optional<Decimal>& value, double neutral)
{
    if (!value)
        return std::nullopt;
    const double number = value->toDouble();
    // The test runs on the double, so 1 and 1.00 are equally neutral. A present result always
    // means there is work to do, and transform only has to check for presence.
    if (number == neutral)
        return std::nullopt;
    return number;
}

}  // namespace

InputEvent* ReverseScrollingTransformer::transform(InputEvent& event, EventFacts& facts)
{
    if (!isScrollWheel(facts))
        return &event;
    ScrollWheelEventView(event, m_trace).reverse(m_settings.vertically, m_settings.horizontally);
    // The old facts describe the deltas before the negation.
    facts = EventFacts::of(event);
    return &event;
}

const char* LinearScrollingTransformer::name() const
{
    return m_axis == Axis::horizontal ? "LinearScrollingHorizontalTransformer"
                                      : "LinearScrollingVerticalTransformer";
}

InputEvent* LinearScrollingTransformer::transform(InputEvent& event, EventFacts& facts)
{
    // `auto` must leave here, because the branch below treats every kind other than line as a
    // pixel distance.
    if (!isScrollWheel(facts) || m_distance.kind() == SchemeScrolling::Distance::Kind::auto_)
        return &event;
    const bool horizontal = m_axis == Axis::horizontal;
    const int direction = horizontal ? facts.horizontalDirection : facts.verticalDirection;
    // A step along the other axis alone has direction 0 here. Going on would write 0 to this axis
    // and also clear the other, losing the step.
    if (direction == 0 || event.integerField(EventField::scrollMomentumPhase) != 0)
        return &event;

    const bool wasContinuous = event.integerField(EventField::scrollIsContinuous) != 0;
    // Taken before the writes below, which overwrite what the log line reports as the old value.
    const ScrollDeltas before = ScrollWheelEventView::deltas(event);
    // Axis 1 is the vertical one and axis 2 the horizontal one, in all three encodings.
    const quint32 ownLine = horizontal ? EventField::scrollDeltaAxis2 : EventField::scrollDeltaAxis1;
    const quint32 otherLine = horizontal ? EventField::scrollDeltaAxis1 : EventField::scrollDeltaAxis2;
    const quint32 ownPoint =
        horizontal ? EventField::scrollPointDeltaAxis2 : EventField::scrollPointDeltaAxis1;
    const quint32 otherPoint =
        horizontal ? EventField::scrollPointDeltaAxis1 : EventField::scrollPointDeltaAxis2;
    const quint32 ownFixed =
        horizontal ? EventField::scrollFixedPtDeltaAxis2 : EventField::scrollFixedPtDeltaAxis1;
    const quint32 otherFixed =
        horizontal ? EventField::scrollFixedPtDeltaAxis1 : EventField::scrollFixedPtDeltaAxis2;

    if (m_distance.kind() == SchemeScrolling::Distance::Kind::line) {
        event.setIntegerField(EventField::scrollIsContinuous, 0);
        // Only the direction of the incoming step counts, not its size: 3 lines with a direction
        // of -1 give -3.
        event.setIntegerField(ownLine, direction * m_distance.lineCount());
        event.setIntegerField(otherLine, 0);
    } else {
        const double points = m_distance.pixelCount().toDouble() * direction;
        // Pixel distances may be fractional, so the event becomes continuous and the same value
        // goes into the point and fixed-point fields: 12.5 with a direction of -1 gives -12.5 in
        // both.
        event.setIntegerField(EventField::scrollIsContinuous, 1);
        event.setDoubleField(ownPoint, points);
        event.setDoubleField(ownFixed, points);
        event.setDoubleField(otherPoint, 0);
        event.setDoubleField(otherFixed, 0);
    }
    facts = EventFacts::of(event);

    m_log.info([&] {
        return QStringLiteral("continuous=%1, oldValue=%2, newValue=%3")
            .arg(wasContinuous ? QStringLiteral("true") : QStringLiteral("false"), scrollDeltasText(before),
                 scrollDeltasText(ScrollWheelEventView::deltas(event)));
    });
    return &event;
}

// Acceleration is a factor and speed an addend, hence the neutral values 1 and 0.
ScrollingAccelerationSpeedAdjustmentTransformer::ScrollingAccelerationSpeedAdjustmentTransformer(
    const AccelerationSpeedSettings& settings, const ScrollWheelEventView::TraceLog* trace)
    : m_accelerationVertical(effective(settings.acceleration.vertical, 1)),
      m_accelerationHorizontal(effective(settings.acceleration.horizontal, 1)),
      m_speedVertical(effective(settings.speed.vertical, 0)),
      m_speedHorizontal(effective(settings.speed.horizontal, 0)), m_trace(trace)
{}

InputEvent* ScrollingAccelerationSpeedAdjustmentTransformer::transform(InputEvent& event, EventFacts& facts)
{
    if (!isScrollWheel(facts))
        return &event;
    // Both directions as the event came: speeding one axis up must not decide the other.
    const int vertical = facts.verticalDirection;
    const int horizontal = facts.horizontalDirection;
    ScrollWheelEventView view(event, m_trace);
    // The two pairs form a diagonal matrix whose first entry scales horizontally and second
    // vertically; the 1 keeps the other axis as it is.
    if (vertical != 0 && m_accelerationVertical)
        view.transform({1, 0}, {0, *m_accelerationVertical});
    if (horizontal != 0 && m_accelerationHorizontal)
        view.transform({*m_accelerationHorizontal, 0}, {0, 1});

    // Speed comes after acceleration and reads the already scaled point delta. With acceleration
    // 2, speed 3, direction -1 and a point delta of -5, scaling gives -10 and the speed brings it
    // to -13.
    if (vertical != 0 && m_speedVertical) {
        setScrollPointDelta(
            event, false, *m_speedVertical * vertical + event.doubleField(EventField::scrollPointDeltaAxis1));
    }
    if (horizontal != 0 && m_speedHorizontal) {
        setScrollPointDelta(event, true,
                            *m_speedHorizontal * horizontal +
                                event.doubleField(EventField::scrollPointDeltaAxis2));
    }
    facts = EventFacts::of(event);
    return &event;
}
