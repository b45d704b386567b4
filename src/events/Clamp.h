#pragma once

#include <QtGlobal>

// A closed range: both bounds belong to it. The caller keeps lowerBound <= upperBound.
template <class T>
struct ClosedRange {
    T lowerBound;
    T upperBound;

    bool contains(const T& value) const { return !(value < lowerBound) && !(upperBound < value); }
};

// The value brought into the range: raised to the lower bound when below it, lowered to the
// upper bound when above it, and returned unchanged (the very value, not an equal one)
// when inside. Only operator< is used, so a type whose equal values differ in form (1.5 and
// 1.50 as decimals) keeps the form it came with.
template <class T>
T clamped(const T& value, const ClosedRange<T>& range)
{
    const T& raised = value < range.lowerBound ? range.lowerBound : value;
    return range.upperBound < raised ? range.upperBound : raised;
}

extern template double clamped(const double&, const ClosedRange<double>&);
extern template qint64 clamped(const qint64&, const ClosedRange<qint64>&);
