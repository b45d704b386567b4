#include "platform/workspace/linux/LinuxWorkspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

bool LinuxWorkspace::selectInFileManager(const QString& path)
{
    const QUrl item = QUrl::fromLocalFile(path);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    // The folder through the desktop's default application for folders: "gio open" answers
    // whether one was started (the URL handler's answer says only that it was itself started).
    const QString folder = QFileInfo(path).absolutePath();
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    QProcess gio;
    gio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gio.start(QStringLiteral("gio"), {QStringLiteral("open"), QUrl::fromLocalFile(folder).toString()});
    if (!gio.waitForFinished(10000)) {
        gio.kill();
        gio.waitForFinished(1000);
        return false;
    }
    return gio.exitStatus() == QProcess::NormalExit && gio.exitCode() == 0;
}

bool LinuxWorkspace::open(const QString& path)
{
    if (path.endsWith(QLatin1StringView(".desktop"))) {
        // Always an absolute path, so that a name starting with "-" is never taken for an
        // option ("gio launch" reads "--" as the file's name rather than as the end of options).
        return QProcess::startDetached(QStringLiteral("gio"),
                                       {QStringLiteral("launch"), QFileInfo(path).absoluteFilePath()});
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void LinuxWorkspace::openWithHandler(const QString& path, std::function<void(bool taken)> taken)
{
    // Answered once: by the exit status, a failed start or the end of the wait.
    auto answered = std::make_shared<bool>(false);
    const auto answer = [answered, taken = std::move(taken)](bool value) {
        if (std::exchange(*answered, true))
            return;
        if (taken)
            taken(value);
    };
    auto* opener = new QProcess;
    QObject::connect(opener, &QProcess::finished, opener, [opener, answer](int code, QProcess::ExitStatus status) {
        answer(status == QProcess::NormalExit && code == 0);
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, answer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        answer(false);
        opener->deleteLater();
    });
    QTimer::singleShot(m_handlerWait, opener, [answer] { answer(true); });
    // An absolute path: a name starting with "-" is never taken for an option.
    opener->start(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()});
}

bool LinuxWorkspace::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

std::optional<QString> LinuxWorkspace::downloadsFolder() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}
