/*
 * Reads a scroll event's movement in four encodings per axis and rewrites them all through one 2 x
 * 2 matrix. deltas() takes a snapshot, transform() mixes the axes from it and writes the results
 * back, and reverse() is a transform with a matrix of signs. In the event's fields axis 1 is
 * vertical and axis 2 horizontal.
 */
#include "events/ScrollWheelEventView.h"

#include "platform/systemlog/SystemLog.h"

#include <cmath>
#include <limits>

namespace {

int sign(double value)
{
    if (value > 0)
        return 1;
    if (value < 0)
        return -1;
    return 0;  // zero and not-a-number
}

// Both fields must belong to the same axis; the continuous flag decides which of them is read.
int direction(const InputEvent& event, quint32 lineField, quint32 pointField)
{
    if (event.integerField(EventField::scrollIsContinuous) == 0) {
        const qint64 lines = event.integerField(lineField);
        return lines > 0 ? 1 : (lines < 0 ? -1 : 0);
    }
    return sign(event.doubleField(pointField));
}

// Without a HID event the value is 0, so transform() can compute with it and skip the write.
double hidValue(const InputEvent& event, quint32 field)
{
    return event.hidEvent ? event.hidEvent->fields.doubleValue(field) : 0;
}

// One row of the matrix product. Each encoding is mixed with the same encoding of the other axis,
// so lines are never added to points.
ScrollAxisDeltas combined(double a, const ScrollAxisDeltas& h, double b, const ScrollAxisDeltas& v)
{
    return {a * h.line + b * v.line, a * h.fixedPoint + b * v.fixedPoint, a * h.point + b * v.point,
            a * h.hid + b * v.hid};
}

QString text(const ScrollAxisDeltas& axis)
{
    return QStringLiteral("(line %1, fixedPt %2, point %3, hid %4)")
        .arg(axis.line)
        .arg(axis.fixedPoint)
        .arg(axis.point)
        .arg(axis.hid);
}

}  // namespace

QString scrollDeltasText(const ScrollDeltas& deltas)
{
    return QStringLiteral("{h %1, v %2}").arg(text(deltas.horizontal), text(deltas.vertical));
}

int ScrollWheelEventView::horizontalDirection(const InputEvent& event)
{
    return direction(event, EventField::scrollDeltaAxis2, EventField::scrollPointDeltaAxis2);
}

int ScrollWheelEventView::verticalDirection(const InputEvent& event)
{
    return direction(event, EventField::scrollDeltaAxis1, EventField::scrollPointDeltaAxis1);
}

ScrollDeltas ScrollWheelEventView::deltas(const InputEvent& event)
{
    return {
        {double(event.integerField(EventField::scrollDeltaAxis2)),
         event.doubleField(EventField::scrollFixedPtDeltaAxis2),
         event.doubleField(EventField::scrollPointDeltaAxis2), hidValue(event, HidEventField::scrollX)},
        {double(event.integerField(EventField::scrollDeltaAxis1)),
         event.doubleField(EventField::scrollFixedPtDeltaAxis1),
         event.doubleField(EventField::scrollPointDeltaAxis1), hidValue(event, HidEventField::scrollY)},
    };
}

qint64 ScrollWheelEventView::integralLineValue(double value)
{
    // Exactly 0 has to leave here, as the minimum of 1 below would turn rest into movement.
    // Not-a-number has no integer form.
    if (value == 0 || std::isnan(value))
        return 0;
    // Raising to at least 1 keeps a slowed wheel moving: 0.2 gives 1, -0.3 gives -1, and -2.5
    // gives -3.
    const double magnitude = std::max(std::round(std::fabs(value)), 1.0);
    // 2^63 is exact as a double; an enormous matrix entry can reach it.
    constexpr double limit = 9223372036854775808.0;
    // Converting a double of 2^63 or more to qint64 is undefined, so the limit is applied before
    // the cast.
    if (magnitude >= limit)
        return value > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    const qint64 lines = qint64(magnitude);
    return value > 0 ? lines : -lines;
}

void ScrollWheelEventView::transform(ScrollAxisColumn a, ScrollAxisColumn b)
{
    // The snapshot must precede the writes, because each new axis may need both old ones. In a
    // swap, a = (0, 1) and b = (1, 0), the new vertical value is the horizontal one that has been
    // overwritten by then.
    const ScrollDeltas old = deltas();
    const ScrollDeltas updated{combined(a[0], old.horizontal, a[1], old.vertical),
                               combined(b[0], old.horizontal, b[1], old.vertical)};

    InputEvent& target = event();
    target.setIntegerField(EventField::scrollDeltaAxis2, integralLineValue(updated.horizontal.line));
    target.setDoubleField(EventField::scrollFixedPtDeltaAxis2, updated.horizontal.fixedPoint);
    target.setDoubleField(EventField::scrollPointDeltaAxis2, updated.horizontal.point);
    target.setIntegerField(EventField::scrollDeltaAxis1, integralLineValue(updated.vertical.line));
    target.setDoubleField(EventField::scrollFixedPtDeltaAxis1, updated.vertical.fixedPoint);
    target.setDoubleField(EventField::scrollPointDeltaAxis1, updated.vertical.point);
    if (target.hidEvent) {
        target.hidEvent->fields.setDoubleValue(HidEventField::scrollX, updated.horizontal.hid);
        target.hidEvent->fields.setDoubleValue(HidEventField::scrollY, updated.vertical.hid);
    }

    if (m_trace) {
        // The new value is logged as computed, before the line deltas were made whole.
        const QString matrix =
            QStringLiteral("{a (%1, %2), b (%3, %4)}").arg(a[0]).arg(a[1]).arg(b[0]).arg(b[1]);
        m_trace->log.write(m_trace->subsystem, QString::fromLatin1(kLogCategory), SystemLogLevel::Info,
                           QStringLiteral("transform: oldValue=%1, matrix=%2, newValue=%3")
                               .arg(scrollDeltasText(old), matrix, scrollDeltasText(updated)));
    }
}

void ScrollWheelEventView::reverse(bool vertically, bool horizontally)
{
    // With only `vertically` set, a = (1, 0) and b = (0, -1): horizontal stays, and a vertical
    // line delta of 3 becomes -3.
    transform({horizontally ? -1.0 : 1.0, 0}, {0, vertically ? -1.0 : 1.0});
}
