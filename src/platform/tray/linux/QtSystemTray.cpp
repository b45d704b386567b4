/*
 * Shows a tray icon through Qt, but puts off creating it until a tray host is known and keeps the
 * wanted settings meanwhile. Setters store their value and apply it to the icon if there is one;
 * makeIcon() gives a new icon what was stored. On xcb a host is taken as known at once. Elsewhere
 * the session bus is asked, and without a host a watch on the bus prompts further questions until
 * one is answered yes, which ends the watch and makes the icon.
 */
#include "platform/tray/linux/QtSystemTray.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

QDBusMessage hostRegisteredQuery()
{
    QDBusMessage query = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                        QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        QStringLiteral("Get"));
    query << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    return query;
}

// Whether a StatusNotifierItem host is registered now (a short wait on the session bus).
bool hostRegisteredNow()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The bus is asked first, so a missing watcher gives false without the call below and its wait
    // of up to 2000 ms.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kWatcherService).value())
        return false;
    const QDBusMessage reply = bus.call(hostRegisteredQuery(), QDBus::Block, 2000);
    // Properties.Get wraps the value in a variant of its own, hence the double unpacking. An error
    // or an empty reply counts as no host.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

}  // namespace

// Wakes the tray when a tray host may have come.
class TrayHostWatch : public QObject {
    Q_OBJECT
public:
    explicit TrayHostWatch(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}

public slots:
    // A named slot, because QDBusConnection::connect() finds its receiver by the SLOT() string.
    void changed() { m_onChange(); }

private:
    std::function<void()> m_onChange;
};

QtSystemTray::QtSystemTray() = default;

QtSystemTray::~QtSystemTray()
{
    // The watch goes first: it owns the pending questions, whose replies would use this object.
    // The icon goes before the menu, which it uses without owning.
    m_watch.reset();
    m_icon.reset();
    m_menu.reset();
}

bool QtSystemTray::hostKnown() const
{
    // Only the first call asks the platform and the bus; after that, only checkHost() turns a
    // false answer to true.
    if (!m_started) {
        m_started = true;
        // X11 trays (XEmbed) are Qt's own fallback, and Qt follows them as they come and go.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            m_hostKnown = true;
        } else {
            m_hostKnown = hostRegisteredNow();
            if (!m_hostKnown)
                watchForHost();
        }
    }
    return m_hostKnown;
}

void QtSystemTray::watchForHost() const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto watch = std::make_unique<TrayHostWatch>([this] { checkHost(); });
    // A watcher that starts, or a host that registers with the running watcher.
    auto* services =
        new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForRegistration, watch.get());
    QObject::connect(services, &QDBusServiceWatcher::serviceRegistered, watch.get(), &TrayHostWatch::changed);
    bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                QStringLiteral("StatusNotifierHostRegistered"), watch.get(), SLOT(changed()));
    m_watch = std::move(watch);
}

void QtSystemTray::checkHost() const
{
    if (m_hostKnown || !m_watch)
        return;
    auto* pending = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(hostRegisteredQuery()), m_watch.get());
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, m_watch.get(),
                     [this](QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         const QDBusPendingReply<QDBusVariant> reply = *call;
                         // Several notices can leave several questions pending: the first yes wins
                         // and later ones stop here. A no or an error keeps the watch for the next
                         // notice.
                         if (m_hostKnown || reply.isError() || !reply.value().variant().toBool())
                             return;
                         // The watch is deleted later, not at once, because it owns the call whose
                         // signal is being handled.
                         m_hostKnown = true;
                         // Qt follows the host from now on (it registers the icon anew with a watcher that
                         // restarts).
                         m_watch.release()->deleteLater();
                         makeIcon();
                     });
}

void QtSystemTray::makeIcon() const
{
    if (m_icon)
        return;
    // Qt speaks StatusNotifierItem wherever a host is registered as the icon is made (outside
    // X11 it is made only then).
    m_statusNotifier = QGuiApplication::platformName() != QLatin1String("xcb") || hostRegisteredNow();
    m_icon = std::make_unique<QSystemTrayIcon>();
    QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // The handler is read at each click, so replacing it needs no new
                         // connection.
                         if (reason == QSystemTrayIcon::Trigger && m_handler)
                             m_handler();
                     });
    m_icon->setIcon(shownIcon());
    m_icon->setToolTip(m_toolTip);
    if (m_menu)
        m_icon->setContextMenu(m_menu.get());
    // Comes last, so that the icon appears with its image, tooltip and menu in place.
    m_icon->setVisible(m_visible);
}

QIcon QtSystemTray::shownIcon() const
{
    const QString name = QGuiApplication::desktopFileName();
    // With the desktop file name "viewer", a theme that has "viewer-symbolic" replaces the set
    // image, but only under StatusNotifierItem. So makeIcon() must settle m_statusNotifier before
    // calling this.
    if (!m_statusNotifier || name.isEmpty() || !QIcon::hasThemeIcon(name + QStringLiteral("-symbolic")))
        return m_image;
    return QIcon::fromTheme(name + QStringLiteral("-symbolic"));
}

QSystemTrayIcon* QtSystemTray::icon() const
{
    // The first setter to come here may wait on the session bus and create the icon. Null means
    // that no host is known yet.
    if (!m_icon && hostKnown())
        makeIcon();
    return m_icon.get();
}

bool QtSystemTray::isAvailable() const
{
    // Asking Qt before a host runs would settle "none" for the rest of the run.
    return hostKnown() && QSystemTrayIcon::isSystemTrayAvailable();
}

void QtSystemTray::setIcon(const QIcon& image)
{
    m_image = image;
    if (QSystemTrayIcon* made = icon())
        made->setIcon(shownIcon());
}

void QtSystemTray::setToolTip(const QString& text)
{
    m_toolTip = text;
    if (QSystemTrayIcon* made = icon())
        made->setToolTip(text);
}

void QtSystemTray::setVisible(bool visible)
{
    m_visible = visible;
    if (QSystemTrayIcon* made = icon())
        made->setVisible(visible);
}

bool QtSystemTray::isVisible() const
{
    return m_visible;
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
        // The connection keeps its own copy of the action, so `entries` need not outlive this
        // call. An item without one is still shown and does nothing.
        if (entry.action)
            QObject::connect(action, &QAction::triggered, menu.get(), entry.action);
    }
    // The icon must get the new menu before the assignment below destroys the old one.
    if (QSystemTrayIcon* made = icon())
        made->setContextMenu(menu.get());
    m_menu = std::move(menu);
}

void QtSystemTray::setActivationHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
    (void)icon();
}

std::optional<QRect> QtSystemTray::iconGeometry() const
{
    // Reads m_icon directly, so that asking for the place never creates the icon.
    if (!m_icon)
        return std::nullopt;
    const QRect geometry = m_icon->geometry();
    if (geometry.isEmpty())
        return std::nullopt;
    return geometry;
}

#include "QtSystemTray.moc"
