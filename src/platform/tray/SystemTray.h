#pragma once

#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// One entry of the tray icon's context menu: a titled item that runs `action`, or a separator.
struct TrayMenuEntry {
    QString title{};
    QIcon icon{};
    std::function<void()> action{};
    bool separator = false;
};

// The program's icon in the desktop's system tray: StatusNotifierItem where the desktop hosts
// it (KDE, GNOME with the AppIndicator extension), XEmbed on other X11 trays. Main thread only.
class SystemTray {
public:
    virtual ~SystemTray() = default;

    // Whether the desktop has a system tray that can hold the icon now.
    virtual bool isAvailable() const = 0;
    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // The menu the tray host shows on a right click (and on hosts that show only menus).
    virtual void setContextMenu(const QList<TrayMenuEntry>& entries) = 0;
    // Runs on a left click (the icon's primary activation).
    virtual void setActivationHandler(std::function<void()> handler) = 0;
    // The icon's place on screen (global coordinates, origin top left); none when the tray
    // host does not tell it (StatusNotifierItem hosts never do).
    virtual std::optional<QRect> iconGeometry() const = 0;
};
