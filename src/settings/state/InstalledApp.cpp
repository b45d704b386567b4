/*
 * Turns a desktop application, given directly or looked up by identifier, into an InstalledApp
 * with its icon already loaded. An identifier the lookup does not know gives nullopt.
 */
#include "settings/state/InstalledApp.h"

#include "platform/applications/InstalledApplications.h"

#include <QImageReader>
#include <QPixmap>

namespace {

QIcon iconFor(const QString& icon)
{
    // A path that cannot be read as an image ends at the generic icon below; it is not tried as a
    // theme name.
    if (icon.startsWith(QLatin1Char('/'))) {
        QImageReader reader(icon);
        reader.setScaledSize(QSize(16, 16));
        const QImage image = reader.read();
        if (!image.isNull())
            return QIcon(QPixmap::fromImage(image));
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
