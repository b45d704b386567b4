// The real path: the device reader with its libevdev over a fake wheel mouse (frames from a pipe
// that answers the evdev ioctls), the target tracker following a private Xvfb display (a client
// window under the pointer, the pointer moved there as the frames move it), the program's own
// tap, chain and log threshold on the input thread, and the output writer (to /dev/null).
// The frames come from another process, as a device's do, the reader's priority is raised as
// the program raises it, and the main thread runs its event loop meanwhile, as the program's
// does, running the mapped clicks' actions.
// Reported per evdev event (a frame holds 2.9 of them in this mix, its SYN_REPORT included) and
// per frame: CPU of the whole process (the main thread and its actions included), allocations
// counted at malloc (for the input thread and for the process), and for the 1 kHz pace the
// latency from a frame's write into the device to the first write out of the program. In the
// same run, the floor: one thread reading the same frames and writing them, while the display
// sees the same pointer moves (its own work is in neither figure); and the epoll floor, the same
// thread waiting as a reader of several devices must, in epoll_wait on the frames' descriptor, a
// timerfd and an eventfd, before each read. They take turns in short blocks of frames, so that
// what else the machine runs meanwhile weighs on all alike; BM_Busy_Paced1kHz_User keeps every
// processor the bench may run on busy meanwhile, a spinning process on each.
#include "linuxinput/FakeEvdevDevice.h"
#include "linuxinput/ProcessorHog.h"
#include "linuxinput/ProgramPath.h"
#include "platform/displaylink/linux/LinuxDisplayLinks.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/screens/sim/SimScreens.h"
#include "platform/targets/linux/X11InputTargets.h"
#include "platform/threadpriority/linux/LinuxThreadPriority.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <sys/wait.h>
#include <unistd.h>

// Every heap allocation of the process, Qt's, libevdev's and the X library's included; those of
// the input thread also on their own.
namespace {
std::atomic<long long> g_mallocs{0};
std::atomic<long long> g_inputThreadMallocs{0};
thread_local bool t_inputThread = false;
inline void counted()
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    if (t_inputThread)
        g_inputThreadMallocs.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace
void countedAllocation()
{
    counted();
}
#include "support/CountedMalloc.h"

extern "C" {

// The evdev ioctls on a pipe, answered as a five-button wheel mouse's device node answers them,
// so that the reader's libevdev takes the pipe for the device.
int ioctl(int fd, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    struct stat node {};
    if (_IOC_TYPE(request) != 'E' || ::fstat(fd, &node) != 0 || !S_ISFIFO(node.st_mode))
        return int(::syscall(SYS_ioctl, fd, request, argument));
    if (_IOC_DIR(request) != _IOC_READ)
        return 0;  // grab, clock
    const unsigned size = _IOC_SIZE(request);
    auto* bytes = static_cast<unsigned char*>(argument);
    std::memset(bytes, 0, size);
    const auto set = [&](unsigned bit) {
        if (bit / 8 < size)
            bytes[bit / 8] |= quint8(1u << (bit % 8));
    };
    const unsigned number = _IOC_NR(request);
    if (number == _IOC_NR(EVIOCGVERSION)) {
        *static_cast<int*>(argument) = EV_VERSION;
    } else if (number == _IOC_NR(EVIOCGID)) {
        *static_cast<input_id*>(argument) = {BUS_USB, 0x46d, 0xc077, 0x111};
    } else if (number == _IOC_NR(EVIOCGNAME(0))) {
        std::strncpy(static_cast<char*>(argument), FakeEvdevDevice::kName, size ? size - 1 : 0);
        return int(std::strlen(FakeEvdevDevice::kName) + 1);
    } else if (number == 0x20) {  // the event types
        for (unsigned type : {EV_SYN, EV_KEY, EV_REL})
            set(type);
    } else if (number == 0x20 + EV_KEY) {
        for (unsigned code : {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE, BTN_EXTRA})
            set(code);
    } else if (number == 0x20 + EV_REL) {
        for (unsigned code : {REL_X, REL_Y, REL_WHEEL, REL_WHEEL_HI_RES})
            set(code);
    }
    return int(size);
}
}

namespace {

using namespace std::chrono_literals;

constexpr qint32 kTarget = 4242;
constexpr int kBackToBackFrames = 210'000;
constexpr int kPacedFrames = 30'000;
// The turns of the program's path and the two floors: each takes this many blocks of the frames
// (a block holds whole mixes of twenty frames, a press and its release included).
constexpr int kBlocks = 12;
static_assert(kBackToBackFrames % (kBlocks * 20) == 0 && kPacedFrames % (kBlocks * 20) == 0);

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A private Xvfb display with a client window over the whole screen that names kTarget's
// process; the feeder moves the pointer over it as the frames move it.
class Display {
public:
    bool start()
    {
        m_xvfb.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(5000))
            return false;
        while (!m_xvfb.canReadLine())
            if (!m_xvfb.waitForReadyRead(10000))
                return false;
        const QByteArray number = m_xvfb.readLine().trimmed();
        if (number.isEmpty())
            return false;
        qputenv("DISPLAY", ":" + number);
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const char pidName[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof pidName - 1, pidName), nullptr);
        const quint32 window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 1024, 768, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const qint32 pid = kTarget;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom->atom, XCB_ATOM_CARDINAL, 32, 1,
                            &pid);
        std::free(atom);
        xcb_map_window(m_connection, window);
        moveTo(512, 384);
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return true;
    }
    ~Display()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_xvfb.kill();
        m_xvfb.waitForFinished(5000);
    }
    // As a device moves it: the display tells its clients (the tracker) of the move.
    void moveTo(qint16 x, qint16 y) { moveTo(m_connection, m_root, x, y); }
    static void moveTo(xcb_connection_t* connection, quint32 root, qint16 x, qint16 y)
    {
        xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, x, y, 0);
        xcb_flush(connection);
    }

