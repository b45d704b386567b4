/*
 * Tests the stack sampler from its parts up to whole runs, with this very process as the one being
 * sampled. Symbols are read from ELF files, looked up by address and turned into named frames; the
 * report is checked with invented snapshots. The run tests put threads into known states, take a
 * sample and read the written file. A run borrows a real-time signal and starts a thread, so they
 * compare the signal actions and thread IDs from before and after it, and anything else that
 * changed these meanwhile would disturb them.
 */
#include "platform/sampler/linux/LinuxStackSampler.h"
#include "platform/sampler/linux/SymbolResolver.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// "symbol=count" for each line of the report's top-of-stack section.
QStringList topsOf(const QString& report)
{
    const qsizetype section = report.indexOf(QStringLiteral("Sort by top of stack"));
    if (section < 0)
        return {};
    const QStringList lines = report.mid(section).split(QLatin1Char('\n'));
    // The name is matched up to the two spaces before "(in", so names with single spaces and
    // parentheses stay whole. A line "    busyLoop  (in tervalin)    3" gives "busyLoop=3".
    static const QRegularExpression entry(QStringLiteral("^ +(\\S.*?)  \\(in (.*)\\) +(\\d+)$"));
    QStringList tops;
    // Begins after the heading and ends at the blank line that closes the section. A line that
    // does not fit is kept and marked, so a changed format shows up in the failed comparison and
    // is not silently dropped.
    for (qsizetype i = 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const auto m = entry.match(lines[i]);
        tops << (m.hasMatch() ? m.captured(1) + QLatin1Char('=') + m.captured(3)
                              : QStringLiteral("unreadable: ") + lines[i]);
    }
    return tops;
}

TEST(StackSampleReport, SumsSnapshotsInTheSampleToolsShape)
{
    // Frames are listed innermost first. The threads are deliberately mixed: one has no name, and
    // one has no frames, like a thread that did not answer.
    const std::vector<SampledThread> threads{
        {5003,
         QStringLiteral("tervalin.cpu"),
         {{QStringLiteral("__futex_abstimed_wait_common"), QStringLiteral("libc.so.6")},
          {QStringLiteral("std::condition_variable::wait(std::unique_lock<std::mutex>&)"),
           QStringLiteral("libstdc++.so.6")},
          {QStringLiteral("SerialQueue::run()"), QStringLiteral("tervalin")}}},
        {5002, QStringLiteral("busy worker"), {{QStringLiteral("busyLoop"), QStringLiteral("tervalin")}}},
        {5001, {}, {{QStringLiteral("__poll"), QStringLiteral("libc.so.6")}}},
        {5004, QStringLiteral("silent"), {}},
    };
    // The same snapshot is passed three times, so each thread and each top frame must be counted 3
    // times.
    const QString report = stackSampleReport({5001, 3, true, QStringLiteral("/tmp/x.txt")},
                                             QStringLiteral("tervalin"), {threads, threads, threads});
    EXPECT_TRUE(report.contains(QStringLiteral("\n    3 Thread_5002: busy worker\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\n    3 Thread_5001\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\n    3 Thread_5004: silent\n"))) << report.toStdString();
    // The call graph reads outermost first.
    EXPECT_LT(report.indexOf(QStringLiteral("SerialQueue::run()")),
              report.indexOf(QStringLiteral("__futex_abstimed_wait_common")));
    QStringList tops = topsOf(report);
    // The three tops have equal counts, so their order in the report says nothing and is taken out
    // of the comparison. Thread 5004 adds no entry because it has no top frame.
    tops.sort();
    EXPECT_EQ(tops, (QStringList{QStringLiteral("__futex_abstimed_wait_common=3"), QStringLiteral("__poll=3"),
                                 QStringLiteral("busyLoop=3")}));
}

