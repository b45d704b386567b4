#include "app/QuitSignals.h"

#include "base/RegularFile.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT};

void onSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // Only async-signal-safe calls here; the event loop does the rest. A full socket already
    // holds a wake-up, so a failed write loses nothing.
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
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
        char buffer[16];
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {}
        QCoreApplication::quit();
    });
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
