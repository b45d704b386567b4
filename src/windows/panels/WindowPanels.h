#pragma once

#include "windows/panels/PanelWindow.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// The window panels as the window-switching actions and gestures drive them. Points and frames
// are global desktop coordinates, y downward. Main thread only, except hide().

// One card of the stack selector's deck.
struct StackSelectorRow {
    QImage icon;         // the owning application's icon; may be null
    QString name;        // the label; empty shows "Window"
    QImage windowImage;  // the window's picture; null until delivered
};

class StackSelectorPanel {
public:
    virtual ~StackSelectorPanel() = default;
    // Shows the rows with one selected on the screen under `point`. Returns the showing's
    // number, which pictures for these rows are delivered with.
    virtual quint64 show(QList<StackSelectorRow> rows, int selectedIndex, QPointF point) = 0;
    // Sets (or, with a null image, clears) the picture of one row of the showing `showing`;
    // pictures of an earlier showing, or for an index outside the rows, are dropped.
    virtual void updateRowImage(quint64 showing, int index, QImage image) = 0;
    // Moves the selection while shown; the deck rearranges itself.
    virtual void setSelectedIndex(int index) = 0;
    // Flies the selected card onto `targetFrame` while the rest fades, then hides.
    virtual void dismiss(QRectF targetFrame) = 0;
    // Takes the panel off the screen at once; may be called from any thread.
    virtual void hide() = 0;
};

class BrowserOverlayPanel {
public:
    virtual ~BrowserOverlayPanel() = default;
    // Shows the windows as a strip on the screen under `point` and starts picturing them.
    virtual void show(QList<PanelWindow> entries, int selectedIndex, QPointF point) = 0;
    // Selects a card; an index outside the entries changes nothing.
    virtual void setSelectedIndex(int index) = 0;
    // The card whose centre is nearest to the horizontal position `x`; absent without entries.
    virtual std::optional<int> nearestCardIndex(double x) const = 0;
    // Flies the selected card onto `targetFrame`, or fades it in place without a frame (or with
    // one 1 point wide or high or less), then hides.
    virtual void dismiss(std::optional<QRectF> targetFrame) = 0;
    // Takes the overlay off the screen at once; may be called from any thread.
    virtual void hide() = 0;
};