TEST(ElfSymbols, FindsTheSymbolWhoseExtentHoldsTheAddress)
{
    // As readElfSymbols returns them: by address, the best-ranked name first.
    const std::vector<ElfSymbol> symbols{{0x100, 0x10, 0, "a"},
                                         {0x100, 0x10, 2, "a_local_alias"},
                                         {0x200, 0, 0, "sizeless"},
                                         {0x300, 0x10, 1, "c"}};
    // A symbol covers its address and the bytes of its size: "a" starts at 0x100 with 0x10 bytes,
    // so 0x10f is its last address. The sizeless symbol at 0x200 extends to 0x2ff because the next
    // one starts at 0x300. Both names at 0x100 fit, and the first in the list wins.
    struct Case {
        std::uint64_t address;
        const char* expected;  // null: none
    } cases[] = {
        {0x0ff, nullptr},    {0x100, "a"},     {0x10f, "a"},
        {0x110, nullptr},     // the gap after a sized symbol
        {0x2ff, "sizeless"},  // reaches up to the next symbol
        {0x305, "c"},        {0x310, nullptr}, {0x5000, nullptr},
    };
    for (const Case& c : cases) {
        const ElfSymbol* found = findElfSymbol(symbols, c.address);
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << std::hex << c.address;
        } else {
            ASSERT_NE(found, nullptr) << std::hex << c.address;
            EXPECT_EQ(found->name, c.expected) << std::hex << c.address;
        }
    }
    EXPECT_EQ(findElfSymbol({}, 0x100), nullptr);
}

TEST(ElfSymbols, ReadsNothingFromAFileThatIsNoWholeElfFile)
{
    QTemporaryDir dir;
    QFile self(QStringLiteral("/proc/self/exe"));
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    const QByteArray program = self.readAll();
    // Shows that the intact program does yield symbols; without this, the empty results below
    // would prove nothing about the damaged copies.
    ASSERT_FALSE(readElfSymbols(QStringLiteral("/proc/self/exe")).empty());
    // The two cut copies begin like a real ELF file, so they pass a check of the first bytes. What
    // they lack is the data to which their headers point, and reading it must stay within the
    // file's length.
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"text", "not an ELF file at all, but long enough to hold a header of one, and then some more"},
        {"header only", program.left(64)},
        {"cut before its sections", program.left(program.size() / 2)},
    };
    for (const Case& c : cases) {
        const QString path = dir.path() + QLatin1Char('/') + QString::fromLatin1(c.name);
        ASSERT_TRUE(writeAll(path, c.bytes));
        // The second argument is where separate debug files are looked for. An empty result then
        // cannot depend on what is installed on the machine.
        EXPECT_TRUE(readElfSymbols(path, dir.path()).empty()) << c.name;
    }
    EXPECT_TRUE(readElfSymbols(dir.path() + QStringLiteral("/missing")).empty());
}

// Must stay a function with code and a symbol of its own, because the test looks up its address.
// The attribute keeps it from being merged into a caller, and the volatile variable keeps its body
// from being reduced to a constant.
[[gnu::noinline]] int nameMeAfterMyself(int x)
{
    volatile int y = x;
    return y * 3;
}

// Finds the C library this process has really loaded, whose place differs between systems. Each
// line of the map ends with the file's path, so the text from the first slash on is the result; it
// is empty if the map cannot be read or lists no such library.
QString libcPath()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && line.contains("/libc.so.6"))
            return QString::fromUtf8(line.mid(slash));
    }
    return {};
}

