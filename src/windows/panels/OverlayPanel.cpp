/*
 * Runs one overlay window through its showings: beginShowing() clears the last one's motion,
 * present() places the window and starts the appearance, and flyAway() or fadeAway() animates the
 * dismissal and schedules the hide. Motion is never applied to the window directly; animations
 * write values into the model, which the view paints from. The view is created at the first
 * showing and reused afterwards.
 */
#include "windows/panels/OverlayPanel.h"

#include "platform/overlays/OverlayPlacement.h"
#include "platform/windowserver/WindowServer.h"
#include "windows/panels/PanelGeometry.h"

#include <QThread>
#include <QWindow>

#include <chrono>
#include <cmath>

using Value = OverlayPanelViewModel::Value;

OverlayPanel::OverlayPanel(Scheduler& scheduler, Screens& screens, OverlayPanelViewModel& model,
                           AnimationCurve appear)
    : m_scheduler(scheduler), m_screens(screens), m_model(model), m_appear(appear), m_animator(scheduler),
      m_appearTimer(scheduler), m_hideTimer(scheduler)
{}

OverlayPanel::~OverlayPanel() = default;

void OverlayPanel::followCompositing(WindowServer& server)
{
    m_server = &server;
    m_compositing = server.watchCompositing([this] { applyCompositing(); });
    // Applies the present state at once; before the first showing there is no view, so present()
    // repeats this after making one.
    applyCompositing();
}

void OverlayPanel::applyCompositing()
{
    if (m_view && m_server)
        m_view->setShaped(!m_server->isCompositing());
}

quint64 OverlayPanel::beginShowing()
{
    // A hide or an animation of the last showing would otherwise cut this one short.
    m_hideTimer.stop();
    m_appearTimer.stop();
    // Stopped before the reset, since an animation still running would write its next step over
    // the starting values.
    m_animator.stopAll();
    m_model.resetMotion();
    return ++m_showing;
}

std::optional<ScreenInfo> OverlayPanel::present(QPointF point,
                                                const std::function<QSizeF(const QRectF&)>& contentSize)
{
    if (!m_view) {
        m_view = makeView();
        applyCompositing();
        if (m_overlays) {
            // Asking for the id creates the native window; until then windowHandle() is null and
            // could not be dereferenced below.
            m_view->winId();
            m_overlays->prepare(*m_view->windowHandle(), OverlayRole::panel);
        }
    }
    // Drops any unfinished selection movement, so the cards start at rest on the current
    // selection.
    m_view->settle();
    const std::optional<ScreenInfo> screen = PanelGeometry::screenUnderPoint(m_screens.screens(), point);
    if (!screen)
        return std::nullopt;

    const QRectF visible = screen->usableFrame();
    const QPointF centre = PanelGeometry::placeInside(point, contentSize(visible), visible);
    // Offsets are measured from the centre of the whole screen, not of its usable frame: content
    // placed at x 1200 on a screen centred at x 960 gets 240.
    m_model.setValue(Value::ContentOffsetX, centre.x() - screen->frame.center().x());
    m_model.setValue(Value::ContentOffsetY, centre.y() - screen->frame.center().y());

    m_frame = screen->frame;
    m_view->setGeometry(m_frame.toAlignedRect());
    // Done after the offsets and geometry are set and before showing, so a shaped window does not
    // come up cut to old content.
    m_view->updateShape();
    m_view->show();
    if (m_overlays)
        m_overlays->place(*m_view->windowHandle(), OverlayRole::panel, m_frame.toAlignedRect());
    m_view->raise();
    // Paints immediately instead of waiting for the event loop, so the starting values are drawn
    // before the appearance is scheduled.
    m_view->repaint();

    // Held in a timer member so that beginShowing() can cancel an appearance that has not started.
    m_appearTimer.start(std::chrono::milliseconds(0), false, [this] {
        m_animator.animate(m_model.key(Value::AppearScale), m_model.appearScale(), 1, m_appear,
                           [this](double v) { m_model.setValue(Value::AppearScale, v); });
        m_animator.animate(m_model.key(Value::AppearOpacity), m_model.appearOpacity(), 1, m_appear,
                           [this](double v) { m_model.setValue(Value::AppearOpacity, v); });
    });
    return screen;
}

void OverlayPanel::fadeOthers()
{
    // Starts from the current opacity, not from 1, so cards already partly faded do not jump back.
    m_animator.animate(m_model.key(Value::NonSelectedDismissOpacity), m_model.nonSelectedDismissOpacity(), 0,
                       AnimationCurve::easeOut(0.1),
                       [this](double v) { m_model.setValue(Value::NonSelectedDismissOpacity, v); });
}

void OverlayPanel::flyAway(const QRectF& target, QPointF cardCentre, QSizeF cardSize, double seconds)
{
    fadeOthers();
    const QSizeF scale = PanelGeometry::dismissScale(target, cardSize);
    const AnimationCurve curve = AnimationCurve::easeInOut(seconds);
    // Distances from the card's resting centre to the target's: a target centred at x 300 and a
    // card at x 500 give -200.
    const std::pair<Value, double> changes[] = {
        {Value::DismissOffsetX, target.center().x() - cardCentre.x()},
        {Value::DismissOffsetY, target.center().y() - cardCentre.y()},
        {Value::DismissScaleX, scale.width()},
        {Value::DismissScaleY, scale.height()},
        {Value::DismissOpacity, 0},
    };
    for (const auto& [which, to] : changes) {
        // The init capture copies `which`, as a structured binding cannot be captured by name
        // before C++20; each slot has its own key, so the five run side by side.
        m_animator.animate(m_model.key(which), m_model.value(which), to, curve,
                           [this, which = which](double v) { m_model.setValue(which, v); });
    }
    hideAfter(seconds);
}

void OverlayPanel::fadeAway(double seconds)
{
    fadeOthers();
    // Offsets and scales are left alone, which keeps the card where it is.
    m_animator.animate(m_model.key(Value::DismissOpacity), m_model.dismissOpacity(), 0,
                       AnimationCurve::easeOut(seconds),
                       [this](double v) { m_model.setValue(Value::DismissOpacity, v); });
    hideAfter(seconds);
}

void OverlayPanel::hideAfter(double seconds)
{
    // Seconds become whole milliseconds, so 0.22 gives 220; rounding avoids losing one when the
    // product falls just below a whole number.
    m_hideTimer.start(std::chrono::milliseconds(std::lround(seconds * 1000)), false, [this] { orderOut(); });
}

void OverlayPanel::hideFromAnyThread()
{
    if (QThread::currentThread() == thread()) {
        orderOut();
        return;
    }
    // Posted to this object, so it is dropped when the panel is gone by then.
    QMetaObject::invokeMethod(
        this, [this] { orderOut(); }, Qt::QueuedConnection);
}

void OverlayPanel::orderOut()
{
    // The view is only hidden, ready for the next showing; a panel never shown has none.
    if (m_view)
        m_view->hide();
}
