#include "platform/sampler/linux/LinuxStackSampler.h"

#include "base/SignalStack.h"
#include "platform/paths/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace {

// The image a frame lies in: the file name after " from ", when gdb gives one.
QString imageOf(const QString& rest) {
    const qsizetype from = rest.lastIndexOf(QStringLiteral(" from "));
    if (from < 0) return QStringLiteral("?");
    return QFileInfo(rest.mid(from + 6).trimmed()).fileName();
}

// "#3  0x00007f... in QEventLoop::exec(QFlags<...>) () from /lib/libQt6Core.so.6" gives
// "QEventLoop::exec(QFlags<...>)": the arguments are the last parenthesised group.
SampledFrame parseFrame(QString text) {
    SampledFrame frame;
    static const QRegularExpression address(QStringLiteral("^0x[0-9a-fA-F]+ in "));
    text.remove(address);
    frame.image = imageOf(text);
    qsizetype end = text.size();
    const qsizetype from = text.lastIndexOf(QStringLiteral(" from "));
    if (from >= 0) end = from;
    const qsizetype at = text.lastIndexOf(QStringLiteral(" at "), end - 1);
    if (at >= 0 && text.indexOf(QLatin1Char(')'), at) < 0) end = at;
    QString head = text.left(end).trimmed();
    if (head.endsWith(QLatin1Char(')'))) {
        int depth = 0;
        for (qsizetype i = head.size() - 1; i >= 0; --i) {
            if (head[i] == QLatin1Char(')')) ++depth;
            else if (head[i] == QLatin1Char('(') && --depth == 0) {
                head = head.left(i).trimmed();
                break;
            }
        }
    }
    frame.symbol = head.isEmpty() ? QStringLiteral("??") : head;
    return frame;
}

class GdbRun final : public LaunchedProcess, public std::enable_shared_from_this<GdbRun> {
public:
    GdbRun(ProcessLauncher& launcher, QString gdb, QString scratch, SampleRequest request, QString processName)
        : m_launcher(launcher), m_gdb(std::move(gdb)), m_scratch(std::move(scratch)), m_request(std::move(request)),
          m_processName(std::move(processName)) {}

    qint64 processIdentifier() const override {
        std::lock_guard lock(m_mutex);
        return m_current ? m_current->processIdentifier() : 0;
    }
    bool isRunning() const override {
        std::lock_guard lock(m_mutex);
        return !m_status.has_value();
    }
    void terminate() override {
        std::lock_guard lock(m_mutex);
        if (m_status) return;
        m_terminated = true;
        if (m_current) m_current->terminate();
    }
    int waitForExit() override {
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [this] { return m_status.has_value(); });
        return *m_status;
    }

    void run(ExitHandler onFinished) {
        const int status = sample();
        {
            std::lock_guard lock(m_mutex);
            m_status = status;
        }
        m_ended.notify_all();
        if (onFinished) onFinished(status);
    }

private:
    bool terminated() const {
        std::lock_guard lock(m_mutex);
        return m_terminated;
    }

    int sample() {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::seconds(std::max(1, m_request.seconds));
        std::vector<std::vector<SampledThread>> snapshots;
        do {
            if (terminated()) return 15;
            // The output goes to a file: while gdb holds the process stopped, nothing here
            // could drain a pipe.
            LaunchRequest launch{m_gdb,
                                 {QStringLiteral("-nx"), QStringLiteral("-batch"),
                                  QStringLiteral("-iex"), QStringLiteral("set debuginfod enabled off"),
                                  QStringLiteral("-iex"), QStringLiteral("set auto-load gdb-scripts off"),
                                  QStringLiteral("-iex"), QStringLiteral("set auto-load python-scripts off"),
                                  QStringLiteral("-ex"), QStringLiteral("set width 0"),
                                  QStringLiteral("-ex"), QStringLiteral("set print frame-arguments none"),
                                  QStringLiteral("-ex"), QStringLiteral("thread apply all bt"),
                                  QStringLiteral("-p"), QString::number(m_request.pid)},
                                 m_scratch};
            auto started = m_launcher.launch(launch);
            if (!started) return 1;
            {
                std::lock_guard lock(m_mutex);
                m_current = started.value();
                if (m_terminated) m_current->terminate();
            }
            m_current->waitForExit();
            {
                std::lock_guard lock(m_mutex);
                m_current.reset();
            }
            QFile output(m_scratch);
            std::vector<SampledThread> threads;
            if (output.open(QIODevice::ReadOnly)) threads = GdbStackSampler::parseBacktraces(QString::fromUtf8(output.readAll()));
            QFile::remove(m_scratch);
            if (threads.empty()) {
                // The process is gone or cannot be attached to.
                if (snapshots.empty() || !m_request.mayDie) return snapshots.empty() ? 1 : 0;
                break;
            }
            snapshots.push_back(std::move(threads));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (Clock::now() < deadline);
        if (terminated()) return 15;
        QFile file(m_request.file);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        const QByteArray text = GdbStackSampler::report(m_request, m_processName, snapshots).toUtf8();
        return file.write(text) == text.size() ? 0 : 1;
    }

    ProcessLauncher& m_launcher;
    const QString m_gdb;
    const QString m_scratch;
    const SampleRequest m_request;
    const QString m_processName;
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    std::shared_ptr<LaunchedProcess> m_current;
    std::optional<int> m_status;
    bool m_terminated = false;
};

}  // namespace

