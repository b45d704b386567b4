#include "platform/launcher/linux/LinuxProcessLauncher.h"

#include "base/SignalStack.h"

#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

class LinuxProcess final : public LaunchedProcess, public std::enable_shared_from_this<LinuxProcess> {
public:
    explicit LinuxProcess(pid_t pid) : m_pid(pid) {}

    qint64 processIdentifier() const override { return m_pid; }

    bool isRunning() const override
    {
        std::lock_guard lock(m_mutex);
        return !m_status.has_value() && !m_exited;
    }

    void terminate() override
    {
        // The child is signalled only while it has not been reaped, so its number can never
        // belong to another process by then.
        std::lock_guard lock(m_mutex);
        if (!m_exited)
            ::kill(m_pid, SIGTERM);
    }

    int waitForExit() override
    {
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [this] { return m_status.has_value(); });
        return *m_status;
    }

    void reap(ExitHandler onExit)
    {
        siginfo_t info{};
        // Wait without reaping first; the number stays ours until it is marked as exited.
        while (waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {}
        {
            std::lock_guard lock(m_mutex);
            m_exited = true;
        }
        int raw = 0;
        while (waitpid(m_pid, &raw, 0) < 0 && errno == EINTR) {}
        const int status = WIFSIGNALED(raw) ? WTERMSIG(raw) : WIFEXITED(raw) ? WEXITSTATUS(raw) : 1;
        {
            std::lock_guard lock(m_mutex);
            m_status = status;
        }
        m_ended.notify_all();
        if (onExit)
            onExit(status);
    }

private:
    const pid_t m_pid;
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_exited = false;
    std::optional<int> m_status;
};

QString errnoText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

}  // namespace

Result<std::shared_ptr<LaunchedProcess>> LinuxProcessLauncher::launch(const LaunchRequest& request,
                                                                      ExitHandler onExit)
{
    const QByteArray program = QFile::encodeName(request.program);
    std::vector<QByteArray> storage;
    storage.push_back(program);
    for (const QString& argument : request.arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : storage)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray output = request.standardOutputFile.isEmpty()
                                  ? QByteArray("/dev/null")
                                  : QFile::encodeName(request.standardOutputFile);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with default signal handling, whatever this process changed.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        return Error{QStringLiteral("Cannot start %1: %2").arg(request.program, errnoText(error))};
    }
    auto process = std::make_shared<LinuxProcess>(pid);
    std::thread([process, onExit = std::move(onExit)]() mutable {
        prepareSignalStackForThisThread();
        process->reap(std::move(onExit));
    }).detach();
    return std::shared_ptr<LaunchedProcess>(process);
}
