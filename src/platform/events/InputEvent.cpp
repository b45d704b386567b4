#include "platform/events/InputEvent.h"

#include <cmath>
#include <limits>

namespace {

qint64 truncatedToInteger(double value)
{
    if (std::isnan(value)) return 0;
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) return std::numeric_limits<qint64>::max();
    if (value < -limit) return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(value));
}

}  // namespace

qint64 EventFieldValues::integerValue(quint32 field) const
{
    const auto it = m_values.find(field);
    if (it == m_values.end()) return 0;
    if (const qint64* integer = std::get_if<qint64>(&it->second)) return *integer;
    return truncatedToInteger(std::get<double>(it->second));
}

double EventFieldValues::doubleValue(quint32 field) const
{
    const auto it = m_values.find(field);
    if (it == m_values.end()) return 0;
    if (const double* real = std::get_if<double>(&it->second)) return *real;
    return double(std::get<qint64>(it->second));
}

bool EventFieldValues::holdsInteger(quint32 field) const
{
    const auto it = m_values.find(field);
    return it != m_values.end() && std::holds_alternative<qint64>(it->second);
}
