#pragma once

#include <QImage>
#include <QWidget>

// The coloured background of the home window, the device pages and the editors: the picture
// "bg appicon gradient" scaled to fill at `opacity`, under the program's tint ("BlurTint" at
// 0.6) over a thin material. Children are drawn over it.
class GradientBackgroundModifier : public QWidget {
    Q_OBJECT
public:
    explicit GradientBackgroundModifier(double opacity, QWidget* parent = nullptr);
    // A background that fills all of `owner`, edge to edge; the owner's content goes into it.
    static GradientBackgroundModifier* filling(QWidget* owner, double opacity = 0.3);

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The whole background at `area`, drawn once: material, picture and tint.
    QImage compose(QSize area, qreal ratio) const;

    double m_opacity;
    QImage m_composed;
    QSize m_composedSize;
    qreal m_composedRatio = 0;
    qint64 m_composedPalette = 0;
};
