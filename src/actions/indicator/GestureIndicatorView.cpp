/*
 * Paints the gesture indicator from back to front, everything measured from the widget's centre.
 * The arrow opacities are read from the model at each paint, and a change of the model asks for a
 * new one, while the icons stay as given at construction. Opacities, angles, places and icons
 * share the order top, bottom, left, right, so one index means the same direction in each.
 */
#include "actions/indicator/GestureIndicatorView.h"

#include "actions/indicator/GestureIndicatorViewModel.h"

#include <QPainter>
#include <QPainterPath>

// The model is kept by reference and must outlive the view.
GestureIndicatorView::GestureIndicatorView(double side, const GestureIndicatorViewModel& model, Icons icons,
                                           QWidget* parent)
    : QWidget(parent), m_side(side), m_model(model), m_icons(std::move(icons))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(int(side), int(side));
    // update() only schedules a paint, so several changes in a row can end in one.
    connect(&model, &GestureIndicatorViewModel::changed, this, qOverload<>(&QWidget::update));
}

void GestureIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2.0, height() / 2.0);
    const double s = m_side;

    // Backdrop: a soft dark disc.
    QRadialGradient backdrop(c, s / 2);
    // The darkness falls from alpha 110 at the centre to 70 at 80% of the radius and to nothing at
    // the rim, so the disc has no hard edge.
    backdrop.setColorAt(0, QColor(0, 0, 0, 110));
    backdrop.setColorAt(0.8, QColor(0, 0, 0, 70));
    backdrop.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(backdrop);
    p.drawEllipse(c, s / 2, s / 2);

    // The ring at the press point, with its shadow.
    const QColor ring = QColor::fromRgbF(0.1764705926f, 0.4980392158f, 0.7568627596f, 0.5f);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 77), 1));
    p.drawEllipse(c + QPointF(0, 1), 14, 14);
    p.setPen(QPen(ring, 1));
    p.drawEllipse(c, 14, 14);

    // Arrows between the ring and the icons, pointing outward.
    const double opacities[4] = {m_model.topOpacity(), m_model.bottomOpacity(), m_model.leftOpacity(),
                                 m_model.rightOpacity()};
    const double angles[4] = {0, 180, 270, 90};  // rotation of an upward arrow
    for (int i = 0; i < 4; ++i) {
        // Saving and restoring keeps one arrow's turn and opacity from carrying over to the next.
        p.save();
        p.translate(c);
        p.rotate(angles[i]);
        p.setOpacity(opacities[i]);
        QPainterPath arrow;
        // The arrow spans 20 to 33 from the centre, between the ring at 14 and the icon disc,
        // whose inner edge is at 52 - 16 = 36. Turned by 270°, the tip (0, -33) lands at (-33, 0),
        // on the left.
        arrow.moveTo(0, -33);
        arrow.lineTo(-9, -20);
        arrow.lineTo(9, -20);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        p.restore();
    }

    // Action icons: white, 24 points, on a 32-point disc of 70% black.
    const QPointF places[4] = {{0, -kIconSpacing}, {0, kIconSpacing}, {-kIconSpacing, 0}, {kIconSpacing, 0}};
    for (int i = 0; i < 4; ++i) {
        if (!m_icons[i])
            continue;
        const QPointF at = c + places[i];
        p.setOpacity(1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 178));
        p.drawEllipse(at, 16, 16);
        if (m_icons[i]->isNull())
            continue;
        QImage icon = m_icons[i]
                          ->scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter tint(&icon);
        // SourceIn keeps the fill only where the icon is opaque: its shape stays and its colours
        // become white. The scaled copy is painted, not the stored icon.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(icon.rect(), Qt::white);
        tint.end();
        // Centred by its real size, as keeping proportions can leave one side short: 48 × 24
        // becomes 24 × 12.
        p.drawImage(QPointF(at.x() - icon.width() / 2.0, at.y() - icon.height() / 2.0), icon);
    }
}
