#include "config/state/ConfigurationState.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/TimeFormat.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/paths/Paths.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/workspace/Workspace.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTimeZone>

#include <cerrno>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

constexpr auto kSaveDebounce = 200ms;
// A configuration larger than this is refused as unreadable: no hand-written file comes near it.
constexpr qint64 kMaxConfigurationBytes = 16 * 1024 * 1024;

bool isLoopOfLinks(const QString& path)
{
    struct stat entry {};
    return ::stat(QFile::encodeName(path).constData(), &entry) != 0 && errno == ELOOP;
}

}  // namespace

void ConfigurationLog::info(const QString& message) const
{
    m_log->write(m_subsystem, QStringLiteral("AppDelegate"), SystemLogLevel::Info, message);
}

void ConfigurationLog::error(const QString& message) const
{
    m_log->write(m_subsystem, QStringLiteral("AppDelegate"), SystemLogLevel::Error, message);
}

ConfigurationState::ConfigurationState(const Paths& paths, Scheduler& scheduler, Alerts& alerts,
                                       SystemLog& systemLog, const AppInfo& appInfo, Workspace& workspace,
                                       QObject* parent)
    : QObject(parent), m_configurationPath(configurationFilePath(paths)), m_scheduler(&scheduler),
      m_alerts(&alerts), m_workspace(&workspace), m_appInfo(appInfo),
      m_log(systemLog, m_appInfo.bundleIdentifier()),
      m_schemaReference(Configuration::schemaReference(m_appInfo)), m_saveTimer(scheduler),
      m_configuration(Configuration::empty(m_schemaReference))
{}

ConfigurationState::ConfigurationState(const Platform& platform, QObject* parent)
    : ConfigurationState(platform.system.paths, platform.system.scheduler, platform.desktop.alerts,
                         platform.system.systemLog, platform.system.appInfo, platform.desktop.workspace,
                         parent)
{}

ConfigurationState::~ConfigurationState() = default;

void ConfigurationState::setConfiguration(Configuration configuration)
{
    m_configuration = std::move(configuration);
    emit configurationChanged(m_configuration);
    scheduleConfigurationSave();
}

void ConfigurationState::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged(m_loading);
}

void ConfigurationState::scheduleConfigurationSave()
{
    m_saveTimer.stop();
    if (m_loading)
        return;
    m_saveTimer.start(kSaveDebounce, false, [this] {
        m_log.info(QStringLiteral("Saving new configuration: %1").arg(m_configuration.dump()));
        (void)saveConfiguration();
    });
}

void ConfigurationState::loadConfiguration()
{
    setLoading(true);

    // A loop of links is a file the user made, not a missing one: it fails to load below and
    // is never replaced by a default.
    if (!QFileInfo::exists(m_configurationPath) && !isLoopOfLinks(m_configurationPath)) {
        m_log.info(QStringLiteral("No configuration file found, try creating a default one"));
        m_log.info(QStringLiteral("applyDefaultButtonMappingsIfNeeded called (deprecated)"));
        (void)saveConfiguration();
        setLoading(false);
        return;
    }

    // Only a regular file of a sane size is read: a FIFO, a device or a runaway file would hang
    // or exhaust the program.
    const Result<QByteArray, FileReadError> file =
        readRegularFile(m_configurationPath, kMaxConfigurationBytes);
    if (!file) {
        failLoading(file.message(), std::nullopt);
        return;
    }
    const QByteArray& bytes = file.value();

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        failLoading(Configuration::ConfigurationError::unsupportedEncoding().errorDescription(), bytes);
        return;
    }

    auto parsed = parseConfiguration(text, m_schemaReference);
    if (!parsed) {
        failLoading(parsed.error().errorDescription(), bytes);
        return;
    }
    // Normalised in place: the passes say whether they changed anything, so no copy of a
    // large file's schemes is made to compare.
    Configuration normalised = std::move(parsed).value();
    const bool changed = normalised.normalise();

    // The file is readable again: whatever was kept from an earlier failure is no longer at
    // stake.
    m_pendingCopy.reset();

    setConfiguration(std::move(normalised));
    if (changed) {
        // Normalisation drops duplicate device schemes with their settings; the user's own
        // text stays beside the rewritten file.
        keepCopy(QStringLiteral("before-normalising"), bytes);
        (void)saveConfiguration();
    }
    m_log.info(QStringLiteral("applyDefaultButtonMappingsIfNeeded called (deprecated)"));
    setLoading(false);
}

