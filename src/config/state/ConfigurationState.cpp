#include "config/state/ConfigurationState.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/TimeFormat.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/paths/Paths.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/workspace/Workspace.h"
#include "json/Utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <cerrno>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

constexpr auto kSaveDebounce = 200ms;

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
      m_configuration(Configuration::empty(m_schemaReference)), m_changeTimer(scheduler)
{}

ConfigurationState::ConfigurationState(const Platform& platform, QObject* parent)
    : ConfigurationState(platform.system.paths, platform.system.scheduler, platform.desktop.alerts,
                         platform.system.systemLog, platform.system.appInfo, platform.desktop.workspace,
                         parent)
{}

ConfigurationState::~ConfigurationState()
{
    cancelBackgroundLoad();
}

void ConfigurationState::setConfiguration(Configuration configuration, Change change)
{
    // The file's bytes are kept before the first rewrite the program makes of itself after a
    // load (a pending copy is already on its way; a file the program wrote is its own).
    if (change == Change::normalising && !m_pendingCopy && !m_wroteFile && m_inForce && !m_refusal)
        keepCopy(QStringLiteral("before-normalising"), std::nullopt);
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

void ConfigurationState::setReadState(bool inForce, std::optional<QString> refusal)
{
    if (m_inForce == inForce && m_refusal == refusal)
        return;
    m_inForce = inForce;
    m_refusal = std::move(refusal);
    if (!m_refusal) {
        delete std::exchange(m_watcher, nullptr);
        m_changeTimer.stop();
    }
    emit readStateChanged();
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

struct ConfigurationState::ReadOutcome {
    // The normalised configuration, when the file was read.
    std::optional<Configuration> configuration;
    bool changed = false;  // by normalising
    // What a copy beside the file keeps: the bytes of a file that failed to decode, or that
    // normalising changed.
    std::optional<QByteArray> bytes;
    // Why the file could not be read, and whether that names the file already.
    QString failure;
    bool fileNamed = false;
    // The rewrite that normalising caused: where the user's text was kept (or why it could not
    // be, and then nothing was written), and how the writing went.
    QString copyTarget;
    std::optional<QString> copyFailure;
    Status written;
};

struct ConfigurationState::BackgroundLoad {
    std::atomic<bool> cancelled{false};
};

ConfigurationState::ReadOutcome ConfigurationState::readConfigurationFile(const QString& path,
                                                                          const QString& schemaReference,
                                                                          const QString& copyStamp,
                                                                          const std::atomic<bool>& cancelled)
{
    ReadOutcome outcome;
    // Only a regular file of a sane size is read: a FIFO, a device or a runaway file would hang
    // or exhaust the program.
    Result<QByteArray, FileReadError> file = readRegularFile(path, kMaxConfigurationBytes);
    if (!file) {
        outcome.failure = file.message();
        outcome.fileNamed = true;
        return outcome;
    }
    QByteArray bytes = std::move(file).value();

    const std::size_t invalid = utf8::firstInvalid(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (invalid != std::string_view::npos) {
        const QByteArrayView before(bytes.constData(), qsizetype(invalid));
        const qsizetype lineStart = before.lastIndexOf('\n') + 1;
        const std::size_t column =
            utf8::countCharacters(std::string_view(before.data() + lineStart, std::size_t(before.size() - lineStart)));
        outcome.failure = tr("Unsupported encoding, expected UTF-8, at line %1, column %2")
                              .arg(before.count('\n') + 1)
                              .arg(column + 1);
        outcome.bytes = std::move(bytes);
        return outcome;
    }
    if (cancelled)
        return outcome;

    auto parsed = parseConfiguration(bytes, schemaReference);
    if (!parsed) {
        outcome.failure = parsed.error().errorDescription();
        outcome.bytes = std::move(bytes);
        return outcome;
    }
    if (cancelled)
        return outcome;
    // Normalised in place: the passes say whether they changed anything, so no copy of a
    // large file's schemes is made to compare.
    Configuration normalised = std::move(parsed).value();
    outcome.changed = normalised.normalise();
    if (outcome.changed && !cancelled) {
        // Normalisation drops duplicate device schemes with their settings: the user's own text
        // is kept beside the file first. Written here, off the main thread, as the reading is.
        outcome.copyTarget = unusedCopyName(path, QStringLiteral("before-normalising"), copyStamp);
        const Status kept = writeFileAtomically(outcome.copyTarget, bytes, NewFileAccess::ownerOnly);
        if (kept) {
            outcome.written = writeConfiguration(path, normalised);
        } else {
            outcome.copyFailure = kept.message();
            outcome.bytes = std::move(bytes);
        }
    }
    outcome.configuration = std::move(normalised);
    return outcome;
}

bool ConfigurationState::beginLoading()
{
    cancelBackgroundLoad();  // the newer load wins
    setLoading(true);
    // A save now would write what the load is about to replace.
    m_saveTimer.stop();

    // A loop of links is a file the user made, not a missing one: it fails to load below and
    // is never replaced by a default.
    if (!QFileInfo::exists(m_configurationPath) && !isLoopOfLinks(m_configurationPath)) {
        m_log.info(QStringLiteral("No configuration file found, try creating a default one"));
        m_log.info(QStringLiteral("applyDefaultButtonMappingsIfNeeded called (deprecated)"));
        m_pendingCopy.reset();
        setReadState(true, std::nullopt);
        (void)saveConfiguration();
        setLoading(false);
        return false;
    }
    return true;
}

void ConfigurationState::loadConfiguration()
{
    if (!beginLoading())
        return;
    const std::atomic<bool> running{false};
    finishLoading(readConfigurationFile(m_configurationPath, m_schemaReference, copyStamp(), running));
}

void ConfigurationState::loadConfigurationInBackground()
{
    if (!beginLoading())
        return;
    auto load = std::make_shared<BackgroundLoad>();
    m_backgroundLoad = load;
    m_worker = std::thread([this, load, path = m_configurationPath, schema = m_schemaReference, stamp = copyStamp()] {
        auto outcome = std::make_shared<ReadOutcome>(readConfigurationFile(path, schema, stamp, load->cancelled));
        if (load->cancelled)
            return;
        // The store waits for this thread before it goes, so it is there to post to; a load
        // cancelled meanwhile drops what arrives.
        QMetaObject::invokeMethod(
            this,
            [this, load, outcome] {
                if (load->cancelled || m_backgroundLoad != load)
                    return;
                m_backgroundLoad.reset();
                finishLoading(std::move(*outcome));
            },
            Qt::QueuedConnection);
    });
}

void ConfigurationState::cancelBackgroundLoad()
{
    if (m_backgroundLoad) {
        m_backgroundLoad->cancelled = true;
        m_backgroundLoad.reset();
    }
    if (m_worker.joinable())
        m_worker.join();
}

void ConfigurationState::finishLoading(ReadOutcome outcome)
{
    if (!outcome.configuration) {
        failLoading(outcome.failure, std::move(outcome.bytes), outcome.fileNamed);
        return;
    }
    // The file is readable again: whatever was kept from an earlier failure is no longer at
    // stake. The new configuration is in place before the read state changes, so that no
    // observer of either sees the old one in force.
    m_pendingCopy.reset();
    m_wroteFile = false;
    m_configuration = std::move(*outcome.configuration);
    setReadState(true, std::nullopt);
    emit configurationChanged(m_configuration);
    scheduleConfigurationSave();
    if (outcome.changed) {
        if (outcome.copyFailure) {
            // Not rewritten: the save tries the copy again, and fails with the save alert.
            m_log.error(QStringLiteral("Could not keep a copy of the configuration file at %1: %2")
                            .arg(outcome.copyTarget, *outcome.copyFailure));
            m_pendingCopy = PendingCopy{outcome.copyTarget, std::move(outcome.bytes)};
            (void)saveConfiguration();
        } else if (!outcome.written) {
            const QString message = tr("Failed to save the configuration: %1").arg(outcome.written.message());
            m_log.error(message);
            runAlert(message);
        } else {
            m_wroteFile = true;
        }
    }
    m_log.info(QStringLiteral("applyDefaultButtonMappingsIfNeeded called (deprecated)"));
    setLoading(false);
}

void ConfigurationState::failLoading(const QString& description, std::optional<QByteArray> bytes, bool fileNamed)
{
    // Whatever was waiting to be written would replace the file the user is about to fix.
    m_saveTimer.stop();
    m_pendingCopy.reset();
    QString kept;
    if (bytes) {
        keepCopy(QStringLiteral("unreadable"), std::move(bytes));
        if (!m_pendingCopy)
            kept = m_lastCopyPath;
        m_pendingCopy.reset();  // never written later: the file is not replaced while refused
    }
    setReadState(m_inForce, description);
    watchRefusedFile();
    // The reason names the file; the description of a file that could not be opened does so
    // itself.
    const QString reason = fileNamed ? description : QStringLiteral("%1: %2").arg(m_configurationPath, description);
    m_log.info(tr("Failed to load the configuration: %1").arg(reason));
    AlertRequest alert;
    alert.style = AlertStyle::warning;
    alert.title = tr("Failed to load the configuration: %1").arg(reason);
    alert.text = kept.isEmpty() ? tr("%1 is left as it is until it can be read.").arg(m_configurationPath)
                                : tr("%1 is left as it is until it can be read. A copy of its text is kept in %2.")
                                      .arg(m_configurationPath, kept);
    alert.buttons = QStringList{tr("OK")};
    m_alerts->runModal(alert);
    setLoading(false);
}

QString ConfigurationState::copyStamp() const
{
    return TimeFormat::fileStamp(m_scheduler->now(), QStringLiteral("yyyy-MM-dd_HH-mm-ss"), QTimeZone::systemTimeZone());
}

void ConfigurationState::keepCopy(const QString& label, std::optional<QByteArray> bytes)
{
    // The same broken text reloaded again needs no second copy, as long as the first is there.
    if (bytes && m_lastCopiedBytes == bytes && QFileInfo::exists(m_lastCopyPath))
        return;
    m_pendingCopy = PendingCopy{unusedCopyName(m_configurationPath, label, copyStamp()), std::move(bytes)};
    if (m_pendingCopy->bytes)
        writePendingCopy();
}

namespace {

// What tells one state of the file on disk from another (links followed); empty when missing.
QByteArray fileStamp(const QString& path)
{
    struct stat entry {};
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return {};
    const qint64 fields[] = {qint64(entry.st_dev), qint64(entry.st_ino), qint64(entry.st_size),
                             qint64(entry.st_mtim.tv_sec), qint64(entry.st_mtim.tv_nsec),
                             qint64(entry.st_ctim.tv_sec), qint64(entry.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

constexpr auto kChangeSettle = 500ms;

}  // namespace

void ConfigurationState::watchRefusedFile()
{
    m_refusedStamp = fileStamp(m_configurationPath);
    if (m_watcher)
        return;
    // The folder as well as the file: an editor that saves by renaming a new file over the old
    // one ends the watch on the old one.
    m_watcher = new QFileSystemWatcher(this);
    const QString resolved = QFileInfo(m_configurationPath).canonicalFilePath();
    QStringList paths;
    for (const QString& path : {m_configurationPath, resolved}) {
        if (path.isEmpty())
            continue;
        if (QFileInfo::exists(path))  // a loop of links cannot be watched, its folder can
            paths << path;
        paths << QFileInfo(path).absolutePath();
    }
    paths.removeDuplicates();
    m_watcher->addPaths(paths);
    // An editor writes in steps: the offer waits until the file has been still for a moment.
    const auto changed = [this] { m_changeTimer.start(kChangeSettle, false, [this] { offerReload(); }); };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

void ConfigurationState::offerReload()
{
    const QByteArray stamp = fileStamp(m_configurationPath);
    if (!m_refusal || m_loading || stamp.isEmpty() || stamp == m_refusedStamp)
        return;
    m_refusedStamp = stamp;  // offered once for each change
    // A file replaced by renaming is a new one to watch.
    if (!m_watcher->files().contains(m_configurationPath) && QFileInfo::exists(m_configurationPath))
        m_watcher->addPath(m_configurationPath);
    AlertRequest alert;
    alert.style = AlertStyle::informational;
    alert.title = tr("The configuration file %1 has changed. Reload it?").arg(m_configurationPath);
    alert.buttons = QStringList{reloadButtonTitle(), tr("Not Now")};
    if (m_alerts->runModal(alert) == 0)
        loadConfigurationInBackground();
}

QString ConfigurationState::reloadButtonTitle()
{
    return tr("Reload");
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
    if (m_refusal) {
        // The file is the user's until it reads again: their fix may be in it already.
        const QString reason =
            tr("%1 could not be read and is left as it is: fix it, then reload the configuration.")
                .arg(m_configurationPath);
        tell(tr("Failed to save the configuration: %1").arg(reason));
        return Status::failure(reason);
    }
    if (!writePendingCopy()) {
        const QString reason =
            tr("A copy of the existing file could not be kept at %1.").arg(m_pendingCopy->target);
        tell(tr("Failed to save the configuration: %1").arg(reason));
        return Status::failure(reason);
    }
    Status written = writeConfiguration(m_configurationPath, m_configuration);
    if (written)
        m_wroteFile = true;
    if (!written)
        tell(tr("Failed to save the configuration: %1").arg(written.message()));
    return written;
}

void ConfigurationState::revealInFileManager()
{
    m_workspace->selectInFileManager(QFileInfo(m_configurationPath).absoluteFilePath());
}

void ConfigurationState::runAlert(const QString& message)
{
    AlertRequest alert;
    alert.style = AlertStyle::warning;
    alert.title = message;
    alert.buttons = QStringList{tr("OK")};
    m_alerts->runModal(alert);
}
