/*
 * Paints the stack selector as a deck centred in the widget. paint() sets up the shared offset and
 * scale, then draws the cards in an order that leaves the selected one on top. Each card takes its
 * place, size and opacity from pose(), and the view model's dismissal values are multiplied or
 * added on top, with the selected card flying while the others only fade.
 */
#include "windows/panels/WindowStackSelectorView.h"

#include "windows/panels/PanelGeometry.h"
#include "windows/panels/PanelPainting.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace PanelGeometry;
using PanelPainting::Shadow;

WindowStackSelectorView::WindowStackSelectorView(WindowStackSelectorViewModel& viewModel,
                                                 PanelAnimator& animator)
    : OverlayView(viewModel, animator, AnimationCurve::spring(0.32, 0.78)), m_viewModel(viewModel)
{}

OverlayView::CardPose WindowStackSelectorView::targetPose(int index, int selectedIndex) const
{
    // The place in the deck is counted from the selected card, so a change of selection gives the
    // cards new target poses.
    const int r = Deck::relativePosition(index, selectedIndex, cardCount());
    return {Deck::step * r, Deck::cardScale(r), Deck::cardOpacity(r)};
}

void WindowStackSelectorView::paint(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(QRectF(rect()).center() + QPointF(m_model.contentOffsetX(), m_model.contentOffsetY()));
    painter.scale(m_model.appearScale(), m_model.appearScale());
    // The key is 0 for the selected card and falls with distance on either side: cards two places
    // above and below both get -2.
    const QList<int> order = drawingOrder([](int index, int selected, int count) {
        return -double(std::abs(Deck::relativePosition(index, selected, count)));
    });
    for (int index : order)
        paintCard(painter, index);
}

void WindowStackSelectorView::paintCard(QPainter& painter, int index)
{
    const StackSelectorRow& row = m_viewModel.rows()[index];
    const bool selected = index == m_model.selectedIndex();
    const CardPose p = pose(index);
    const double w = Deck::cardWidth;
    const double h = Deck::cardHeight;

    painter.save();
    // Only the selected card takes the flight's offset and scale; the others keep their places.
    painter.translate(selected ? m_model.dismissOffsetX() : 0,
                      p.offsetY + (selected ? m_model.dismissOffsetY() : 0));
    painter.scale(p.scale * (selected ? m_model.dismissScaleX() : 1),
                  p.scale * (selected ? m_model.dismissScaleY() : 1));
    // Moving the origin to the card's corner comes after scaling, so the card grows and shrinks
    // about its centre, not its corner.
    painter.translate(-w / 2, -h / 2);
    // The factors multiply: an appearance at 0.5 and a card opacity of 0.8 give 0.4 before the
    // dismissal factor.
    painter.setOpacity(m_model.appearOpacity() * p.opacity *
                       (selected ? m_model.dismissOpacity() : m_model.nonSelectedDismissOpacity()));

    const QRectF card(0, 0, w, h);
    drawnRoundedRect(painter, card, 10);
    const Shadow shadow = selected ? Shadow{0.55, 18, {0, 8}} : Shadow{0.35, 8, {0, 4}};
    PanelPainting::fillWithShadow(painter, card, 10, PanelPainting::grey(0.15), shadow);
    if (!row.windowImage.isNull()) {
        // The clip keeps the picture inside the rounded corners; restoring at once keeps it from
        // cutting the label and border drawn next.
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(card, 10, 10);
        painter.setClipPath(clip);
        painter.drawImage(card, row.windowImage);
        painter.restore();
    }
    // The sign tells on which side of the selected card this one lies, which decides how its label
    // is placed.
    const int r = Deck::relativePosition(index, m_model.selectedIndex(), cardCount());
    const QString name = row.name.isEmpty() ? tr("Window") : row.name;
    PanelPainting::drawLabel(painter, card, r > 0, 8, {row.icon, 20, name, 12, 8, 4, 6});
    if (selected)
        PanelPainting::strokeInside(painter, card, 10, PanelPainting::accentColor(), 4);
    else
        PanelPainting::strokeInside(painter, card, 10, QColor::fromRgbF(1, 1, 1, 0.15f), 1);
    painter.restore();
}
