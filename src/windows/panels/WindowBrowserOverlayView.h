#pragma once

#include "windows/panels/OverlayView.h"
#include "windows/panels/WindowBrowserOverlayViewModel.h"

// The strip of small window cards on a translucent rounded background, with a dot wherever
// the browse group changes and the selected card highlighted.
class WindowBrowserOverlayView final : public OverlayView {
    Q_OBJECT

public:
    WindowBrowserOverlayView(WindowBrowserOverlayViewModel& viewModel, PanelAnimator& animator);

    // A card's label: the title, else the owner's name, else "Window".
    static QString displayTitle(const PanelWindow& window);

protected:
    int cardCount() const override { return int(m_viewModel.entries().size()); }
    CardPose targetPose(int index, int selectedIndex) const override;
    void paint(QPainter& painter) override;

private:
    void paintBackground(QPainter& painter, const QRectF& strip);
    void paintSeparators(QPainter& painter, double rowLeft, const QList<double>& centers);
    void paintCard(QPainter& painter, int index, QPointF centre);

    WindowBrowserOverlayViewModel& m_viewModel;
};
