/*
 * Measures the process's CPU use every two seconds and logs hourly summaries and stretches of high
 * use, with a stack sample to show where the time goes. start() takes the base reading and arms a
 * timer; its callback arms the next one and calls tick(), which compares the new reading with the
 * last and opens, reports or ends the busy stretch. A report may launch the sampler, whose
 * completion callback logs the result through sampleFinished(). Ticks, start() and the destructor
 * exclude each other through the mutex in m_lock, which the timer callbacks share so that it
 * outlives the watchdog.
 */
#include "diagnostics/CPUWatchdog.h"

#include "diagnostics/BackgroundScheduler.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/sampler/StackSampler.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

QString trimBlanksAndTabs(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

// The C library's blocking calls by their public names, and the kernel's, that at the top of
// a stack in a sample report mean the thread waits. The sampler adds the internal aliases its
// symbol tables give them.
const QStringList& commonWaitingFrames()
{
    // parseSampleReport() compares whole symbols with these, so a variant needs its own entry, as
    // epoll_pwait and epoll_pwait2 have.
    static const QStringList frames{
        QStringLiteral("poll"),
        QStringLiteral("ppoll"),
        QStringLiteral("epoll_wait"),
        QStringLiteral("epoll_pwait"),
        QStringLiteral("epoll_pwait2"),
        QStringLiteral("select"),
        QStringLiteral("pselect"),
        QStringLiteral("pselect6"),
        QStringLiteral("read"),
        QStringLiteral("recv"),
        QStringLiteral("recvfrom"),
        QStringLiteral("recvmsg"),
        QStringLiteral("accept"),
        QStringLiteral("accept4"),
        QStringLiteral("futex"),
        QStringLiteral("futex_wait"),
        QStringLiteral("syscall"),
        QStringLiteral("pthread_cond_wait"),
        QStringLiteral("pthread_cond_timedwait"),
        QStringLiteral("pthread_join"),
        QStringLiteral("sem_wait"),
        QStringLiteral("sem_timedwait"),
        QStringLiteral("nanosleep"),
        QStringLiteral("clock_nanosleep"),
        QStringLiteral("wait4"),
        QStringLiteral("waitpid"),
        QStringLiteral("waitid"),
        QStringLiteral("sigwait"),
        QStringLiteral("sigwaitinfo"),
        QStringLiteral("sigtimedwait"),
        QStringLiteral("rt_sigtimedwait"),
        QStringLiteral("sigsuspend"),
        QStringLiteral("rt_sigsuspend"),
        QStringLiteral("pause"),
    };
    return frames;
}

}  // namespace

CPUWatchdog::CPUWatchdog(DebugLog& log, Platform& platform, Scheduler& timers)
    : m_log(log), m_platform(platform), m_timers(timers)
{}

// Taking the mutex waits for a tick in progress. cancel() removes a timer that is still pending; a
// callback that has already left the scheduler's queue sees `stopped` and returns before it
// touches this object.
CPUWatchdog::~CPUWatchdog()
{
    std::lock_guard lock(m_lock->mutex);
    m_lock->stopped = true;
    if (m_timer)
        m_timers.cancel(*m_timer);
}

// Has to be called on the main thread, because the caller's id is the one later labelled "main". A
// second call changes nothing.
void CPUWatchdog::start()
{
    const quint64 caller = m_platform.system.processInfo.currentThreadID();
    std::lock_guard lock(m_lock->mutex);
    if (m_timer)
        return;
    m_mainThreadID = caller;
    // One reading serves as the base of both the first tick and the first hourly summary.
    const Reading first = readUsage();
    m_lastReading = first;
    m_hourStart = first;
    armTimer();
}

// Returns once a tick in progress has let go of the mutex; it does not wait for a tick that is not
// yet due.
void CPUWatchdog::waitForQueue()
{
    std::lock_guard lock(m_lock->mutex);
}

// The tick runs on the scheduler's thread itself: handing it to another thread would cost a
// second wake-up every two seconds.
void CPUWatchdog::armTimer()
{
    // The caller holds the mutex, so the order is this mutex first, then the scheduler's own. That
    // works because BackgroundScheduler runs work with its mutex released. Arming before tick()
    // keeps the tick's own duration out of the two seconds and leaves m_timer naming the pending
    // timer for the destructor.
    m_timer = m_timers.schedule(2s, [this, shared = m_lock] {
        std::lock_guard lock(shared->mutex);
        if (shared->stopped)
            return;
        armTimer();
        tick();
    });
}