private:
    QProcess m_xvfb;
    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
};

Display* g_display = nullptr;

enum class Preset { mouse, wheel, forwarded, user };

// The schemes of each preset; the bench stops when the program would reject one.
QString schemes(Preset preset)
{
    switch (preset) {
    case Preset::mouse:
        // Buttons mapped, the middle one to Ctrl+C.
        return QStringLiteral(R"([{"if": [{"device": {"category": "mouse"}}], "buttons": {"mappings": [
            {"button": 2, "action": {"keystroke": {"keyCode": 8, "modifierFlagsRawValue": 262144}}},
            {"button": 3, "action": "missionControl"}, {"button": 4, "action": "missionControl"}]}}])");
    case Preset::wheel:
        return QStringLiteral(R"([{"if": [{"device": {"category": "mouse"}}],
            "scrolling": {"reverse": {"vertical": true}, "distance": {"vertical": 3}}}])");
    case Preset::forwarded:
        return QStringLiteral("[]");
    case Preset::user:
        break;
    }
    // As a user sets it up: smooth scrolling, Ctrl+wheel zooms, the middle, back and forward
    // buttons type keystrokes.
    return QStringLiteral(R"([{"if": [{"device": {"category": "mouse"}}],
        "scrolling": {"smooth": true, "modifiers": {"vertical": {"control": {"type": "zoom"}}}},
        "buttons": {"mappings": [
            {"button": 2, "action": {"keystroke": {"keyCode": 8, "modifierFlagsRawValue": 262144}}},
            {"button": 3, "action": {"keystroke": {"keyCode": 33, "modifierFlagsRawValue": 1048576}}},
            {"button": 4, "action": {"keystroke": {"keyCode": 30, "modifierFlagsRawValue": 1048576}}}]}}])");
}

enum class FrameKind { move, wheel, button };

