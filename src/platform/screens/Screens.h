#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

struct ScreenInfo {
    QRectF frame;        // in points, global coordinates
    double scale = 1.0;  // device pixels per point
    bool isMain = false;
    QRectF visibleFrame = {};  // the frame less panels and docks; empty means the whole frame
    double refreshRate = 0;    // frames per second; 0 when unknown

    QRectF usableFrame() const { return visibleFrame.isEmpty() ? frame : visibleFrame; }
};

// The screens in the system's order and the pointer location.
class Screens {
public:
    virtual ~Screens() = default;
    virtual QList<ScreenInfo> screens() const = 0;
    // Absent when the location cannot be read.
    virtual std::optional<QPointF> pointerLocation() const = 0;
};
