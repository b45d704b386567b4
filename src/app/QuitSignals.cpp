#include "app/QuitSignals.h"

#include "base/RegularFile.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <semaphore.h>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT};

// How long the main thread has to take up a quit signal before the process ends without it:
// a main thread stuck in long work (a huge file, a stalled server) must not keep the program
// from ending when it is told to.
constexpr long kAnswerMilliseconds = 500;

// Posted by the handler (sem_post is async-signal-safe); the watcher thread waits on it.
sem_t g_signalled;
// Posted by the main thread when it takes up the quit.
sem_t g_answered;
std::atomic<int> g_lastSignal{0};

void onSignal(int signal)
{
    const int savedErrno = errno;
    const char byte = 1;
    g_lastSignal.store(signal, std::memory_order_relaxed);
    // Only async-signal-safe calls here; the event loop does the rest. A full socket already
    // holds a wake-up, so a failed write loses nothing.
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &byte, 1);
    ::sem_post(&g_signalled);
    errno = savedErrno;
}

// Waits for each signal, then for the main thread to take it up; when it does not in time,
// the signal's own default action ends the process.
void watchForUnansweredSignals()
{
    for (;;) {
        while (::sem_wait(&g_signalled) != 0) {}
        timespec deadline {};
        ::clock_gettime(CLOCK_REALTIME, &deadline);
        deadline.tv_nsec += kAnswerMilliseconds * 1'000'000;
        deadline.tv_sec += deadline.tv_nsec / 1'000'000'000;
        deadline.tv_nsec %= 1'000'000'000;
        int waited;
        while ((waited = ::sem_timedwait(&g_answered, &deadline)) != 0 && errno == EINTR) {}
        if (waited == 0)
            continue;
        const int signal = g_lastSignal.load(std::memory_order_relaxed);
        std::fprintf(stderr, "tervalin: the main thread did not take up signal %d within %ld ms; ending now\n",
                     signal, kAnswerMilliseconds);
        std::fflush(stderr);
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        ::_exit(128 + signal);
    }
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    m_status = install();
    if (!m_status) {
        std::fprintf(stderr, "tervalin: SIGTERM and SIGINT end the program without a clean quit: %s\n",
                     m_status.message().toLocal8Bit().constData());
    }
}

Status QuitSignals::install()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return Status::failure(QStringLiteral("Cannot make the signal socket: %1").arg(errnoText(errno)));
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [] {
        // Each signal read is taken up: one answer for each, so that the watcher waits for none.
        char buffer[16];
        for (ssize_t n; (n = ::read(g_pipe[0], buffer, sizeof buffer)) > 0;) {
            for (ssize_t i = 0; i < n; ++i)
                ::sem_post(&g_answered);
        }
        QCoreApplication::quit();
    });
    // One watcher for the process, never joined: it only ever waits, and ends with the process.
    static const bool watching = [] {
        if (::sem_init(&g_signalled, 0, 0) != 0 || ::sem_init(&g_answered, 0, 0) != 0)
            return false;
        std::thread(watchForUnansweredSignals).detach();
        return true;
    }();
    if (!watching)
        return Status::failure(QStringLiteral("Cannot make the signal semaphores: %1").arg(errnoText(errno)));
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kSignals) {
        if (::sigaction(sig, &action, nullptr) != 0) {
            const int error = errno;
            restoreDefaults();
            return Status::failure(
                QStringLiteral("Cannot handle signal %1: %2").arg(sig).arg(errnoText(error)));
        }
    }
    m_installed = true;
    return Status::success();
}

void QuitSignals::restoreDefaults()
{
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (int sig : kSignals) {
        if (::sigaction(sig, &fallback, nullptr) != 0) {
            std::fprintf(stderr, "tervalin: cannot restore the default action of signal %d: %s\n", sig,
                         errnoText(errno).toLocal8Bit().constData());
        }
    }
}

QuitSignals::~QuitSignals()
{
    if (m_installed)
        restoreDefaults();
}
