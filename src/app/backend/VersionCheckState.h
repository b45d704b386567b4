#pragma once

#include "platform/systemlog/SystemLog.h"

#include <QObject>
#include <QVariant>

#include <optional>

class BackendService;

// Whether the backend's minimum version requires this version to be updated. Fetched once per
// launch; the status item and the home view follow requiresUpdate.
//
// Versions compare as (major, minor): the running version "M.m[.p]" is (M, 10 × m); the
// backend's minimum n, in the form major × 100 + minor × 10, is (⌊n / 100⌋, n mod 100). An
// update is required when the minimum is strictly greater, pair by pair, so 1.10 is older
// than 2.0 and newer than 1.5. Main thread only.
class VersionCheckState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool requiresUpdate READ requiresUpdate NOTIFY requiresUpdateChanged)
    Q_PROPERTY(QVariant minimumVersion READ minimumVersionValue NOTIFY minimumVersionChanged)

public:
    static constexpr const char* kLogCategory = "VersionCheckState";

    // The running version as read from its text: major and minor numbers.
    struct AppVersion {
        float major = 0;
        float minor = 0;
        // The single-number form: major × 100 + minor × 10.
        float numeric() const { return major * 100 + minor * 10; }
    };

    VersionCheckState(BackendService& backend, QString appVersion, SystemLogHandle log,
                      QObject* parent = nullptr);

    bool requiresUpdate() const { return m_requiresUpdate; }
    std::optional<qint64> minimumVersion() const { return m_minimumVersion; }

    // Fetches the minimum and checks it; an absent answer changes nothing.
    void runVersionCheck();
    void checkMinimumVersion(qint64 minimum);

    // "(unknown)" and other texts whose first part is not a number read as 0.
    static AppVersion parseAppVersion(const QString& text, const SystemLogHandle& log);
    static bool isBelowMinimum(AppVersion current, qint64 minimum);

signals:
    void requiresUpdateChanged(bool requiresUpdate);
    void minimumVersionChanged();

private:
    QVariant minimumVersionValue() const
    {
        return m_minimumVersion ? QVariant(*m_minimumVersion) : QVariant();
    }

    BackendService* m_backend;
    QString m_appVersion;
    SystemLogHandle m_log;
    bool m_requiresUpdate = false;
    std::optional<qint64> m_minimumVersion;
};
