#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// What to start: a program (a path, or a name looked for on the search path) and its argument
// vector, passed to it as they are (never through a shell). Standard input and standard error are the null device; standard output is the
// null device, a file that is created (or emptied) for it, or a pipe that the parent reads.
struct LaunchRequest {
    QString program;
    QStringList arguments;
    QString standardOutputFile;
    // Standard output goes to a pipe read by LaunchedProcess::readStandardOutput().
    bool captureStandardOutput = false;
    // "NAME=value" entries set over the inherited environment.
    QStringList environment = {};
};

// How a process ended: its exit code, or the number of the signal that ended it.
struct Termination {
    bool signalled = false;
    int code = 0;
    friend bool operator==(const Termination&, const Termination&) = default;
};

// A child process that was started. Safe from any thread.
class LaunchedProcess {
public:
    virtual ~LaunchedProcess() = default;
    virtual qint64 processIdentifier() const = 0;
    virtual bool isRunning() const = 0;
    // Asks a running process to end (SIGTERM); does nothing once it has ended.
    virtual void terminate() = 0;
    // Blocks until the process has ended and returns its termination status.
    virtual int waitForExit() = 0;
    // Blocks until the process has ended and tells whether a signal ended it.
    virtual Termination waitForTermination() { return {false, waitForExit()}; }
    // With a captured standard output: reads it to its end (the process closed it, normally by
    // ending), keeping the first `limit` bytes and draining the rest so that the process never
    // blocks on a full pipe. Empty without a captured output, and on every later call.
    virtual QByteArray readStandardOutput(qsizetype limit) { return {}; }
};

// Called once, on a thread of the launcher's choosing, with the termination status: the exit
// code, or the number of the signal that ended the process.
using ExitHandler = std::function<void(int status)>;

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    virtual Result<std::shared_ptr<LaunchedProcess>> launch(const LaunchRequest& request,
                                                            ExitHandler onExit = {}) = 0;
};
