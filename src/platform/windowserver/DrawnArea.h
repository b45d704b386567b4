#pragma once

#include <QPainterPath>
#include <QRegion>

class QPainter;

// The part of a see-through window that holds what it draws, gathered while it paints. Where
// no compositing manager blends such a window with what lies behind it, the window is cut to
// this shape so that the rest of the screen stays visible.
class DrawnArea {
public:
    void clear() { m_region = QRegion(); }
    // A shape in the painter's current coordinates (its transform is applied).
    void add(const QPainter& painter, const QPainterPath& shape);
    QRegion region() const { return m_region; }
    // The region for a window mask. Never empty: an empty mask would show the whole window,
    // so nothing drawn gives a single point outside it.
    QRegion mask() const;

private:
    QRegion m_region;
};
