/*
 * Stores an event's numbered fields and builds events that the program posts itself. A known field
 * maps to a fixed slot, while another field goes to an inline array or, once that is full, to a
 * vector; reads and writes search in that order. The scroll builders write each axis three ways,
 * as whole lines, fractional lines and points, so a change to one encoding has to be carried
 * through to the other two.
 */
#include "platform/events/InputEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

qint64 truncatedToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Casting an out-of-range double to an integer is undefined in C++, so both ends are cut off
    // first. Minus 2^63 itself fits and goes on to the cast.
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(value));
}

// The slot of a field the program reads or writes, or -1 for any other field.
constexpr int slotOf(quint32 field)
{
    // Each number must be unique and below kSlotCount, since find() and write() index both slot
    // arrays with it unchecked.
    switch (field) {
    case EventField::mouseButtonNumber:
        return 0;
    case EventField::keyboardKeycode:
        return 1;
    case EventField::scrollDeltaAxis1:
        return 2;
    case EventField::scrollDeltaAxis2:
        return 3;
    case EventField::targetUnixProcessId:
        return 4;
    case EventField::sourceUnixProcessId:
        return 5;
    case EventField::sourceUserData:
        return 6;
    case EventField::scrollIsContinuous:
        return 7;
    case EventField::scrollFixedPtDeltaAxis1:
        return 8;
    case EventField::scrollFixedPtDeltaAxis2:
        return 9;
    case EventField::scrollPointDeltaAxis1:
        return 10;
    case EventField::scrollPointDeltaAxis2:
        return 11;
    case EventField::scrollPhase:
        return 12;
    case EventField::scrollMomentumPhase:
        return 13;
    case HidEventField::scrollX:
        return 14;
    case HidEventField::scrollY:
        return 15;
    default:
        return -1;
    }
}

}  // namespace

EventFieldValues::Found EventFieldValues::find(quint32 field) const
{
    // A known field that was not written comes back as Kind::none from its zero-initialised slot,
    // the same answer an unknown field gets at the end.
    if (const int slot = slotOf(field); slot >= 0)
        return {m_kinds[slot], m_slots[slot]};
    for (int i = 0; i < m_overflowCount; ++i) {
        if (m_overflow[i].field == field)
            return {m_overflow[i].kind, m_overflow[i].value};
    }
    for (const Entry& entry : m_spill) {
        if (entry.field == field)
            return {entry.kind, entry.value};
    }
    return {Kind::none, Value{.integer = 0}};
}

void EventFieldValues::write(quint32 field, Kind kind, Value value)
{
    if (const int slot = slotOf(field); slot >= 0) {
        m_kinds[slot] = kind;
        m_slots[slot] = value;
        return;
    }
    // An existing entry is replaced where it stands, so no field is listed twice; writtenCount()
    // and operator== rely on that.
    for (int i = 0; i < m_overflowCount; ++i) {
        if (m_overflow[i].field == field) {
            m_overflow[i] = {field, kind, value};
            return;
        }
    }
    for (Entry& entry : m_spill) {
        if (entry.field == field) {
            entry = {field, kind, value};
            return;
        }
    }
    // Six unknown fields stay inline and the seventh starts the vector.
    if (m_overflowCount < kInlineOverflow)
        m_overflow[m_overflowCount++] = {field, kind, value};
    else
        m_spill.push_back({field, kind, value});
}

qint64 EventFieldValues::integerValue(quint32 field) const
{
    // The kind says which union member is live. Conversion happens on reading only, so the stored
    // value keeps the kind it was written with.
    const Found found = find(field);
    switch (found.kind) {
    case Kind::integer:
        return found.value.integer;
    case Kind::real:
        return truncatedToInteger(found.value.real);
    case Kind::none:
        break;
    }
    return 0;
}

double EventFieldValues::doubleValue(quint32 field) const
{
    const Found found = find(field);
    switch (found.kind) {
    case Kind::integer:
        // Integers beyond 2^53 may be rounded here, as a double cannot hold them all exactly.
        return double(found.value.integer);
    case Kind::real:
        return found.value.real;
    case Kind::none:
        break;
    }
    return 0;
}

int EventFieldValues::writtenCount() const
{
    return int(std::count_if(m_kinds.begin(), m_kinds.end(), [](Kind kind) { return kind != Kind::none; })) +
           m_overflowCount + int(m_spill.size());
}

