/*
 * Starts a child with posix_spawnp and gives the caller an object that a detached thread shares.
 * That thread waits for the child to end, records how it ended, wakes the waiting callers and then
 * calls the exit handler. The recording has two steps: m_exited is set while the child is still a
 * zombie, and m_status after it has been reaped. The mutex guards both, and with them the read end
 * of the output pipe.
 */
#include "platform/launcher/linux/LinuxProcessLauncher.h"

#include "base/SignalStack.h"

#include <QFile>

#include <algorithm>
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

// Between the two steps of reap(), isRunning() is already false and terminate() does nothing,
// while waitForTermination() still blocks until the status is there.
class LinuxProcess final : public LaunchedProcess, public std::enable_shared_from_this<LinuxProcess> {
public:
    LinuxProcess(pid_t pid, int outputFd) : m_pid(pid), m_outputFd(outputFd) {}
    ~LinuxProcess() override
    {
        if (m_outputFd >= 0)
            ::close(m_outputFd);
    }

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

    // The bare number does not tell the two endings apart: exit code 15 and death by SIGTERM (15)
    // both give 15.
    int waitForExit() override { return waitForTermination().code; }

    Termination waitForTermination() override
    {
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [this] { return m_status.has_value(); });
        return *m_status;
    }

    QByteArray readStandardOutput(qsizetype limit) override
    {
        int fd = -1;
        {
            std::lock_guard lock(m_mutex);
            // Taking the descriptor out makes this call its only owner: a later call finds -1 and
            // returns empty, and the destructor does not close it again. Reading happens outside
            // the lock, so terminate() stays usable meanwhile.
            std::swap(fd, m_outputFd);
        }
        if (fd < 0)
            return {};
        QByteArray kept;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            // With a limit of 100000 and full reads of 65536 bytes, the first keeps 65536, the
            // second 34464 and later ones nothing, but reading goes on to the end.
            const qsizetype room = std::max<qsizetype>(0, limit - kept.size());
            kept.append(buffer, std::min<qsizetype>(room, n));
        }
        ::close(fd);
        return kept;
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
        const Termination status = WIFSIGNALED(raw) ? Termination{true, WTERMSIG(raw)}
                                   : WIFEXITED(raw) ? Termination{false, WEXITSTATUS(raw)}
                                                    : Termination{false, 1};
        {
            std::lock_guard lock(m_mutex);
            m_status = status;
        }
        m_ended.notify_all();
        // Called without the lock and after the status is stored, so the handler may use the
        // process object, and waitForExit() returns at once there.
        if (onExit)
            onExit(status.code);
    }

private:
    const pid_t m_pid;
    int m_outputFd;
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_exited = false;
    std::optional<Termination> m_status;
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
    // argv will point into these arrays, so they are complete before the pointers are taken and
    // live until the spawn.
    std::vector<QByteArray> storage;
    storage.push_back(program);
    for (const QString& argument : request.arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : storage)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    // The environment: the inherited one with the request's entries set over it.
    std::vector<QByteArray> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const QByteArray text(*entry);
        const qsizetype equals = text.indexOf('=');
        const QByteArray name = text.left(equals);
        // With "LANG=C" requested, an inherited "LANG=en_US.UTF-8" is left out here, so the child
        // sees one LANG.
        const bool replaced =
            std::any_of(request.environment.begin(), request.environment.end(),
                        [&](const QString& set) { return set.section(u'=', 0, 0).toLocal8Bit() == name; });
        if (!replaced)
            environment.push_back(text);
    }
    for (const QString& entry : request.environment)
        environment.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& item : environment)
        envp.push_back(item.data());
    envp.push_back(nullptr);

    // Both ends close on exec; the child gets the writing end as its standard output.
    int pipeFds[2] = {-1, -1};
    if (request.captureStandardOutput && ::pipe2(pipeFds, O_CLOEXEC) != 0)
        return Error{QStringLiteral("Cannot start %1: %2").arg(request.program, errnoText(errno))};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray output = request.standardOutputFile.isEmpty()
                                  ? QByteArray("/dev/null")
                                  : QFile::encodeName(request.standardOutputFile);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The duplicate on descriptor 1 does not carry close-on-exec, so it survives the exec while
    // both original ends close.
    if (request.captureStandardOutput)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with default signal handling, whatever this process changed.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // A blocked-signal mask is inherited through exec, so an empty one is set explicitly.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    // A name without a slash is looked for on the search path, as a shell would find it.
    const int error = posix_spawnp(&pid, program.constData(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent's writing end has to go, or reading the pipe would never reach its end.
    if (pipeFds[1] >= 0)
        ::close(pipeFds[1]);
    if (error != 0) {
        if (pipeFds[0] >= 0)
            ::close(pipeFds[0]);
        return Error{QStringLiteral("Cannot start %1: %2").arg(request.program, errnoText(error))};
    }
    auto process = std::make_shared<LinuxProcess>(pid, pipeFds[0]);
    // The thread's shared pointer keeps the object alive until the child is reaped, even if the
    // caller drops its own at once.
    std::thread([process, onExit = std::move(onExit)]() mutable {
        prepareSignalStackForThisThread();
        process->reap(std::move(onExit));
    }).detach();
    return std::shared_ptr<LaunchedProcess>(process);
}