// The mix: of ten frames, seven moves, two wheel notches and one middle-button press or release.
FrameKind kindOf(int n)
{
    switch (n % 10) {
    case 3:
    case 7:
        return FrameKind::wheel;
    case 9:
        return FrameKind::button;
    default:
        return FrameKind::move;
    }
}

const std::vector<input_event>& frameNumber(int n)
{
    static const std::vector<input_event> move{makeInputEvent(EV_REL, REL_X, 2),
                                               makeInputEvent(EV_REL, REL_Y, -1),
                                               makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    static const std::vector<input_event> wheel{makeInputEvent(EV_REL, REL_WHEEL, 1),
                                                makeInputEvent(EV_REL, REL_WHEEL_HI_RES, 120),
                                                makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    static const std::vector<input_event> press{makeInputEvent(EV_KEY, BTN_MIDDLE, 1),
                                                makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    static const std::vector<input_event> release{makeInputEvent(EV_KEY, BTN_MIDDLE, 0),
                                                  makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    switch (kindOf(n)) {
    case FrameKind::wheel:
        return wheel;
    case FrameKind::button:
        return (n / 10) % 2 == 0 ? press : release;
    case FrameKind::move:
        break;
    }
    return move;
}

long long eventsIn(int frames)
{
    long long events = 0;
    for (int n = 0; n < frames; ++n)
        events += qint64(frameNumber(n).size());
    return events;
}

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Read-to-write latency: the feeder stamps a move or button frame as it writes it; the first
// write out of a move or a key after that takes the stamp. Wheel frames are left out: smooth
// scrolling sends them out as glide steps at the screen's refresh, by design later.
// In memory shared with the feeding process, which writes it.
std::atomic<qint64>& g_fedAt = *new (::mmap(nullptr, sizeof(std::atomic<qint64>), PROT_READ | PROT_WRITE,
                                             MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<qint64>(0);
std::vector<qint64> g_latencies;
std::atomic<std::size_t> g_latencyCount{0};

ssize_t timedWrite(int fd, const void* data, size_t size)
{
    const ssize_t written = ::write(fd, data, size);
    const auto* events = static_cast<const input_event*>(data);
    bool answers = false;
    for (std::size_t i = 0; i < size / sizeof(input_event) && !answers; ++i)
        answers = events[i].type == EV_KEY || (events[i].type == EV_REL && events[i].code == REL_X);
    if (answers) {
        if (const qint64 fed = g_fedAt.exchange(0, std::memory_order_acq_rel)) {
            const std::size_t slot = g_latencyCount.fetch_add(1, std::memory_order_relaxed);
            if (slot < g_latencies.size())
                g_latencies[slot] = nowNs() - fed;
        }
    }
    return written;
}

struct Latency {
    double p50us = 0;
    double p99us = 0;
};

// Moves the latencies taken since the last call to `into`.
void takeLatencies(std::vector<qint64>& into)
{
    const std::size_t count = std::min(g_latencyCount.exchange(0), g_latencies.size());
    into.insert(into.end(), g_latencies.begin(), g_latencies.begin() + qsizetype(count));
}

Latency percentiles(std::vector<qint64>& latencies)
{
    const std::size_t count = latencies.size();
    if (count == 0)
        return {};
    std::sort(latencies.begin(), latencies.end());
    return {double(latencies[count / 2]) / 1e3, double(latencies[std::min(count - 1, count * 99 / 100)]) / 1e3};
}

// Which moves also move the display's pointer: every one at the pace of a hand, one in fifty
// back-to-back.
int pointerMovesEvery(bool paced)
{
    return paced ? 1 : 50;
}

// Writes the frames into `fd` from a process of its own, as a device's frames come, as fast as
// it takes them or one a millisecond, moving the display's pointer (over a connection of its
// own) with every `moveEvery`-th move.
struct Feeder {
    Feeder(int fd, bool paced, int frames, int moveEvery)
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            feed(fd, paced, frames, moveEvery);
            ::_exit(0);
        }
        m_ended = int(::syscall(SYS_pidfd_open, m_pid, 0));
    }
    ~Feeder() { join(); }
    // Joins it, the main thread meanwhile in its event loop (the mapped clicks' actions go there).
    void joinRunningMainLoop()
    {
        QEventLoop loop;
        QSocketNotifier ended(m_ended, QSocketNotifier::Read);
        QObject::connect(&ended, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
        join();
    }
    void join()
    {
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        if (m_ended >= 0)
            ::close(m_ended);
        m_ended = -1;
    }

private:
    static void feed(int fd, bool paced, int frames, int moveEvery)
    {
        xcb_connection_t* display = g_display && moveEvery > 0 ? xcb_connect(nullptr, nullptr) : nullptr;
        const quint32 root = display ? xcb_setup_roots_iterator(xcb_get_setup(display)).data->root : 0;
        auto next = std::chrono::steady_clock::now();
        for (int n = 0; n < frames; ++n) {
            if (paced) {
                next += 1ms;
                std::this_thread::sleep_until(next);
            }
            const FrameKind kind = kindOf(n);
            if (kind == FrameKind::move && display && n % moveEvery == 0)
                Display::moveTo(display, root, qint16(100 + n % 800), qint16(100 + n % 500));
            const std::vector<input_event>& frame = frameNumber(n);
            if (paced && kind != FrameKind::wheel)
                g_fedAt.store(nowNs(), std::memory_order_release);
            const char* data = reinterpret_cast<const char*>(frame.data());
            std::size_t left = frame.size() * sizeof(input_event);
            while (left > 0) {
                const ssize_t written = ::write(fd, data, left);
                if (written < 0 && errno == EAGAIN) {
                    std::this_thread::yield();
                    continue;
                }
                if (written <= 0)
                    return;
                data += written;
                left -= std::size_t(written);
            }
        }
        if (display)
            xcb_disconnect(display);
    }

    pid_t m_pid = -1;
    int m_ended = -1;  // a pidfd, readable once the process ended
};

// The program's path over the fake device, with the tracker's targets; every handed-over event
// is counted as annotated.
struct RealPath {
    explicit RealPath(Preset preset)
        : device(false, true), targets(X11InputTargets::start({.application = applicationOf})),
          applications(targets ? std::make_unique<TargetApplications>(*targets) : nullptr),
          path(
              schemes(preset), {},
              [this](InputEvent& event) {
                  annotateWithTargets(targets->current(), event);
                  annotated.fetch_add(1, std::memory_order_release);
              },
              &frameClocks, LinuxEventTaps::kTimeLimit, applications.get())
    {
        if (!targets) {
            std::fprintf(stderr, "no display for the target tracker\n");
            std::exit(2);
        }
        evdevSystemCalls().write = timedWrite;
        path.harness.connect(
            FakeEvdevDevice::kDeviceNumber,
            {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}, {"SerialNumber", "A1"}});
        // The input thread's allocations are counted on their own; its priority is raised as
        // the program raises it (which grant it got is printed).
        std::atomic<qint64> inputThread{0};
        path.taps.callbackThread()->async([&inputThread] {
            t_inputThread = true;
            inputThread = ::gettid();
        });
        while (inputThread == 0)
            std::this_thread::sleep_for(1ms);
        bool raised = false;
        priority.raise(inputThread, [&raised](const ThreadPriority::Answer& answer) {
            std::fprintf(stderr, "input thread: %s\n", qPrintable(answer.detail));
            raised = true;
        });
        while (!raised)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        while (targets->current().pointer.processId != kTarget)
            std::this_thread::sleep_for(1ms);
    }

    static SimScreens& screens()
    {
        static SimScreens* screens = [] {
            auto* made = new SimScreens;
            made->list = {ScreenInfo{.frame = QRectF(0, 0, 1024, 768), .isMain = true, .refreshRate = 60}};
            made->pointer = QPointF(512, 384);
            return made;
        }();
        return *screens;
    }

    // The window's process is a browser's; the tracker asks as the program's does.
    static std::optional<QString> applicationOf(pid_t pid)
    {
        return pid == kTarget ? std::optional<QString>(QStringLiteral("org.example.browser")) : std::nullopt;
    }

    FakeEvdevDevice device;  // first: the reader starts over it
    std::unique_ptr<X11InputTargets> targets;
    // The chain asks the tracker's published answers, as the program's does.
    std::unique_ptr<TargetApplications> applications;
    LinuxDisplayLinks frameClocks{screens()};
    std::atomic<long long> annotated{0};
    ProgramPath path;
    LinuxThreadPriority priority;
};

// CPU seconds and wake-ups (context switches, the thread's own waits and preemptions) of the
// process's threads by name: the reader, the tracker, and the rest (the main thread, which runs
// the bench's own waiting, left out).
struct ThreadCpu {
    double reader = 0;
    double tracker = 0;
    double rest = 0;
    long long readerWakes = 0;
    long long trackerWakes = 0;
    long long restWakes = 0;
};

// The voluntary and involuntary context switches in a task's status text.
long long contextSwitches(const QByteArray& status)
{
    long long switches = 0;
    for (const QByteArray& line : status.split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return switches;
}

ThreadCpu threadCpu()
{
    ThreadCpu cpu;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QString self = QString::number(::getpid());
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self)
            continue;
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        QFile status(QStringLiteral("/proc/self/task/%1/status").arg(task));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly) ||
            !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        const QByteArray line = stat.readAll();
        const long long wakes = contextSwitches(status.readAll());
        // Fields after the name in parentheses: utime and stime are the 12th and 13th.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        const double seconds = (fields[11].toDouble() + fields[12].toDouble()) / tick;
        if (name == "input reader") {
            cpu.reader += seconds;
            cpu.readerWakes += wakes;
        } else if (name == "input targets") {
            cpu.tracker += seconds;
            cpu.trackerWakes += wakes;
        } else {
            cpu.rest += seconds;
            cpu.restWakes += wakes;
        }
    }
    return cpu;
}

// What one side took over its blocks, added up.
struct Totals {
    double cpu = 0;  // seconds
    long long frames = 0;
    long long events = 0;
    long long inputMallocs = 0;
    long long processMallocs = 0;
    std::vector<qint64> latencies;  // ns
    quint64 trackerAnswers = 0;
    ThreadCpu threads;  // seconds
    double mainThread = 0;  // seconds, the bench's own work on it left out
};

struct Figures {
    double cpuPerEvent = 0;
    double cpuPerFrame = 0;
    double inputMallocsPerFrame = 0;
    double processMallocsPerFrame = 0;
    Latency latency;
    quint64 trackerAnswers = 0;
    ThreadCpu perFrame;  // µs of CPU per frame of the reader, the tracker and the rest
    double mainThreadPerFrame = 0;  // µs
    double readerWakesPerFrame = 0;
    double trackerWakesPerFrame = 0;
    double otherWakesPerFrame = 0;
};

Figures figuresOf(Totals& totals)
{
    const auto frames = double(std::max(totals.frames, 1LL));
    Figures figures;
    figures.cpuPerEvent = totals.cpu / double(std::max(totals.events, 1LL));
    figures.cpuPerFrame = totals.cpu / frames;
    figures.inputMallocsPerFrame = double(totals.inputMallocs) / frames;
    figures.processMallocsPerFrame = double(totals.processMallocs) / frames;
    figures.latency = percentiles(totals.latencies);
    figures.trackerAnswers = totals.trackerAnswers;
    figures.perFrame.reader = totals.threads.reader * 1e6 / frames;
    figures.perFrame.tracker = totals.threads.tracker * 1e6 / frames;
    figures.perFrame.rest = totals.threads.rest * 1e6 / frames;
    figures.mainThreadPerFrame = totals.mainThread * 1e6 / frames;
    figures.readerWakesPerFrame = double(totals.threads.readerWakes) / frames;
    figures.trackerWakesPerFrame = double(totals.threads.trackerWakes) / frames;
    figures.otherWakesPerFrame = double(totals.threads.restWakes) / frames;
    return figures;
}

void warmUp(RealPath& path)
{
    // The chains are built and cached, buffers grown.
    {
        Feeder warm(path.device.sourceWriteFd(), false, 1000, 0);
    }
    std::this_thread::sleep_for(100ms);
}

// Feeds a block of `frames` frames, waits until the reader has taken them all, and adds what
// it took to `totals`.
void runRealPath(RealPath& path, bool paced, int frames, Totals& totals)
{
    const long long handedBefore = path.annotated.load();
    long long handed = 0;
    for (int n = 0; n < frames; ++n)
        handed += kindOf(n) != FrameKind::move ? 1 : 0;
    g_latencyCount = 0;
    g_fedAt = 0;
    const quint64 answers = path.targets->answers();
    const long long mallocs = g_mallocs.load();
    const long long inputMallocs = g_inputThreadMallocs.load();
    const ThreadCpu threadsBefore = threadCpu();
    const double before = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double mainBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    // Forking the feeder copies this process's page tables on the main thread: the bench's
    // cost, not the program's (the floors' figures leave their feeders out alike).
    const double forkBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    Feeder feeder(path.device.sourceWriteFd(), paced, frames, pointerMovesEvery(paced));
    const double forking = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - forkBefore;
    feeder.joinRunningMainLoop();
    // The last frames: every frame the taps see is annotated once. The main thread's polling
    // for them is the bench's, not the program's.
    const double tailBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    while (path.annotated.load(std::memory_order_acquire) - handedBefore < handed ||
           path.device.pendingSourceBytes() > 0) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(200us);
    }
    const double tail = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - tailBefore;
    totals.cpu += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before - forking - tail;
    totals.mainThread += tailBefore - mainBefore - forking;
    totals.frames += frames;
    totals.events += eventsIn(frames);
    totals.inputMallocs += g_inputThreadMallocs.load() - inputMallocs;
    totals.processMallocs += g_mallocs.load() - mallocs;
    if (paced)
        takeLatencies(totals.latencies);
    totals.trackerAnswers += path.targets->answers() - answers;
    const ThreadCpu threadsAfter = threadCpu();
    totals.threads.reader += threadsAfter.reader - threadsBefore.reader;
    totals.threads.tracker += threadsAfter.tracker - threadsBefore.tracker;
    totals.threads.rest += threadsAfter.rest - threadsBefore.rest;
    totals.threads.readerWakes += threadsAfter.readerWakes - threadsBefore.readerWakes;
    totals.threads.trackerWakes += threadsAfter.trackerWakes - threadsBefore.trackerWakes;
    totals.threads.restWakes += threadsAfter.restWakes - threadsBefore.restWakes;
}

// How the floor's thread waits for the frames: in the read itself, or as a reader that also
// watches other descriptors (a timer and a queue), in epoll_wait before it reads.
enum class FloorWait { read, epoll };

// One thread reading the same frames and writing them out, frame by frame; adds a block of
// `frames` frames to `totals`.
void runFloor(bool paced, int frames, FloorWait wait, Totals& totals)
{
    int fds[2];
    (void)!::pipe2(fds, O_CLOEXEC | (wait == FloorWait::epoll ? O_NONBLOCK : 0));
    // The writing end blocks, as the program's device does.
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) & ~O_NONBLOCK);
    ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    double cpu = 0;
    g_latencyCount = 0;
    g_fedAt = 0;
    const long long mallocs = g_mallocs.load();
    std::thread reader([&] {
        input_event buffer[64];
        input_event frame[16];
        std::size_t inFrame = 0;
        int epoll = -1;
        int watched[2] = {-1, -1};  // a timer and a queue, never due
        if (wait == FloorWait::epoll) {
            epoll = ::epoll_create1(EPOLL_CLOEXEC);
            watched[0] = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
            watched[1] = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
            for (const int fd : {fds[0], watched[0], watched[1]}) {
                epoll_event watch{.events = EPOLLIN, .data = {.fd = fd}};
                ::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &watch);
            }
        }
        for (;;) {
            if (wait == FloorWait::epoll) {
                epoll_event ready[16];
                if (::epoll_wait(epoll, ready, 16, -1) < 0 && errno != EINTR)
                    break;
            }
            const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
            if (got < 0 && errno == EAGAIN)
                continue;
            if (got <= 0)
                break;
            for (ssize_t i = 0; i < got / ssize_t(sizeof(input_event)); ++i) {
                frame[inFrame++] = buffer[i];
                if (buffer[i].type == EV_SYN || inFrame == 16) {
                    (void)!timedWrite(devNull, frame, inFrame * sizeof(input_event));
                    inFrame = 0;
                }
            }
        }
        cpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        for (const int fd : {epoll, watched[0], watched[1]})
            if (fd >= 0)
                ::close(fd);
    });
    {
        // The display sees the same moves as in the program's turn: its work meets all alike.
        Feeder feeder(fds[1], paced, frames, pointerMovesEvery(paced));
    }
    ::close(fds[1]);
    reader.join();
    ::close(fds[0]);
    ::close(devNull);
    totals.cpu += cpu;
    totals.frames += frames;
    totals.events += eventsIn(frames);
    totals.processMallocs += g_mallocs.load() - mallocs;
    if (paced)
        takeLatencies(totals.latencies);
}

