/*
 * Paints a horizontal strip of window cards around the centre of the widget. paint() sets up the
 * coordinates, then draws the background, the dots between groups and the cards, so that later
 * parts cover earlier ones. Positions come from the view model and the selection fade from the
 * base class through pose(). Each part sets its full opacity itself and reports its main shape,
 * where it has one, for the shaped window.
 */
#include "windows/panels/WindowBrowserOverlayView.h"

#include "windows/panels/PanelGeometry.h"
#include "windows/panels/PanelPainting.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace PanelGeometry;
using PanelPainting::Shadow;

// The base class and m_viewModel refer to the same object; the second reference gives access to
// the strip's own data.
WindowBrowserOverlayView::WindowBrowserOverlayView(WindowBrowserOverlayViewModel& viewModel,
                                                   PanelAnimator& animator)
    : OverlayView(viewModel, animator, AnimationCurve::spring(0.32, 0.78)), m_viewModel(viewModel)
{}

QString WindowBrowserOverlayView::displayTitle(const PanelWindow& window)
{
    if (!window.title.isEmpty())
        return window.title;
    if (!window.ownerName.isEmpty())
        return window.ownerName;
    return tr("Window");
}

OverlayView::CardPose WindowBrowserOverlayView::targetPose(int index, int selectedIndex) const
{
    // The cards of the strip stay in place when the selection moves; only the fade of minimized
    // windows changes, so paintCard() needs just the opacity of the pose.
    const bool faded = m_viewModel.entries()[index].minimized && index != selectedIndex;
    return {0, 1, faded ? 0.78 : 1.0};
}

void WindowBrowserOverlayView::paint(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // From here on (0, 0) is the centre of the strip, and the scale of the appearance grows out of
    // that point.
    painter.translate(QRectF(rect()).center() + QPointF(m_model.contentOffsetX(), m_model.contentOffsetY()));
    painter.scale(m_model.appearScale(), m_model.appearScale());

    const double width = std::max(Strip::minimumWidth, m_viewModel.stripWidth());
    paintBackground(painter, QRectF(-width / 2, -Strip::height / 2, width, Strip::height));

    // The card row keeps its natural width, centred on the strip, even when that is wider.
    const double rowLeft = -m_viewModel.cardsWidth() / 2;
    const QList<double> centers = m_viewModel.cardCenters();
    paintSeparators(painter, rowLeft, centers);
    // The negated index puts lower cards on top of higher ones, and the selected card over all, so
    // its larger shadow falls on its neighbours. Four cards with 2 selected are drawn as 3, 1, 0,
    // 2.
    const QList<int> order = drawingOrder([](int index, int, int) { return -double(index); });
    for (int index : order)
        paintCard(painter, index, QPointF(rowLeft + centers[index], 0));
}

void WindowBrowserOverlayView::paintBackground(QPainter& painter, const QRectF& strip)
{
    // The strip fades out with the cards that were not chosen. The opacity is set before the shape
    // is reported, since nearly transparent shapes do not count.
    painter.setOpacity(m_model.appearOpacity() * m_model.nonSelectedDismissOpacity());
    drawnRoundedRect(painter, strip, 18);
    PanelPainting::fillWithShadow(painter, strip, 18, QColor::fromRgbF(0.22f, 0.22f, 0.24f, 0.55f),
                                  {0.3, 24, {0, 10}});
    QColor tint = PanelPainting::blurTint();
    tint.setAlphaF(0.6f);
    // Relies on fillWithShadow() having left the painter without a pen; otherwise the tint would
    // get an outline.
    painter.setBrush(tint);
    painter.drawRoundedRect(strip, 18, 18);
    PanelPainting::strokeInside(painter, strip, 18, QColor::fromRgbF(1, 1, 1, 0.18f), 0.5);
}

