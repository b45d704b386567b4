#pragma once

#include "base/Scheduler.h"
#include "base/Subscription.h"
#include "platform/screens/Screens.h"
#include "windows/panels/OverlayPanelViewModel.h"
#include "windows/panels/OverlayView.h"
#include "windows/panels/PanelAnimator.h"

#include <QObject>

class OverlayPlacement;
class WindowServer;
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

// What the two window panels share: the full-screen window on the screen under the pointer,
// the content placed inside the visible frame, the appearing spring, the two dismissals and
// the hide that may come from any thread. Main thread only unless said otherwise.
class OverlayPanel : public QObject {
    Q_OBJECT

public:
    ~OverlayPanel() override;

    bool isVisible() const { return m_view && m_view->isVisible(); }
    // The panel's frame: the whole screen it was last shown on.
    QRectF frame() const { return m_frame; }
    // The window, once shown; for rendering in tests.
    OverlayView* view() const { return m_view.get(); }
    PanelAnimator& animator() { return m_animator; }
    // Cuts the window to what it draws while the window server has no compositing manager, and
    // follows one arriving or leaving. Without this call the window is always see-through.
    void followCompositing(WindowServer& server);
    // Has the desktop put the window above the others at each showing; without this call the
    // window only asks for its frame.
    void placeWith(OverlayPlacement& overlays) { m_overlays = &overlays; }

protected:
    OverlayPanel(Scheduler& scheduler, Screens& screens, OverlayPanelViewModel& model, AnimationCurve appear);

    virtual std::unique_ptr<OverlayView> makeView() = 0;

    // Starts a showing: ends whatever the last one left running (animations, a pending hide)
    // and resets the motion values. Returns the new showing's number.
    quint64 beginShowing();
    // Puts content of the size `contentSize` gives for a visible frame where `point` asks,
    // shows the window and lets the content appear. Absent, with nothing shown, without screens.
    std::optional<ScreenInfo> present(QPointF point, const std::function<QSizeF(const QRectF&)>& contentSize);
    quint64 showing() const { return m_showing; }

    // Sends the selected card, centred at `cardCentre`, onto `target` over `seconds` while the
    // rest fades, then hides.
    void flyAway(const QRectF& target, QPointF cardCentre, QSizeF cardSize, double seconds);
    // Fades the selected card in place over `seconds` while the rest fades, then hides.
    void fadeAway(double seconds);
    // Takes the window off the screen now when on the main thread, else on the main queue.
    void hideFromAnyThread();

private:
    void applyCompositing();
    void fadeOthers();
    void hideAfter(double seconds);
    void orderOut();

    Scheduler& m_scheduler;
    Screens& m_screens;
    OverlayPanelViewModel& m_model;
    AnimationCurve m_appear;
    PanelAnimator m_animator;
    Timer m_appearTimer;
    Timer m_hideTimer;
    std::unique_ptr<OverlayView> m_view;
    QRectF m_frame;
    quint64 m_showing = 0;
    WindowServer* m_server = nullptr;
    OverlayPlacement* m_overlays = nullptr;
    Subscription m_compositing;
};