void report(benchmark::State& state, const Figures& figures, const Figures& floor, const Figures& epollFloor,
            bool paced)
{
    state.counters["us_cpu_per_event"] = figures.cpuPerEvent * 1e6;
    state.counters["us_cpu_per_frame"] = figures.cpuPerFrame * 1e6;
    state.counters["floor_us_cpu_per_event"] = floor.cpuPerEvent * 1e6;
    state.counters["floor_us_cpu_per_frame"] = floor.cpuPerFrame * 1e6;
    state.counters["x_floor"] = figures.cpuPerEvent / floor.cpuPerEvent;
    state.counters["epoll_floor_us_cpu_per_frame"] = epollFloor.cpuPerFrame * 1e6;
    state.counters["x_epoll_floor"] = figures.cpuPerEvent / epollFloor.cpuPerEvent;
    state.counters["epoll_floor_x_floor"] = epollFloor.cpuPerEvent / floor.cpuPerEvent;
    state.counters["input_thread_mallocs_per_frame"] = figures.inputMallocsPerFrame;
    state.counters["process_mallocs_per_frame"] = figures.processMallocsPerFrame;
    state.counters["tracker_answers"] = double(figures.trackerAnswers);
    state.counters["reader_us_cpu_per_frame"] = figures.perFrame.reader;
    state.counters["tracker_us_cpu_per_frame"] = figures.perFrame.tracker;
    state.counters["other_threads_us_cpu_per_frame"] = figures.perFrame.rest;
    state.counters["main_thread_us_cpu_per_frame"] = figures.mainThreadPerFrame;
    state.counters["reader_wakeups_per_frame"] = figures.readerWakesPerFrame;
    state.counters["tracker_wakeups_per_frame"] = figures.trackerWakesPerFrame;
    state.counters["other_wakeups_per_frame"] = figures.otherWakesPerFrame;
    if (paced) {
        state.counters["latency_p50_us"] = figures.latency.p50us;
        state.counters["latency_p99_us"] = figures.latency.p99us;
        state.counters["floor_latency_p50_us"] = floor.latency.p50us;
        state.counters["floor_latency_p99_us"] = floor.latency.p99us;
        state.counters["p99_x_floor"] = figures.latency.p99us / floor.latency.p99us;
    }
}

