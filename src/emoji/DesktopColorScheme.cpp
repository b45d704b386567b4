/*
 * Asks the settings portal on the session bus for the colour scheme and listens for later changes.
 * The asynchronous reply and the change signal both end in `apply`, which alone turns the raw
 * value into the stored preference. Without a session bus nothing is requested and the preference
 * stays absent.
 */
#include "emoji/DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

}  // namespace

DesktopColorScheme::DesktopColorScheme(QObject* parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribing before the read is sent leaves no gap in which a change could go unnoticed.
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kGroup << kKey;
    // As a child of this object the watcher goes away with it, so the callback cannot run on a
    // destroyed object.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (!reply.isError())
            apply(reply.value().variant());
        call->deleteLater();
    });
}

void DesktopColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // The signal reports changes of other settings too, so both group and key must match.
    if (group == kGroup && key == kKey)
        apply(value.variant());
}

void DesktopColorScheme::apply(const QVariant& value)
{
    // Read answers the value inside one more variant.
    QVariant inner = value;
    // A read answer of variant(variant(1)) arrives here with one wrapper left and is unwrapped to
    // 1; a plain number skips the loop.
    while (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>())
        inner = inner.value<QDBusVariant>().variant();
    // The portal defines 1 as prefer dark and 2 as prefer light. A value that does not convert to
    // a number gives 0 and so clears the preference.
    switch (inner.toUInt()) {
    case 1:
        m_prefersDark = true;
        break;
    case 2:
        m_prefersDark = false;
        break;
    default:
        m_prefersDark.reset();
    }
}
