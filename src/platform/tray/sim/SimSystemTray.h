#pragma once

#include "platform/tray/SystemTray.h"

// A tray in memory: a test sets whether it exists and where the icon lies, and clicks it.
class SimSystemTray final : public SystemTray {
public:
    bool isAvailable() const override { return available; }
    void setIcon(const QIcon& newIcon) override { icon = newIcon; }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setVisible(bool newVisible) override { visible = newVisible; }
    bool isVisible() const override { return visible; }
    void setContextMenu(const QList<TrayMenuEntry>& entries) override { contextMenu = entries; }
    void setActivationHandler(std::function<void()> handler) override { m_handler = std::move(handler); }
    std::optional<QRect> iconGeometry() const override { return geometry; }

    // A left click on the icon.
    void click()
    {
        if (m_handler)
            m_handler();
    }

    bool available = true;
    bool visible = false;
    QIcon icon;
    QString toolTip;
    QList<TrayMenuEntry> contextMenu;
    std::optional<QRect> geometry = QRect(1200, 0, 24, 24);

private:
    std::function<void()> m_handler;
};
