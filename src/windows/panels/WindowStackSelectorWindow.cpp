/*
 * Puts the stack deck on screen, hands out the number of each showing and flies the selected card
 * to its window at the end. Pictures are supplied by the caller through updateRowImage and must
 * carry that number.
 */
#include "windows/panels/WindowStackSelectorWindow.h"

#include "windows/panels/PanelGeometry.h"
#include "windows/panels/WindowStackSelectorView.h"

using namespace PanelGeometry;

WindowStackSelectorWindow::WindowStackSelectorWindow(Scheduler& scheduler, Screens& screens)
    : OverlayPanel(scheduler, screens, m_viewModel, AnimationCurve::spring(0.32, 0.72))
{}

std::unique_ptr<OverlayView> WindowStackSelectorWindow::makeView()
{
    return std::make_unique<WindowStackSelectorView>(m_viewModel, animator());
}

quint64 WindowStackSelectorWindow::show(QList<Row> rows, int selectedIndex, QPointF point)
{
    m_viewModel.setRows(std::move(rows));
    m_viewModel.setSelectedIndex(selectedIndex);
    const quint64 showing = beginShowing();
    // Counted from the view model because `rows` has been moved from.
    const int count = int(m_viewModel.rows().size());
    present(point, [count](const QRectF&) { return Deck::contentSize(count); });
    return showing;
}

void WindowStackSelectorWindow::updateRowImage(quint64 showing, int index, QImage image)
{
    // Row numbers of an earlier showing may now mean other windows.
    if (showing != this->showing())
        return;
    m_viewModel.setRowImage(index, std::move(image));
}

void WindowStackSelectorWindow::dismiss(QRectF targetFrame)
{
    if (!isVisible()) {
        hide();
        return;
    }
    // The selected card lies at the middle of the deck, so the content offset alone gives its
    // centre.
    const QPointF deckCentre =
        frame().center() + QPointF(m_viewModel.contentOffsetX(), m_viewModel.contentOffsetY());
    flyAway(targetFrame, deckCentre, {Deck::cardWidth, Deck::cardHeight}, 0.28);
}
