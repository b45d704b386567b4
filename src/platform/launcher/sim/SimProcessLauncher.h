#pragma once

#include "platform/launcher/ProcessLauncher.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// Records every launch; a test ends the processes when it wants to.
class SimProcessLauncher final : public ProcessLauncher {
public:
    class Process final : public LaunchedProcess {
    public:
        Process(LaunchRequest request, ExitHandler onExit, qint64 pid)
            : request(std::move(request)), m_onExit(std::move(onExit)), m_pid(pid)
        {}
        const LaunchRequest request;

        qint64 processIdentifier() const override { return m_pid; }
        bool isRunning() const override;
        void terminate() override;
        int waitForExit() override;
        Termination waitForTermination() override;
        // Waits for the end, then gives the output that finish() wrote (cut to `limit`), once.
        QByteArray readStandardOutput(qsizetype limit) override;
        bool terminateRequested() const;
        // Ends the process with `status` and runs its exit handler on the calling thread.
        void finish(int status);
        // Ends it as a process that wrote `output` to its standard output and then ended.
        void finish(Termination termination, QByteArray output = {});

    private:
        mutable std::mutex m_mutex;
        std::condition_variable m_ended;
        ExitHandler m_onExit;
        qint64 m_pid;
        std::optional<Termination> m_status;
        QByteArray m_output;
        bool m_outputRead = false;
        bool m_terminateRequested = false;
    };

    Result<std::shared_ptr<LaunchedProcess>> launch(const LaunchRequest& request,
                                                    ExitHandler onExit = {}) override;

    std::deque<std::shared_ptr<Process>> launches() const;
    // The next launch fails with this message.
    void failNextLaunch(QString message);

private:
    mutable std::mutex m_mutex;
    std::deque<std::shared_ptr<Process>> m_launches;
    std::optional<QString> m_failure;
    qint64 m_lastPid = 10000;
};
