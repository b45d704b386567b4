#pragma once

#include "base/SerialQueue.h"
#include "platform/systemlog/SystemLog.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class Alerts;
class Paths;
class Workspace;

// The export of the program's own system-log entries of the last five minutes, for a bug
// report.
//
// Contract:
// - exportRecentLogs() returns at once; the reading, formatting and writing run on the one
//   process-wide queue "log-export". `exporting`, the failure alert and showing the file in
//   the file manager happen on the main thread.
// - Entries: those of the program's subsystem from 300 s before the end of the log (the
//   system's store, else the in-process ring), log messages only, oldest first, the newest
//   100,000. One line each: "yyyy-MM-dd HH:mm:ss +0000" (UTC), tab, level name, tab,
//   category, tab, message, line feed.
// - The file "<application name>.log" is written atomically into a new folder named by an
//   upper-case UUID, made with mode 0700 inside the private temporary folder; every export has
//   its own folder. A failure shows an alert and writes nothing more.
class LogExporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
public:
    static constexpr std::chrono::seconds kWindow{300};
    static constexpr std::size_t kLimit = 100000;

    struct Services {
        SystemLog& systemLog;
        const Paths& paths;
        Workspace& workspace;
        Alerts& alerts;
        QString subsystem;
        QString appName;
    };

    explicit LogExporter(Services services, QObject* parent = nullptr);
    ~LogExporter() override;

    bool exporting() const { return m_exporting; }
    void exportRecentLogs();

    // The level name of a syslog priority.
    static QString levelName(int priority);
    // The file's text for the entries, in their order.
    static QString formatEntries(const QList<SystemLogEntry>& entries);
    // The queue every export runs on.
    static SerialQueue& exportQueue();

signals:
    void exportingChanged(bool exporting);
    // On the main thread when an export ended: the file written, or empty after a failure.
    void finished(const QString& path);

private:
    void setExporting(bool exporting);

    Services m_services;
    bool m_exporting = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
