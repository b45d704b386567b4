/*
 * Turns desktop entries into the records the settings pages list, choosing an icon for each. An
 * absolute icon path goes through a cache of decoded pictures shared by all calls, other names go
 * to the icon theme, and whatever yields no picture ends at one generic icon.
 */
#include "ui/state/InstalledApp.h"

#include "platform/applications/InstalledApplications.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

namespace {

// An icon file's picture, kept while the file keeps its size and times. Main thread.
std::optional<QIcon> iconFile(const QString& path)
{
    struct Picture {
        qint64 size;
        QDateTime modified;
        QDateTime changed;
        bool settled;
        // Empty when the file could not be read as an image. That result is cached too, so an
        // unreadable file is not decoded again on every call.
        std::optional<QIcon> icon;
    };
    static QHash<QString, Picture> pictures;
    const QFileInfo info(path);
    const auto known = pictures.constFind(path);
    // An entry stored while unsettled is never reused: a file modified 500 ms before the call is
    // read again next time, and its entry serves later calls only once a read finds it at least
    // 2000 ms old. A time in the future gives a negative age and counts as unsettled.
    if (known != pictures.cend() && known->settled && info.exists() && known->size == info.size() &&
        known->modified == info.lastModified() && known->changed == info.metadataChangeTime())
        return known->icon;
    // A file changed within the last moments may change again within the same clock tick.
    const bool settled =
        std::max(info.lastModified(), info.metadataChangeTime()).msecsTo(QDateTime::currentDateTimeUtc()) >=
        2000;
    QImageReader reader(path);
    reader.setScaledSize(QSize(16, 16));
    const QImage image = reader.read();
    std::optional<QIcon> icon;
    if (!image.isNull())
        icon = QIcon(QPixmap::fromImage(image));
    // A file that has gone loses its entry, so the cache does not hold on to pictures of removed
    // files.
    if (info.exists())
        pictures.insert(path,
                        Picture{info.size(), info.lastModified(), info.metadataChangeTime(), settled, icon});
    else
        pictures.remove(path);
    return icon;
}

QIcon iconFor(const QString& icon)
{
    // Both branches fall through to the generic icon: a path whose file gives no picture, and a
    // name that is empty or not in the theme.
    if (icon.startsWith(QLatin1Char('/'))) {
        if (std::optional<QIcon> picture = iconFile(icon))
            return *picture;
    } else if (!icon.isEmpty() && QIcon::hasThemeIcon(icon)) {
        return QIcon::fromTheme(icon);
    }
    return QIcon::fromTheme(QStringLiteral("application-x-executable"));
}

}  // namespace

InstalledApp InstalledApp::fromApplication(const DesktopApplication& application)
{
    return {application.name, application.identifier, iconFor(application.icon)};
}

std::optional<InstalledApp> InstalledApp::fromIdentifier(const InstalledApplications& applications,
                                                         const QString& identifier, const QString& language)
{
    const std::optional<DesktopApplication> application = applications.application(identifier, language);
    if (!application)
        return std::nullopt;
    return fromApplication(*application);
}