GdbStackSampler::GdbStackSampler(ProcessLauncher& launcher, const Paths& paths, QString gdb)
    : m_launcher(launcher), m_paths(paths), m_gdb(std::move(gdb)) {}

Result<std::shared_ptr<LaunchedProcess>> GdbStackSampler::start(const SampleRequest& request, ExitHandler onFinished) {
    if (!QFileInfo(m_gdb).isExecutable()) return Error{QStringLiteral("The stack sampler %1 is not installed").arg(m_gdb)};
    const Result<QString> temporary = m_paths.temporaryFolder();
    if (!temporary) return temporary.error();
    if (request.pid == getpid()) {
        // Our own descendants (gdb) may attach; nobody else gains anything.
        prctl(PR_SET_PTRACER, getpid(), 0, 0, 0);
    }
    static std::atomic<int> counter{0};
    const QString scratch = QStringLiteral("%1/stack-sample-%2-%3.out").arg(*temporary).arg(getpid()).arg(++counter);
    const QString name = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(request.pid))).fileName();
    auto run = std::make_shared<GdbRun>(m_launcher, m_gdb, scratch, request, name);
    std::thread([run, onFinished = std::move(onFinished)]() mutable {
        prepareSignalStackForThisThread();
        run->run(std::move(onFinished));
    }).detach();
    return std::shared_ptr<LaunchedProcess>(run);
}

QStringList GdbStackSampler::waitingFrames() const {
    // The C library's blocking calls as gdb names them (public names and glibc's internal
    // aliases), and the futex waits under mutexes and condition variables.
    return {
        QStringLiteral("poll"), QStringLiteral("__poll"), QStringLiteral("__GI___poll"),
        QStringLiteral("ppoll"), QStringLiteral("__ppoll"), QStringLiteral("__GI_ppoll"),
        QStringLiteral("epoll_wait"), QStringLiteral("__GI_epoll_wait"), QStringLiteral("epoll_pwait"),
        QStringLiteral("select"), QStringLiteral("__select"), QStringLiteral("__GI___select"),
        QStringLiteral("pselect"), QStringLiteral("__pselect"),
        QStringLiteral("read"), QStringLiteral("__read"), QStringLiteral("__libc_read"), QStringLiteral("__GI___libc_read"),
        QStringLiteral("recvmsg"), QStringLiteral("__libc_recvmsg"), QStringLiteral("__GI___recvmsg"),
        QStringLiteral("__futex_abstimed_wait_common"), QStringLiteral("__futex_abstimed_wait_common64"),
        QStringLiteral("__GI___futex_abstimed_wait_cancelable64"), QStringLiteral("futex_wait"),
        QStringLiteral("__lll_lock_wait"), QStringLiteral("__lll_lock_wait_private"), QStringLiteral("syscall"),
        QStringLiteral("pthread_cond_wait"), QStringLiteral("__pthread_cond_wait"), QStringLiteral("___pthread_cond_wait"),
        QStringLiteral("pthread_cond_timedwait"), QStringLiteral("___pthread_cond_timedwait64"),
        QStringLiteral("pthread_join"), QStringLiteral("__pthread_clockjoin_ex"),
        QStringLiteral("nanosleep"), QStringLiteral("__nanosleep"), QStringLiteral("__GI___nanosleep"),
        QStringLiteral("clock_nanosleep"), QStringLiteral("__clock_nanosleep"), QStringLiteral("__GI___clock_nanosleep"),
        QStringLiteral("wait4"), QStringLiteral("__wait4"), QStringLiteral("__GI___wait4"),
        QStringLiteral("waitpid"), QStringLiteral("__waitpid"), QStringLiteral("waitid"), QStringLiteral("__waitid"),
        QStringLiteral("__GI___waitid"),
        QStringLiteral("sigwait"), QStringLiteral("__sigwait"), QStringLiteral("sigtimedwait"), QStringLiteral("__sigtimedwait"),
        QStringLiteral("sigsuspend"), QStringLiteral("__sigsuspend"),
    };
}

