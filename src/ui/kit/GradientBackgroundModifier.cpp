#include "ui/kit/GradientBackgroundModifier.h"

#include "ui/kit/ExposedDrawing.h"
#include "ui/kit/IconCatalogue.h"
#include "ui/kit/TintedBlur.h"
#include "ui/kit/VisualEffectView.h"

#include <QPaintEvent>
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
    m_composed = QImage();
    update();
}

QImage GradientBackgroundModifier::compose(QSize area, qreal ratio) const
{
    QImage composed(area * ratio, QImage::Format_ARGB32_Premultiplied);
    composed.setDevicePixelRatio(ratio);
    composed.fill(Qt::transparent);
    QPainter painter(&composed);
    const QRect all(QPoint(0, 0), area);
    VisualEffectView::paintMaterial(painter, all, VisualEffectMaterial::WindowBackground,
                                    VisualEffectBlendingMode::WithinWindow, palette());
    if (m_opacity > 0) {
        // Scaled to fill, keeping its own aspect ratio, centred.
        const QImage picture = pictureFilling(area);
        if (!picture.isNull()) {
            painter.setOpacity(m_opacity);
            painter.drawImage(QPoint(all.center().x() - picture.width() / 2, all.center().y() - picture.height() / 2),
                              picture);
            painter.setOpacity(1);
        }
    }
    QColor tint = TintedBlur::blurTint(palette());
    tint.setAlphaF(0.6);
    painter.fillRect(all, tint);
    painter.end();
    // Over an opaque window colour the whole is opaque: without an alpha channel it is copied
    // to the window, not blended.
    if (palette().color(QPalette::Window).alpha() == 255)
        composed.convertTo(QImage::Format_RGB32);
    return composed;
}

void GradientBackgroundModifier::paintEvent(QPaintEvent* event)
{
    const QSize area = size();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    // Composed once per size, palette and pixel ratio: children that animate over the
    // background (the mouse map's rings) have it repainted under them many times a second,
    // and blending the picture and the tint anew each time kept a core busy.
    const qreal ratio = painter.device()->devicePixelRatio();
    const qint64 paletteKey = palette().cacheKey();
    if (m_composed.isNull() || m_composedSize != area || m_composedRatio != ratio ||
        m_composedPalette != paletteKey) {
        m_composed = compose(area, ratio);
        m_composedSize = area;
        m_composedRatio = ratio;
        m_composedPalette = paletteKey;
    }
    drawImageExposed(painter, event->region(), QPoint(0, 0), m_composed);
}
