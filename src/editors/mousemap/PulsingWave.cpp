#include "editors/mousemap/PulsingWave.h"

#include "editors/mousemap/MouseMapGeometry.h"
#include "editors/mousemap/MouseMapStyle.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

namespace {

// Fast at first, slowing to the end.
QEasingCurve easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

}  // namespace

PulsingWave::PulsingWave(std::chrono::milliseconds delay, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_delay(delay), m_delayTimer(scheduler), m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(int(kDuration.count()));
    m_animation->setLoopCount(-1);
    m_animation->setEasingCurve(easeOut());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
}

PulsingWave::~PulsingWave() = default;

bool PulsingWave::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void PulsingWave::start()
{
    stop();
    m_started = true;
    m_delayTimer.start(m_delay, false, [this] { m_animation->start(); });
}

void PulsingWave::stop()
{
    m_started = false;
    m_delayTimer.stop();
    m_animation->stop();
    setProgress(0);
}

void PulsingWave::setProgress(double t)
{
    m_scale = kStartScale + (kEndScale - kStartScale) * t;
    m_opacity = kStartOpacity * (1 - t);
    emit changed();
}

void PulsingWave::paint(QPainter& painter, QPointF centre) const
{
    if (m_opacity <= 0)
        return;
    painter.save();
    painter.setOpacity(m_opacity);
    painter.translate(centre);
    painter.scale(m_scale, m_scale);
    QPen pen(MouseMapStyle::blue(), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), kDiameter / 2, kDiameter / 2);
    painter.restore();
}

PulsingWaveButton::PulsingWaveButton(MouseButton button, Scheduler& scheduler, QWidget* parent)
    : QAbstractButton(parent), m_button(button)
{
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(MouseMapGeometry::tooltip(button));
    for (std::size_t i = 0; i < m_rings.size(); ++i) {
        m_rings[i] = new PulsingWave(std::chrono::milliseconds(500 * i), scheduler, this);
        connect(m_rings[i], &PulsingWave::changed, this, qOverload<>(&QWidget::update));
    }
}

void PulsingWaveButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    for (const PulsingWave* ring : m_rings)
        ring->paint(painter, centre);
    const double radius = kDotDiameter / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(MouseMapStyle::blue());
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

bool PulsingWaveButton::hitButton(const QPoint& position) const
{
    // The ring at rest is what takes clicks, not the space the rings grow into.
    const QPointF offset = QPointF(position) - QRectF(rect()).center();
    return std::hypot(offset.x(), offset.y()) <= PulsingWave::kDiameter / 2;
}

void PulsingWaveButton::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    for (PulsingWave* ring : m_rings)
        ring->start();
}

void PulsingWaveButton::hideEvent(QHideEvent* event)
{
    QAbstractButton::hideEvent(event);
    for (PulsingWave* ring : m_rings)
        ring->stop();
}
