#include "platform/desktopactions/linux/CompositorDesktopActions.h"

#include "platform/session/linux/SwayIpc.h"
#include "platform/targets/linux/GnomeShellInputTargets.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

Status desktopActionUnavailable(DesktopAction action, const QString& why)
{
    return Status::failure(QStringLiteral("%1 is not available: %2").arg(desktopActionName(action), why));
}

CompositorDesktopRoute kwinDesktopRoute(QDBusConnection bus)
{
    return [bus](DesktopAction action) -> std::optional<Status> {
        if (action != DesktopAction::desktopLeft && action != DesktopAction::desktopRight &&
            action != DesktopAction::showDesktop)
            return std::nullopt;
        const auto call = [&bus](const QString& method, const QVariantList& arguments = {}) {
            QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/KWin"),
                                                                  QStringLiteral("org.kde.KWin"), method);
            message.setArguments(arguments);
            return bus.call(message, QDBus::Block, 2000);
        };
        if (action == DesktopAction::showDesktop) {
            const QDBusMessage showing = bus.call(
                QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/KWin"),
                                               QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"))
                    << QStringLiteral("org.kde.KWin") << QStringLiteral("showingDesktop"),
                QDBus::Block, 2000);
            if (showing.type() != QDBusMessage::ReplyMessage || showing.arguments().isEmpty())
                return desktopActionUnavailable(action, showing.errorMessage());
            const bool shown = showing.arguments().constFirst().value<QDBusVariant>().variant().toBool();
            const QDBusMessage reply = call(QStringLiteral("showDesktop"), {!shown});
            if (reply.type() != QDBusMessage::ReplyMessage)
                return desktopActionUnavailable(action, reply.errorMessage());
            return Status{};
        }
        const QDBusMessage current = call(QStringLiteral("currentDesktop"));
        if (current.type() != QDBusMessage::ReplyMessage || current.arguments().isEmpty())
            return desktopActionUnavailable(action, current.errorMessage());
        // KWin numbers its desktops from 1, and refuses one past the last.
        const int target = current.arguments().constFirst().toInt() + (action == DesktopAction::desktopLeft ? -1 : 1);
        if (target < 1)
            return Status{};
        const QDBusMessage reply = call(QStringLiteral("setCurrentDesktop"), {target});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return desktopActionUnavailable(action, reply.errorMessage());
        return Status{};
    };
}

CompositorDesktopRoute gnomeShellDesktopRoute(QDBusConnection bus)
{
    return [bus](DesktopAction action) -> std::optional<Status> {
        if (action != DesktopAction::desktopLeft && action != DesktopAction::desktopRight &&
            action != DesktopAction::showDesktop)
            return std::nullopt;
        QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell"), GnomeShellInputTargets::extensionPath(),
            GnomeShellInputTargets::extensionInterface(),
            action == DesktopAction::showDesktop ? QStringLiteral("ShowDesktop") : QStringLiteral("Workspace"));
        if (action != DesktopAction::showDesktop)
            message << (action == DesktopAction::desktopLeft ? -1 : 1);
        const QDBusMessage reply = bus.call(message, QDBus::Block, 2000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return desktopActionUnavailable(action, QStringLiteral("the GNOME Shell extension does not answer (%1)").arg(reply.errorMessage()));
        return Status{};
    };
}

CompositorDesktopRoute swayDesktopRoute(const QString& socket)
{
    auto ipc = std::make_shared<SwayIpc>(socket);
    return [ipc](DesktopAction action) -> std::optional<Status> {
        if (action == DesktopAction::showDesktop)
            return desktopActionUnavailable(action, QStringLiteral("sway has no Show Desktop"));
        if (action != DesktopAction::desktopLeft && action != DesktopAction::desktopRight)
            return std::nullopt;
        const std::optional<QJsonDocument> answer = ipc->ask(SwayIpc::Message::getWorkspaces);
        if (!answer || !answer->isArray())
            return desktopActionUnavailable(action, QStringLiteral("sway does not answer"));
        // The focused workspace's neighbours on its output, in sway's order.
        const QJsonArray all = answer->array();
        QString output;
        for (const QJsonValue& w : all)
            if (w.toObject().value(QLatin1StringView("focused")).toBool())
                output = w.toObject().value(QLatin1StringView("output")).toString();
        QStringList names;
        qsizetype focused = -1;
        for (const QJsonValue& w : all) {
            const QJsonObject o = w.toObject();
            if (o.value(QLatin1StringView("output")).toString() != output)
                continue;
            if (o.value(QLatin1StringView("focused")).toBool())
                focused = names.size();
            names << o.value(QLatin1StringView("name")).toString();
        }
        if (focused < 0)
            return desktopActionUnavailable(action, QStringLiteral("sway names no focused workspace"));
        const qsizetype target = focused + (action == DesktopAction::desktopLeft ? -1 : 1);
        if (target < 0 || target >= names.size())
            return Status{};
        QString name = names[target];
        name.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        if (!ipc->run(QStringLiteral("workspace \"%1\"").arg(name)))
            return desktopActionUnavailable(action, QStringLiteral("sway refused the workspace"));
        return Status{};
    };
}
