/*
 * Turns logind's D-Bus signals into session changes for the observers. The first observe() on a
 * connected bus subscribes to the signals, finds the session to follow and reads its starting
 * state, waiting for logind's replies as it goes. From then on the slots lead to send(), by way of
 * activeIs() for the "Active" property, which drops repeats. The handlers and the last known state
 * have no lock, so everything belongs on one thread.
 */
#include "platform/session/linux/LogindSessionEvents.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include <unistd.h>

namespace {

const QString kLogindSessionEventsService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kUser = QStringLiteral("org.freedesktop.login1.User");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// An error reply, a time-out (2000 ms) or a reply without arguments gives nullopt, so callers can
// tell an unknown value from a false one.
std::optional<QVariant> readProperty(QDBusConnection& bus, const QString& path, const QString& interface,
                                     const QString& name)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogindSessionEventsService, path, kProperties, QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QString ownSessionPath(QDBusConnection& bus)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindSessionEventsService, kManagerPath, kManager,
                                                       QStringLiteral("GetSessionByPID"));
    call << quint32(::getpid());
    const QDBusReply<QDBusObjectPath> bySession = bus.call(call, QDBus::Block, 2000);
    if (bySession.isValid())
        return bySession.value().path();

    // Started outside a session (a user service): follow the user's display session.
    QDBusMessage userCall = QDBusMessage::createMethodCall(kLogindSessionEventsService, kManagerPath,
                                                           kManager, QStringLiteral("GetUser"));
    userCall << quint32(::getuid());
    const QDBusReply<QDBusObjectPath> user = bus.call(userCall, QDBus::Block, 2000);
    if (!user.isValid())
        return {};
    const std::optional<QVariant> display =
        readProperty(bus, user.value().path(), kUser, QStringLiteral("Display"));
    // The pair arrives as a QDBusArgument still to be unpacked; any other type means there is no
    // display session to read.
    if (!display || !display->canConvert<QDBusArgument>())
        return {};
    // Display is a (session id, object path) pair.
    const QDBusArgument argument = display->value<QDBusArgument>();
    QString id;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> id >> path;
    argument.endStructure();
    // logind answers "/" when the user has no display session; that becomes the same empty string
    // as a failed lookup.
    return path.path() == QStringLiteral("/") ? QString() : path.path();
}

}  // namespace

LogindSessionEvents::LogindSessionEvents(QDBusConnection bus) : m_bus(std::move(bus)) {}

Subscription LogindSessionEvents::observe(std::function<void(SessionChange)> handler)
{
    connectOnce();
    // Ids count up and are not handed out again after an erase, so ending one subscription cannot
    // remove a later observer's handler.
    const int id = m_next++;
    m_handlers[id] = std::move(handler);
    return Subscription([this, id] { m_handlers.erase(id); });
}

void LogindSessionEvents::connectOnce()
{
    // Without a bus the flag stays false, so the next observe() tries again.
    if (m_connected || !m_bus.isConnected())
        return;
    m_connected = true;
    m_bus.connect(kLogindSessionEventsService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"),
                  this, SLOT(prepareForSleep(bool)));
    m_sessionPath = ownSessionPath(m_bus);
    // Sleep notices are already subscribed to here, so waking is reported even when no session was
    // found.
    if (m_sessionPath.isEmpty())
        return;
    // Subscribing comes before the read below, so a change between the two is not missed.
    m_bus.connect(kLogindSessionEventsService, m_sessionPath, kProperties,
                  QStringLiteral("PropertiesChanged"), this,
                  SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // The starting value is stored without a notice: observers hear of later changes.
    if (const std::optional<QVariant> active =
            readProperty(m_bus, m_sessionPath, kSession, QStringLiteral("Active")))
        m_active = active->toBool();
}

void LogindSessionEvents::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                            const QStringList& invalidated)
{
    if (interface != kSession)
        return;
    if (const auto it = changed.find(QStringLiteral("Active")); it != changed.end()) {
        activeIs(it->toBool());
    } else if (invalidated.contains(QStringLiteral("Active"))) {
        // An invalidated property is named without its new value, so it has to be fetched.
        if (const std::optional<QVariant> active =
                readProperty(m_bus, m_sessionPath, kSession, QStringLiteral("Active")))
            activeIs(active->toBool());
    }
}

void LogindSessionEvents::activeIs(bool active)
{
    // logind repeats the property with other changes; only a change of the value is news.
    if (m_active == active)
        return;
    m_active = active;
    send(active ? SessionChange::becameActive : SessionChange::resignedActive);
}

void LogindSessionEvents::prepareForSleep(bool starting)
{
    // logind sends true before the sleep and false after it.
    if (!starting)
        send(SessionChange::didWake);
}

void LogindSessionEvents::send(SessionChange change)
{
    // The copy lets a handler add or drop observers without upsetting this loop.
    const auto handlers = m_handlers;
    for (const auto& [id, handler] : handlers)
        handler(change);
}
