/*
 * Runs one showing of the window strip from list to dismissal. show() fills the view model, takes
 * a showing number, places the panel and then asks the loader for pictures. These come back later
 * through setThumbnail, which compares their number with the current one. Hit testing and the
 * closing flight both work from the frame centre plus the view model's offsets, so they agree on
 * where the cards lie.
 */
#include "windows/panels/WindowBrowserOverlayWindow.h"

#include "windows/panels/PanelGeometry.h"
#include "windows/panels/WindowBrowserOverlayView.h"

#include <QPointer>

using namespace PanelGeometry;

WindowBrowserOverlayWindow::WindowBrowserOverlayWindow(Scheduler& scheduler, Screens& screens,
                                                       WindowPictureLoader& pictures)
    : OverlayPanel(scheduler, screens, m_viewModel, AnimationCurve::spring(0.3, 0.78)), m_pictures(pictures)
{}

std::unique_ptr<OverlayView> WindowBrowserOverlayWindow::makeView()
{
    return std::make_unique<WindowBrowserOverlayView>(m_viewModel, animator());
}

void WindowBrowserOverlayWindow::show(QList<PanelWindow> entries, int selectedIndex, QPointF point)
{
    m_viewModel.setEntries(std::move(entries));
    m_viewModel.setSelectedIndex(selectedIndex);
    const quint64 showing = beginShowing();
    // Pictures are stored by position, so those of the last list would land on other windows.
    m_viewModel.clearThumbnails();
    const std::optional<ScreenInfo> screen = present(point, [this](const QRectF& visible) {
        // The list is read back from the view model because `entries` has been moved from by now.
        const QSizeF size = Strip::stripSize(m_viewModel.entries(), visible.width());
        m_viewModel.setStripWidth(size.width());
        return size;
    });
    // Without a screen nothing is presented, so no picture is requested.
    if (screen)
        loadThumbnails(showing);
}

void WindowBrowserOverlayWindow::loadThumbnails(quint64 showing)
{
    QList<std::pair<int, PanelWindow>> windows;
    const QList<PanelWindow>& entries = m_viewModel.entries();
    // The position in the full list is kept: with the second of three windows minimized, the
    // loader gets indexes 0 and 2.
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].minimized)
            windows.append({i, entries[i]});
    }
    if (windows.isEmpty())
        return;
    // The pictures may arrive after this panel is destroyed; the QPointer is null then and the
    // delivery is ignored.
    QPointer<WindowBrowserOverlayWindow> self(this);
    m_pictures.load(std::move(windows), [self, showing](int index, QImage picture) {
        if (self)
            self->setThumbnail(showing, index, std::move(picture));
    });
}

void WindowBrowserOverlayWindow::setThumbnail(quint64 showing, int index, QImage image)
{
    if (showing != this->showing() || image.isNull() || index < 0 || index >= m_viewModel.entries().size())
        return;
    m_viewModel.setThumbnail(index, std::move(image));
}

void WindowBrowserOverlayWindow::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_viewModel.entries().size())
        return;
    m_viewModel.setSelectedIndex(index);
}

std::optional<int> WindowBrowserOverlayWindow::nearestCardIndex(double x) const
{
    // The row is centred on the content: with a frame centre of 500, no offset and cards 300 wide,
    // it starts at 350, so x = 400 is looked up at 50.
    const double rowLeft = frame().center().x() + m_viewModel.contentOffsetX() - m_viewModel.cardsWidth() / 2;
    return Strip::nearestCard(m_viewModel.entries(), x - rowLeft);
}

void WindowBrowserOverlayWindow::dismiss(std::optional<QRectF> targetFrame)
{
    // There is no card on screen to animate, so the panel is hidden directly.
    if (!isVisible()) {
        hide();
        return;
    }
    if (targetFrame && targetFrame->width() > 1 && targetFrame->height() > 1) {
        // Unlike a deck, the strip does not move its selected card to the middle, so that card's
        // own offset within the row is added.
        const QPointF cardCentre =
            frame().center() + QPointF(m_viewModel.contentOffsetX() + m_viewModel.selectedCardOffset(),
                                       m_viewModel.contentOffsetY());
        flyAway(*targetFrame, cardCentre, {Strip::cardWidth, Strip::cardHeight}, 0.26);
    } else {
        fadeAway(0.18);
    }
}
