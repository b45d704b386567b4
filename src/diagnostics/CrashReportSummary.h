#pragma once

#include "base/Scheduler.h"
#include "json/JsonValue.h"

#include <QString>
#include <QStringList>

#include <optional>

// One system crash report of this program, accepted for collection.
struct SystemReport {
    QString url;        // the report file
    TimePoint date;     // its content modification time
    JsonObject header;  // the parsed first line

    // The record of `file` when it is a crash report of this program (`processName`,
    // `bundleIdentifier`) written after `since`; absent otherwise.
    static std::optional<SystemReport> accept(const QString& file, const QString& processName,
                                              TimePoint since, const QString& bundleIdentifier);
};

// The first line of a report as a JSON object: only the first 4,096 bytes are read, and they
// must hold the line's end. Absent when the file cannot be read or the line is no object.
std::optional<JsonObject> readReportHeader(const QString& file);

// The debug-log lines that summarise a report: the "crash found" line, then, when the body
// can be read, the exception, termination, messages and the top 15 frames. A body over
// kMaxReportBodyBytes counts as unreadable.
QStringList summarizeCrashReport(const SystemReport& report);

constexpr qint64 kMaxReportBodyBytes = 16 * 1024 * 1024;
