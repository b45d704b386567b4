/*
 * Fills a widget with one flat colour chosen from its material, blending mode and palette. The
 * paint handler goes through the static paintMaterial(), which gets the colour from
 * materialColor(); both work without a view, so other widgets can draw the same background. The
 * colour is not stored but worked out at each paint, so the setters only have to ask for a
 * repaint.
 */
#include "ui/kit/VisualEffectView.h"

#include <QPainter>
#include <QPalette>

namespace {

bool isDark(const QPalette& palette)
{
    // Only the Window colour decides the scheme: grey 30 has a lightness of 30/255, about 0.12,
    // and counts as dark.
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

}  // namespace

VisualEffectView::VisualEffectView(VisualEffectMaterial material, VisualEffectBlendingMode blendingMode,
                                   QWidget* parent)
    : QWidget(parent), m_material(material), m_blendingMode(blendingMode)
{}

void VisualEffectView::setMaterial(VisualEffectMaterial material)
{
    if (m_material == material)
        return;
    m_material = material;
    update();
}

void VisualEffectView::setBlendingMode(VisualEffectBlendingMode blendingMode)
{
    if (m_blendingMode == blendingMode)
        return;
    m_blendingMode = blendingMode;
    update();
}

QColor VisualEffectView::materialColor(VisualEffectMaterial material, VisualEffectBlendingMode blendingMode,
                                       const QPalette& palette)
{
    const bool dark = isDark(palette);
    QColor color;
    switch (material) {
    case VisualEffectMaterial::Sidebar:
        color = dark ? QColor(44, 44, 48) : QColor(232, 232, 236);
        break;
    case VisualEffectMaterial::HudWindow:
        color = dark ? QColor(30, 30, 32) : QColor(246, 246, 248);
        break;
    case VisualEffectMaterial::Popover:
    case VisualEffectMaterial::Menu:
        color = dark ? QColor(40, 40, 42) : QColor(250, 250, 250);
        break;
    case VisualEffectMaterial::WindowBackground:
        color = palette.color(QPalette::Window);
        break;
    }
    // Set after the switch, so it replaces the alpha of a palette colour too.
    color.setAlphaF(blendingMode == VisualEffectBlendingMode::BehindWindow ? 0.92 : 1.0);
    return color;
}

void VisualEffectView::paintMaterial(QPainter& painter, const QRect& rect, VisualEffectMaterial material,
                                     VisualEffectBlendingMode blendingMode, const QPalette& palette)
{
    painter.fillRect(rect, materialColor(material, blendingMode, palette));
}

void VisualEffectView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMaterial(painter, rect(), m_material, m_blendingMode, palette());
}