void ConfigurationState::failLoading(const QString& description, std::optional<QByteArray> bytes)
{
    // Whatever was waiting to be written would replace the file the user is about to fix.
    m_saveTimer.stop();
    keepCopy(QStringLiteral("unreadable"), std::move(bytes));
    showAlert(tr("Failed to load the configuration: %1").arg(description));
    setLoading(false);
}

void ConfigurationState::keepCopy(const QString& label, std::optional<QByteArray> bytes)
{
    // The same broken text reloaded again needs no second copy, as long as the first is there.
    if (bytes && m_lastCopiedBytes == bytes && QFileInfo::exists(m_lastCopyPath))
        return;
    const QString stamp = TimeFormat::fileStamp(m_scheduler->now(), QStringLiteral("yyyy-MM-dd_HH-mm-ss"),
                                                QTimeZone::systemTimeZone());
    m_pendingCopy = PendingCopy{unusedCopyName(m_configurationPath, label, stamp), std::move(bytes)};
    writePendingCopy();
}

bool ConfigurationState::writePendingCopy()
{
    if (!m_pendingCopy)
        return true;
    const PendingCopy& copy = *m_pendingCopy;
    bool kept = false;
    if (copy.bytes) {
        const Status written = writeFileAtomically(copy.target, *copy.bytes, NewFileAccess::ownerOnly);
        kept = written.ok();
        if (kept) {
            m_lastCopiedBytes = copy.bytes;
            m_lastCopyPath = copy.target;
        } else
            m_log.error(QStringLiteral("Could not keep a copy of the configuration file at %1: %2")
                           .arg(copy.target, written.message()));
    } else if (!QFileInfo::exists(m_configurationPath) && !isLoopOfLinks(m_configurationPath)) {
        kept = true;  // nothing left to protect
    } else {
        // Only what the load would read is copied: a FIFO, a device or a file over the size
        // limit is not, so saves keep failing and the entry stays as it is.
        const Result<QByteArray, FileReadError> original =
            readRegularFile(m_configurationPath, kMaxConfigurationBytes);
        const Status copied = original ? writeFileAtomically(copy.target, original.value(), NewFileAccess::ownerOnly)
                                       : Status::failure(original.message());
        kept = copied.ok();
        if (!kept)
            m_log.error(QStringLiteral("Could not keep a copy of the configuration file at %1: %2")
                           .arg(copy.target, copied.message()));
    }
    if (kept)
        m_pendingCopy.reset();
    return kept;
}

Status ConfigurationState::saveConfiguration(SaveFailure onFailure)
{
    // A failed save loses the user's changes at the next start: an error, not a remark.
    const auto tell = [&](const QString& message) {
        m_log.error(message);
        if (onFailure == SaveFailure::alert)
            runAlert(message);
    };
    if (!writePendingCopy()) {
        const QString reason =
            tr("A copy of the existing file could not be kept at %1.").arg(m_pendingCopy->target);
        tell(tr("Failed to save the configuration: %1").arg(reason));
        return Status::failure(reason);
    }
    Status written = writeConfiguration(m_configurationPath, m_configuration);
    if (!written)
        tell(tr("Failed to save the configuration: %1").arg(written.message()));
    return written;
}

void ConfigurationState::revealInFileManager()
{
    m_workspace->selectInFileManager(QFileInfo(m_configurationPath).absoluteFilePath());
}

void ConfigurationState::showAlert(const QString& message)
{
    // Also in the log: an alert may be missed (no display, or dismissed unread).
    m_log.info(message);
    runAlert(message);
}

void ConfigurationState::runAlert(const QString& message)
{
    AlertRequest alert;
    alert.style = AlertStyle::warning;
    alert.title = message;
    alert.buttons = QStringList{tr("OK")};
    m_alerts->runModal(alert);
}
