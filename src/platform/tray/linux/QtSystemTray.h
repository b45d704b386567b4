#pragma once

#include "platform/tray/SystemTray.h"

#include <memory>

class QMenu;
class QSystemTrayIcon;

// The tray icon over QSystemTrayIcon, which speaks StatusNotifierItem when a host is
// registered on the session bus and XEmbed otherwise. Made on first use (it needs the
// application object).
class QtSystemTray final : public SystemTray {
public:
    QtSystemTray();
    ~QtSystemTray() override;

    bool isAvailable() const override;
    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setVisible(bool visible) override;
    bool isVisible() const override;
    void setContextMenu(const QList<TrayMenuEntry>& entries) override;
    void setActivationHandler(std::function<void()> handler) override;
    std::optional<QRect> iconGeometry() const override;

private:
    QSystemTrayIcon& icon();

    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QMenu> m_menu;
    std::function<void()> m_handler;
};
