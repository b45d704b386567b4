#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// What to start: a program and its argument vector, passed to it as they are (never through
// a shell). Standard input and standard error are the null device; standard output is the
// null device or a file that is created (or emptied) for it.
struct LaunchRequest {
    QString program;
    QStringList arguments;
    QString standardOutputFile;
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
};

// Called once, on a thread of the launcher's choosing, with the termination status: the exit
// code, or the number of the signal that ended the process.
using ExitHandler = std::function<void(int status)>;

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    virtual Result<std::shared_ptr<LaunchedProcess>> launch(const LaunchRequest& request, ExitHandler onExit = {}) = 0;
};

// posix_spawn, and one waiting thread per child that reaps it.
class LinuxProcessLauncher final : public ProcessLauncher {
public:
    Result<std::shared_ptr<LaunchedProcess>> launch(const LaunchRequest& request, ExitHandler onExit = {}) override;
};

// Records every launch; a test ends the processes when it wants to.
class SimProcessLauncher final : public ProcessLauncher {
public:
    class Process final : public LaunchedProcess {
    public:
        Process(LaunchRequest request, ExitHandler onExit, qint64 pid)
            : request(std::move(request)), m_onExit(std::move(onExit)), m_pid(pid) {}
        const LaunchRequest request;

        qint64 processIdentifier() const override { return m_pid; }
        bool isRunning() const override;
        void terminate() override;
        int waitForExit() override;
        bool terminateRequested() const;
        // Ends the process with `status` and runs its exit handler on the calling thread.
        void finish(int status);

    private:
        mutable std::mutex m_mutex;
        std::condition_variable m_ended;
        ExitHandler m_onExit;
        qint64 m_pid;
        std::optional<int> m_status;
        bool m_terminateRequested = false;
    };

    Result<std::shared_ptr<LaunchedProcess>> launch(const LaunchRequest& request, ExitHandler onExit = {}) override;

    std::deque<std::shared_ptr<Process>> launches() const;
    // The next launch fails with this message.
    void failNextLaunch(QString message);

private:
    mutable std::mutex m_mutex;
    std::deque<std::shared_ptr<Process>> m_launches;
    std::optional<QString> m_failure;
    qint64 m_lastPid = 10000;
};
