#pragma once

#include "base/Scheduler.h"
#include "platform/process/ProcessInfo.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class DebugLog;
struct Platform;

// Watches the process's own CPU use every two seconds and traces busy stretches in the debug
// log's "cpu" lines: a first line after a few seconds of high use, progress lines at growing
// intervals, a closing line when it calms down, and an hourly summary whatever the load. The
// first lines of a stretch may also take a stack sample of the process into "CPUSamples".
// It only observes. The ticks run on the thread of the scheduler it is given, one wake-up each;
// its state is touched only under its lock.
class CPUWatchdog {
public:
    struct Reading {
        double uptime = 0;    // seconds of system uptime
        double cpu = 0;       // CPU seconds of the process so far
        double childCPU = 0;  // CPU seconds of its reaped children so far
    };
    using ThreadTimes = std::map<quint64, ThreadCPUTime>;

    struct BusyStretch {
        Reading start;
        Reading lastBusy;
        double peakPercent = 0;
        int quietTicks = 0;
        bool reported = false;
        bool sampled = false;
        Reading mark;
        ThreadTimes threadsAtMark;
        double nextUpdateAt = 0;
        double updateEvery = 60;
        std::vector<quint64> busyThreadIDs;
    };

    struct RankedThread {
        quint64 id = 0;
        QString name;
        double percent = 0;
    };

    static constexpr double kStartPercent = 40;
    static constexpr double kStayBusyPercent = 20;
    static constexpr int kQuietTicksToEnd = 2;
    static constexpr double kFirstLineDelay = 6;
    static constexpr double kFirstUpdateInterval = 60;
    static constexpr double kMaxUpdateInterval = 900;
    static constexpr double kSummaryInterval = 3600;
    static constexpr double kThreadFloorPercent = 1;
    static constexpr std::size_t kThreadsNamed = 4;
    static constexpr double kSampleSpacing = 600;
    static constexpr int kSampleSeconds = 3;
    static constexpr int kSamplesKept = 5;

    // `timers` runs the two-second tick and the sampler's time limit; its work may run on any
    // thread. A tick that has begun ends before the destructor returns; none runs after it.
    CPUWatchdog(DebugLog& log, Platform& platform, Scheduler& timers);
    ~CPUWatchdog();
    CPUWatchdog(const CPUWatchdog&) = delete;
    CPUWatchdog& operator=(const CPUWatchdog&) = delete;

    // Starts the two-second ticks; the calling thread is named "main" in the lines. A second
    // call does nothing. There is no stop.
    void start();
    // Returns once a tick under way has ended.
    void waitForQueue();

    static QString formatPercent(double percent);
    static QString formatDuration(double seconds);
    static std::vector<RankedThread> rankBusyThreads(const ThreadTimes& before, const ThreadTimes& now,
                                                     double interval);
    QString describeBusyThreads(const std::vector<RankedThread>& threads) const;

    // Reading a stack sample report.
    static QString parseSampleReport(const QString& report, const QStringList& waitingFrames);
    static QString busyThreadLabels(const std::vector<quint64>& ids, const QString& report);
    static std::optional<QString> threadLabel(quint64 id, const QString& report);
    // The C library's and the kernel's waiting calls by their public names, and the aliases
    // this platform's sampler adds.
    QStringList waitingFrames() const;

private:
    void armTimer();
    void tick();
    Reading readUsage() const;
    void logHourlySummary(const Reading& r, double percent);
    void reportBusyStretch(BusyStretch& stretch, const Reading& r);
    void logBackToNormal(const BusyStretch& stretch);
    void runCPUSample(BusyStretch& stretch, double now);
    void sampleFinished(int status, const QString& file, const QString& fileName,
                        const std::vector<quint64>& busyThreadIDs, const QString& folder);
    QString memoryFigure() const;
    void log(const QString& message, bool notable);

    DebugLog& m_log;
    Platform& m_platform;
    Scheduler& m_timers;

    // Held by each scheduled tick as well, so that a tick the scheduler has already taken out
    // finds the watchdog stopped instead of gone.
    struct Lock {
        std::mutex mutex;
        bool stopped = false;
    };
    std::shared_ptr<Lock> m_lock = std::make_shared<Lock>();

    // Touched under m_lock only.
    std::optional<Scheduler::TimerId> m_timer;
    quint64 m_mainThreadID = 0;
    std::optional<Reading> m_lastReading;
    std::optional<BusyStretch> m_busy;
    std::optional<Reading> m_hourStart;
    double m_hourPeak = 0;
    std::optional<double> m_lastSampleAt;
};
