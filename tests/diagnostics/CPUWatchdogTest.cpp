/*
 * Drives the CPU watchdog over simulated process figures and virtual time, and checks the lines it
 * writes to the log. A test calls tick(), which moves the figures and then the clock, and reads
 * the result back from the timeline file through cpuLines() or messages(). The tests cover busy
 * stretches with their growing intervals, hourly summaries, the ranking and naming of threads, and
 * stack samples. For samples, the simulated launcher records the request, and the test writes the
 * report and finishes the run itself. Some formatting and parsing functions are called directly as
 * well.
 */
#include "diagnostics/CPUWatchdog.h"
#include "QtPrinters.h"
#include "diagnostics/DebugLog.h"
#include "platform/launcher/sim/SimProcessLauncher.h"
#include "platform/process/sim/SimProcessInfo.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// 2024-05-01 08:20:30 UTC
const TimePoint kCPUWatchdogStart = TimePoint(std::chrono::seconds(1714551630));
constexpr quint64 kMainThread = 1;
constexpr quint64 kWorker = 7;
constexpr quint64 kUnnamed = 9;

struct CpuLine {
    double at;  // seconds after the watchdog started
    QString message;
};

// A watchdog over simulated process figures: every tick() moves uptime, CPU and thread times
// on by two seconds at the given load, then lets the two-second timer fire on virtual time.
struct WatchdogFixture : SimFixture {
    // The log writes its times in UTC, which cpuLines() relies on when it reads them back. The
    // clock is set before the log and the watchdog start, so both begin at the moment from which
    // the line times are counted.
    WatchdogFixture() : log(platform(), QTimeZone("UTC"))
    {
        sim->scheduler.setNow(kCPUWatchdogStart);
        log.startLog();
        log.flushLog();
        sim->processInfo.update([](SimProcessInfo::State& s) {
            s.uptime = 5000;
            s.threadID = kMainThread;
            s.threads = {{kMainThread, {QStringLiteral("tervalin"), 0}},
                         {kWorker, {QStringLiteral("worker"), 0}},
                         {kUnnamed, {QString(), 0}}};
        });
        dog = std::make_unique<CPUWatchdog>(log, platform(), sim->scheduler);
        dog->start();
        // The work queued by start() has to be finished before a test changes the figures, or the
        // first reading could already contain the change.
        dog->waitForQueue();
    }
    // The watchdog goes first, while the log and the simulated platform it was built with still
    // exist.
    ~WatchdogFixture() { dog.reset(); }

    // One tick at `percent` of one core; the main thread does 90 % of the work, the worker
    // 10 %, the unnamed thread a trace below the floor.
    void tick(double percent, double seconds = 2)
    {
        // At 50 % for two seconds this is 1 CPU second: 0.9 for the main thread and 0.1 for the
        // worker, which the log shows as 45% and 5.0%.
        const double cpu = percent / 100 * seconds;
        sim->processInfo.update([&](SimProcessInfo::State& s) {
            s.uptime += seconds;
            s.cpu += cpu;
            const std::pair<quint64, double> shares[] = {
                {kMainThread, cpu * 0.9}, {kWorker, cpu * 0.1}, {kUnnamed, 0.001}};
            for (const auto& [id, share] : shares) {
                // Looking the thread up, instead of indexing the map, keeps a thread list emptied
                // by a test empty.
                if (auto it = s.threads.find(id); it != s.threads.end())
                    it->second.cpu += share;
            }
        });
        // The clock moves last, because advancing it fires the timer that reads the figures set
        // above.
        sim->scheduler.advance(std::chrono::milliseconds(qint64(seconds * 1000)));
        dog->waitForQueue();
    }
    void ticks(double percent, int count)
    {
        for (int i = 0; i < count; ++i)
            tick(percent);
    }

