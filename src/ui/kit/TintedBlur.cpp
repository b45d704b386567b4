/*
 * Paints a widget's background in two layers: the material's fill, then a flat tint with its alpha
 * scaled by the tint opacity. The settings are kept in the widget and read at each paint with its
 * current palette. The fill comes from VisualEffectView, and composite() works out a blended
 * colour without a painter.
 */
#include "ui/kit/TintedBlur.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>

TintedBlur::TintedBlur(VisualEffectMaterial material, VisualEffectBlendingMode blendingMode, QColor tint,
                       double tintOpacity, QWidget* parent)
    : QWidget(parent), m_material(material), m_blendingMode(blendingMode), m_tint(tint),
      m_tintOpacity(std::clamp(tintOpacity, 0.0, 1.0))
{}

QColor TintedBlur::blurTint(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? QColor(36, 36, 40) : QColor(244, 244, 247);
}

TintedBlur* TintedBlur::standard(VisualEffectMaterial material, QWidget* parent)
{
    // Without a parent, the default palette decides between the light and the dark tint.
    const QPalette palette = parent ? parent->palette() : QPalette();
    return new TintedBlur(material, VisualEffectBlendingMode::BehindWindow, blurTint(palette), 0.6, parent);
}

void TintedBlur::setCornerRadius(double radius)
{
    m_cornerRadius = std::max(0.0, radius);
    update();
}

QColor TintedBlur::composite(VisualEffectMaterial material, VisualEffectBlendingMode blendingMode,
                             QColor tint, double tintOpacity, const QPalette& palette)
{
    const QColor base = VisualEffectView::materialColor(material, blendingMode, palette);
    // The tint's own alpha counts too: an opaque tint at 0.6 gives t = 0.6, and a base alpha of
    // 0.92 then becomes 0.92 + 0.08 * 0.6 = 0.968.
    const double t = std::clamp(tintOpacity, 0.0, 1.0) * tint.alphaF();
    const auto mix = [t](double under, double over) { return under * (1 - t) + over * t; };
    QColor out;
    out.setRgbF(float(mix(base.redF(), tint.redF())), float(mix(base.greenF(), tint.greenF())),
                float(mix(base.blueF(), tint.blueF())), float(base.alphaF() + (1 - base.alphaF()) * t));
    return out;
}

void TintedBlur::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        // Set before both fills, so that material and tint are cut to the same corners.
        painter.setClipPath(clip);
    }
    VisualEffectView::paintMaterial(painter, rect(), m_material, m_blendingMode, palette());
    QColor tint = m_tint;
    tint.setAlphaF(float(m_tint.alphaF() * m_tintOpacity));
    painter.fillRect(rect(), tint);
}
