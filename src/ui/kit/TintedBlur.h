#pragma once

#include "ui/kit/VisualEffectView.h"

#include <QColor>
#include <QWidget>

// A material background with a colour tint over it. Children of the view are drawn over both.
class TintedBlur : public QWidget {
    Q_OBJECT
public:
    TintedBlur(VisualEffectMaterial material, VisualEffectBlendingMode blendingMode, QColor tint,
               double tintOpacity, QWidget* parent = nullptr);

    // The tint that the program's translucent backgrounds share, in `palette`'s light or
    // dark scheme.
    static QColor blurTint(const QPalette& palette);
    // The background most views use: `material` behind the window, tinted with `blurTint`
    // at 0.6.
    static TintedBlur* standard(VisualEffectMaterial material, QWidget* parent = nullptr);

    VisualEffectMaterial material() const { return m_material; }
    VisualEffectBlendingMode blendingMode() const { return m_blendingMode; }
    QColor tint() const { return m_tint; }
    double tintOpacity() const { return m_tintOpacity; }
    // Rounds the background's corners (0: square).
    void setCornerRadius(double radius);

    // What a pixel of the background is: the material with the tint over it at its opacity.
    static QColor composite(VisualEffectMaterial material, VisualEffectBlendingMode blendingMode, QColor tint,
                            double tintOpacity, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VisualEffectMaterial m_material;
    VisualEffectBlendingMode m_blendingMode;
    QColor m_tint;
    double m_tintOpacity;
    double m_cornerRadius = 0;
};
