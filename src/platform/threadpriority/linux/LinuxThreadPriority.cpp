#include "platform/threadpriority/linux/LinuxThreadPriority.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <sched.h>
#include <sys/resource.h>

namespace {

// The round-robin priority asked for: below what audio servers ask (about 20), above every
// normal thread.
constexpr quint32 kRealtimePriority = 10;
// The nice value asked for where real-time scheduling is refused.
constexpr int kNiceLevel = -10;
// The processor time (µs) a real-time thread may take without waiting: RealtimeKit's default
// ceiling, which it requires the process's hard limit to stay under.
constexpr rlim_t kRealtimeLimitUs = 200000;
// How long a request to RealtimeKit may take before it counts as refused.
constexpr int kTimeoutMs = 5000;

void leaveRealtime(int)
{
    // The thread that ran past the soft limit (the kernel signals the running one): normal
    // scheduling again, long before the hard limit ends the process.
    const sched_param normal{};
    sched_setscheduler(0, SCHED_OTHER, &normal);
}

// Limits the real-time processor time as RealtimeKit requires and catches its warning; false,
// with the reason, when the limit cannot be set.
bool limitRealtime(QString& reason)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const rlim_t hard = limit.rlim_max == RLIM_INFINITY ? kRealtimeLimitUs : std::min(limit.rlim_max, kRealtimeLimitUs);
    limit = {hard / 2, hard};
    struct sigaction action {};
    action.sa_handler = leaveRealtime;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGXCPU, &action, nullptr) != 0 || setrlimit(RLIMIT_RTTIME, &limit) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// Calls a method of RealtimeKit; `replied` gets the error's text, empty on success.
void askRealtimeKit(const QString& method, const QList<QVariant>& arguments, std::function<void(QString)> replied)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.RealtimeKit1"),
                                       QStringLiteral("/org/freedesktop/RealtimeKit1"),
                                       QStringLiteral("org.freedesktop.RealtimeKit1"), method);
    call.setArguments(arguments);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        replied(QStringLiteral("no system bus"));
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [replied = std::move(replied)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         const QDBusPendingReply<> reply = *finished;
                         replied(reply.isError() ? reply.error().message() : QString());
                     });
}

}  // namespace

void LinuxThreadPriority::raise(qint64 threadId, std::function<void(Answer)> done)
{
    const auto raiseNice = [threadId](const QString& realtimeRefused, std::function<void(Answer)> done) {
        const QString nice = QStringLiteral("nice %1").arg(kNiceLevel);
        if (setpriority(PRIO_PROCESS, id_t(threadId), kNiceLevel) == 0) {
            done({Grant::raised, QStringLiteral("%1 (real-time refused: %2)").arg(nice, realtimeRefused)});
            return;
        }
        const QString direct = QString::fromLocal8Bit(std::strerror(errno));
        askRealtimeKit(QStringLiteral("MakeThreadHighPriority"), {quint64(threadId), qint32(kNiceLevel)},
                       [=, done = std::move(done)](const QString& error) {
                           if (error.isEmpty())
                               done({Grant::raised, QStringLiteral("%1 through RealtimeKit (real-time refused: %2)")
                                                        .arg(nice, realtimeRefused)});
                           else
                               done({Grant::unchanged,
                                     QStringLiteral("real-time refused: %1; %2 refused: %3, and by RealtimeKit: %4")
                                         .arg(realtimeRefused, nice, direct, error)});
                       });
    };
    QString reason;
    if (!limitRealtime(reason)) {
        raiseNice(QStringLiteral("cannot limit its processor time: %1").arg(reason), std::move(done));
        return;
    }
    askRealtimeKit(QStringLiteral("MakeThreadRealtime"), {quint64(threadId), kRealtimePriority},
                   [raiseNice, done = std::move(done)](const QString& error) mutable {
                       if (error.isEmpty())
                           done({Grant::realtime,
                                 QStringLiteral("round robin, priority %1, through RealtimeKit").arg(kRealtimePriority)});
                       else
                           raiseNice(error, std::move(done));
                   });
}
