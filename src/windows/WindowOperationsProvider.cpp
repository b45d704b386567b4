/*
 * Passes window operations on to WindowActions, which snaps and toggles, and to
 * WindowStackManager, which switches windows. It holds references to both, so they must outlive
 * it. The one translation is from Half to WindowSnapTarget; the log handle goes along with the
 * snapping calls, while the switching calls carry only a point.
 */
#include "windows/WindowOperationsProvider.h"

#include "windows/WindowActions.h"
#include "windows/WindowStackManager.h"

void WindowOperationsProvider::snapFocusedWindow(Half half, const SystemLogHandle& log)
{
    // This value stays in force if half matches none of the cases. The full-screen target has no
    // Half and is reached through toggleMaximizeWindow.
    WindowSnapTarget target = WindowSnapTarget::leftHalf;
    switch (half) {
    case Half::top:
        target = WindowSnapTarget::topHalf;
        break;
    case Half::bottom:
        target = WindowSnapTarget::bottomHalf;
        break;
    case Half::left:
        target = WindowSnapTarget::leftHalf;
        break;
    case Half::right:
        target = WindowSnapTarget::rightHalf;
        break;
    }
    m_actions.snapFocusedWindow(target, log);
}

void WindowOperationsProvider::toggleMaximizeWindow(const SystemLogHandle& log)
{
    m_actions.toggleMaximizeWindow(log);
}

void WindowOperationsProvider::toggleMinimizeWindow(const SystemLogHandle& log)
{
    m_actions.toggleMinimizeWindow(log);
}

void WindowOperationsProvider::rotateStackUp(QPointF point)
{
    m_stack.rotateStackUp(point);
}

void WindowOperationsProvider::rotateStackDown(QPointF point)
{
    m_stack.rotateStackDown(point);
}

void WindowOperationsProvider::browseLeft(QPointF point)
{
    m_stack.browseLeft(point);
}

void WindowOperationsProvider::browseRight(QPointF point)
{
    m_stack.browseRight(point);
}
