#pragma once

#include "windows/panels/OverlayView.h"
#include "windows/panels/WindowStackSelectorViewModel.h"

// The deck of large window cards: the selected one in front, the others above and below it,
// smaller and fainter the further they lie from it.
class WindowStackSelectorView final : public OverlayView {
    Q_OBJECT

public:
    WindowStackSelectorView(WindowStackSelectorViewModel& viewModel, PanelAnimator& animator);

protected:
    int cardCount() const override { return int(m_viewModel.rows().size()); }
    CardPose targetPose(int index, int selectedIndex) const override;
    void paint(QPainter& painter) override;

private:
    void paintCard(QPainter& painter, int index);

    WindowStackSelectorViewModel& m_viewModel;
};
