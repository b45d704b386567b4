#pragma once

#include "base/Scheduler.h"
#include "platform/launcher/ProcessLauncher.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

// What one successful child run found (the child's object) and how long it took.
struct HelperResult {
    QString text;
    qint64 textLines = 0;
    qint64 chars = 0;
    qint64 barcodes = 0;
    qint64 payloads = 0;
    double minConf = 0;
    qint64 rev = 0;
    qint64 recognizerMs = 0;  // the child's own recognition time
    qint64 totalMs = 0;       // from just before the start to just after the end, in the parent
    qint64 cpuMs = 0;
};

// How a child run ended: a result, a recognition error of the engine (worth one more try), or
// any other failure, each message meant for the debug log.
struct HelperOutcome {
    enum class Kind { done, recognitionError, failed };
    Kind kind = Kind::failed;
    HelperResult result;
    QString message;
    qint64 ms = 0;  // recognitionError: the parent's total time

    static HelperOutcome done(HelperResult result) { return {Kind::done, std::move(result), {}, 0}; }
    static HelperOutcome recognitionError(QString message, qint64 ms)
    {
        return {Kind::recognitionError, {}, std::move(message), ms};
    }
    static HelperOutcome failed(QString message) { return {Kind::failed, {}, std::move(message), 0}; }
};

// Reads a finished child: the way it ended first (a signal is a kill or a crash, whatever the
// output says), then its exit status and object.
HelperOutcome helperOutcome(const Termination& termination, const QByteArray& output, qint64 totalMs,
                            std::chrono::seconds watchdog);

// Starts the program's own executable as the text-recognition child for one image file, guards
// it with a watchdog, waits for it and reads its answer. Blocks the calling thread until the
// child has ended; any thread but the main one.
class RecognizerHelperLauncher {
public:
    // Runs work on the main thread after a delay (the watchdog).
    using After = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    struct Services {
        ProcessLauncher& launcher;
        const Scheduler& clock;
        After after;
        QString executable = QStringLiteral("/proc/self/exe");
        std::chrono::seconds watchdog = std::chrono::seconds(150);
    };
    static constexpr qsizetype kOutputLimit = 1 << 20;

    explicit RecognizerHelperLauncher(Services services) : m_services(std::move(services)) {}

    HelperOutcome run(const QString& imagePath, bool barcodes, bool fast) const;

private:
    Services m_services;
};