void WindowBrowserOverlayView::paintSeparators(QPainter& painter, double rowLeft,
                                               const QList<double>& centers)
{
    const QList<PanelWindow>& entries = m_viewModel.entries();
    painter.setOpacity(m_model.appearOpacity() * m_model.nonSelectedDismissOpacity());
    for (int j = 1; j < entries.size(); ++j) {
        if (entries[j].group == entries[j - 1].group)
            continue;
        // Half a card and half a group gap left of card j's centre is the middle of the gap. For
        // two cards of different groups the second centre is 308, so the dot sits at 199, between
        // the edges 180 and 218.
        const QPointF dot(rowLeft + centers[j] - Strip::cardWidth / 2 - Strip::groupGap / 2, 0);
        PanelPainting::fillWithShadow(painter, QRectF(dot - QPointF(2.5, 2.5), QSizeF(5, 5)), 2.5,
                                      QColor::fromRgbF(1, 1, 1, 0.55f), {0.4, 1.5, {0, 1}});
    }
}

void WindowBrowserOverlayView::paintCard(QPainter& painter, int index, QPointF centre)
{
    const PanelWindow& entry = m_viewModel.entries()[index];
    const bool selected = index == m_model.selectedIndex();
    const double w = Strip::cardWidth;
    const double h = Strip::cardHeight;
    // setOpacity() replaces the old value rather than multiplying, so the full product is worked
    // out once and reused below.
    const double opacity = m_model.appearOpacity() * pose(index).opacity *
                           (selected ? m_model.dismissOpacity() : m_model.nonSelectedDismissOpacity());

    painter.save();
    // The order matters: move to the card's centre, scale there, then shift to its top-left
    // corner. The card thus shrinks or grows about its centre, and the drawing below can use
    // coordinates from 0 to the card's size.
    painter.translate(centre +
                      (selected ? QPointF(m_model.dismissOffsetX(), m_model.dismissOffsetY()) : QPointF()));
    if (selected)
        painter.scale(m_model.dismissScaleX(), m_model.dismissScaleY());
    painter.translate(-w / 2, -h / 2);
    painter.setOpacity(opacity);

    const QRectF card(0, 0, w, h);
    drawnRoundedRect(painter, card, 10);
    const Shadow shadow = selected ? Shadow{0.55, 14, {0, 6}} : Shadow{0.3, 6, {0, 3}};
    PanelPainting::fillWithShadow(painter, card, 10, PanelPainting::grey(0.15), shadow);

    // Saved separately so that the rounded clip applies to the picture only and not to the mark,
    // label and border.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(card, 10, 10);
    painter.setClipPath(clip);
    const auto thumbnail = m_viewModel.thumbnails().find(index);
    if (thumbnail != m_viewModel.thumbnails().end()) {
        // Fills the card with the aspect ratio kept; the excess is cut off.
        const QSizeF size = QSizeF(thumbnail->size()).scaled(card.size(), Qt::KeepAspectRatioByExpanding);
        // A 1600 by 900 thumbnail becomes about 204 by 115 on the 180 by 115 card, so some 12
        // points are cut off on each side.
        painter.drawImage(QRectF(card.center() - QPointF(size.width() / 2, size.height() / 2), size),
                          *thumbnail);
    } else {
        painter.fillRect(card, PanelPainting::grey(0.18));
        if (!entry.ownerIcon.isNull())
            painter.drawImage(QRectF(card.center() - QPointF(32, 32), QSizeF(64, 64)), entry.ownerIcon);
    }
    painter.restore();

    if (entry.minimized) {
        const double side = h / 2;
        const QRectF mark(card.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        // Dims the mark relative to the card; the card's own opacity is set again afterwards for
        // the label and border.
        painter.setOpacity(opacity * 0.6);
        // A radius of half the side makes the mark a circle, 57.5 across; the eye inside it is
        // inset by 11.5 all round and so gets 34.5.
        PanelPainting::fillWithShadow(painter, mark, side / 2, QColor::fromRgbF(0, 0, 0, 0.55f),
                                      {0.4, 4, {0, 2}});
        PanelPainting::drawEyeSlash(painter, mark.adjusted(h / 10, h / 10, -h / 10, -h / 10));
        painter.setOpacity(opacity);
    }

    PanelPainting::drawLabel(painter, card, true, 8, {entry.ownerIcon, 16, displayTitle(entry), 10, 6, 3, 5});
    // Drawn last so that neither the thumbnail nor the label covers the border.
    if (selected)
        PanelPainting::strokeInside(painter, card, 10, PanelPainting::accentColor(), 4);
    else
        PanelPainting::strokeInside(painter, card, 10, QColor::fromRgbF(1, 1, 1, 0.15f), 1);
    painter.restore();
}
