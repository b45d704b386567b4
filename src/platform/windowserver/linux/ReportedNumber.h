#pragma once

#include <QJsonValue>

#include <cmath>
#include <limits>

// A number of a compositor helper's report (a window's number, a process id) as the type the
// program keeps it in, its fraction dropped; 0 (no window, no process) when the value is no
// number, or one the type cannot hold, so that no report can make one window pass for another.
template <typename T>
T reportedNumber(const QJsonValue& value)
{
    const double number = value.toDouble();
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double start = std::numeric_limits<T>::is_signed ? -end : 0.0;
    if (!(number >= start && number < end))
        return 0;
    return T(number);
}