void realPath(benchmark::State& state, Preset preset, bool paced)
{
    RealPath path(preset);
    const int block = (paced ? kPacedFrames : kBackToBackFrames) / kBlocks;
    for (auto _ : state) {
        Totals ours;
        Totals floor;
        Totals epollFloor;
        ours.latencies.reserve(std::size_t(kPacedFrames));
        floor.latencies.reserve(std::size_t(kPacedFrames));
        epollFloor.latencies.reserve(std::size_t(kPacedFrames));
        warmUp(path);
        for (int turn = 0; turn < kBlocks; ++turn) {
            runRealPath(path, paced, block, ours);
            runFloor(paced, block, FloorWait::read, floor);
            runFloor(paced, block, FloorWait::epoll, epollFloor);
        }
        report(state, figuresOf(ours), figuresOf(floor), figuresOf(epollFloor), paced);
    }
}

// The chain alone on a cache hit, at the program's log threshold: the tap's callback for the
// handed-over events of the mix.
void BM_ChainOnACacheHit(benchmark::State& state)
{
    // The program's path, its tap's callback called here while the reader has nothing to read.
    FakeEvdevDevice device(false);
    ProgramPath path(schemes(Preset::mouse));
    path.harness.connect(
        7, {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}, {"SerialNumber", "A1"}});
    EventTap& tap = *path.tap;
    EvdevTranslator translator;
    std::vector<InputEvent> mix;
    for (int n = 0; n < 10; ++n) {
        std::vector<InputEvent> events;
        std::vector<input_event> untranslated;
        translator.translate(frameNumber(n).data(), frameNumber(n).size(), events, untranslated);
        for (InputEvent& event : events) {
            event.hidEvent = HidEvent{.type = 0, .senderID = 7, .fields = {}};
            event.setTargetProcessId(kTarget);
            if (eventMaskHolds(EventTap::kEventMask, event.type))
                mix.push_back(event);
        }
    }
    const EventTapProxy proxy{1};
    long long events = 0;
    long long mallocs = 0;
    InputEvent scratch;
    for (auto _ : state) {
        const long long before = g_mallocs.load();
        for (const InputEvent& event : mix) {
            if (event.type == InputEventType::otherMouseDown || event.type == InputEventType::otherMouseUp)
                continue;  // an action per click is not a cache hit's cost
            scratch = event;
            benchmark::DoNotOptimize(tap.handle(proxy, scratch));
            ++events;
        }
        mallocs += g_mallocs.load() - before;
    }
    state.counters["ns_per_event"] =
        benchmark::Counter(double(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["mallocs_per_event"] = double(mallocs) / double(std::max(events, 1LL));
}

void BM_BackToBack_Mouse(benchmark::State& state)
{
    realPath(state, Preset::mouse, false);
}
void BM_BackToBack_Wheel(benchmark::State& state)
{
    realPath(state, Preset::wheel, false);
}
void BM_BackToBack_Forwarded(benchmark::State& state)
{
    realPath(state, Preset::forwarded, false);
}
void BM_BackToBack_User(benchmark::State& state)
{
    realPath(state, Preset::user, false);
}
void BM_Paced1kHz_User(benchmark::State& state)
{
    realPath(state, Preset::user, true);
}

void BM_Busy_Paced1kHz_User(benchmark::State& state)
{
    const ProcessorHog hog;  // every processor the bench may run on busy meanwhile
    realPath(state, Preset::user, true);
}

BENCHMARK(BM_ChainOnACacheHit);
BENCHMARK(BM_BackToBack_Mouse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackToBack_Wheel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackToBack_Forwarded)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackToBack_User)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paced1kHz_User)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Busy_Paced1kHz_User)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    g_latencies.resize(kPacedFrames * 2);
    Display display;
    if (!display.start()) {
        std::fprintf(stderr, "Xvfb did not start: the target tracker needs a display\n");
        return 2;
    }
    g_display = &display;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
