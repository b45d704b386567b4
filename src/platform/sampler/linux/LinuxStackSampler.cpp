#include "platform/sampler/linux/LinuxStackSampler.h"
#include "platform/process/linux/SignalContext.h"

#include "base/SignalStack.h"
#include "platform/sampler/linux/SymbolResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <map>
#include <mutex>
#include <optional>
#include <semaphore.h>
#include <sys/syscall.h>
#include <thread>
#include <ucontext.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr int kMaxFrames = 128;
constexpr auto kInterval = 10ms;
// A thread that has not run the handler by then (it blocks the signal, or sits in the
// kernel) is left out of the rest of the run.
constexpr auto kAnswerTime = 50ms;

// The one capture in flight: which thread is asked and how far it got, in one word so that
// the handler's claim and the sampler's withdrawal cannot both succeed.
enum Phase : std::uint64_t { idle = 0, asked = 1, writing = 2, written = 3 };
constexpr std::uint64_t slotState(pid_t thread, Phase phase)
{
    return (std::uint64_t(std::uint32_t(thread)) << 2) | phase;
}

struct CaptureSlot {
    std::atomic<std::uint64_t> state{idle};
    qint64 handlerTime = 0;  // nanoseconds from the handler's start to its end
    std::uintptr_t pc = 0;
    int count = 0;
    void* frames[kMaxFrames];
};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the handler needs a lock-free word");

CaptureSlot g_slot;
sem_t g_written;

// Runs on the interrupted thread. Only async-signal-safe work: an atomic claim, the clock, the unwind
// (backtrace() was loaded before the run, and the unwinder finds its tables without locks)
// into the slot's fixed buffer, and sem_post.
void onSampleSignal(int, siginfo_t*, void* context)
{
    const int savedErrno = errno;
    const pid_t self = pid_t(syscall(SYS_gettid));
    std::uint64_t expected = slotState(self, asked);
    if (g_slot.state.compare_exchange_strong(expected, slotState(self, writing), std::memory_order_acquire)) {
        timespec entered{}, left{};
        clock_gettime(CLOCK_MONOTONIC, &entered);
        g_slot.pc = context ? interruptedProgramCounter(context) : 0;
        g_slot.count = backtrace(g_slot.frames, kMaxFrames);
        clock_gettime(CLOCK_MONOTONIC, &left);
        g_slot.handlerTime =
            (left.tv_sec - entered.tv_sec) * 1'000'000'000LL + (left.tv_nsec - entered.tv_nsec);
        g_slot.state.store(slotState(self, written), std::memory_order_release);
        sem_post(&g_written);
    }
    errno = savedErrno;
}

// The handler on a free real-time signal for as long as it lives; then any request still
// pending is discarded (by ignoring the signal for a moment) and the old action returns.
class SignalClaim {
public:
    SignalClaim()
    {
        for (int sig = SIGRTMIN + 1; sig <= SIGRTMAX; ++sig) {
            struct sigaction old {};
            if (sigaction(sig, nullptr, &old) != 0)
                continue;
            if ((old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL)
                continue;
            struct sigaction action {};
            action.sa_sigaction = onSampleSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
            if (sigaction(sig, &action, nullptr) != 0)
                continue;
            m_signal = sig;
            m_old = old;
            return;
        }
    }
    ~SignalClaim()
    {
        if (!m_signal)
            return;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        // Restoring the action cannot fail for a signal that could be claimed; should it, the
        // signal stays claimed (a later run takes another) and standard error says why.
        if (sigaction(m_signal, &ignore, nullptr) != 0 || sigaction(m_signal, &m_old, nullptr) != 0) {
            std::fprintf(stderr, "tervalin: the stack sampler cannot give back signal %d: %s\n", m_signal,
                         std::strerror(errno));
        }
    }
    SignalClaim(const SignalClaim&) = delete;
    SignalClaim& operator=(const SignalClaim&) = delete;

    int signal() const { return m_signal; }

private:
    int m_signal = 0;
    struct sigaction m_old {};
};

timespec monotonicIn(std::chrono::nanoseconds delay)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto total = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec) + delay;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(total);
    return {time_t(seconds.count()), long((total - seconds).count())};
}