// The CPU figures are running totals, so callers work with the difference of two readings. The
// children's time is kept apart and does not enter the percentages.
CPUWatchdog::Reading CPUWatchdog::readUsage() const
{
    return {m_platform.system.processInfo.systemUptime(), m_platform.system.processInfo.cpuTime(),
            m_platform.system.processInfo.childrenCPUTime()};
}

void CPUWatchdog::log(const QString& message, bool notable)
{
    m_log.logLine(DebugLogCategory::cpu, message, notable);
}

QString CPUWatchdog::memoryFigure() const
{
    const std::optional<qint64> bytes = m_platform.system.processInfo.physicalFootprint();
    // Whole units of 1048576 bytes, cut and not rounded: 3145727 bytes give 2. An unknown
    // footprint shows as -1.
    return QString::number(bytes ? *bytes / 1048576 : -1);
}

void CPUWatchdog::tick()
{
    const Reading r = readUsage();
    // Without an earlier reading, or when the uptime has not advanced, there is no interval to
    // divide by; the reading just becomes the next base.
    if (!m_lastReading || r.uptime <= m_lastReading->uptime) {
        m_lastReading = r;
        return;
    }
    const Reading prev = *m_lastReading;
    m_lastReading = r;
    const double dt = r.uptime - prev.uptime;
    // 100 stands for one fully used core, so several threads can exceed it: 3 CPU seconds within 2
    // seconds give 150.
    const double percent = dt > 0 ? (r.cpu - prev.cpu) / dt * 100 : 0;

    // Comes before the returns below so that idle ticks count towards the hour too.
    logHourlySummary(r, percent);

    if (!m_busy) {
        if (percent < kStartPercent)
            return;
        BusyStretch stretch;
        // The load arose between the two readings, so the stretch begins at the earlier one.
        // Thread times are known just from now on, which is why the mark is the later reading.
        stretch.start = prev;
        stretch.lastBusy = r;
        stretch.peakPercent = percent;
        stretch.mark = r;
        stretch.threadsAtMark = m_platform.system.processInfo.threadTimes();
        m_busy = std::move(stretch);
        return;
    }

    BusyStretch& stretch = *m_busy;
    stretch.peakPercent = std::max(stretch.peakPercent, percent);
    if (percent >= kStayBusyPercent) {
        stretch.lastBusy = r;
        // Quiet ticks have to be consecutive to end a stretch; one busy tick starts the count
        // again.
        stretch.quietTicks = 0;
        const bool due = stretch.reported ? r.uptime >= stretch.nextUpdateAt
                                          : r.uptime - stretch.start.uptime >= kFirstLineDelay;
        if (due)
            reportBusyStretch(stretch, r);
        return;
    }
    stretch.quietTicks += 1;
    if (stretch.quietTicks < kQuietTicksToEnd)
        return;
    // A stretch that ended before its first report leaves no line at all.
    if (stretch.reported)
        logBackToNormal(stretch);
    // Destroys the object `stretch` refers to, so nothing may use it after this.
    m_busy.reset();
}

void CPUWatchdog::logHourlySummary(const Reading& r, double percent)
{
    // Updated before the interval check, so the tick that completes the hour still counts towards
    // its peak.
    m_hourPeak = std::max(m_hourPeak, percent);
    if (!m_hourStart || r.uptime - m_hourStart->uptime < kSummaryInterval)
        return;
    // Ticks do not land exactly on the interval's end, so the average divides by the time that
    // really passed: 90 CPU seconds over 3600 seconds give 2.5.
    const double h = r.uptime - m_hourStart->uptime;
    log(QStringLiteral("hourly avg=") + formatPercent((r.cpu - m_hourStart->cpu) / h * 100) +
            QStringLiteral("% peak2s=") + formatPercent(m_hourPeak) + QStringLiteral("%") +
            QStringLiteral(" cpuSeconds=") + QString::number(qint64(r.cpu - m_hourStart->cpu)) +
            QStringLiteral(" childCpuSeconds=") +
            QString::number(qint64(r.childCPU - m_hourStart->childCPU)) + QStringLiteral(" mem=") +
            memoryFigure() + QStringLiteral("MB"),
        false);
    m_hourStart = r;
    m_hourPeak = 0;
}

