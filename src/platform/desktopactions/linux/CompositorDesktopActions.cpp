/*
 * Builds three routes, each a callable that owns its bus handle or IPC client and turns an action
 * into a call to one compositor. No value means that the route leaves the action to its caller; a
 * Status, even a failure, is the final answer. The KWin and sway routes read the list of desktops
 * and the current one on each call, work out the neighbour and then request it, so nothing is
 * cached between calls. The GNOME route sends only a direction and leaves the choice of neighbour
 * to the extension. D-Bus calls block for at most two seconds each.
 */
#include "platform/desktopactions/linux/CompositorDesktopActions.h"

#include "platform/session/linux/SwayIpc.h"
#include "platform/targets/linux/GnomeShellInputTargets.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <vector>

// The shared form of failures, for example "desktop left is not available: no X11 display".
Status desktopActionUnavailable(DesktopAction action, const QString& why)
{
    return Status::failure(QStringLiteral("%1 is not available: %2").arg(desktopActionName(action), why));
}

namespace {

// KWin's desktops in their order, by id, as its desktop manager lists them (a(uss): position,
// id, name); none when it does not answer.
std::optional<QStringList> kwinDesktops(const QDBusMessage& reply)
{
    // An error reply, which is also what a timeout yields, carries no list, and constFirst() needs
    // at least one argument.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Properties.Get wraps its result in a variant. Qt leaves a structure array in it undecoded,
    // as a QDBusArgument that has to be read by hand.
    const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    // The loop below extracts fields blindly, so the exact signature is checked first; another
    // layout counts as no answer.
    if (argument.currentSignature() != QLatin1StringView("a(uss)"))
        return std::nullopt;
    std::vector<std::pair<uint, QString>> desktops;
    argument.beginArray();
    while (!argument.atEnd()) {
        uint position = 0;
        QString id, name;
        argument.beginStructure();
        // Fields must be extracted in their order on the wire. The name is read only to get past
        // it to the end of the structure.
        argument >> position >> id >> name;
        argument.endStructure();
        desktops.emplace_back(position, id);
    }
    argument.endArray();
    // Neighbours are found by index in the result, so the order must follow the positions and not
    // the reply: (1, "b"), (0, "a") becomes "a", "b".
    std::stable_sort(desktops.begin(), desktops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList ids;
    for (const auto& [position, id] : desktops)
        ids << id;
    return ids;
}

}  // namespace

CompositorDesktopRoute kwinDesktopRoute(QDBusConnection bus)
{
    // The connection is captured by value, so the route can outlive the function that made it.
    return [bus](DesktopAction action) -> std::optional<Status> {
        if (action != DesktopAction::desktopLeft && action != DesktopAction::desktopRight &&
            action != DesktopAction::showDesktop)
            return std::nullopt;
        const QString kwin = QStringLiteral("org.kde.KWin");
        const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
        // Reads one property; the callers below unwrap the variant in the reply. Capturing by
        // reference is enough, as the lambda is used only within this call.
        const auto get = [&](const QString& path, const QString& interface, const QString& property) {
            return bus.call(QDBusMessage::createMethodCall(kwin, path, properties, QStringLiteral("Get"))
                                << interface << property,
                            QDBus::Block, 2000);
        };
        if (action == DesktopAction::showDesktop) {
            const QDBusMessage showing = get(QStringLiteral("/KWin"), kwin, QStringLiteral("showingDesktop"));
            if (showing.type() != QDBusMessage::ReplyMessage || showing.arguments().isEmpty())
                return desktopActionUnavailable(action, showing.errorMessage());
            // KWin's method takes the wanted state and not a toggle, so the present state is read
            // first and its opposite sent.
            const bool shown = showing.arguments().constFirst().value<QDBusVariant>().variant().toBool();
            const QDBusMessage reply = bus.call(
                QDBusMessage::createMethodCall(kwin, QStringLiteral("/KWin"), kwin, QStringLiteral("showDesktop"))
                    << !shown,
                QDBus::Block, 2000);
            if (reply.type() != QDBusMessage::ReplyMessage)
                return desktopActionUnavailable(action, reply.errorMessage());
            return Status{};
        }
        // KWin's desktop manager names its desktops by id, in order: KWin 5 and 6 alike have it,
        // where later releases of KWin 6 dropped the numbered desktops of its main interface.
        const QString path = QStringLiteral("/VirtualDesktopManager");
        const QString manager = QStringLiteral("org.kde.KWin.VirtualDesktopManager");
        const QDBusMessage listed = get(path, manager, QStringLiteral("desktops"));
        const std::optional<QStringList> desktops = kwinDesktops(listed);
        // Without a list there are two reasons to give: the bus error if there was one, or a fixed
        // text when the reply had another form. An empty list passes this check and fails at the
        // lookup of the current desktop.
        if (!desktops)
            return desktopActionUnavailable(action, listed.type() == QDBusMessage::ErrorMessage
                                                        ? listed.errorMessage()
                                                        : QStringLiteral("KWin listed no desktops"));
        const QDBusMessage current = get(path, manager, QStringLiteral("current"));
        if (current.type() != QDBusMessage::ReplyMessage || current.arguments().isEmpty())
            return desktopActionUnavailable(action, current.errorMessage());
        const qsizetype at =
            desktops->indexOf(current.arguments().constFirst().value<QDBusVariant>().variant().toString());
        // The list and the current id come from separate calls, so a desktop removed in between
        // can leave the id without a match.
        if (at < 0)
            return desktopActionUnavailable(action, QStringLiteral("KWin's current desktop is not among its desktops"));
        // Past the first or the last desktop nothing moves.
        const qsizetype target = at + (action == DesktopAction::desktopLeft ? -1 : 1);
        // With three desktops and the last one current, a step right gives 2 + 1 = 3, which equals
        // the size: success, and no call is made.
        if (target < 0 || target >= desktops->size())
            return Status{};
        // Switching is a write to the "current" property. Properties.Set expects its value as a
        // variant, hence the QDBusVariant around the id.
        const QDBusMessage reply = bus.call(
            QDBusMessage::createMethodCall(kwin, path, properties, QStringLiteral("Set"))
                << manager << QStringLiteral("current") << QVariant::fromValue(QDBusVariant(desktops->at(target))),
            QDBus::Block, 2000);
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
        // Workspace takes the step as an integer, -1 for left and 1 for right; ShowDesktop gets no
        // argument.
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
    // Shared, so that copies of the returned std::function use one client, which lives until the
    // last copy is gone.
    auto ipc = std::make_shared<SwayIpc>(socket);
    return [ipc](DesktopAction action) -> std::optional<Status> {
        // A failure rather than no value: with no value, LinuxDesktopActions::perform would go on
        // to its own X11 request.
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
        // The output needs a pass of its own, because workspaces listed before the focused one may
        // belong to the same output.
        for (const QJsonValue& w : all)
            if (w.toObject().value(QLatin1StringView("focused")).toBool())
                output = w.toObject().value(QLatin1StringView("output")).toString();
        QStringList names;
        qsizetype focused = -1;
        for (const QJsonValue& w : all) {
            const QJsonObject o = w.toObject();
            if (o.value(QLatin1StringView("output")).toString() != output)
                continue;
            // The size before the append is the index this name is about to get. With "1" on A,
            // "2" on B and a focused "3" on A, names is "1", "3" and focused is 1, so left leads
            // to "1".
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
        // The name goes inside a quoted argument. Backslashes are doubled first; in the other
        // order, those added before quotes would be doubled too and the quote would end the string
        // early. A name a"b becomes a\"b.
        name.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        if (!ipc->run(QStringLiteral("workspace \"%1\"").arg(name)))
            return desktopActionUnavailable(action, QStringLiteral("sway refused the workspace"));
        return Status{};
    };
}
