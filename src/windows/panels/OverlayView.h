#pragma once

#include "platform/windowserver/DrawnArea.h"
#include "windows/panels/OverlayPanelViewModel.h"
#include "windows/panels/PanelAnimator.h"

#include <QList>
#include <QWidget>

// The drawing surface of a window panel: a click-through window above the others that never
// takes the focus and has no entry in the task list. A change of selection moves every card
// from where it is to its new place along a spring.
class OverlayView : public QWidget {
    Q_OBJECT

public:
    // What of a card follows the selection; `offsetY` is in points, downward.
    struct CardPose {
        double offsetY = 0;
        double scale = 1;
        double opacity = 1;
    };

    // Puts every card where the current selection wants it, ending a selection animation.
    void settle();
    // Cut to what it draws (no compositing manager blends it with the desktop), or whole and
    // see-through.
    void setShaped(bool shaped);
    bool isShaped() const { return m_shaped; }
    // Cuts a shaped window to what it draws now.
    void updateShape();

protected:
    OverlayView(OverlayPanelViewModel& model, PanelAnimator& animator, AnimationCurve selectionCurve);

    // Draws the content; what it adds with `drawn` is what shows when the window is shaped.
    virtual void paint(QPainter& painter) = 0;
    // Shapes drawn all but fully transparent do not count.
    void drawn(const QPainter& painter, const QPainterPath& shape);
    void drawnRoundedRect(const QPainter& painter, const QRectF& rect, double radius);

    virtual int cardCount() const = 0;
    virtual CardPose targetPose(int index, int selectedIndex) const = 0;

    // Where card `index` is drawn now.
    CardPose pose(int index) const;
    // Card indexes bottom first: by `depth` (higher on top, ties in index order), with the
    // selected card on top of all.
    QList<int> drawingOrder(double (*depth)(int index, int selectedIndex, int count)) const;

    OverlayPanelViewModel& m_model;

private:
    void paintEvent(QPaintEvent* event) final;
    void selectionChanged();
    // Repaints, and reshapes a shaped window.
    void contentChanged();

    DrawnArea m_drawn;
    bool m_shaped = false;
    bool m_recording = false;
    bool m_shapePending = false;

    PanelAnimator& m_animator;
    AnimationCurve m_selectionCurve;
    int m_shownSelection = 0;
    QList<CardPose> m_from;
    double m_progress = 1;
};
