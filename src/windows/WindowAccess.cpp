/*
 * Reads and writes window frames through WindowElements, finds the focused window, and compares
 * and prints frames. A failed read comes back as an empty optional, or as false for the minimised
 * test, so the caller decides what an unreadable window means for its operation.
 */
#include "windows/WindowAccess.h"

#include "platform/systemlog/SystemLog.h"
#include "platform/workspace/WorkspaceApplications.h"

#include <cmath>

namespace WindowAccess {

std::optional<QRectF> windowFrame(const WindowElements& elements, const WindowElement& window)
{
    const std::optional<QPointF> position = elements.position(window);
    if (!position)
        return std::nullopt;
    const std::optional<QSizeF> size = elements.size(window);
    if (!size)
        return std::nullopt;
    return QRectF(*position, *size);
}

void setWindowFrame(WindowElements& elements, const WindowElement& window, const QRectF& frame)
{
    (void)elements.setPosition(window, frame.topLeft());
    (void)elements.setSize(window, frame.size());
    (void)elements.setPosition(window, frame.topLeft());
}

std::optional<WindowElement> focusedWindow(const WindowElements& elements, const WorkspaceApplications& apps)
{
    const std::optional<WorkspaceApplication> front = apps.frontmostApplication();
    if (!front)
        return std::nullopt;
    // The error that comes with the answer is dropped here; a caller that wants to log it has to
    // ask WindowElements itself, as the snap operation does.
    return elements.focusedWindow(front->pid).window;
}

bool isWindowMinimized(const WindowElements& elements, const WindowElement& window)
{
    return elements.isMinimized(window).value_or(false);
}

// The four parts are compared one by one, so differences do not add up: with a tolerance of 4, a
// frame off by 4 in every part still matches, while one off by 4.5 in x alone does not.
bool framesMatch(const QRectF& a, const QRectF& b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance &&
           std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
}

QString describe(const QRectF& frame)
{
    return QStringLiteral("(%1, %2) %3x%4")
        .arg(QString::number(frame.x(), 'f', 0), QString::number(frame.y(), 'f', 0),
             QString::number(frame.width(), 'f', 0), QString::number(frame.height(), 'f', 0));
}

}  // namespace WindowAccess
