/*
 * Stands in for real process launching: launch() starts nothing and hands out a Process object
 * that stays running until finish() is called on it. The stored status marks the end, and the
 * process's mutex and condition variable join finish() to the waiting calls. terminate() merely
 * notes the request, so by itself it wakes no waiter.
 */
#include "platform/launcher/sim/SimProcessLauncher.h"

bool SimProcessLauncher::Process::isRunning() const
{
    std::lock_guard lock(m_mutex);
    return !m_status.has_value();
}

void SimProcessLauncher::Process::terminate()
{
    std::lock_guard lock(m_mutex);
    if (!m_status)
        m_terminateRequested = true;
}

bool SimProcessLauncher::Process::terminateRequested() const
{
    std::lock_guard lock(m_mutex);
    return m_terminateRequested;
}

int SimProcessLauncher::Process::waitForExit()
{
    return waitForTermination().code;
}

Termination SimProcessLauncher::Process::waitForTermination()
{
    std::unique_lock lock(m_mutex);
    m_ended.wait(lock, [this] { return m_status.has_value(); });
    return *m_status;
}

QByteArray SimProcessLauncher::Process::readStandardOutput(qsizetype limit)
{
    if (!request.captureStandardOutput)
        return {};
    std::unique_lock lock(m_mutex);
    m_ended.wait(lock, [this] { return m_status.has_value(); });
    if (m_outputRead)
        return {};
    // Reading uses the output up: with "abcdef" and a limit of 4 the first call gives "abcd", and
    // a later call gives nothing, not "ef".
    m_outputRead = true;
    return m_output.left(limit);
}

void SimProcessLauncher::Process::finish(int status)
{
    finish(Termination{false, status});
}

void SimProcessLauncher::Process::finish(Termination termination, QByteArray output)
{
    {
        std::lock_guard lock(m_mutex);
        // The first end wins: a second finish() changes neither status nor output and does not run
        // the handler again.
        if (m_status)
            return;
        m_status = termination;
        m_output = std::move(output);
    }
    // The lock is already released here: the mutex is not recursive, so a handler that calls
    // isRunning() would otherwise deadlock.
    m_ended.notify_all();
    if (m_onExit)
        m_onExit(termination.code);
}

Result<std::shared_ptr<LaunchedProcess>> SimProcessLauncher::launch(const LaunchRequest& request,
                                                                    ExitHandler onExit)
{
    std::lock_guard lock(m_mutex);
    if (m_failure) {
        QString message = *m_failure;
        m_failure.reset();
        return Error{message};
    }
    auto process = std::make_shared<Process>(request, std::move(onExit), ++m_lastPid);
    m_launches.push_back(process);
    return std::shared_ptr<LaunchedProcess>(process);
}

std::deque<std::shared_ptr<SimProcessLauncher::Process>> SimProcessLauncher::launches() const
{
    std::lock_guard lock(m_mutex);
    return m_launches;
}

void SimProcessLauncher::failNextLaunch(QString message)
{
    std::lock_guard lock(m_mutex);
    m_failure = std::move(message);
}
