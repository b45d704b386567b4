/*
 * Asks an extension of GNOME Shell over D-Bus for a screenshot, blocking until it answers or
 * `timeoutMs` runs out, and returns the decoded picture. The PNG travels through a temporary file
 * whose open descriptor goes with the call, and which is removed when the function returns. Each
 * failure stores its reason in `error`, when given, and returns nothing.
 */
#include "platform/screencapture/linux/GnomeShellScreenshot.h"

#include "platform/targets/linux/GnomeShellInputTargets.h"

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryFile>

std::optional<FrozenScreens> gnomeShellScreens(QString* error, QDBusConnection bus, int timeoutMs)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QTemporaryFile file(folder + QStringLiteral("/tervalin-screen-XXXXXX.png"));
    if (!file.open())
        return fail(QStringLiteral("the screenshot has no file to go into"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), GnomeShellInputTargets::extensionPath(),
        GnomeShellInputTargets::extensionInterface(), QStringLiteral("Screenshot"));
    call << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle()));
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return fail(QStringLiteral("GNOME Shell took no screenshot: the extension %1 does not answer (%2)")
                        .arg(GnomeShellInputTargets::extensionUuid(), reply.errorMessage()));
    // The reply's text is the reason for a failure; an empty one means success.
    if (const QString why = reply.arguments().value(0).toString(); !why.isEmpty())
        return fail(QStringLiteral("GNOME Shell took no screenshot: %1").arg(why));
    QImage image;
    // A passed descriptor shares its file position with this one, so reading has to go back to the
    // start after the other side has written.
    if (!file.seek(0) || !image.loadFromData(file.readAll(), "PNG"))
        return fail(QStringLiteral("GNOME Shell's screenshot could not be read"));
    return FrozenScreens{image, QRect(QPoint(0, 0), image.size())};
}
