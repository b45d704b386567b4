/*
 * Keeps the outcome of update checks and starts background checks at a limited rate. Both report
 * methods log at once on the caller's thread, then hand the state change to the scheduler as a
 * zero-delay task. The signals are emitted from that task, which does nothing if the object has
 * been destroyed meanwhile.
 */
#include "shell/SoftwareUpdateState.h"

#include "platform/systemlog/SystemLog.h"

#include <QPointer>

SoftwareUpdateState::SoftwareUpdateState(Scheduler& scheduler, SystemLog& log, QString subsystem,
                                         QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_log(log), m_subsystem(std::move(subsystem))
{}

void SoftwareUpdateState::write(int level, const QString& message)
{
    m_log.write(m_subsystem, QString::fromLatin1(kLogCategory), SystemLogLevel(level), message);
}

void SoftwareUpdateState::checkForUpdatesInBackgroundIfNeeded()
{
    const MonotonicTime now = m_scheduler.monotonicNow();
    // A check asked for exactly 60,000 ms after the last start is still skipped, and one at 60,001
    // ms runs. Before the first check the time is empty, so nothing holds it back.
    if (m_lastCheckAt && now - *m_lastCheckAt <= kCooldown) {
        write(int(SystemLogLevel::Debug), QStringLiteral("Skipping background check (cooldown)"));
        return;
    }
    m_lastCheckAt = now;
    if (m_updater)
        m_updater->checkForUpdatesInBackground();
}

void SoftwareUpdateState::updaterDidFindValidUpdate(const QString& displayVersion)
{
    write(int(SystemLogLevel::Info), QStringLiteral("Found update %1").arg(displayVersion));
    QPointer<SoftwareUpdateState> self(this);
    m_scheduler.schedule(std::chrono::milliseconds(0), [self, displayVersion] {
        if (!self)
            return;
        // The version first, so that a follower woken by updateAvailable reads the new one.
        self->m_availableVersion =
            displayVersion.isEmpty() ? std::nullopt : std::optional<QString>(displayVersion);
        emit self->availableVersionChanged();
        self->m_updateAvailable = true;
        emit self->updateAvailableChanged(true);
    });
}

void SoftwareUpdateState::updaterDidNotFindUpdate()
{
    write(int(SystemLogLevel::Info), QStringLiteral("No update found"));
    QPointer<SoftwareUpdateState> self(this);
    m_scheduler.schedule(std::chrono::milliseconds(0), [self] {
        if (!self)
            return;
        // The flag falls before the version is cleared, so a directly connected slot of
        // updateAvailableChanged still reads the old version.
        self->m_updateAvailable = false;
        emit self->updateAvailableChanged(false);
        self->m_availableVersion.reset();
        emit self->availableVersionChanged();
    });
}
