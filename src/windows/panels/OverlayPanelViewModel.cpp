/*
 * Stores the panels' motion values and selection, signalling only real changes, except that a
 * reset always signals.
 */
#include "windows/panels/OverlayPanelViewModel.h"

OverlayPanelViewModel::OverlayPanelViewModel(double initialAppearScale, QObject* parent)
    : QObject(parent), m_initialAppearScale(initialAppearScale)
{
    resetMotion();
}

void OverlayPanelViewModel::setValue(Value which, double value)
{
    double& slot = m_values[std::size_t(which)];
    if (slot == value)
        return;
    slot = value;
    emit changed();
}

void OverlayPanelViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    emit changed();
}

void OverlayPanelViewModel::resetMotion()
{
    const double offsetX = contentOffsetX();
    const double offsetY = contentOffsetY();
    // Listed in the order of Value: appearance first, then dismissal offsets at 0, scales and
    // opacities at 1, and the preserved content offsets.
    m_values = {m_initialAppearScale, 0, 0, 0, 1, 1, 1, 1, offsetX, offsetY};
    emit changed();
}
