#include "editors/mousemap/PulsingWave.h"

#include "editors/mousemap/MouseMapGeometry.h"
#include "editors/mousemap/MouseMapStyle.h"
#include "ui/kit/WindowVisibility.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// Fast at first, slowing to the end.
QEasingCurve easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

// The steps a ring's growth is drawn in, 20 a second: at its fastest (just started) a ring's
// edge moves under a pixel from one step to the next, so it grows as smoothly as at the
// animation timer's 60, and the map is painted a third as often. Every frame costs the window
// a repaint and, on X11, a round trip to the server before it may paint again.
constexpr int kSteps = 30;
// The frames the rings advance on, 20 a second, on one grid of the monotonic clock for all
// hot-spots: each hot-spot's frame timer aims at the grid's next instant, so the timers of all
// hot-spots run out together and the map repaints once per frame.
constexpr std::chrono::milliseconds kFrame = PulsingWave::kDuration / kSteps;

std::chrono::milliseconds untilNextFrame(MonotonicTime now)
{
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    return kFrame - sinceEpoch % kFrame;
}

int stepOf(double progress)
{
    return std::clamp(int(std::lround(progress * kSteps)), 0, kSteps);
}
// Room for a ring at its largest, its stroke included.
constexpr int kPictureSide = 60;

// The ring at one step of its growth, drawn once and then laid down as a picture: every
// hot-spot paints three rings on each frame, and stroking a large antialiased ring each time
// kept a processor core busy while the map was shown.
QPixmap ringPicture(int step, qreal ratio)
{
    const QString key = QStringLiteral("pulsingRing|%1|%2").arg(step).arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    const double t = double(step) / kSteps;
    const double scale = PulsingWave::kStartScale + (PulsingWave::kEndScale - PulsingWave::kStartScale) * t;
    QImage image(QSize(kPictureSide, kPictureSide) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(PulsingWave::kStartOpacity * (1 - t));
        painter.translate(kPictureSide / 2.0, kPictureSide / 2.0);
        painter.scale(scale, scale);
        QPen pen(MouseMapStyle::blue(), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), PulsingWave::kDiameter / 2, PulsingWave::kDiameter / 2);
    }
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, picture);
    return picture;
}

// Room for the dot with its white rim.
constexpr int kDotPictureSide = 20;

// The dot at rest with its white rim, drawn once and then laid down as a picture: the
// hot-spot repaints it under its rings on every frame.
QPixmap dotPicture(qreal ratio)
{
    const QString key = QStringLiteral("pulsingDot|%1").arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImage image(QSize(kDotPictureSide, kDotPictureSide) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(kDotPictureSide / 2.0, kDotPictureSide / 2.0);
        const double radius = PulsingWaveButton::kDotDiameter / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(MouseMapStyle::blue());
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius, radius);
    }
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace

PulsingWave::PulsingWave(std::chrono::milliseconds delay, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_delay(delay), m_scheduler(scheduler), m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(int(kDuration.count()));
    // Never started: the hot-spot's frame timer sets its time (see advance()).
    m_animation->setLoopCount(-1);
    m_animation->setEasingCurve(easeOut());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
}

PulsingWave::~PulsingWave() = default;

bool PulsingWave::isRunning() const
{
    return m_started && m_scheduler.monotonicNow() >= m_runsFrom;
}

void PulsingWave::start()
{
    stop();
    m_started = true;
    m_runsFrom = m_scheduler.monotonicNow() + m_delay;
}

void PulsingWave::stop()
{
    m_started = false;
    setProgress(0);
}

void PulsingWave::advance()
{
    if (!isRunning())
        return;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_scheduler.monotonicNow() - m_runsFrom);
    m_animation->setCurrentTime(int(elapsed.count() % kDuration.count()));
}

void PulsingWave::setProgress(double t)
{
    const bool redraw = stepOf(t) != stepOf(m_progress) || t == 0;
    m_progress = t;
    m_scale = kStartScale + (kEndScale - kStartScale) * t;
    m_opacity = kStartOpacity * (1 - t);
    // Only a new step looks different.
    if (redraw)
        emit changed();
}

void PulsingWave::paint(QPainter& painter, QPointF centre) const
{
    if (m_opacity <= 0)
        return;
    const int step = stepOf(m_progress);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    painter.drawPixmap(centre - QPointF(kPictureSide / 2.0, kPictureSide / 2.0), ringPicture(step, ratio));
}

PulsingWaveButton::PulsingWaveButton(MouseButton button, Scheduler& scheduler, WindowServer* windowServer,
                                     QWidget* parent)
    : QAbstractButton(parent), m_button(button), m_scheduler(scheduler), m_frames(scheduler)
{
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(MouseMapGeometry::tooltip(button));
    for (std::size_t i = 0; i < m_rings.size(); ++i) {
        m_rings[i] = new PulsingWave(std::chrono::milliseconds(500 * i), scheduler, this);
        connect(m_rings[i], &PulsingWave::changed, this, qOverload<>(&QWidget::update));
    }
    if (windowServer) {
        m_windowVisibility = new WindowVisibility(*windowServer, *this);
        connect(m_windowVisibility, &WindowVisibility::visibleChanged, this,
                &PulsingWaveButton::followVisibility);
    }
}

void PulsingWaveButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPointF centre = QRectF(rect()).center();
    for (const PulsingWave* ring : m_rings)
        ring->paint(painter, centre);
    painter.drawPixmap(centre - QPointF(kDotPictureSide / 2.0, kDotPictureSide / 2.0),
                       dotPicture(devicePixelRatioF()));
}

bool PulsingWaveButton::hitButton(const QPoint& position) const
{
    // The ring at rest is what takes clicks, not the space the rings grow into.
    const QPointF offset = QPointF(position) - QRectF(rect()).center();
    return std::hypot(offset.x(), offset.y()) <= PulsingWave::kDiameter / 2;
}

bool PulsingWaveButton::event(QEvent* event)
{
    // Hot-spots lie close together, each in a square the rings grow into: a press outside this
    // one's ring that lands on a neighbour's ring is the neighbour's, with its release.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (hitButton(mouse->position().toPoint()) || !parentWidget())
            break;
        for (PulsingWaveButton* other : parentWidget()->findChildren<PulsingWaveButton*>(Qt::FindDirectChildrenOnly)) {
            const QPointF at = other->mapFromParent(mapToParent(mouse->position()));
            if (other == this || !other->isVisible() || !other->rect().contains(at.toPoint()) ||
                !other->hitButton(at.toPoint()))
                continue;
            QMouseEvent forwarded(mouse->type(), at, mouse->scenePosition(), mouse->globalPosition(),
                                  mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
            QCoreApplication::sendEvent(other, &forwarded);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void PulsingWaveButton::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    followVisibility();
}

void PulsingWaveButton::hideEvent(QHideEvent* event)
{
    QAbstractButton::hideEvent(event);
    followVisibility();
}

void PulsingWaveButton::followVisibility()
{
    const bool run = isVisible() && (!m_windowVisibility || m_windowVisibility->wasVisible());
    if (run == m_rings.front()->isStarted())
        return;
    for (PulsingWave* ring : m_rings) {
        if (run)
            ring->start();
        else
            ring->stop();
    }
    if (run)
        armFrame();
    else
        m_frames.stop();
}

void PulsingWaveButton::armFrame()
{
    m_frames.start(untilNextFrame(m_scheduler.monotonicNow()), false, [this] {
        for (PulsingWave* ring : m_rings)
            ring->advance();
        armFrame();
    });
}
