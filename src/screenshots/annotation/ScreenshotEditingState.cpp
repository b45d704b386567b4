/*
 * Holds the editor's current drawing choices and its toast, and announces changes by signal. The
 * setters store the value before emitting, so a slot that reads back sees the new one, and they
 * stay silent when nothing changed, which stops two bound views from triggering each other
 * endlessly. The toast message is the exception.
 */
#include "screenshots/annotation/ScreenshotEditingState.h"

ScreenshotEditingState::ScreenshotEditingState(QObject* parent) : QObject(parent) {}

void ScreenshotEditingState::setSelectedTool(std::optional<AnnotationTool> tool)
{
    if (tool == m_selectedTool)
        return;
    m_selectedTool = tool;
    emit selectedToolChanged();
}

void ScreenshotEditingState::setSelectedColor(AnnotationColor color)
{
    if (color == m_selectedColor)
        return;
    m_selectedColor = color;
    emit selectedColorChanged();
}

void ScreenshotEditingState::setCustomColor(std::optional<QColor> color)
{
    if (color == m_customColor)
        return;
    m_customColor = color;
    emit customColorChanged();
}

void ScreenshotEditingState::setLineWidth(double width)
{
    // An exact comparison, so even a tiny difference counts as a change. The width is stored as
    // given, without a range check.
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    emit lineWidthChanged();
}

void ScreenshotEditingState::setTextSize(int size)
{
    if (size == m_textSize)
        return;
    m_textSize = size;
    emit textSizeChanged();
}

void ScreenshotEditingState::setNotificationMessage(std::optional<QString> message)
{
    // Every toast is announced, also one that repeats the last message: the view restarts
    // its clearing delay on each.
    m_notificationMessage = std::move(message);
    emit notificationMessageChanged();
}

void ScreenshotEditingState::setNotificationType(NotificationType type)
{
    if (type == m_notificationType)
        return;
    m_notificationType = type;
    emit notificationTypeChanged();
}

// The message signal goes out before the type is stored, so a directly connected slot still reads
// the previous type at that point. The type signal follows only if the type differs.
void ScreenshotEditingState::postToast(const QString& message, NotificationType type)
{
    setNotificationMessage(message);
    setNotificationType(type);
}
