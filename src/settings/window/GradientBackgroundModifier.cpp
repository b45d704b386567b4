/*
 * Paints a widget's backdrop in three layers: the window background material, a picture at the
 * widget's own opacity, and a translucent tint over both. setOpacity stores the value and asks for
 * a repaint; paintEvent does the drawing and reuses the loaded picture while the widget keeps its
 * size.
 */
#include "settings/window/GradientBackgroundModifier.h"

#include "shell/IconCatalogue.h"
#include "shell/views/TintedBlur.h"
#include "shell/views/VisualEffectView.h"

#include <QPainter>

namespace {

const QString kPicture = QStringLiteral("bg appicon gradient");

}  // namespace

GradientBackgroundModifier::GradientBackgroundModifier(double opacity, QWidget* parent)
    : QWidget(parent), m_opacity(opacity)
{
    setAutoFillBackground(false);
}

void GradientBackgroundModifier::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void GradientBackgroundModifier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    VisualEffectView::paintMaterial(painter, area, VisualEffectMaterial::WindowBackground,
                                    VisualEffectBlendingMode::WithinWindow, palette());
    if (m_opacity > 0 && !area.isEmpty()) {
        // Scaled to fill, keeping its own aspect ratio, centred; drawn again only for a new size.
        if (m_picture.isNull() || m_pictureArea != area.size()) {
            const QImage natural = IconCatalogue::picture(kPicture, 60);
            if (!natural.isNull()) {
                // The first load serves only for the proportions. A 60 x 60 picture for a 200 x
                // 100 area expands to 200 x 200, so the second load asks for height 200.
                const QSize filled = natural.size().scaled(area.size(), Qt::KeepAspectRatioByExpanding);
                m_picture = IconCatalogue::picture(kPicture, filled.height());
            }
            m_pictureArea = area.size();
        }
        const QImage& picture = m_picture;
        if (!picture.isNull()) {
            painter.setOpacity(m_opacity);
            // The picture may be larger than the area; the offset then turns negative and the
            // excess is cut off evenly on both sides.
            painter.drawImage(
                QPoint(area.center().x() - picture.width() / 2, area.center().y() - picture.height() / 2),
                picture);
            painter.setOpacity(1);
        }
    }
    QColor tint = TintedBlur::blurTint(palette());
    tint.setAlphaF(0.6);
    painter.fillRect(area, tint);
}
