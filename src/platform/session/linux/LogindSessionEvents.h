#pragma once

#include "platform/session/SessionEvents.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>

// The program's login session from logind on the system bus: the session of this process
// (GetSessionByPID), else the user's display session. Its "Active" property, followed through
// PropertiesChanged, gives the resigned-active and became-active notices; the manager's
// PrepareForSleep(false) gives the wake notice. Without logind nothing is ever reported.
class LogindSessionEvents final : public QObject, public SessionEvents {
    Q_OBJECT
public:
    explicit LogindSessionEvents(QDBusConnection bus = QDBusConnection::systemBus());

    Subscription observe(std::function<void(SessionChange)> handler) override;

    // The object path of the session being followed; empty until the first observer, or
    // when logind named none.
    QString sessionPath() const { return m_sessionPath; }

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);
    void prepareForSleep(bool starting);

private:
    void connectOnce();
    void activeIs(bool active);
    void send(SessionChange change);

    QDBusConnection m_bus;
    bool m_connected = false;
    QString m_sessionPath;
    std::optional<bool> m_active;
    std::map<int, std::function<void(SessionChange)>> m_handlers;
    int m_next = 0;
};
