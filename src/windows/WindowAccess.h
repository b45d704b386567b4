#pragma once

#include "platform/accessibility/WindowElements.h"
#include "platform/systemlog/SystemLog.h"

#include <QRectF>
#include <QString>

#include <optional>

class WorkspaceApplications;

// Where a window operation writes its messages: the handle of the component that ran it.
using WindowActionLog = SystemLogHandle;

// The small window reads and writes every window operation shares.
namespace WindowAccess {

// Position and size together, in desktop coordinates; none when either cannot be read.
std::optional<QRectF> windowFrame(const WindowElements& elements, const WindowElement& window);
// Position, then size, then the position again: a window manager that keeps a window on
// screen may have moved it while it grew. Refused writes are ignored.
void setWindowFrame(WindowElements& elements, const WindowElement& window, const QRectF& frame);
// The focused window of the frontmost application.
std::optional<WindowElement> focusedWindow(const WindowElements& elements, const WorkspaceApplications& apps);
// False also when the window does not say.
bool isWindowMinimized(const WindowElements& elements, const WindowElement& window);
// Each of x, y, width and height within `tolerance` (inclusive).
bool framesMatch(const QRectF& a, const QRectF& b, double tolerance);
// "%.0f" formatting of a frame for log lines: "(x, y) wxh".
QString describe(const QRectF& frame);

}  // namespace WindowAccess