TEST(SymbolResolver, NamesFunctionsOfTheProgramAndItsLibraries)
{
    SymbolResolver resolver;
    const auto own = reinterpret_cast<std::uintptr_t>(&nameMeAfterMyself);
    std::uint64_t size = 0;
    // The language offers no way to ask for a function's length, so it is taken from the symbol
    // table. The return address case needs it to name the first byte after the function.
    for (const ElfSymbol& symbol : readElfSymbols(QStringLiteral("/proc/self/exe"))) {
        if (symbol.name.find("nameMeAfterMyself") != std::string::npos)
            size = symbol.size;
    }
    ASSERT_GT(size, 1u);
    // A C library function that no sanitizer replaces with one of its own in the program.
    const auto getpid = reinterpret_cast<std::uintptr_t>(&::getpid);
    struct Case {
        const char* name;
        std::uintptr_t address;
        // Tells the resolver that the address follows a call. At own + size a plain lookup would
        // find whatever comes after the function, while the call itself lies before that address
        // and belongs to the function.
        bool returnAddress;
        QStringList symbols;  // any of them
        QString image;
    } cases[] = {
        // A function local to the program, only in its full symbol table, demangled.
        {"program",
         own + 1,
         false,
         {QStringLiteral("(anonymous namespace)::nameMeAfterMyself(int)")},
         QStringLiteral("platform_tests")},
        // A call as the function's last instruction returns just past its end.
        {"return address",
         own + size,
         true,
         {QStringLiteral("(anonymous namespace)::nameMeAfterMyself(int)")},
         QStringLiteral("platform_tests")},
        {"library",
         getpid,
         false,
         {QStringLiteral("getpid"), QStringLiteral("__getpid")},
         QStringLiteral("libc.so.6")},
        {"nowhere", 0x10, false, {QStringLiteral("??")}, QStringLiteral("?")},
    };
    for (const Case& c : cases) {
        const SampledFrame frame = resolver.resolve(c.address, c.returnAddress);
        EXPECT_TRUE(c.symbols.contains(frame.symbol)) << c.name << ": " << frame.symbol.toStdString();
        EXPECT_EQ(frame.image, c.image) << c.name;
    }
    // The C library keeps its internal functions' names in a separate debug file.
    const QString libc = libcPath();
    ASSERT_FALSE(libc.isEmpty());
    QTemporaryDir noDebugFiles;
    // The same library is read twice, with the usual place for debug files and with an empty
    // folder, so a difference can only come from a debug file.
    const auto withDebugFile = readElfSymbols(libc);
    const auto without = readElfSymbols(libc, noDebugFiles.path());
    ASSERT_FALSE(without.empty());
    const auto named = [](const std::vector<ElfSymbol>& symbols, const char* name) {
        return std::any_of(symbols.begin(), symbols.end(),
                           [&](const ElfSymbol& s) { return s.name == name; });
    };
    EXPECT_TRUE(named(without, "write"));
    EXPECT_FALSE(named(without, "__futex_abstimed_wait_common"));
    // Equal counts mean that no debug file added a symbol. The checks above hold without one and
    // have already run; those below need its names.
    if (withDebugFile.size() == without.size())
        GTEST_SKIP() << "no debug file of the C library is installed";
    EXPECT_TRUE(named(withDebugFile, "__futex_abstimed_wait_common"));
    // Versioned names ("pthread_cond_wait@@GLIBC_2.3.2") are given without their version.
    EXPECT_TRUE(named(withDebugFile, "pthread_cond_wait"));
    EXPECT_TRUE(std::none_of(withDebugFile.begin(), withDebugFile.end(),
                             [](const ElfSymbol& s) { return s.name.find('@') != std::string::npos; }));
}

}  // namespace

namespace {

// Kept out of line so that its name can appear at the top of the busy thread's stack. The volatile
// sum keeps the inner loop from being removed. Relaxed loads are enough, since the flag carries no
// other data with it.
[[gnu::noinline]] void spinUntil(const std::atomic<bool>& stop)
{
    volatile double sink = 0;
    while (!stop.load(std::memory_order_relaxed)) {
        for (int i = 0; i < 1000; ++i)
            sink = sink + i * 0.5;
    }
}

// Asks for the kernel's thread ID, the number found under /proc/self/task and in the report; the C
// library's thread handle is a different value.
pid_t threadID()
{
    return pid_t(syscall(SYS_gettid));
}

QStringList threadIDs()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// The threads in `now` that were not in `before` (other tests' threads may have ended since).
QStringList newThreads(const QStringList& before, const QStringList& now)
{
    QStringList added;
    for (const QString& id : now) {
        if (!before.contains(id))
            added << id;
    }
    return added;
}

// Every real-time signal's action, to see that a run gives back what it took.
std::vector<std::pair<void*, int>> realTimeActions()
{
    std::vector<std::pair<void*, int>> actions;
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
        struct sigaction action {};
        // With a null new action the call just reads the current one, so listing the actions
        // changes nothing.
        sigaction(sig, nullptr, &action);
        // The comparison is limited to the flags that change how a handler is called, since the C
        // library may set others of its own.
        constexpr int kMeaningful = SA_SIGINFO | SA_ONSTACK | SA_RESTART | SA_NODEFER | SA_RESETHAND;
        actions.emplace_back(reinterpret_cast<void*>(action.sa_sigaction), action.sa_flags & kMeaningful);
    }
    return actions;
}

// Atomic because the handler can interrupt any thread that does not block the signal.
std::atomic<int> g_othersSignals{0};
void othersHandler(int)
{
    ++g_othersSignals;
}

