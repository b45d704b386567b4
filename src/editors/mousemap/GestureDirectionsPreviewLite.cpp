/*
 * Paints a gesture as five icons. GesturePreviewLayout supplies the frames from the area's size
 * and three ratios, and DirectionIcon and CenterIcon fill them. The static paint() does the
 * drawing both for the widget's own paintEvent() and for owners that pass their own painter.
 */
#include "editors/mousemap/GestureDirectionsPreviewLite.h"

#include "editors/mousemap/MouseMapStyle.h"

#include <QPainter>

#include <cmath>

namespace {

// Pixels for a frame drawn on `painter`, enough for the device's density.
int pixelSide(const QPainter& painter, const QRectF& frame)
{
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The longer side sets the pixel count, doubled and rounded up: a 20 × 16 frame at density 1.5
    // gives 60. At least 1 keeps an empty frame from asking for an empty pixmap.
    return std::max(1, int(std::ceil(std::max(frame.width(), frame.height()) * scale * 2)));
}

}  // namespace

void DirectionIcon::paint(QPainter& painter, const QRectF& frame, const std::optional<MappingAction>& action)
{
    if (!action)
        return;
    const int side = pixelSide(painter, frame);
    const QPixmap pixmap =
        MouseMapStyle::iconPixmap(actionIconName(*action), std::nullopt, QSize(side, side));
    // The source is the whole pixmap, whatever its pixel size, so the frame alone decides how
    // large the icon appears.
    painter.drawPixmap(frame, pixmap, QRectF(pixmap.rect()));
}

void CenterIcon::paint(QPainter& painter, const QRectF& frame, const std::optional<MappingAction>& action)
{
    if (!action)
        return;
    const int side = pixelSide(painter, frame);
    const QPixmap pixmap =
        MouseMapStyle::iconPixmap(actionIconName(*action), QColor(Qt::white), QSize(side, side));
    painter.drawPixmap(frame, pixmap, QRectF(pixmap.rect()));
}

GestureDirectionsPreviewLite::GestureDirectionsPreviewLite(GestureInfo info, double directionSizeRatio,
                                                           double centerSizeRatio, double edgeInsetRatio,
                                                           QWidget* parent)
    : QWidget(parent), m_info(std::move(info)), m_directionSizeRatio(directionSizeRatio),
      m_centerSizeRatio(centerSizeRatio), m_edgeInsetRatio(edgeInsetRatio)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The frames are relative to an area starting at (0,0), which matches the widget's own
// coordinates.
GesturePreviewLayout GestureDirectionsPreviewLite::layoutFor(QSizeF area) const
{
    return GesturePreviewLayout::of(area, m_directionSizeRatio, m_centerSizeRatio, m_edgeInsetRatio);
}

void GestureDirectionsPreviewLite::paint(QPainter& painter, const QRectF& area, const GestureInfo& info,
                                         double directionSizeRatio, double centerSizeRatio,
                                         double edgeInsetRatio)
{
    const GesturePreviewLayout layout =
        GesturePreviewLayout::of(area.size(), directionSizeRatio, centerSizeRatio, edgeInsetRatio);
    // The layout knows only the size, so each frame is shifted: with the area at (10,20), a frame
    // centred on (50,20) is drawn around (60,40).
    const QPointF origin = area.topLeft();
    DirectionIcon::paint(painter, layout.bottom.translated(origin), info.bottomAction);
    DirectionIcon::paint(painter, layout.left.translated(origin), info.leftAction);
    DirectionIcon::paint(painter, layout.top.translated(origin), info.topAction);
    DirectionIcon::paint(painter, layout.right.translated(origin), info.rightAction);
    // Painted last, so the click icon covers the direction icons wherever large ratios make them
    // overlap.
    CenterIcon::paint(painter, layout.centre.translated(origin), info.clickAction);
}

void GestureDirectionsPreviewLite::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Set here and not in paint(), so owners calling paint() directly choose their own render
    // hints.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(painter, QRectF(rect()), m_info, m_directionSizeRatio, m_centerSizeRatio, m_edgeInsetRatio);
}
