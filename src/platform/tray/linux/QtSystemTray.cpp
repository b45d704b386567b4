#include "platform/tray/linux/QtSystemTray.h"

#include <QMenu>
#include <QSystemTrayIcon>

QtSystemTray::QtSystemTray() = default;

QtSystemTray::~QtSystemTray()
{
    m_icon.reset();
    m_menu.reset();
}

QSystemTrayIcon& QtSystemTray::icon()
{
    if (!m_icon) {
        m_icon = std::make_unique<QSystemTrayIcon>();
        QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger && m_handler)
                                 m_handler();
                         });
    }
    return *m_icon;
}

bool QtSystemTray::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtSystemTray::setIcon(const QIcon& image)
{
    icon().setIcon(image);
}

void QtSystemTray::setToolTip(const QString& text)
{
    icon().setToolTip(text);
}

void QtSystemTray::setVisible(bool visible)
{
    icon().setVisible(visible);
}

bool QtSystemTray::isVisible() const
{
    return m_icon && m_icon->isVisible();
}

void QtSystemTray::setContextMenu(const QList<TrayMenuEntry>& entries)
{
    auto menu = std::make_unique<QMenu>();
    for (const TrayMenuEntry& entry : entries) {
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.icon, entry.title);
        if (entry.action)
            QObject::connect(action, &QAction::triggered, menu.get(), entry.action);
    }
    icon().setContextMenu(menu.get());
    m_menu = std::move(menu);
}

void QtSystemTray::setActivationHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
    (void)icon();
}

std::optional<QRect> QtSystemTray::iconGeometry() const
{
    if (!m_icon)
        return std::nullopt;
    const QRect geometry = m_icon->geometry();
    if (geometry.isEmpty())
        return std::nullopt;
    return geometry;
}