// The threads a sample should find: one busy, one waiting on a condition variable, one that
// blocks every signal and so never answers.
struct SampledThreads {
    // Declared before the threads on purpose: each thread starts while the members are being
    // initialised and uses these at once. Moved below the threads, they could be touched before
    // they exist.
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable wake;
    std::atomic<pid_t> busyID{0}, waitingID{0}, deafID{0};
    std::atomic<bool> deafMayHear{false};
    std::thread busy{[this] {
        busyID = threadID();
        spinUntil(stop);
    }};
    std::thread waiting{[this] {
        waitingID = threadID();
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stop.load(); });
    }};
    std::thread deaf{[this] {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        // Stored after the signals are blocked, so whoever sees the ID can rely on the thread
        // being deaf already.
        deafID = threadID();
        while (!deafMayHear)
            std::this_thread::sleep_for(1ms);
        // A request still pending for this thread would now be delivered.
        pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
        while (!stop)
            std::this_thread::sleep_for(1ms);
    }};

    SampledThreads()
    {
        // An ID is 0 until its thread has stored it. Waiting for all three keeps a test from
        // copying a 0 and looking for a thread that does not exist.
        while (!busyID || !waitingID || !deafID)
            std::this_thread::sleep_for(1ms);
    }
    ~SampledThreads()
    {
        // Lets the deaf thread unblock its signals while it is still alive, so a request left
        // behind for it would be delivered here and be noticed.
        deafMayHear = true;
        {
            // The flag changes under the mutex so that the waiting thread cannot check it, find it
            // false and then miss the notification before it sleeps. All three threads are joined
            // after that, as destroying a joinable thread would end the program.
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        busy.join();
        waiting.join();
        deaf.join();
    }
};

TEST(LinuxStackSampler, SamplesEveryThreadAndGivesBackTheSignalItTook)
{
    // A real-time signal another part of the program handles is not taken.
    struct sigaction others {};
    others.sa_handler = othersHandler;
    sigemptyset(&others.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGRTMIN + 1, &others, &previous), 0);
    // Taken after the test's own handler is installed, so the comparison covers that one too.
    const auto actionsBefore = realTimeActions();
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/sample.txt");
    std::atomic<int> reported{-1};
    QString report;
    pid_t busy = 0, waiting = 0, deaf = 0;
    QStringList waitingFrames;
    const auto started = std::chrono::steady_clock::now();
    {
        SampledThreads threads;
        // The IDs are copied out because the report is read after the threads are gone.
        busy = threads.busyID;
        waiting = threads.waitingID;
        deaf = threads.deafID;
        // Taken after the three threads have started, so that a new ID afterwards can only belong
        // to something the run left behind.
        const QStringList before = threadIDs();
        {
            LinuxStackSampler sampler;
            waitingFrames = sampler.waitingFrames();
            auto run = sampler.start({getpid(), 1, true, file}, [&](int status) { reported = status; });
            ASSERT_TRUE(run) << run.message().toStdString();
            EXPECT_TRUE(run.value()->isRunning());
            EXPECT_FALSE(sampler.start({getpid(), 1, true, file + QStringLiteral("2")}, {}))
                << "one run at a time";
            // A run that comes to its own end gives 0, and the callback is later found to have
            // received the same status.
            EXPECT_EQ(run.value()->waitForExit(), 0);
            EXPECT_FALSE(run.value()->isRunning());
            // Each snapshot held each answering thread for a measured while.
            const LinuxStackSampler::HandlerTimes times = LinuxStackSampler::lastRunHandlerTimes();
            // Three threads can answer: the busy one, the waiting one and the test's own. With
            // more than 20 snapshots this makes more than 20 * 3 = 60 captures; the deaf thread
            // adds none.
            EXPECT_GT(times.captures, 20 * 3);
            EXPECT_GT(times.longest, 0);
            EXPECT_GE(times.total, times.longest);
        }
        EXPECT_EQ(newThreads(before, threadIDs()), QStringList()) << "the run's thread is joined";
        EXPECT_EQ(realTimeActions(), actionsBefore);
        // The deaf thread now unblocks; a request left pending for it would end the process.
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(g_othersSignals, 0);
    sigaction(SIGRTMIN + 1, &previous, nullptr);

    report = QString::fromUtf8(readAll(file));
    ASSERT_FALSE(report.isEmpty());
    // The deaf thread is expected as well: one that gives no stack is still listed.
    for (pid_t id : {busy, waiting, deaf, getpid()}) {
        EXPECT_TRUE(report.contains(QStringLiteral("Thread_%1").arg(id))) << id << "\n"
                                                                          << report.toStdString();
    }
    EXPECT_TRUE(report.contains(QStringLiteral("Thread_%1: platform_tests").arg(getpid())))
        << report.toStdString();
    static const QRegularExpression samples(QStringLiteral("\nSamples: +(\\d+)\n"));
    EXPECT_GT(samples.match(report).captured(1).toInt(), 20) << report.toStdString();
    // Every top of stack is the busy loop or a wait this platform names as one (the waits
    // inside the C library have names only where its debug file is installed).
    const QStringList tops = topsOf(report);
    ASSERT_FALSE(tops.isEmpty()) << report.toStdString();
    const std::vector<ElfSymbol> libc = readElfSymbols(libcPath());
    // Without these names a wait inside the C library shows up under some other symbol, so the
    // strict check of the tops below is made only when they can be read.
    const bool libcNamed = std::any_of(libc.begin(), libc.end(), [](const ElfSymbol& s) {
        return s.name == "__futex_abstimed_wait_common";
    });
    bool spinning = false;
    for (const QString& top : tops) {
        const QString symbol = top.section(QLatin1Char('='), 0, 0);
        if (symbol.contains(QStringLiteral("spinUntil"))) {
            spinning = true;
        } else if (symbol == QStringLiteral("pthread_create")) {
            // The first snapshot can find this thread still returning from starting the run's
            // thread.
        } else if (libcNamed) {
            EXPECT_TRUE(waitingFrames.contains(symbol)) << top.toStdString() << "\n" << report.toStdString();
        }
    }
    EXPECT_TRUE(spinning) << report.toStdString();
}