    // The tag is padded to five characters, as in the file, and the marker includes the separators
    // around it, so the same letters inside a message do not match. The log is flushed first;
    // otherwise recent lines might not be in the file yet.
    std::vector<CpuLine> cpuLines(const char* tag = "CPU  ")
    {
        log.flushLog();
        std::vector<CpuLine> lines;
        const QString text = QString::fromUtf8(
            readAll(sim->paths.dataFolder() + QStringLiteral("/Tervalin/Logs/timeline-a.txt")));
        const QString marker = QStringLiteral(" | ") + QString::fromLatin1(tag) + QStringLiteral(" | ");
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const qsizetype at = line.indexOf(marker);
            if (at < 0)
                continue;
            QDateTime stamp = QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            // The parsed time counts as local at first. Setting the zone keeps the clock reading
            // and declares it to be UTC, so the result does not depend on the zone of the machine.
            stamp.setTimeZone(QTimeZone::utc());
            const qint64 startMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(kCPUWatchdogStart.time_since_epoch())
                    .count();
            lines.push_back(
                CpuLine{double(stamp.toMSecsSinceEpoch() - startMs) / 1000, line.mid(at + marker.size())});
        }
        return lines;
    }
    QStringList messages()
    {
        QStringList out;
        for (const CpuLine& line : cpuLines())
            out << line.message;
        return out;
    }

    DebugLog log;
    std::unique_ptr<CPUWatchdog> dog;
};

QStringList prefixes(const QStringList& messages)
{
    QStringList out;
    // Sections 0 to 2 are the first three words: "high for 8s avg=40% ..." becomes "high for 8s".
    for (const QString& m : messages)
        out << m.section(QLatin1Char(' '), 0, 2);
    return out;
}

TEST(CPUWatchdog, ThresholdsOpenKeepAndEndStretches)
{
    // With readings 2.5 s apart, three busy ones make 7.5 s, printed as 8s, and two make 5 s, too
    // short for a first line. In the case with a single quiet tick, 19.9 is the third reading: it
    // holds the line back but does not end the stretch, so the line comes at the fourth, after 10
    // s.
    struct Case {
        const char* name;
        std::vector<double> percents;
        QStringList expected;  // first three words of each line
    } cases[] = {
        {"exactly 40 opens a stretch", {40, 40, 40}, {"high for 8s"}},
        {"39.9 does not open one", {39.9, 39.9, 39.9, 39.9}, {}},
        {"20 keeps it, 19.9 twice ends it", {50, 20, 20, 19.9, 19.9}, {"high for 8s", "back to normal"}},
        {"a single quiet tick does not end it",
         {50, 50, 19.9, 50, 19.9, 19.9},
         {"high for 10s", "back to normal"}},
        {"a short spike leaves no trace", {50, 50, 10, 10}, {}},
        {"a stretch ending before its first line is silent", {50, 50, 10, 10, 50, 50, 50}, {"high for 8s"}},
    };
    for (const Case& c : cases) {
        WatchdogFixture f;
        // Readings 2.5 s apart keep the CPU times of 20 % and 40 % exact in binary.
        for (double p : c.percents)
            f.tick(p, 2.5);
        EXPECT_EQ(prefixes(f.messages()), c.expected) << c.name;
    }
}

