#pragma once

#include "input/buttons/WindowSelectors.h"
#include "windows/WindowEntry.h"

class BrowserOverlayPanel;
class StackSelectorPanel;
class WindowStackManager;
class WindowStackPanels;

// The window selectors of the held-button gestures over window management: the lists, the
// raising, and the two panels. Keeps the last listed windows, which the indices refer to.
class GestureWindowSelectors final : public WindowSelectors {
public:
    GestureWindowSelectors(WindowStackManager& manager, WindowStackPanels& panels, StackSelectorPanel& stack,
                           BrowserOverlayPanel& browser);

    QList<SelectorWindow> stackWindows() override;
    void showStackSelector(int selectedIndex, QPointF point) override;
    void setStackSelection(int index) override;
    void raiseStackWindow(int index) override;
    void dismissStackSelector(QRectF towards) override;
    void hideStackSelector() override;

    QList<SelectorWindow> browseWindows(QPointF point) override;
    void showBrowseOverlay(int selectedIndex, QPointF point) override;
    std::optional<int> nearestBrowseCard(double x) const override;
    void setBrowseSelection(int index) override;
    void restoreBrowseWindow(int index) override;
    void dismissBrowseOverlay(std::optional<QRectF> towards) override;
    void hideBrowseOverlay() override;

private:
    WindowStackManager& m_manager;
    WindowStackPanels& m_panels;
    StackSelectorPanel& m_stack;
    BrowserOverlayPanel& m_browser;
    QList<WindowEntry> m_stackWindows;
    QList<WindowEntry> m_browseWindows;
};
