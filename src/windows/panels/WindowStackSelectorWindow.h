#pragma once

#include "windows/panels/OverlayPanel.h"
#include "windows/panels/WindowPanels.h"
#include "windows/panels/WindowStackSelectorViewModel.h"

// The full-screen, click-through panel that shows the window stack as a deck of cards while a
// stack rotation is being chosen. It chooses, raises and pictures nothing itself.
class WindowStackSelectorWindow final : public OverlayPanel, public StackSelectorPanel {
    Q_OBJECT

public:
    using Row = StackSelectorRow;

    WindowStackSelectorWindow(Scheduler& scheduler, Screens& screens);

    quint64 show(QList<Row> rows, int selectedIndex, QPointF point) override;
    void updateRowImage(quint64 showing, int index, QImage image) override;
    void setSelectedIndex(int index) override { m_viewModel.setSelectedIndex(index); }
    void dismiss(QRectF targetFrame) override;
    void hide() override { hideFromAnyThread(); }

    WindowStackSelectorViewModel& viewModel() { return m_viewModel; }

protected:
    std::unique_ptr<OverlayView> makeView() override;

private:
    WindowStackSelectorViewModel m_viewModel;
};