// One thread's return addresses, the interrupted instruction first; nothing when the thread
// did not answer in time or has ended.
std::optional<std::vector<std::uintptr_t>> capture(pid_t process, pid_t thread, int sig,
                                                   LinuxStackSampler::HandlerTimes& times)
{
    g_slot.state.store(slotState(thread, asked), std::memory_order_release);
    if (syscall(SYS_tgkill, process, thread, sig) != 0) {
        g_slot.state.store(idle, std::memory_order_relaxed);
        return std::nullopt;
    }
    const timespec deadline = monotonicIn(kAnswerTime);
    while (sem_clockwait(&g_written, CLOCK_MONOTONIC, &deadline) != 0) {
        if (errno == EINTR)
            continue;
        std::uint64_t expected = slotState(thread, asked);
        if (g_slot.state.compare_exchange_strong(expected, idle, std::memory_order_acq_rel))
            return std::nullopt;
        // The handler has begun and posts once its bounded unwind is done.
        while (sem_wait(&g_written) != 0 && errno == EINTR) {}
        break;
    }
    (void)g_slot.state.load(std::memory_order_acquire);
    times.longest = std::max(times.longest, g_slot.handlerTime);
    times.total += g_slot.handlerTime;
    ++times.captures;
    const int count = g_slot.count;
    // Skip the handler's own frames: the thread's stack starts at the interrupted address.
    int first = count > 2 ? 2 : 0;
    for (int i = 0; i < count; ++i) {
        if (g_slot.pc != 0 && std::uintptr_t(g_slot.frames[i]) == g_slot.pc) {
            first = i;
            break;
        }
    }
    std::vector<std::uintptr_t> frames;
    if (g_slot.pc != 0 && (count == 0 || std::uintptr_t(g_slot.frames[first]) != g_slot.pc)) {
        frames.push_back(g_slot.pc);  // the unwind did not get past the handler
    } else {
        for (int i = first; i < count; ++i)
            frames.push_back(std::uintptr_t(g_slot.frames[i]));
    }
    g_slot.state.store(idle, std::memory_order_relaxed);
    return frames;
}

std::mutex g_timesMutex;
LinuxStackSampler::HandlerTimes g_lastRunTimes;

std::vector<pid_t> threadsOfThisProcess()
{
    std::vector<pid_t> threads;
    const QStringList entries =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const int id = entry.toInt(&ok);
        if (ok && id > 0)
            threads.push_back(pid_t(id));
    }
    return threads;
}

