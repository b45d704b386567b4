#pragma once

#include "base/Scheduler.h"
#include "config/state/Configuration.h"
#include "platform/appinfo/AppInfo.h"

#include <QByteArray>
#include <QMetaType>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class Alerts;
class Paths;
class SystemLog;
class Workspace;
struct Platform;

Q_DECLARE_METATYPE(Configuration)

// The configuration store's lines in the system log: the category "AppDelegate", info level,
// the bundle identifier as subsystem.
class ConfigurationLog {
public:
    ConfigurationLog(SystemLog& log, QString subsystem) : m_log(&log), m_subsystem(std::move(subsystem)) {}
    void info(const QString& message) const;
    void error(const QString& message) const;

private:
    SystemLog* m_log;
    QString m_subsystem;
};

// Owns the configuration in force and ties it to the configuration file
// (".config/tervalin/tervalin.json" under the home folder).
//
// Contract:
// - The file is read by a load only: at launch and on a reload (asked for, or taken when offered
//   for a refused file that changed), both on a worker (loadConfigurationInBackground), so the
//   interface answers meanwhile; loadConfiguration() does the same on the calling thread. What
//   is read is normalised and published; the file is rewritten at once only when normalisation
//   changed the schemes, so a hand-written file keeps its comments and layout until the program
//   itself changes something.
// - Every assignment of `configuration` emits configurationChanged at once and (re)starts the
//   0.2 s save debounce; a burst of changes writes the file once, 0.2 s after the last one.
//   While a load runs no save is scheduled, and a pending one is cancelled.
// - A file that cannot be read (unreadable, not a regular file, over kMaxConfigurationBytes,
//   not UTF-8, a syntax or decoding error) leaves the configuration in force as it was, cancels
//   a pending save and shows the load alert, which names the file, the error (with its line and
//   column where it has them) and the copy of its bytes kept beside it
//   ("<name>.unreadable-<stamp>"; none for a FIFO, a device or a file over the limit). The file
//   is opened without blocking and read only when it is a regular file, so a FIFO or a device
//   cannot hang the program. From then on until a load succeeds the file is refused: it is
//   never written (every save fails with the save alert, and so nothing is written at quit),
//   and when it changes on disk (the user fixed it) the program offers to reload it.
// - A configuration is in force once a load read the file, or found none and wrote the
//   defaults; until then (before the first load, and after a first load that failed) the input
//   chain passes input unchanged and no scheme is added for a new device.
// - A missing file is created from the configuration in force, folder included, with no alert.
// - A normalising rewrite (normalisation after a load, a scheme added for a new device) first
//   keeps the replaced bytes in "<name>.before-normalising-<stamp>".
// - Load and save failures are shown as modal alerts and written to the log. A failed save
//   (a full disk, say) leaves the file as it was. Main thread only.
class ConfigurationState : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        Configuration configuration READ configuration WRITE setConfiguration NOTIFY configurationChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    ConfigurationState(const Paths& paths, Scheduler& scheduler, Alerts& alerts, SystemLog& systemLog,
                       const AppInfo& appInfo, Workspace& workspace, QObject* parent = nullptr);
    explicit ConfigurationState(const Platform& platform, QObject* parent = nullptr);
    ~ConfigurationState() override;

    const QString& configurationPath() const { return m_configurationPath; }
    // The schema reference every configuration built here carries.
    const QString& schemaReference() const { return m_schemaReference; }

    const Configuration& configuration() const { return m_configuration; }
    // Publishes the configuration, then schedules the save. A normalising change (one the
    // program makes of itself, not the user) keeps the file's bytes beside it before the save.
    enum class Change { user, normalising };
    void setConfiguration(Configuration configuration, Change change = Change::user);

    bool loading() const { return m_loading; }
    // Whether a configuration is in force (see the contract).
    bool isInForce() const { return m_inForce; }
    // While the file is refused: the load alert's reason (see the contract).
    const std::optional<QString>& refusal() const { return m_refusal; }

    // Reads, normalises and publishes the file (see the contract).
    void loadConfiguration();
    // The same with the reading, decoding and normalising on a worker thread: loading() until
    // the result is published on the main thread's event loop. A missing file is handled at
    // once. A later load, or the store's end, cancels it (the end waits for the worker to see
    // that, at most one step of the reading).
    void loadConfigurationInBackground();
    // Restarts the save debounce; while loading it only cancels a pending save.
    void scheduleConfigurationSave();
    // Writes the configuration in force now. On failure shows the save alert and gives back the
    // error it showed; nothing is retried.
    // How a failed save is told: an alert that waits for the user, or the log alone (while
    // quitting, when nobody would answer an alert and it would keep the program from ending).
    enum class SaveFailure { alert, logOnly };
    Status saveConfiguration(SaveFailure onFailure = SaveFailure::alert);
    // Whether a debounced save is waiting to run.
    bool isSavePending() const { return m_saveTimer.isActive(); }

    // The title of the buttons that reload the configuration.
    static QString reloadButtonTitle();

    // Shows the configuration file selected in the file manager.
    void revealInFileManager();

    const ConfigurationLog& log() const { return m_log; }

