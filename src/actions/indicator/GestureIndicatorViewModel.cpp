/*
 * Turns a drag vector into four arrow opacities and signals once per call, after all four are set,
 * so a listener never sees a half-made change.
 */
#include "actions/indicator/GestureIndicatorViewModel.h"

#include <algorithm>
#include <cmath>

void GestureIndicatorViewModel::setAll(double opacity)
{
    m_top = m_bottom = m_left = m_right = opacity;
    emit changed();
}

void GestureIndicatorViewModel::highlightDirection(double dx, double dy)
{
    const double squared = dx * dx + dy * dy;
    // Written as a negation so that NaN is dimmed too.
    if (!(squared > 0)) {
        setAll(kDimmed);
        return;
    }
    const double length = std::sqrt(squared);
    const double nx = dx / length, ny = dy / length;
    const auto lit = [](double share) { return kDimmed + (1 - kDimmed) * std::max(0.0, share); };
    // A drag of (3, -4) has the shares 0.6 and -0.8: top gets 0.3 + 0.7 × 0.8 = 0.86, right 0.72,
    // bottom and left stay at 0.3.
    m_top = lit(-ny);
    m_bottom = lit(ny);
    m_left = lit(-nx);
    m_right = lit(nx);
    emit changed();
}