TEST(CPUWatchdog, BusyStretchLinesComeAtGrowingIntervalsWithTheirFigures)
{
    WatchdogFixture f;
    f.ticks(0, 3);      // calm until 6 s
    f.ticks(50, 1360);  // busy from the tick at T = 8 s (the stretch starts at T - 2)
    f.ticks(0, 2);
    const std::vector<CpuLine> lines = f.cpuLines();
    // The stretch starts at 6 s and its first line follows 6 s later, at 12. The gaps after that
    // are 60, 120, 240 and 480 s, then 900 s each time. 1360 busy ticks last 2720 s, or 45m20s,
    // and use 1360 CPU seconds at 50 %. Messages are compared by their beginning, so the shorter
    // rows leave the rest of the line open.
    struct Expected {
        double at;
        const char* message;
    } expected[] = {
        {12, "high for 6s avg=50% peak2s=50% mem=64MB threads=3 top=[main 45%] [worker #7 5.0%]"},
        {72, "still high after 1m06s avg=50% since the last line mem=64MB top=[main 45%] [worker #7 5.0%]"},
        {192, "still high after 3m06s avg=50%"},
        {432, "still high after 7m06s avg=50%"},
        {912, "still high after 15m06s avg=50%"},
        {1812, "still high after 30m06s avg=50%"},
        {2712, "still high after 45m06s avg=50%"},
        // The two quiet ticks are not part of the stretch.
        {2730, "back to normal after 45m20s avg=50% peak2s=50% cpuSeconds=1360 mem=64MB"},
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_DOUBLE_EQ(lines[i].at, expected[i].at) << i;
        EXPECT_TRUE(lines[i].message.startsWith(QString::fromUtf8(expected[i].message)))
            << lines[i].message.toStdString();
    }
}

TEST(CPUWatchdog, ProgressAverageCoversOnlyTheTimeSinceTheLastLine)
{
    WatchdogFixture f;
    f.ticks(100, 3);  // first line at 6 s: avg 100
    f.ticks(40, 30);  // next line due 60 s later
    const QStringList lines = f.messages();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("high for 6s avg=100% peak2s=100%")))
        << lines[0].toStdString();
    // Over the whole stretch the average would be 30 CPU seconds in 66, about 45 %. The line shows
    // 40 %, because the 6 s before the first line are not counted again.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("still high after 1m06s avg=40% since the last line")))
        << lines[1].toStdString();
}

TEST(CPUWatchdog, HourlySummaryComesAfterAnHourEvenWhenCalm)
{
    WatchdogFixture f;
    f.sim->processInfo.update([](SimProcessInfo::State& s) { s.childCPU = 12.75; });
    const double calm = 1.5625;  // 0.03125 CPU seconds a tick: sums stay exact
    f.ticks(calm, 900);
    // At 30 % the tick stays below the 40 % that opens a stretch, so it raises the peak without
    // causing a line of its own.
    f.tick(30);  // a short spike sets the hour's peak
    f.ticks(calm, 898);
    EXPECT_TRUE(f.messages().isEmpty());
    f.tick(calm);  // 3600 s after start
    const std::vector<CpuLine> lines = f.cpuLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].at, 3600);
    // 1799 calm ticks give 56.22 CPU seconds and the spike 0.6, together 56.82 in 3600 s, or 1.6
    // %. Whole seconds are cut off, not rounded: 56.82 becomes 56 and the 12.75 of the child
    // processes becomes 12.
    EXPECT_EQ(lines[0].message,
              QStringLiteral("hourly avg=1.6% peak2s=30% cpuSeconds=56 childCpuSeconds=12 mem=64MB"));
    f.ticks(calm, 1799);
    EXPECT_EQ(f.messages().size(), 1) << "the next hour starts at the summary";
    f.tick(calm);
    // Peak and sums start afresh after a summary. The child processes used nothing more in the
    // second hour, so their figure is 0 and not the running total.
    EXPECT_EQ(f.messages().last(),
              QStringLiteral("hourly avg=1.6% peak2s=1.6% cpuSeconds=56 childCpuSeconds=0 mem=64MB"));
}

TEST(CPUWatchdog, UnreadableFiguresShowTheirFallbacks)
{
    WatchdogFixture f;
    f.sim->processInfo.update([](SimProcessInfo::State& s) {
        s.footprint.reset();
        s.threads.clear();
    });
    f.ticks(80, 3);
    EXPECT_EQ(f.messages(),
              QStringList{QStringLiteral("high for 6s avg=80% peak2s=80% mem=-1MB threads=0 top=none")});
}

