#pragma once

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

protected:
    OverlayView(OverlayPanelViewModel& model, PanelAnimator& animator, AnimationCurve selectionCurve);

    virtual int cardCount() const = 0;
    virtual CardPose targetPose(int index, int selectedIndex) const = 0;

    // Where card `index` is drawn now.
    CardPose pose(int index) const;
    // Card indexes bottom first: by `depth` (higher on top, ties in index order), with the
    // selected card on top of all.
    QList<int> drawingOrder(double (*depth)(int index, int selectedIndex, int count)) const;

    OverlayPanelViewModel& m_model;

private:
    void selectionChanged();

    PanelAnimator& m_animator;
    AnimationCurve m_selectionCurve;
    int m_shownSelection = 0;
    QList<CardPose> m_from;
    double m_progress = 1;
};
