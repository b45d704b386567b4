#pragma once

#include "windows/WindowStackPanels.h"
#include "windows/panels/WindowPanels.h"

#include <functional>

// Drives the stack selector and the browser overlay for the window-switching actions: turns
// their window entries into the panels' records.
class WindowPanelsBridge final : public WindowStackPanels {
public:
    // `iconOf` gives the icon of the application with a process id (null when it has none).
    WindowPanelsBridge(StackSelectorPanel& selector, BrowserOverlayPanel& browser,
                       std::function<QImage(pid_t)> iconOf);

    quint64 showStackSelector(const QList<Row>& rows, int selectedIndex, QPointF point) override;
    void updateRowImage(quint64 showing, int row, const QImage& image) override;
    void dismissStackSelector(const QRectF& towards) override;
    void showBrowseOverlay(const QList<WindowEntry>& entries, int selectedIndex, QPointF point) override;
    void dismissBrowseOverlay(std::optional<QRectF> towards) override;

    static PanelWindow panelWindow(const WindowEntry& entry, QImage icon);

private:
    StackSelectorPanel& m_selector;
    BrowserOverlayPanel& m_browser;
    std::function<QImage(pid_t)> m_iconOf;
};