QString threadName(pid_t thread)
{
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

class SampleRun final : public LaunchedProcess {
public:
    explicit SampleRun(SampleRequest request) : m_request(std::move(request)) {}

    // The sample is taken in this process: there is no other process to name.
    qint64 processIdentifier() const override { return 0; }
    bool isRunning() const override
    {
        std::lock_guard lock(m_mutex);
        return !m_status.has_value();
    }
    void terminate() override
    {
        std::lock_guard lock(m_mutex);
        if (m_status)
            return;
        m_terminated = true;
        m_wake.notify_all();
    }
    int waitForExit() override
    {
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [this] { return m_status.has_value(); });
        return *m_status;
    }

    void run(const ExitHandler& onFinished)
    {
        const int status = sample();
        {
            std::lock_guard lock(m_mutex);
            m_status = status;
        }
        m_ended.notify_all();
        if (onFinished)
            onFinished(status);
    }

private:
    struct RawThread {
        pid_t id;
        std::vector<std::uintptr_t> frames;
    };

    // Waits out the interval; false once the run is terminated.
    bool pause(std::chrono::steady_clock::duration interval)
    {
        std::unique_lock lock(m_mutex);
        return !m_wake.wait_for(lock, interval, [this] { return m_terminated; });
    }

    int sample()
    {
        using Clock = std::chrono::steady_clock;
        const pid_t process = getpid();
        const pid_t self = pid_t(syscall(SYS_gettid));
        std::vector<std::vector<RawThread>> snapshots;
        std::map<pid_t, QString> names;
        LinuxStackSampler::HandlerTimes times;
        {
            // The unwinder is loaded on first use, which the handler must never do.
            void* warmUp[4];
            backtrace(warmUp, 4);
            SignalClaim claim;
            if (!claim.signal())
                return 1;
            std::vector<pid_t> silent;
            const auto deadline = Clock::now() + std::chrono::seconds(std::max(1, m_request.seconds));
            do {
                std::vector<RawThread> snapshot;
                for (pid_t thread : threadsOfThisProcess()) {
                    if (thread == self || std::find(silent.begin(), silent.end(), thread) != silent.end())
                        continue;
                    if (!names.count(thread))
                        names[thread] = threadName(thread);
                    std::optional<std::vector<std::uintptr_t>> frames =
                        capture(process, thread, claim.signal(), times);
                    if (!frames) {
                        if (QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(thread))) {
                            silent.push_back(thread);
                            snapshot.push_back({thread, {}});
                        }
                        continue;
                    }
                    snapshot.push_back({thread, std::move(*frames)});
                }
                snapshots.push_back(std::move(snapshot));
            } while (pause(kInterval) && Clock::now() < deadline);
        }
        {
            std::lock_guard lock(g_timesMutex);
            g_lastRunTimes = times;
        }
        if (!pause(0s))
            return 15;
        if (snapshots.empty())
            return 1;

        SymbolResolver resolver;
        std::map<std::pair<std::uintptr_t, bool>, SampledFrame> named;
        std::vector<std::vector<SampledThread>> sampled;
        sampled.reserve(snapshots.size());
        for (const auto& snapshot : snapshots) {
            std::vector<SampledThread> threads;
            for (const RawThread& raw : snapshot) {
                SampledThread thread{quint64(raw.id), names[raw.id], {}};
                for (std::size_t i = 0; i < raw.frames.size(); ++i) {
                    const std::pair key{raw.frames[i], i > 0};
                    auto known = named.find(key);
                    if (known == named.end())
                        known = named.emplace(key, resolver.resolve(key.first, key.second)).first;
                    thread.frames.push_back(known->second);
                }
                threads.push_back(std::move(thread));
            }
            sampled.push_back(std::move(threads));
        }
        QFile file(m_request.file);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        const QString name = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
        const QByteArray text = stackSampleReport(m_request, name, sampled).toUtf8();
        return file.write(text) == text.size() ? 0 : 1;
    }

    const SampleRequest m_request;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_ended;
    std::optional<int> m_status;
    bool m_terminated = false;
};

// The signal and the capture slot belong to the process, so one run goes at a time.
class Runs {
public:
    Runs() { sem_init(&g_written, 0, 0); }

    Result<std::shared_ptr<LaunchedProcess>> start(const SampleRequest& request, ExitHandler onFinished)
    {
        std::lock_guard lock(m_mutex);
        if (m_closed)
            return Error{QStringLiteral("The program is ending")};
        if (m_current && m_current->isRunning())
            return Error{QStringLiteral("A stack sample is already being taken")};
        if (m_thread.joinable()) {
            // A run's own finishing handler may start the next one.
            if (m_thread.get_id() == std::this_thread::get_id())
                m_thread.detach();
            else
                m_thread.join();
        }
        auto run = std::make_shared<SampleRun>(request);
        m_current = run;
        m_thread = std::thread([run, onFinished = std::move(onFinished)] {
            prepareSignalStackForThisThread();
            run->run(onFinished);
        });
        return std::shared_ptr<LaunchedProcess>(run);
    }

    // At exit: ends the run still going and takes no more.
    void close()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        stop();
    }

    void stop()
    {
        std::thread thread;
        std::shared_ptr<SampleRun> run;
        {
            std::lock_guard lock(m_mutex);
            thread = std::move(m_thread);
            run = m_current;
        }
        if (run)
            run->terminate();
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
            thread.join();
        else if (thread.joinable())
            thread.detach();
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<SampleRun> m_current;
    std::thread m_thread;
    bool m_closed = false;
};

