/*
 * Decides whether the running version is older than the minimum that the backend gives. A fetched
 * minimum is stored and announced, then checked: the version text is parsed into major and minor,
 * compared as a pair with the minimum, and the result kept as the update flag. Listeners hear of
 * the flag only when it flips, while each check logs its result.
 */
#include "app/backend/VersionCheckState.h"

#include "app/backend/BackendService.h"

#include <QPointer>

#include <cmath>
#include <utility>

VersionCheckState::VersionCheckState(BackendService& backend, QString appVersion, SystemLogHandle log,
                                     QObject* parent)
    : QObject(parent), m_backend(&backend), m_appVersion(std::move(appVersion)), m_log(std::move(log))
{}

void VersionCheckState::runVersionCheck()
{
    // The answer could come after this object is gone, hence the guarded pointer, tested before
    // any member is touched.
    m_backend->fetchMinimumVersion([self = QPointer<VersionCheckState>(this)](std::optional<qint64> minimum) {
        if (!self || !minimum)
            return;
        // Set before the signal, so that a listener reading the property gets the new value.
        self->m_minimumVersion = minimum;
        emit self->minimumVersionChanged();
        self->checkMinimumVersion(*minimum);
    });
}

VersionCheckState::AppVersion VersionCheckState::parseAppVersion(const QString& text,
                                                                 const SystemLogHandle& log)
{
    // Empty parts are dropped, so only an empty text or one of dots alone reaches the error below.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        log.error(QStringLiteral("⚠️ Could not parse app version: %1").arg(text));
        return {};
    }
    bool ok = false;
    AppVersion version;
    version.major = parts[0].toFloat(&ok);
    if (!ok) {
        if (parts.size() == 1)
            return {};
        version.major = 0;
    }
    if (parts.size() == 1)
        return version;
    version.minor = parts[1].toFloat(&ok);
    if (!ok)
        version.minor = 0;
    return version;
}

bool VersionCheckState::isBelowMinimum(AppVersion current, qint64 minimum)
{
    // The minimum's hundreds and the rest, rounded toward minus infinity so that a negative
    // minimum stays below every version.
    const qint64 minimumMajor = minimum >= 0 ? minimum / 100 : -((-minimum + 99) / 100);
    // Always 0 to 99: a minimum of -50 gives major -1 and minor 50.
    const qint64 minimumMinor = minimum - minimumMajor * 100;
    const double currentMajor = current.major;
    const double currentMinor = double(current.minor) * 10;
    // Differing majors settle it. Otherwise 1.10 against 150 compares 50 with 100 and passes.
    if (double(minimumMajor) != currentMajor)
        return double(minimumMajor) > currentMajor;
    return double(minimumMinor) > currentMinor;
}

void VersionCheckState::checkMinimumVersion(qint64 minimum)
{
    const AppVersion version = parseAppVersion(m_appVersion, m_log);
    // Used only in the log texts: 1.10 and 2.0 both give 200 here, so the decision compares pairs.
    const float current = version.numeric();
    const float m = float(minimum);
    m_log.info(QString::asprintf("Checking version: current=%.0f (%.2f), minimum=%.0f (%.2f)",
                                 double(current), double(current / 100), double(m), double(m / 100)));
    const bool required = isBelowMinimum(version, minimum);
    if (required != m_requiresUpdate) {
        m_requiresUpdate = required;
        emit requiresUpdateChanged(required);
    }
    if (m_requiresUpdate) {
        m_log.error(QString::asprintf("⚠️ Update required: current version %.2f is below minimum %.2f",
                                      double(current / 100), double(m / 100)));
    } else {
        m_log.info(QString::asprintf("✅ Version check passed: current version %.2f meets minimum %.2f",
                                     double(current / 100), double(m / 100)));
    }
}