signals:
    void configurationChanged(const Configuration& configuration);
    void loadingChanged(bool loading);
    // isInForce() or refusal() changed.
    void readStateChanged();

private:
    struct ReadOutcome;
    struct BackgroundLoad;
    // What reading the file gives (any thread); stops early once `cancelled` is set.
    // When normalising changes the schemes it also keeps the user's text beside the file (named
    // with `copyStamp`) and rewrites the file.
    static ReadOutcome readConfigurationFile(const QString& path, const QString& schemaReference,
                                             const QString& copyStamp, const std::atomic<bool>& cancelled);
    // The time stamp of a copy's name.
    QString copyStamp() const;
    // The common start of a load; false when no file was there (the defaults were written).
    bool beginLoading();
    void finishLoading(ReadOutcome outcome);
    void cancelBackgroundLoad();

    struct PendingCopy {
        QString target;
        // The bytes to keep; absent when the file could not be read, so it is copied instead.
        std::optional<QByteArray> bytes;
    };

    void setLoading(bool loading);
    void failLoading(const QString& description, std::optional<QByteArray> bytes, bool fileNamed = false);
    void setReadState(bool inForce, std::optional<QString> refusal);
    // Keeps `bytes` (or, when absent, the file's bytes at the next save) beside the file.
    void keepCopy(const QString& label, std::optional<QByteArray> bytes);
    // Follows the refused file on disk and offers to reload it once it changed.
    void watchRefusedFile();
    void offerReload();
    bool writePendingCopy();
    void runAlert(const QString& message);

    QString m_configurationPath;
    Scheduler* m_scheduler;
    Alerts* m_alerts;
    Workspace* m_workspace;
    AppInfoManager m_appInfo;
    ConfigurationLog m_log;
    QString m_schemaReference;

    Timer m_saveTimer;
    Configuration m_configuration;
    bool m_loading = false;
    bool m_inForce = false;
    // Whether the file on disk is one this program wrote since the last load.
    bool m_wroteFile = false;
    std::optional<QString> m_refusal;
    // The refused file's identity on disk (device, inode, size, change time), to tell a change.
    QByteArray m_refusedStamp;
    QFileSystemWatcher* m_watcher = nullptr;
    Timer m_changeTimer;

    std::optional<PendingCopy> m_pendingCopy;
    std::shared_ptr<BackgroundLoad> m_backgroundLoad;
    std::thread m_worker;
    // The bytes of the last copy made, so that reloading the same broken file does not pile
    // up identical copies.
    std::optional<QByteArray> m_lastCopiedBytes;
    QString m_lastCopyPath;
};
