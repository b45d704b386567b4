#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// The translucent backgrounds' materials, each with its own fill.
enum class VisualEffectMaterial { Sidebar, HudWindow, Popover, Menu, WindowBackground };

// Whether the material blends with what lies behind the window (the window must then be
// translucent) or with the window's own content below the view.
enum class VisualEffectBlendingMode { BehindWindow, WithinWindow };

// A background of one material. It is always drawn as active, whether or not its window has
// the focus. Children of the view are drawn over it.
class VisualEffectView : public QWidget {
    Q_OBJECT
public:
    VisualEffectView(VisualEffectMaterial material, VisualEffectBlendingMode blendingMode,
                     QWidget* parent = nullptr);

    VisualEffectMaterial material() const { return m_material; }
    VisualEffectBlendingMode blendingMode() const { return m_blendingMode; }
    void setMaterial(VisualEffectMaterial material);
    void setBlendingMode(VisualEffectBlendingMode blendingMode);
    // Always true: the effect does not follow the window's focus.
    bool isActive() const { return true; }

    // The fill of `material` in `palette`'s light or dark scheme. Behind-window fills are
    // translucent so that a compositor's blur shows through.
    static QColor materialColor(VisualEffectMaterial material, VisualEffectBlendingMode blendingMode,
                                const QPalette& palette);
    static void paintMaterial(QPainter& painter, const QRect& rect, VisualEffectMaterial material,
                              VisualEffectBlendingMode blendingMode, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VisualEffectMaterial m_material;
    VisualEffectBlendingMode m_blendingMode;
};
