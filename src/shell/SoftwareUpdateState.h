#pragma once

#include "base/Scheduler.h"
#include "platform/updater/Updater.h"

#include <QObject>
#include <QString>

#include <optional>

class SystemLog;

// What the update checks found, for the status item, its popover and the home view; and the
// once-a-minute limit on background checks. The updater's reports may come on any thread; the
// properties change on the main thread only, a turn of the event loop later. Each report
// emits its signals again even when the value stays the same.
class SoftwareUpdateState : public QObject, public UpdaterDelegate {
    Q_OBJECT
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(QString availableVersion READ availableVersionText NOTIFY availableVersionChanged)

public:
    static constexpr const char* kLogCategory = "SoftwareUpdateState";
    static constexpr std::chrono::milliseconds kCooldown{60'000};

    SoftwareUpdateState(Scheduler& scheduler, SystemLog& log, QString subsystem, QObject* parent = nullptr);

    bool updateAvailable() const { return m_updateAvailable; }
    std::optional<QString> availableVersion() const { return m_availableVersion; }

    // The updater whose background check this starts; none leaves the checks undone (the
    // cooldown still starts).
    void setUpdater(Updater* updater) { m_updater = updater; }
    // Starts a silent check when more than a minute has passed since the last one started.
    // Measured on the monotonic clock, so a clock set back does not hold checks off.
    void checkForUpdatesInBackgroundIfNeeded();

    void updaterDidFindValidUpdate(const QString& displayVersion) override;
    void updaterDidNotFindUpdate() override;

signals:
    void updateAvailableChanged(bool updateAvailable);
    void availableVersionChanged();

private:
    QString availableVersionText() const { return m_availableVersion.value_or(QString()); }
    void write(int level, const QString& message);

    Scheduler& m_scheduler;
    SystemLog& m_log;
    QString m_subsystem;
    Updater* m_updater = nullptr;
    bool m_updateAvailable = false;
    std::optional<QString> m_availableVersion;
    std::optional<MonotonicTime> m_lastCheckAt;
};