TEST(LinuxStackSampler, AnEndedRunLeavesNothingBehind)
{
    // A run can be cut short through its own handle or by the end of its sampler. Both ways have
    // to leave the same state, so the same checks follow.
    enum class End { terminate, destroySampler };
    for (End end : {End::terminate, End::destroySampler}) {
        SCOPED_TRACE(end == End::terminate ? "terminate" : "destroy the sampler");
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/sample.txt");
        const auto actionsBefore = realTimeActions();
        const QStringList before = threadIDs();
        std::atomic<int> reported{-1};
        // Declared outside the inner scope so that the run can still be asked for its state once
        // the sampler is destroyed.
        std::shared_ptr<LaunchedProcess> run;
        const auto started = std::chrono::steady_clock::now();
        {
            LinuxStackSampler sampler;
            auto result = sampler.start({getpid(), 30, true, file}, [&](int status) { reported = status; });
            ASSERT_TRUE(result);
            run = result.value();
            // Gives the run time to take its signal; the next check confirms that it did, without
            // which finding the actions restored would prove nothing.
            std::this_thread::sleep_for(100ms);
            EXPECT_NE(realTimeActions(), actionsBefore) << "the run has taken a signal";
            if (end == End::terminate) {
                run->terminate();
                EXPECT_EQ(run->waitForExit(), 15);
            }
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        EXPECT_FALSE(run->isRunning());
        // After terminate this is the second wait, so the status must be kept and not handed out
        // once. It is 15 for a run cut short, against 0 for a complete one, and such a run writes
        // no report.
        EXPECT_EQ(run->waitForExit(), 15);
        EXPECT_EQ(reported, 15);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(newThreads(before, threadIDs()), QStringList());
        EXPECT_EQ(realTimeActions(), actionsBefore);
    }
}

// The program ends while a run goes on: the run is ended and its thread joined at exit, and
// the process exits with its own status.
TEST(LinuxStackSampler, AnExitDuringARunEndsIt)
{
    // In this style the test program is started anew for the child process. A plain fork would
    // copy just the calling thread, which does not suit a test about threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/sample.txt");
    // The child has to exit with its own 7, untouched by the run's status; 3 would mean that the
    // run did not start. The expected text is printed by the run's callback, so it shows that the
    // run was ended during the exit.
    EXPECT_EXIT(
        {
            auto* sampler = new LinuxStackSampler;  // as the program's: never destroyed
            auto run = sampler->start({getpid(), 30, true, file}, [](int status) {
                std::fprintf(stderr, "run ended with %d\n", status);
            });
            if (!run)
                std::exit(3);
            std::this_thread::sleep_for(100ms);
            std::exit(7);
        },
        testing::ExitedWithCode(7), "run ended with 15");
    EXPECT_FALSE(QFile::exists(file));
}

TEST(LinuxStackSampler, RefusesAnotherProcess)
{
    LinuxStackSampler sampler;
    QTemporaryDir dir;
    // The parent is a process that exists, so the refusal comes from its being a different process
    // and not from an unknown ID.
    EXPECT_FALSE(sampler.start({getppid(), 1, true, dir.path() + QStringLiteral("/x.txt")}, {}));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/x.txt")));
}

}  // namespace
