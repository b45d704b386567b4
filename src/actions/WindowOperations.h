#pragma once

#include "platform/systemlog/SystemLog.h"

#include <QPointF>

// The window operations that actions run: snapping, the maximize and minimize toggles, and
// the window-switching actions at a point on the desktop (y upward from the primary screen's
// bottom edge). Window management provides them; `log` is where an operation writes its lines.
class WindowOperations {
public:
    enum class Half { top, bottom, left, right };

    virtual ~WindowOperations() = default;
    virtual void snapFocusedWindow(Half half, const SystemLogHandle& log) = 0;
    virtual void toggleMaximizeWindow(const SystemLogHandle& log) = 0;
    virtual void toggleMinimizeWindow(const SystemLogHandle& log) = 0;
    virtual void rotateStackUp(QPointF point) = 0;
    virtual void rotateStackDown(QPointF point) = 0;
    virtual void browseLeft(QPointF point) = 0;
    virtual void browseRight(QPointF point) = 0;
};