// The first line averages over the whole stretch, while its thread list covers the time since the
// mark, where the first thread snapshot was taken. In later lines both cover the time since the
// previous line.
void CPUWatchdog::reportBusyStretch(BusyStretch& stretch, const Reading& r)
{
    const ThreadTimes now = m_platform.system.processInfo.threadTimes();
    const double interval = r.uptime - stretch.mark.uptime;
    const std::vector<RankedThread> ranked = rankBusyThreads(stretch.threadsAtMark, now, interval);
    const QString text = describeBusyThreads(ranked);
    stretch.busyThreadIDs.clear();
    for (const RankedThread& thread : ranked)
        stretch.busyThreadIDs.push_back(thread.id);
    const QString duration = formatDuration(r.uptime - stretch.start.uptime);

    if (!stretch.reported) {
        const double span = r.uptime - stretch.start.uptime;
        const double average = span > 0 ? (r.cpu - stretch.start.cpu) / span * 100 : 0;
        log(QStringLiteral("high for ") + duration + QStringLiteral(" avg=") + formatPercent(average) +
                QStringLiteral("%") + QStringLiteral(" peak2s=") + formatPercent(stretch.peakPercent) +
                QStringLiteral("% mem=") + memoryFigure() + QStringLiteral("MB threads=") +
                QString::number(now.size()) + QStringLiteral(" top=") + text,
            true);
        stretch.reported = true;
    } else {
        const double average = interval > 0 ? (r.cpu - stretch.mark.cpu) / interval * 100 : 0;
        log(QStringLiteral("still high after ") + duration + QStringLiteral(" avg=") +
                formatPercent(average) + QStringLiteral("% since the last line") + QStringLiteral(" mem=") +
                memoryFigure() + QStringLiteral("MB top=") + text,
            false);
        // Lines of a long stretch grow rarer: a starting value x gives gaps of x, 2x, 4x and so on
        // up to kMaxUpdateInterval.
        stretch.updateEvery = std::min(2 * stretch.updateEvery, kMaxUpdateInterval);
    }
    stretch.nextUpdateAt = r.uptime + stretch.updateEvery;
    // The mark and the thread snapshot have to move together, since rankBusyThreads() divides the
    // threads' CPU growth by the time since the mark.
    stretch.mark = r;
    stretch.threadsAtMark = now;
    // Placed after busyThreadIDs is filled, because the sample takes its copy from there.
    runCPUSample(stretch, r.uptime);
}

// Measured up to the last busy reading, so the quiet ticks that ended the stretch do not dilute
// the average. A start at 100 and a last busy reading at 160 with 45 CPU seconds log "1m00s" and
// 75%.
void CPUWatchdog::logBackToNormal(const BusyStretch& stretch)
{
    const double uptime = stretch.lastBusy.uptime - stretch.start.uptime;
    const double cpu = stretch.lastBusy.cpu - stretch.start.cpu;
    log(QStringLiteral("back to normal after ") + formatDuration(uptime) + QStringLiteral(" avg=") +
            formatPercent(uptime > 0 ? cpu / uptime * 100 : 0) + QStringLiteral("% peak2s=") +
            formatPercent(stretch.peakPercent) + QStringLiteral("%") + QStringLiteral(" cpuSeconds=") +
            QString::number(qint64(cpu)) + QStringLiteral(" mem=") + memoryFigure() + QStringLiteral("MB"),
        true);
}

std::vector<CPUWatchdog::RankedThread> CPUWatchdog::rankBusyThreads(const ThreadTimes& before,
                                                                    const ThreadTimes& now, double interval)
{
    std::vector<RankedThread> ranked;
    if (!(interval > 0))
        return ranked;
    for (const auto& [id, time] : now) {
        const auto earlier = before.find(id);
        // A thread missing from the earlier snapshot is taken as new, and its whole CPU time
        // counts. A known one that went from 1 to 4 CPU seconds in 10 seconds gets 30.
        const double percent =
            (time.cpu - (earlier != before.end() ? earlier->second.cpu : 0)) / interval * 100;
        if (percent >= kThreadFloorPercent)
            ranked.push_back({id, time.name, percent});
    }
    // The stable sort leaves threads of equal load in the snapshot's order, and the cut below then
    // drops the least busy.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.percent > b.percent; });
    if (ranked.size() > kThreadsNamed)
        ranked.resize(kThreadsNamed);
    return ranked;
}