TEST(CPUWatchdog, UptimeThatDoesNotAdvanceIsOnlyStored)
{
    WatchdogFixture f;
    f.tick(100);
    // The timer fires but uptime stands still while CPU time grows: the reading is only
    // stored, never divided by zero.
    f.sim->processInfo.update([](SimProcessInfo::State& s) { s.cpu += 5; });
    f.sim->scheduler.advance(2s);
    f.tick(100);
    f.tick(100);
    ASSERT_EQ(f.messages().size(), 1);
    // The stretch contains 2 + 5 + 2 + 2 = 11 CPU seconds in 6 s, which gives 183 %. The 5 seconds
    // that came without any uptime count in the average but not in the peak, which is taken from
    // readings with time between them.
    EXPECT_TRUE(f.messages()[0].startsWith(QStringLiteral("high for 6s avg=183% peak2s=100% ")))
        << f.messages()[0].toStdString();
}

TEST(CPUWatchdog, SecondStartKeepsTheFirstTimerAndMainThread)
{
    WatchdogFixture f;
    // The simulated current thread is now the worker. If the second start took it as the main
    // thread, the thread with 45 % would no longer be called main; a second timer would show as
    // two pending entries.
    f.sim->processInfo.update([](SimProcessInfo::State& s) { s.threadID = kWorker; });
    f.dog->start();
    f.dog->waitForQueue();
    EXPECT_EQ(f.sim->scheduler.pendingCount(), 1u);
    f.ticks(50, 3);
    EXPECT_TRUE(f.messages().value(0).contains(QStringLiteral("top=[main 45%]")));
}

