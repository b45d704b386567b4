#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

struct ScreenInfo {
    QRectF frame;        // in points, global coordinates
    double scale = 1.0;  // device pixels per point
    bool isMain = false;
    QRectF visibleFrame = QRectF();  // the frame less the panels and docks that windows should not cover
};

// The screens in the system's order and the pointer location.
class Screens {
public:
    virtual ~Screens() = default;
    virtual QList<ScreenInfo> screens() const = 0;
    // Absent when the location cannot be read.
    virtual std::optional<QPointF> pointerLocation() const = 0;
};

// From Qt's screens; empty without a GUI application.
class QtScreens final : public Screens {
public:
    QList<ScreenInfo> screens() const override;
    std::optional<QPointF> pointerLocation() const override;
};

class SimScreens final : public Screens {
public:
    QList<ScreenInfo> screens() const override { return list; }
    std::optional<QPointF> pointerLocation() const override { return pointer; }

    QList<ScreenInfo> list;
    std::optional<QPointF> pointer;
};
