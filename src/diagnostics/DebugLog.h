#pragma once

#include "base/Scheduler.h"
#include "base/SerialQueue.h"
#include "diagnostics/RotatingLogFile.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct Platform;

enum class DebugLogCategory {
    app,
    action,
    gesture,
    ocr,
    translate,
    cpu,
    clipboard,
    thumbnail,
    device,
    ui,
    err
};

// The fixed tag written in every line of the category ("APP", "TRANS", ...).
QString debugLogTag(DebugLogCategory category);

// `text` with its control characters and line separators written as escapes ("\n", "\r",
// "\t", "\u001B", "\u2028"), so that a value from outside (an application identifier, a
// device name) can neither break a log line nor forge one. Other text is kept as it is.
QString escapedLogText(const QString& text);

// The folders under "Logs" that diagnostics fill.
enum class DiagnosticsFolder { failedCaptures, cpuSamples, crashReports };
QString diagnosticsFolderName(DiagnosticsFolder folder);

// The program's debug log: every line goes to the system log, to the timeline pair of
// rotating files and, when notable, to the milestone pair. A line that repeats the previous
// one at once is counted instead of written. All state lives on the log's own serial queue,
// so logging is cheap for the caller and safe from any thread.
//
// Components log through the type-level log(); the program and the tests decide which
// instance is shared.
class DebugLog {
public:
    explicit DebugLog(Platform& platform, QTimeZone zone = QTimeZone::systemTimeZone());
    ~DebugLog();  // writes what is queued
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    // --- Type-level operations on the shared instance ---
    static void log(DebugLogCategory category, const QString& message, bool notable = false);
    static void flush();
    static void start();
    static void stop();
    // The shared instance; only valid once one was set. Before that, and after it is
    // cleared, the type-level operations do nothing.
    static DebugLog& shared();
    // Makes `log` the shared instance (the program at start-up, the tests over simulated
    // services); the caller keeps it alive for as long as it is shared.
    static void setShared(DebugLog* log);

    // --- The same on this instance ---
    void logLine(DebugLogCategory category, const QString& message, bool notable = false);
    // Writes a pending repeat count; returns when every line queued before it is written.
    // Never call from the log's own queue.
    void flushLog();
    // Writes what is queued, then stops: a line logged later is written, undated, to standard
    // error only. For the quit path and the end of the process, so that no line is formatted
    // while static objects are destroyed; the shared instance is also stopped at exit.
    void stopLog();
    bool isStopped() const { return m_stopped.load(); }
    // Starts the session: notes whether the previous run ended cleanly, opens the files,
    // numbers the session and writes the start line and the environment header.
    void startLog();

    bool previousSessionDirty() const { return m_previousSessionDirty.load(); }
    // The current session's number (0 before the session start). Waits for the queue.
    qint64 sessionNumber();

    // "Logs" in the application-support folder, made on first use; absent when it cannot be.
    std::optional<QString> logsFolder() const;
    // A subfolder of "Logs", made when missing; absent only when logsFolder() is.
    std::optional<QString> diagnosticsFolder(DiagnosticsFolder folder) const;
    // Entries of `folder` (hidden ones skipped), oldest first by modification time.
    static QStringList filesByModificationDate(const QString& folder);
    // Keeps the `keep` newest entries of `folder` and deletes the others.
    static void pruneFolder(const QString& folder, int keep);

    // Keeps the image of a capture that gave no text, in the background; the folder keeps
    // its 5 newest files.
    void saveFailedCapture(const QImage& image, const QString& tag);

    QStringList environmentHeader() const;
    QString screensDescription() const;
    QString permissionsSummary() const;
    QString displayUnderPointerDescription() const;
    static QString imageDescription(const QImage& image);

    // The report text's first part: heading, export time, session, log folder and the
    // contents of the milestone and timeline pairs, after writing any pending repeat count.
    // Never call from the log's own queue.
    QString debugLogSection();

    // A time as the log lines write it ("yyyy-MM-dd HH:mm:ss.SSS X").
    QString logStamp(TimePoint date) const { return stamp(date); }
    // A time for file and folder names of the diagnostics ("yyyy-MM-dd HH.mm.ss", local time).
    QString fileNameStamp(TimePoint date) const;
    const QString& appName() const { return m_appName; }
    const QString& bundleIdentifier() const { return m_bundleIdentifier; }

    // The line as written to the files, newline included; the message escaped.
    QString formatLine(DebugLogCategory category, const QString& message, TimePoint date) const;

    // Runs `work` on the log's queue after writing any pending repeat count, and waits; for
    // readers of the files such as a report. Never call from the log's own queue.
    void syncAfterFlush(
        const std::function<void(const RotatingLogFile* timeline, const RotatingLogFile* milestone)>& work);

    Platform& platform() const { return m_platform; }
    SerialQueue& queue() { return m_queue; }

private:
    void writeAfterStop(DebugLogCategory category, const QString& message) const;
    void writeLine(DebugLogCategory category, const QString& message, TimePoint date, bool notable);
    void writeUnfolded(DebugLogCategory category, const QString& message, TimePoint date, bool notable,
                       QString body, bool toSystemLog = true);
    void flushRepeats();
    void startSession(const QStringList& header, TimePoint launch, bool previousRunDirty);
    QString stamp(TimePoint date) const;

    Platform& m_platform;
    QTimeZone m_zone;
    QString m_bundleIdentifier;
    QString m_appName;
    std::atomic<bool> m_previousSessionDirty{false};
    std::atomic<bool> m_stopped{false};

    mutable std::once_flag m_logsFolderOnce;
    mutable std::optional<QString> m_logsFolder;

    // Touched on m_queue only.
    std::unique_ptr<RotatingLogFile> m_timeline;
    std::unique_ptr<RotatingLogFile> m_milestone;
    qint64 m_sessionNumber = 0;
    qint64 m_sequence = 0;
    bool m_didStart = false;
    std::optional<QString> m_lastBody;
    qint64 m_repeatCount = 0;
    std::optional<TimePoint> m_lastRepeatDate;
    struct EarlyLine {
        DebugLogCategory category;
        QString message;
        TimePoint date;
        bool notable;
    };
    std::vector<EarlyLine> m_early;  // logged before the session, written after its header

    SerialQueue m_queue;  // last: stops (draining) before the fields above go
};