// Idle costs one wake-up per tick: the watchdog runs its ticks on the scheduler's thread and
// keeps no thread of its own to hand them to.
TEST(CPUWatchdog, KeepsNoThreadOfItsOwn)
{
    auto threadCount = [] {
        // Linux lists each thread of a process as a directory under /proc/self/task, so the number
        // of entries is the number of threads.
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    SimFixture sim;
    DebugLog log(sim.platform(), QTimeZone("UTC"));
    // Counted after the log exists, so that a thread belonging to the log is not put down to the
    // watchdog.
    const qsizetype before = threadCount();
    {
        CPUWatchdog dog(log, sim.platform(), sim.sim->scheduler);
        dog.start();
        sim.sim->scheduler.advance(4s);
        EXPECT_EQ(threadCount(), before);
    }
    EXPECT_EQ(sim.sim->scheduler.pendingCount(), 0u) << "the destructor cancels the next tick";
}

TEST(CPUWatchdog, FormatsPercentagesAndDurations)
{
    // One decimal is shown below 10, whole numbers from there on. The choice is made before
    // rounding, which is why 9.96 becomes "10.0" and not "10".
    const std::pair<double, const char*> percents[] = {{7.26, "7.3"}, {0.04, "0.0"}, {9.96, "10.0"},
                                                       {10.4, "10"},  {39.5, "40"},  {250, "250"}};
    for (const auto& [value, text] : percents)
        EXPECT_EQ(CPUWatchdog::formatPercent(value), QString::fromUtf8(text)) << value;
    // Seconds are rounded before the format is chosen, so 59.5 becomes "1m00s". From an hour on,
    // the seconds are cut off: 3659 is one hour and 59 seconds and stays "1h00m". Hours are not
    // turned into days.
    const std::pair<double, const char*> durations[] = {{6, "6s"},       {59.4, "59s"},    {59.5, "1m00s"},
                                                        {66, "1m06s"},   {3599, "59m59s"}, {3600, "1h00m"},
                                                        {3659, "1h00m"}, {3725, "1h02m"},  {90000, "25h00m"}};
    for (const auto& [value, text] : durations)
        EXPECT_EQ(CPUWatchdog::formatDuration(value), QString::fromUtf8(text)) << value;
}

TEST(CPUWatchdog, RanksBusyThreadsAboveTheFloorBusiestFirst)
{
    const CPUWatchdog::ThreadTimes before{
        {1, {QStringLiteral("a"), 1.0}}, {2, {QStringLiteral("b"), 1.0}}, {3, {QStringLiteral("c"), 1.0}},
        {4, {QStringLiteral("d"), 1.0}}, {5, {QStringLiteral("e"), 1.0}}, {6, {QStringLiteral("gone"), 9.0}}};
    const CPUWatchdog::ThreadTimes now{{1, {QStringLiteral("a"), 1.5}},  {2, {QStringLiteral("b"), 1.019}},
                                       {3, {QStringLiteral("c"), 1.02}}, {4, {QStringLiteral("d"), 2.0}},
                                       {5, {QStringLiteral("e"), 1.3}},  {8, {QStringLiteral("new"), 0.4}}};
    // Over 2 s, thread 4 used 50 %, thread 1 25 %, the new thread 8 20 % and thread 5 15 %. Thread
    // 3 with 1 % would come fifth, and thread 2 with 0.95 % is under the floor. Thread 6 has ended
    // and is missing from the second reading, so it is not ranked.
    const auto ranked = CPUWatchdog::rankBusyThreads(before, now, 2.0);
    std::vector<quint64> ids;
    for (const auto& t : ranked)
        ids.push_back(t.id);
    // A thread that started since the mark counts with all its time; one below 1 % is left
    // out; at most four are named.
    EXPECT_EQ(ids, (std::vector<quint64>{4, 1, 8, 5}));
    EXPECT_NEAR(ranked[2].percent, 20, 1e-9);
    // An interval of zero gives an empty ranking instead of a division by zero.
    EXPECT_TRUE(CPUWatchdog::rankBusyThreads(before, now, 0).empty());
}

TEST(CPUWatchdog, NamesThreadsAsMainByNameOrByNumber)
{
    WatchdogFixture f;
    EXPECT_EQ(f.dog->describeBusyThreads({}), QStringLiteral("none"));
    // The main thread is recognised by its number, not by its name, and shown without either. The
    // others carry their number, after the name if they have one. Percentages follow
    // formatPercent: 12.5 becomes 13 and 1.04 becomes 1.0.
    EXPECT_EQ(f.dog->describeBusyThreads({{kMainThread, QStringLiteral("tervalin"), 97.4},
                                          {12, QStringLiteral("QThread"), 12.5},
                                          {13, QString(), 1.04}}),
              QStringLiteral("[main 97%] [QThread #12 13%] [#13 1.0%]"));
}

// --- Stack samples ---

QString fixture(const char* name)
{
    return QString::fromUtf8(
        readAll(QStringLiteral(TERVALIN_TEST_DATA "/diagnostics/") + QString::fromUtf8(name)));
}

TEST(CPUSampleReport, TopOfStackSkipsWaitingCallsAndTakesThree)
{
    WatchdogFixture f;
    const QStringList waiting = f.dog->waitingFrames();
    // "?" means that the heading was not found, and its spelling is matched with case. "only
    // waiting threads" means that the section was found but no frame was left in it. A blank line
    // ends the section, so "busy" under "Binary Images" is not taken for a stack frame.
    struct Case {
        const char* name;
        QString report;
        const char* expected;
    } cases[] = {
        {"fixture", fixture("sample-report.txt"),
         "QRegion::intersected(QRegion const&) const 812; layoutPass 400; memmove_plain_line 17 17"},
        {"no section", QStringLiteral("Call graph:\n  1 Thread_1\n"), "?"},
        {"only waiting calls",
         QStringLiteral("Sort by top of stack, same collapsed (when >= 5):\n        epoll_wait  (in "
                        "libc.so.6)  9\n"
                        "        futex_wait  (in libc.so.6)  3\n\nBinary Images:\n        "
                        "busy  (in x)  9\n"),
         "only waiting threads"},
        {"empty section", QStringLiteral("Sort by top of stack\n\n"), "only waiting threads"},
        {"case matters", QStringLiteral("sort by top of stack\n        busy  (in x)  9\n"), "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPUWatchdog::parseSampleReport(c.report, waiting), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(CPUSampleReport, ThreadLabelsComeFromQueueOrThreadNames)
{
    const QString report = fixture("sample-report.txt");
    struct Case {
        quint64 id;
        std::optional<QString> label;
    } cases[] = {
        {12345, QStringLiteral("#12345=com.tervalin.main-thread")},
        {12346, QStringLiteral("#12346=QXcbEventQueue")},
        {77, std::nullopt},    // a header with no name
        {900, std::nullopt},   // a colon with nothing after it
        {1234, std::nullopt},  // "Thread_12345" is not thread 1234
        {5, std::nullopt},     // not in the report: ended before the sample ran
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPUWatchdog::threadLabel(c.id, report), c.label) << c.id;
    // Labels keep the order of the numbers passed in, and threads without a label are skipped;
    // "none" appears if that leaves nothing.
    EXPECT_EQ(CPUWatchdog::busyThreadLabels({5, 12346, 77, 12345}, report),
              QStringLiteral("#12346=QXcbEventQueue #12345=com.tervalin.main-thread"));
    EXPECT_EQ(CPUWatchdog::busyThreadLabels({5}, report), QStringLiteral("none"));
}

// Adds access to the sample folder, the recorded sampler launches and the error lines.
struct SampleFixture : WatchdogFixture {
    QString samples() const { return sim->paths.dataFolder() + QStringLiteral("/Tervalin/Logs/CPUSamples"); }
    std::deque<std::shared_ptr<SimProcessLauncher::Process>> runs() const
    {
        return sim->stackSampler.runs.launches();
    }
    QStringList errLines()
    {
        QStringList out;
        for (const CpuLine& line : cpuLines("ERR  "))
            out << line.message;
        return out;
    }
};

TEST(CPUSampleReport, OneSamplePerStretchAndTenMinutesApart)
{
    SampleFixture f;
    f.ticks(50, 3);  // first line of the first stretch: sampled
    ASSERT_EQ(f.runs().size(), 1u);
    const LaunchRequest& request = f.runs()[0]->request;
    ASSERT_EQ(request.arguments.size(), 5);
    EXPECT_EQ(request.arguments.mid(0, 4), (QStringList{QStringLiteral("4242"), QStringLiteral("3"),
                                                        QStringLiteral("-mayDie"), QStringLiteral("-file")}));
    // The name carries the time of the first line, 6 s after the start at 08:20:30, with dots
    // where the time would have colons.
    EXPECT_EQ(request.arguments[4], f.samples() + QStringLiteral("/cpu 2024-05-01 08.20.36.txt"));
    f.ticks(50, 30);  // a progress line of the same stretch: no second sample
    EXPECT_EQ(f.runs().size(), 1u);
    f.ticks(5, 2);
    f.ticks(5, 90);
    f.ticks(50, 3);  // the second stretch's first line, 250 s after the first sample
    EXPECT_EQ(f.runs().size(), 1u);
    // Its progress lines follow 60, 120 and 240 s later; the third is the first 600 s or more
    // after the first sample.
    f.ticks(50, 30);
    EXPECT_EQ(f.runs().size(), 1u);
    f.ticks(50, 60);
    EXPECT_EQ(f.runs().size(), 1u);
    f.ticks(50, 120);
    // The first sample was taken at 6 s. The second stretch writes lines at 256, 316, 436 and 676
    // s, and only the last is 600 s or more after it.
    EXPECT_EQ(f.runs().size(), 2u);
}

TEST(CPUSampleReport, FinishedSamplesAreLoggedAndTheFolderKeepsFive)
{
    SampleFixture f;
    QDir().mkpath(f.samples());
    for (int i = 0; i < 5; ++i) {
        const QString old = f.samples() + QStringLiteral("/cpu old %1.txt").arg(i);
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        // The files are 10 to 6 days old, so number 0 is the oldest. The flush before this call
        // matters, because a write reaching the disk afterwards would set the modification time
        // anew.
        file.setFileTime(QDateTime::currentDateTime().addDays(-10 + i), QFileDevice::FileModificationTime);
    }
    f.ticks(50, 3);
    ASSERT_EQ(f.runs().size(), 1u);
    const auto run = f.runs()[0];
    // The report has to be on disk before finish(), since the watchdog reads it when the run ends.
    // Its only usable header names thread 7, the worker that did 5 % of the work, so that thread
    // alone gets a label.
    writeAll(run->request.arguments[4],
             fixture("gdb-backtraces.txt").toUtf8() +
                 "\nSort by top of stack\n        busyLoop  (in tervalin)  5\n\n    3 Thread_7: worker\n");
    run->finish(0);
    const QStringList lines = f.messages();
    EXPECT_EQ(lines.last(),
              QStringLiteral(
                  "sample file=\"cpu 2024-05-01 08.20.36.txt\" top=\"busyLoop 5\" threads=\"#7=worker\""));
    QStringList left = QDir(f.samples()).entryList(QDir::Files, QDir::Name);
    // The new report made six files, and the one with the oldest modification time was removed.
    EXPECT_EQ(left.size(), 5);
    EXPECT_FALSE(left.contains(QStringLiteral("cpu old 0.txt")));
}

TEST(CPUSampleReport, FailuresAreLoggedAsErrors)
{
    // A status of 0 is not enough: if the report is missing or cannot be decoded, the sample still
    // counts as failed and the line says exit=0. The bytes 0xff and 0xfe do not occur in valid
    // UTF-8.
    struct Case {
        const char* name;
        int status;
        QByteArray report;  // empty: no file written
        const char* expected;
    } cases[] = {
        {"non-zero status", 3, "Sort by top of stack\n", "cpu sample failed exit=3"},
        {"missing file", 0, {}, "cpu sample failed exit=0"},
        {"not UTF-8", 0, "Sort by top of stack\n  \xff\xfe  (in x) 3\n", "cpu sample failed exit=0"},
        {"terminated", 15, {}, "cpu sample failed exit=15"},
    };
    for (const Case& c : cases) {
        SampleFixture f;
        f.ticks(50, 3);
        ASSERT_EQ(f.runs().size(), 1u) << c.name;
        if (!c.report.isEmpty())
            writeAll(f.runs()[0]->request.arguments[4], c.report);
        f.runs()[0]->finish(c.status);
        EXPECT_EQ(f.errLines(), QStringList{QString::fromUtf8(c.expected)}) << c.name;
    }
}

TEST(CPUSampleReport, ASampleStillRunningAfterAMinuteIsTerminated)
{
    SampleFixture f;
    f.ticks(50, 3);
    ASSERT_EQ(f.runs().size(), 1u);
    // 29 ticks are 58 s after the launch, just short of the limit; the next tick completes the 60
    // s.
    f.ticks(50, 29);
    EXPECT_FALSE(f.runs()[0]->terminateRequested());
    f.ticks(50, 1);
    EXPECT_TRUE(f.runs()[0]->terminateRequested());
}

TEST(CPUSampleReport, AFailedLaunchCountsAsTheStretchsSampleAndPrunesNothing)
{
    SampleFixture f;
    QDir().mkpath(f.samples());
    for (int i = 0; i < 7; ++i)
        writeAll(f.samples() + QStringLiteral("/cpu %1.txt").arg(i), "x");
    f.sim->stackSampler.runs.failNextLaunch(QStringLiteral("gdb is missing"));
    f.ticks(50, 3);
    EXPECT_EQ(f.errLines(), QStringList{QStringLiteral("cpu could not start sample error=gdb is missing")});
    // These 60 s bring the stretch to its next progress line, where a sample that had not been
    // attempted could be started. The failed attempt is not repeated.
    f.ticks(50, 30);
    EXPECT_TRUE(f.runs().empty());
    // All seven files remain, although a finished sample would cut the folder down to five.
    EXPECT_EQ(QDir(f.samples()).entryList(QDir::Files).size(), 7);
}

}  // namespace