Runs& runs()
{
    // Never destroyed, so that a start during exit finds it closed. The exit handler is
    // registered with the first run, so it runs before the objects made earlier (the ones a
    // run's thread and finishing handler use) are destroyed.
    static Runs* instance = [] {
        auto* created = new Runs;
        std::atexit([] { runs().close(); });
        return created;
    }();
    return *instance;
}

}  // namespace

LinuxStackSampler::~LinuxStackSampler()
{
    runs().stop();
}

Result<std::shared_ptr<LaunchedProcess>> LinuxStackSampler::start(const SampleRequest& request,
                                                                  ExitHandler onFinished)
{
    if (request.pid != getpid())
        return Error{QStringLiteral("Only this program's own stacks can be sampled")};
    return runs().start(request, std::move(onFinished));
}

LinuxStackSampler::HandlerTimes LinuxStackSampler::lastRunHandlerTimes()
{
    std::lock_guard lock(g_timesMutex);
    return g_lastRunTimes;
}

QStringList LinuxStackSampler::waitingFrames() const
{
    // The C library's blocking calls under the names its symbol tables give them (public
    // names and internal aliases), and the futex waits under mutexes and condition variables.
    return {
        QStringLiteral("poll"),
        QStringLiteral("__poll"),
        QStringLiteral("__GI___poll"),
        QStringLiteral("ppoll"),
        QStringLiteral("__ppoll"),
        QStringLiteral("__GI_ppoll"),
        QStringLiteral("epoll_wait"),
        QStringLiteral("__GI_epoll_wait"),
        QStringLiteral("epoll_pwait"),
        QStringLiteral("select"),
        QStringLiteral("__select"),
        QStringLiteral("__GI___select"),
        QStringLiteral("pselect"),
        QStringLiteral("__pselect"),
        QStringLiteral("read"),
        QStringLiteral("__read"),
        QStringLiteral("__libc_read"),
        QStringLiteral("__GI___libc_read"),
        QStringLiteral("recvmsg"),
        QStringLiteral("__libc_recvmsg"),
        QStringLiteral("__GI___recvmsg"),
        QStringLiteral("__futex_abstimed_wait_common"),
        QStringLiteral("__futex_abstimed_wait_common64"),
        QStringLiteral("__GI___futex_abstimed_wait_cancelable64"),
        QStringLiteral("futex_wait"),
        QStringLiteral("__lll_lock_wait"),
        QStringLiteral("__lll_lock_wait_private"),
        QStringLiteral("syscall"),
        QStringLiteral("pthread_cond_wait"),
        QStringLiteral("__pthread_cond_wait"),
        QStringLiteral("___pthread_cond_wait"),
        QStringLiteral("pthread_cond_timedwait"),
        QStringLiteral("___pthread_cond_timedwait64"),
        QStringLiteral("pthread_join"),
        QStringLiteral("__pthread_clockjoin_ex"),
        QStringLiteral("nanosleep"),
        QStringLiteral("__nanosleep"),
        QStringLiteral("__GI___nanosleep"),
        QStringLiteral("clock_nanosleep"),
        QStringLiteral("__clock_nanosleep"),
        QStringLiteral("__GI___clock_nanosleep"),
        QStringLiteral("wait4"),
        QStringLiteral("__wait4"),
        QStringLiteral("__GI___wait4"),
        QStringLiteral("waitpid"),
        QStringLiteral("__waitpid"),
        QStringLiteral("waitid"),
        QStringLiteral("__waitid"),
        QStringLiteral("__GI___waitid"),
        QStringLiteral("sigwait"),
        QStringLiteral("__sigwait"),
        QStringLiteral("sigtimedwait"),
        QStringLiteral("__sigtimedwait"),
        QStringLiteral("sigsuspend"),
        QStringLiteral("__sigsuspend"),
    };
}
