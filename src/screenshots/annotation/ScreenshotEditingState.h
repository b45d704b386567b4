#pragma once

#include "screenshots/annotation/Annotation.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

// The tool, colour and sizes that every editor window draws new annotations with, and the
// editor's toast. One instance for the whole program, shared by all editor windows, so a
// choice made in one window carries over to the next. Held in memory only. Main thread only.
class ScreenshotEditingState : public QObject {
    Q_OBJECT
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(int textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)

public:
    enum class NotificationType { success, warning };

    explicit ScreenshotEditingState(QObject* parent = nullptr);

    // No tool: a drag on the canvas draws nothing.
    std::optional<AnnotationTool> selectedTool() const { return m_selectedTool; }
    void setSelectedTool(std::optional<AnnotationTool> tool);

    AnnotationColor selectedColor() const { return m_selectedColor; }
    void setSelectedColor(AnnotationColor color);

    // A colour from the colour picker; when present, new annotations take it as their custom colour.
    std::optional<QColor> customColor() const { return m_customColor; }
    void setCustomColor(std::optional<QColor> color);

    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);

    int textSize() const { return m_textSize; }
    void setTextSize(int size);

    std::optional<QString> notificationMessage() const { return m_notificationMessage; }
    void setNotificationMessage(std::optional<QString> message);

    NotificationType notificationType() const { return m_notificationType; }
    void setNotificationType(NotificationType type);

    // Shows a toast: the message first, then its kind.
    void postToast(const QString& message, NotificationType type);

signals:
    void selectedToolChanged();
    void selectedColorChanged();
    void customColorChanged();
    void lineWidthChanged();
    void textSizeChanged();
    void notificationMessageChanged();
    void notificationTypeChanged();

private:
    std::optional<AnnotationTool> m_selectedTool = AnnotationTool::freehand;
    AnnotationColor m_selectedColor = AnnotationColor::red;
    std::optional<QColor> m_customColor;
    double m_lineWidth = 4.0;
    int m_textSize = 16;
    std::optional<QString> m_notificationMessage;
    NotificationType m_notificationType = NotificationType::success;
};
