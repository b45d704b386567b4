#include "ui/kit/GradientBackgroundModifier.h"

#include "ui/kit/IconCatalogue.h"
#include "ui/kit/TintedBlur.h"
#include "ui/kit/VisualEffectView.h"

#include <QPainter>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

const QString kPicture = QStringLiteral("bg appicon gradient");

// The picture drawn to fill `area`. The last few sizes are kept for every background, so a
// sheet or page opened again at a size already drawn costs no rendering.
QImage pictureFilling(QSize area)
{
    static std::vector<std::pair<QSize, QImage>> drawn;
    for (const auto& [size, image] : drawn) {
        if (size == area)
            return image;
    }
    QImage picture;
    const QImage natural = IconCatalogue::picture(kPicture, 60);
    if (!natural.isNull()) {
        const QSize filled = natural.size().scaled(area, Qt::KeepAspectRatioByExpanding);
        picture = IconCatalogue::picture(kPicture, filled.height());
    }
    if (drawn.size() >= 8)
        drawn.erase(drawn.begin());
    drawn.emplace_back(area, picture);
    return picture;
}

}  // namespace

GradientBackgroundModifier* GradientBackgroundModifier::filling(QWidget* owner, double opacity)
{
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientBackgroundModifier(opacity, owner);
    outer->addWidget(background);
    return background;
}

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
            m_picture = pictureFilling(area.size());
            m_pictureArea = area.size();
        }
        const QImage& picture = m_picture;
        if (!picture.isNull()) {
            painter.setOpacity(m_opacity);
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
