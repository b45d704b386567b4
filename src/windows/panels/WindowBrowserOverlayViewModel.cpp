/*
 * Changes to the strip's state are stored and announced with changed, even when the new value
 * equals the old, while the width, centre and offset getters are worked out from the current
 * entries at every call.
 */
#include "windows/panels/WindowBrowserOverlayViewModel.h"

#include "windows/panels/PanelGeometry.h"

void WindowBrowserOverlayViewModel::setEntries(QList<PanelWindow> entries)
{
    // Pictures already stored keep their old positions; only clearThumbnails drops them.
    m_entries = std::move(entries);
    emit changed();
}

void WindowBrowserOverlayViewModel::setThumbnail(int index, QImage image)
{
    // The index is not checked here, and a second picture for it replaces the first.
    m_thumbnails.insert(index, std::move(image));
    emit changed();
}

void WindowBrowserOverlayViewModel::clearThumbnails()
{
    m_thumbnails.clear();
    emit changed();
}

void WindowBrowserOverlayViewModel::setStripWidth(double width)
{
    m_stripWidth = width;
    emit changed();
}

double WindowBrowserOverlayViewModel::cardsWidth() const
{
    return PanelGeometry::Strip::cardsWidth(m_entries);
}

QList<double> WindowBrowserOverlayViewModel::cardCenters() const
{
    return PanelGeometry::Strip::cardCenters(m_entries);
}

double WindowBrowserOverlayViewModel::selectedCardOffset() const
{
    return PanelGeometry::Strip::selectedCardOffset(m_entries, selectedIndex());
}
