#pragma once

#include "platform/tray/SystemTray.h"

#include <memory>

class TrayHostWatch;
class QMenu;
class QSystemTrayIcon;

// The tray icon over QSystemTrayIcon, which speaks StatusNotifierItem when a host is
// registered on the session bus and XEmbed otherwise. Made on first use (it needs the
// application object). Qt decides once per process whether a StatusNotifierItem host runs, so
// outside X11 the icon is made only once a host has registered with the session's
// StatusNotifierWatcher: a tray host that starts after the program (a bar started later in the
// session, GNOME's AppIndicator extension enabled later) still gets the icon. What the program
// sets before then is kept and given to the icon when it is made. A StatusNotifierItem host is
// given the program's installed symbolic icon by name (`<desktop-file name>-symbolic`), which it
// draws in its panel's text colour (light on a dark bar); an XEmbed tray, or a host where that
// icon is not installed, gets the program's own image.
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
    // The icon, made when the desktop can hold it; null until then.
    QSystemTrayIcon* icon() const;
    // Starts looking for a host (once); true when the icon may be made now.
    bool hostKnown() const;
    void watchForHost() const;
    void checkHost() const;
    void makeIcon() const;
    // What the made icon shows: the symbolic icon's name for a StatusNotifierItem host.
    QIcon shownIcon() const;

    mutable std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QMenu> m_menu;
    std::function<void()> m_handler;
    QIcon m_image;
    QString m_toolTip;
    bool m_visible = false;
    mutable bool m_started = false;
    mutable bool m_hostKnown = false;
    // Whether the made icon went to a StatusNotifierItem host rather than an XEmbed tray.
    mutable bool m_statusNotifier = false;
    // Owns the watch on the session bus and its replies.
    mutable std::unique_ptr<TrayHostWatch> m_watch;
};
