#pragma once

#include "windows/panels/OverlayPanel.h"
#include "windows/panels/WindowBrowserOverlayViewModel.h"
#include "windows/panels/WindowPanels.h"
#include "windows/panels/WindowPictureLoader.h"

// The full-screen, click-through panel that shows the browse list as a strip of small window
// cards while a window is being browsed to, and pictures the windows that are not minimized.
class WindowBrowserOverlayWindow final : public OverlayPanel, public BrowserOverlayPanel {
    Q_OBJECT

public:
    WindowBrowserOverlayWindow(Scheduler& scheduler, Screens& screens, WindowPictureLoader& pictures);

    void show(QList<PanelWindow> entries, int selectedIndex, QPointF point) override;
    void setSelectedIndex(int index) override;
    std::optional<int> nearestCardIndex(double x) const override;
    void dismiss(std::optional<QRectF> targetFrame) override;
    void hide() override { hideFromAnyThread(); }

    // Stores a picture of the showing `showing`; dropped when null, out of range or late.
    void setThumbnail(quint64 showing, int index, QImage image);

    WindowBrowserOverlayViewModel& viewModel() { return m_viewModel; }

protected:
    std::unique_ptr<OverlayView> makeView() override;

private:
    void loadThumbnails(quint64 showing);

    WindowPictureLoader& m_pictures;
    WindowBrowserOverlayViewModel m_viewModel;
};