// The main thread's label replaces its name; the others carry their id, which tells threads of the
// same name apart. A result looks like "[main 85%] [worker #4312 9.5%]".
QString CPUWatchdog::describeBusyThreads(const std::vector<RankedThread>& threads) const
{
    if (threads.empty())
        return QStringLiteral("none");
    QStringList entries;
    for (const RankedThread& thread : threads) {
        QString label;
        if (thread.id == m_mainThreadID)
            label = QStringLiteral("main");
        else if (!thread.name.isEmpty())
            label = thread.name + QStringLiteral(" #") + QString::number(thread.id);
        else
            label = QStringLiteral("#") + QString::number(thread.id);
        entries << QStringLiteral("[") + label + QLatin1Char(' ') + formatPercent(thread.percent) +
                       QStringLiteral("%]");
    }
    return entries.join(QLatin1Char(' '));
}

// The branch is chosen before rounding: 9.97 becomes "10.0", while 10.4 becomes "10".
QString CPUWatchdog::formatPercent(double percent)
{
    if (percent < 10)
        return QString::asprintf("%.1f", percent);
    return QString::number(qint64(std::round(percent)));
}

// Rounding first lets 59.6 become "1m00s" and not "60s". From an hour on the seconds are dropped:
// 3725 gives "1h02m".
QString CPUWatchdog::formatDuration(double seconds)
{
    const qint64 s = qint64(std::llround(seconds));
    if (s < 60)
        return QString::number(s) + QStringLiteral("s");
    if (s < 3600)
        return QString::number(s / 60) + QStringLiteral("m") +
               QString::asprintf("%02llds", static_cast<long long>(s % 60));
    return QString::number(s / 3600) + QStringLiteral("h") +
           QString::asprintf("%02lldm", static_cast<long long>(s % 3600 / 60));
}

// --- Stack samples ---

QStringList CPUWatchdog::waitingFrames() const
{
    return commonWaitingFrames() + m_platform.system.stackSampler.waitingFrames();
}

void CPUWatchdog::runCPUSample(BusyStretch& stretch, double now)
{
    // A stretch gets at most one sample, and samples of different stretches keep their distance.
    // When the spacing or a missing folder prevents one, `sampled` stays false and the stretch's
    // next report tries again.
    if (stretch.sampled || (m_lastSampleAt && now - *m_lastSampleAt < kSampleSpacing))
        return;
    const std::optional<QString> folder = m_log.diagnosticsFolder(DiagnosticsFolder::cpuSamples);
    if (!folder)
        return;
    // Set before the launch, so a sampler that fails to start also uses up the stretch's attempt
    // and the spacing.
    stretch.sampled = true;
    m_lastSampleAt = now;
    const QString fileName = QStringLiteral("cpu ") + m_log.fileNameStamp(m_platform.system.scheduler.now()) +
                             QStringLiteral(".txt");
    const QString file = *folder + QLatin1Char('/') + fileName;
    // Copied because the stretch may end, and be destroyed, before the sampler does.
    const std::vector<quint64> busyThreadIDs = stretch.busyThreadIDs;
    const QString folderPath = *folder;
    auto started = m_platform.system.stackSampler.start(
        {m_platform.system.processInfo.processIdentifier(), kSampleSeconds, true, file},
        [this, file, fileName, busyThreadIDs, folderPath](int status) {
            sampleFinished(status, file, fileName, busyThreadIDs, folderPath);
        });
    if (!started) {
        m_log.logLine(DebugLogCategory::err,
                      QStringLiteral("cpu could not start sample error=") + started.message(), true);
        return;
    }
    std::shared_ptr<LaunchedProcess> process = started.value();
    // Ends a sampler that still runs after a minute. The captured pointer keeps the process object
    // alive until then, and for one that has finished the timer does nothing.
    m_timers.schedule(60s, [process] {
        if (process->isRunning())
            process->terminate();
    });
}

