/*
 * Answers a held-button gesture's requests, which name windows by index, with calls on the window
 * manager and the two panels. Listing windows stores the full entries here and returns a reduced
 * copy, and later indices are resolved against the stored list, so a list has to be fetched before
 * it is shown or acted on. Selection changes, dismissals and hides go straight to the panel
 * concerned.
 */
#include "windows/panels/GestureWindowSelectors.h"

#include "windows/WindowStackManager.h"
#include "windows/WindowStackPanels.h"
#include "windows/panels/WindowPanels.h"

namespace {

// Keeps order and length, so an index into the result names the same window in `entries`.
QList<SelectorWindow> selectorWindows(const QList<WindowEntry>& entries)
{
    QList<SelectorWindow> out;
    out.reserve(entries.size());
    for (const WindowEntry& e : entries)
        out.append({e.bounds, e.ownerName, e.isMinimized});
    return out;
}

}  // namespace

GestureWindowSelectors::GestureWindowSelectors(WindowStackManager& manager, WindowStackPanels& panels,
                                               StackSelectorPanel& stack, BrowserOverlayPanel& browser)
    : m_manager(manager), m_panels(panels), m_stack(stack), m_browser(browser)
{}

QList<SelectorWindow> GestureWindowSelectors::stackWindows()
{
    m_stackWindows = m_manager.stackWindows();
    return selectorWindows(m_stackWindows);
}

void GestureWindowSelectors::showStackSelector(int selectedIndex, QPointF point)
{
    // Empty before the first stackWindows() call as well as when no window was listed; either way
    // no selector opens.
    if (!m_stackWindows.isEmpty())
        m_manager.openStackSelector(m_stackWindows, selectedIndex, point);
}

void GestureWindowSelectors::setStackSelection(int index)
{
    m_stack.setSelectedIndex(index);
}

void GestureWindowSelectors::raiseStackWindow(int index)
{
    // With three listed windows, 0 to 2 raise one and -1 or 3 does nothing.
    if (index >= 0 && index < m_stackWindows.size())
        m_manager.raiseWindow(m_stackWindows[index]);
}

void GestureWindowSelectors::dismissStackSelector(QRectF towards)
{
    m_stack.dismiss(towards);
}

void GestureWindowSelectors::hideStackSelector()
{
    m_stack.hide();
}

QList<SelectorWindow> GestureWindowSelectors::browseWindows(QPointF point)
{
    m_browseWindows = m_manager.buildBrowseEntries(point);
    return selectorWindows(m_browseWindows);
}

void GestureWindowSelectors::showBrowseOverlay(int selectedIndex, QPointF point)
{
    m_panels.showBrowseOverlay(m_browseWindows, selectedIndex, point);
}

std::optional<int> GestureWindowSelectors::nearestBrowseCard(double x) const
{
    return m_browser.nearestCardIndex(x);
}

void GestureWindowSelectors::setBrowseSelection(int index)
{
    m_browser.setSelectedIndex(index);
}

void GestureWindowSelectors::restoreBrowseWindow(int index)
{
    // Checked against the last browse list, not the stack list, as the two are kept separately.
    if (index >= 0 && index < m_browseWindows.size())
        m_manager.restoreMinimizedWindow(m_browseWindows[index]);
}

void GestureWindowSelectors::dismissBrowseOverlay(std::optional<QRectF> towards)
{
    m_browser.dismiss(towards);
}

void GestureWindowSelectors::hideBrowseOverlay()
{
    m_browser.hide();
}