bool operator==(const EventFieldValues& a, const EventFieldValues& b)
{
    using Kind = EventFieldValues::Kind;
    // Called only once the two kinds were found equal, so a single kind tells which union member
    // to read in both values.
    const auto same = [](Kind kind, EventFieldValues::Value x, EventFieldValues::Value y) {
        switch (kind) {
        case Kind::integer:
            return x.integer == y.integer;
        case Kind::real:
            return x.real == y.real;  // not-a-number equals nothing, as before
        case Kind::none:
            break;
        }
        return true;
    };
    for (int slot = 0; slot < EventFieldValues::kSlotCount; ++slot) {
        if (a.m_kinds[slot] != b.m_kinds[slot] || !same(a.m_kinds[slot], a.m_slots[slot], b.m_slots[slot]))
            return false;
    }
    // The unknown fields may have been written in another order, so look each one up.
    if (a.writtenCount() != b.writtenCount())
        return false;
    // Looking from a's side is enough: the slots already match, so equal counts mean equally many
    // unknown fields, and as each is listed once, b cannot hold an extra one.
    const auto holds = [&](const EventFieldValues::Entry& entry) {
        const EventFieldValues::Found other = b.find(entry.field);
        return other.kind == entry.kind && same(entry.kind, entry.value, other.value);
    };
    return std::all_of(a.m_overflow.begin(), a.m_overflow.begin() + a.m_overflowCount, holds) &&
           std::all_of(a.m_spill.begin(), a.m_spill.end(), holds);
}

qint64 scrollLinesForPoints(double points)
{
    if (points == 0 || std::isnan(points))
        return 0;
    // For 4 points, trunc(0.4) is 0 and is raised to 1 line; for -25 points the result is 2,
    // returned below as -2.
    const double lines = std::max(std::trunc(std::fabs(points) / kScrollPointsPerLine), 1.0);
    const qint64 whole = truncatedToInteger(lines);
    // The count lies between 1 and the 64-bit maximum, so negating it cannot overflow.
    return points > 0 ? whole : -whole;
}

namespace {

InputEvent scrollEvent(bool continuous)
{
    InputEvent event;
    event.type = InputEventType::scrollWheel;
    event.setIntegerField(EventField::scrollIsContinuous, continuous ? 1 : 0);
    return event;
}

}  // namespace

// A vertical of 3 gives line delta 3, fixed-point delta 3.0 and point delta 30. Both axes are
// written even when 0, so contains() is true for them and comparison counts them as written.
InputEvent makeLineScrollEvent(qint64 vertical, qint64 horizontal)
{
    InputEvent event = scrollEvent(false);
    event.setIntegerField(EventField::scrollDeltaAxis1, vertical);
    event.setDoubleField(EventField::scrollFixedPtDeltaAxis1, double(vertical));
    event.setDoubleField(EventField::scrollPointDeltaAxis1, double(vertical) * kScrollPointsPerLine);
    event.setIntegerField(EventField::scrollDeltaAxis2, horizontal);
    event.setDoubleField(EventField::scrollFixedPtDeltaAxis2, double(horizontal));
    event.setDoubleField(EventField::scrollPointDeltaAxis2, double(horizontal) * kScrollPointsPerLine);
    return event;
}

// A distance of 25 points becomes 2 lines, 2.5 fixed-point lines and 25 points. The kinds match
// those in makeLineScrollEvent(), integer for lines and real for the other two, which matters
// because operator== compares kinds as well as values.
void setScrollPointDelta(InputEvent& event, bool horizontal, double points)
{
    event.setIntegerField(horizontal ? EventField::scrollDeltaAxis2 : EventField::scrollDeltaAxis1,
                          scrollLinesForPoints(points));
    event.setDoubleField(horizontal ? EventField::scrollFixedPtDeltaAxis2
                                    : EventField::scrollFixedPtDeltaAxis1,
                         points / kScrollPointsPerLine);
    event.setDoubleField(horizontal ? EventField::scrollPointDeltaAxis2 : EventField::scrollPointDeltaAxis1,
                         points);
}

InputEvent makePointScrollEvent(double vertical, double horizontal)
{
    // The continuous flag has to be set here, because setScrollPointDelta() does not touch it.
    InputEvent event = scrollEvent(true);
    setScrollPointDelta(event, false, vertical);
    setScrollPointDelta(event, true, horizontal);
    return event;
}

InputEvent makeKeyboardEvent(quint16 keyCode, bool keyDown)
{
    InputEvent event;
    event.type = keyDown ? InputEventType::keyDown : InputEventType::keyUp;
    event.setIntegerField(EventField::keyboardKeycode, keyCode);
    return event;
}

InputEvent makeGestureEvent()
{
    InputEvent event;
    event.type = InputEventType::gesture;
    return event;
}