void CPUWatchdog::sampleFinished(int status, const QString& file, const QString& fileName,
                                 const std::vector<quint64>& busyThreadIDs, const QString& folder)
{
    std::optional<QString> report;
    if (status == 0) {
        QFile input(file);
        if (input.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = input.readAll();
            // Stateless makes a character cut off at the end of the file count as an error, and
            // the report is then treated as unreadable.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString text = decoder(bytes);
            if (!decoder.hasError())
                report = std::move(text);
        }
    }
    if (report) {
        m_log.logLine(DebugLogCategory::cpu,
                      QStringLiteral("sample file=\"") + fileName + QStringLiteral("\" top=\"") +
                          parseSampleReport(*report, waitingFrames()) + QStringLiteral("\" threads=\"") +
                          busyThreadLabels(busyThreadIDs, *report) + QLatin1Char('"'),
                      true);
    } else {
        // "exit=0" in this line means that the sampler succeeded but its file could not be opened
        // or was not valid UTF-8.
        m_log.logLine(DebugLogCategory::err,
                      QStringLiteral("cpu sample failed exit=") + QString::number(status), true);
    }
    // Runs after a failed sample as well as after a good one.
    DebugLog::pruneFolder(folder, kSamplesKept);
}

// Turns a line such as "drawFrame  (in app)  812" into "drawFrame 812", the symbol and the last
// word. Gives "?" when the report has no such section.
QString CPUWatchdog::parseSampleReport(const QString& report, const QStringList& waitingFrames)
{
    const qsizetype section = report.indexOf(QStringLiteral("Sort by top of stack"));
    if (section < 0)
        return QStringLiteral("?");
    const QStringList lines = report.mid(section).split(QLatin1Char('\n'));
    QStringList entries;
    // Starts at 1 to skip the heading. Waiting frames do not use up one of the three places, and a
    // blank line ends the section.
    for (qsizetype i = 1; i < lines.size() && entries.size() < 3; ++i) {
        const QString line = trimBlanksAndTabs(lines[i]);
        if (line.isEmpty())
            break;
        // Two spaces are part of the search text, so single spaces within a symbol do not cut it
        // short.
        const qsizetype in = line.indexOf(QStringLiteral("  (in "));
        const QString symbol = in >= 0 ? line.left(in) : line;
        if (waitingFrames.contains(symbol))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        entries << symbol + QLatin1Char(' ') + words.last();
    }
    if (entries.isEmpty())
        return QStringLiteral("only waiting threads");
    return entries.join(QStringLiteral("; "));
}

// Labels keep the order of `ids`, busiest first as the report ranked them; ids without a label are
// left out.
QString CPUWatchdog::busyThreadLabels(const std::vector<quint64>& ids, const QString& report)
{
    QStringList labels;
    for (quint64 id : ids) {
        if (std::optional<QString> label = threadLabel(id, report))
            labels << *label;
    }
    return labels.isEmpty() ? QStringLiteral("none") : labels.join(QLatin1Char(' '));
}

std::optional<QString> CPUWatchdog::threadLabel(quint64 id, const QString& report)
{
    const QString marker = QStringLiteral("Thread_") + QString::number(id);
    // The character after the number is part of the search, so that id 12 does not match
    // "Thread_123".
    qsizetype at = report.indexOf(marker + QLatin1Char(' '));
    if (at < 0)
        at = report.indexOf(marker + QLatin1Char(':'));
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + marker.size();
    qsizetype end = report.indexOf(QLatin1Char('\n'), from);
    if (end < 0)
        end = report.size();
    const QString rest = trimBlanksAndTabs(QStringView(report).mid(from, end - from));
    QString name;
    // Two forms carry a name. "Thread_77 DispatchQueue_1: render  (serial)" gives "#77=render"
    // once the remark is cut off, and "Thread_77: worker" gives "#77=worker". A line of another
    // form, or with an empty name, yields no label.
    if (rest.startsWith(QStringLiteral("DispatchQueue_")) && rest.contains(QLatin1Char(':'))) {
        name = rest.mid(rest.indexOf(QLatin1Char(':')) + 1);
    } else if (rest.startsWith(QLatin1Char(':'))) {
        name = rest.mid(1);
    } else {
        return std::nullopt;
    }
    const qsizetype remark = name.indexOf(QStringLiteral("  ("));
    if (remark >= 0)
        name = name.left(remark);
    name = trimBlanksAndTabs(name);
    if (name.isEmpty())
        return std::nullopt;
    return QStringLiteral("#") + QString::number(id) + QLatin1Char('=') + name;
}