std::vector<SampledThread> GdbStackSampler::parseBacktraces(const QString& gdbOutput) {
    // "Thread 2 (Thread 0x7f... (LWP 12346) "QXcbEventQueue"):" or "Thread 1 (LWP 12345 "tervalin"):"
    static const QRegularExpression header(QStringLiteral("^Thread \\d+ \\(.*LWP (\\d+)\\)?(?: \"(.*)\")?\\)?:\\s*$"));
    static const QRegularExpression frameLine(QStringLiteral("^#\\d+\\s+(.*)$"));
    std::vector<SampledThread> threads;
    for (const QString& raw : gdbOutput.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (const QRegularExpressionMatch m = header.match(line); m.hasMatch()) {
            SampledThread thread;
            thread.id = m.captured(1).toULongLong();
            thread.name = m.captured(2);
            threads.push_back(std::move(thread));
            continue;
        }
        if (threads.empty()) continue;
        if (const QRegularExpressionMatch m = frameLine.match(line); m.hasMatch()) {
            threads.back().frames.push_back(parseFrame(m.captured(1)));
        }
    }
    return threads;
}

QString GdbStackSampler::report(const SampleRequest& request, const QString& processName,
                                const std::vector<std::vector<SampledThread>>& snapshots) {
    struct ThreadSummary {
        QString name;
        int samples = 0;
        std::map<QString, int> stacks;  // joined frames -> count
    };
    std::map<quint64, ThreadSummary> threads;
    std::map<QString, int> tops;  // "symbol  (in image)" -> count
    for (const auto& snapshot : snapshots) {
        for (const SampledThread& thread : snapshot) {
            ThreadSummary& summary = threads[thread.id];
            if (!thread.name.isEmpty()) summary.name = thread.name;
            ++summary.samples;
            QStringList frames;
            for (const SampledFrame& frame : thread.frames) frames << frame.symbol + QStringLiteral("  (in ") + frame.image + QLatin1Char(')');
            ++summary.stacks[frames.join(QLatin1Char('\n'))];
            if (!thread.frames.empty()) ++tops[frames.first()];
        }
    }
    QString out;
    out += QStringLiteral("Analysis of sampling %1 (pid %2) every few milliseconds\n").arg(processName).arg(request.pid);
    out += QStringLiteral("Process:         %1 [%2]\n").arg(processName).arg(request.pid);
    out += QStringLiteral("Duration:        %1 seconds\n").arg(request.seconds);
    out += QStringLiteral("Samples:         %1\n\n").arg(snapshots.size());
    out += QStringLiteral("Call graph:\n");
    for (const auto& [id, summary] : threads) {
        out += QStringLiteral("    %1 Thread_%2").arg(summary.samples).arg(id);
        if (!summary.name.isEmpty()) out += QStringLiteral(": ") + summary.name;
        out += QLatin1Char('\n');
        // The stack seen most often, outermost frame first as a call graph reads.
        auto common = std::max_element(summary.stacks.begin(), summary.stacks.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
        if (common == summary.stacks.end() || common->first.isEmpty()) continue;
        QStringList frames = common->first.split(QLatin1Char('\n'));
        std::reverse(frames.begin(), frames.end());
        QString indent = QStringLiteral("      + ");
        for (const QString& frame : frames) {
            out += indent + QString::number(common->second) + QLatin1Char(' ') + frame + QLatin1Char('\n');
            indent.insert(indent.size() - 1, QLatin1Char(' '));
        }
    }
    out += QStringLiteral("\nSort by top of stack, same collapsed:\n");
    std::vector<std::pair<QString, int>> sorted(tops.begin(), tops.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [frame, count] : sorted) {
        out += QStringLiteral("        ") + frame.leftJustified(70) + QStringLiteral("  ") + QString::number(count) + QLatin1Char('\n');
    }
    out += QStringLiteral("\nSample analysis of process %1 written to file %2\n").arg(request.pid).arg(request.file);
    return out;
}
