// The real path: the device reader over a fake wheel mouse (frames from a pipe), the program's
// own tap, chain and log threshold on the input thread, output written to /dev/null. Reported
// per event: CPU of the process (less the feeding thread's), allocations counted at malloc,
// and, in the same run, the floor: one thread reading the same frames and writing them.
#include "linuxinput/FakeEvdevDevice.h"
#include "linuxinput/ProgramPath.h"
#include "platform/evdev/linux/EvdevTranslation.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Every heap allocation of the process, Qt's and libevdev's included.
namespace {
std::atomic<long long> g_mallocs{0};
}
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* malloc(size_t size)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
void* aligned_alloc(size_t alignment, size_t size)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
}

namespace {

using namespace std::chrono_literals;

constexpr qint32 kTarget = 4242;
constexpr int kFrames = 210'000;  // one event each

enum class Preset { mouse, wheel, forwarded, typical };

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
    case Preset::typical:
        break;
    }
    QStringList mappings;
    for (int button = 3; button < 11; ++button)
        mappings << QStringLiteral(R"({"button": %1, "action": "missionControl"})").arg(button);
    return QStringLiteral(R"([{"if": [{"device": {"category": "mouse"}}],
        "scrolling": {"reverse": {"vertical": true}, "distance": {"vertical": 3}, "acceleration": 1.5},
        "buttons": {"mappings": [%1], "clickDebouncing": {"timeout": 40, "buttons": [0, 1]}}}])")
        .arg(mappings.join(QLatin1Char(',')));
}

// The mix: of ten frames, seven moves, two wheel notches and one middle-button press or release.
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
    switch (n % 10) {
    case 3:
    case 7:
        return wheel;
    case 9:
        return (n / 10) % 2 == 0 ? press : release;
    default:
        return move;
    }
}

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Writes the frames into `fd`, as fast as it takes them or one a millisecond; its own CPU time
// is left out of the figures.
struct Feeder {
    Feeder(int fd, bool paced, int frames)
        : thread([this, fd, paced, frames] {
              auto next = std::chrono::steady_clock::now();
              for (int n = 0; n < frames; ++n) {
                  if (paced) {
                      next += 1ms;
                      std::this_thread::sleep_until(next);
                  }
                  const std::vector<input_event>& frame = frameNumber(n);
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
              cpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
          })
    {}
    ~Feeder() { join(); }
    void join()
    {
        if (thread.joinable())
            thread.join();
    }
    std::thread thread;
    double cpu = 0;
};

// The program's path over the fake device; every handed-over event is counted as annotated.
struct RealPath {
    explicit RealPath(Preset preset)
        : device(false), path(schemes(preset), {}, [this](InputEvent& event) {
              // The target lookup on a cache hit.
              event.setTargetProcessId(kTarget);
              annotated.fetch_add(1, std::memory_order_release);
          })
    {
        path.harness.connect(
            FakeEvdevDevice::kDeviceNumber,
            {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}, {"SerialNumber", "A1"}});
        path.harness.processes.processes[kTarget] = {QStringLiteral("org.example.browser")};
    }

    FakeEvdevDevice device;  // first: the reader starts over it
    std::atomic<long long> annotated{0};
    ProgramPath path;
};

struct Figures {
    double cpuPerEvent = 0;
    double mallocsPerEvent = 0;
};

// Feeds `frames` frames and waits until the reader has taken them all.
Figures runRealPath(RealPath& path, bool paced, int frames)
{
    // Warm-up: the chains are built and cached, buffers grown.
    {
        Feeder warm(path.device.sourceWriteFd(), false, 1000);
    }
    std::this_thread::sleep_for(50ms);
    const long long handedBefore = path.annotated.load();
    long long handed = 0;
    for (int n = 0; n < frames; ++n)
        handed += frameNumber(n)[0].type == EV_KEY || frameNumber(n)[0].code == REL_WHEEL ? 1 : 0;
    const long long mallocs = g_mallocs.load();
    const double mainBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double before = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    Feeder feeder(path.device.sourceWriteFd(), paced, frames);
    feeder.join();
    // The last frames: every frame the taps see is annotated once.
    while (path.annotated.load(std::memory_order_acquire) - handedBefore < handed ||
           path.device.pendingSourceBytes() > 0)
        std::this_thread::sleep_for(200us);
    const double spent = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before - feeder.cpu -
                         (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore);
    const double events = double(frames);
    return {spent / events, double(g_mallocs.load() - mallocs) / events};
}

// One thread reading the same frames and writing them out, frame by frame.
Figures runFloor(bool paced, int frames)
{
    int fds[2];
    (void)!::pipe2(fds, O_CLOEXEC);
    ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    double cpu = 0;
    const long long mallocs = g_mallocs.load();
    std::thread reader([&] {
        input_event buffer[64];
        input_event frame[16];
        std::size_t inFrame = 0;
        for (;;) {
            const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t i = 0; i < got / ssize_t(sizeof(input_event)); ++i) {
                frame[inFrame++] = buffer[i];
                if (buffer[i].type == EV_SYN || inFrame == 16) {
                    (void)!::write(devNull, frame, inFrame * sizeof(input_event));
                    inFrame = 0;
                }
            }
        }
        cpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    });
    {
        Feeder feeder(fds[1], paced, frames);
    }
    ::close(fds[1]);
    reader.join();
    ::close(fds[0]);
    ::close(devNull);
    const double events = double(frames);
    return {cpu / events, double(g_mallocs.load() - mallocs) / events};
}

void report(benchmark::State& state, const Figures& figures, const Figures& floor)
{
    state.counters["cpu_us_per_event"] = figures.cpuPerEvent * 1e6;
    state.counters["floor_cpu_us_per_event"] = floor.cpuPerEvent * 1e6;
    state.counters["x_floor"] = figures.cpuPerEvent / floor.cpuPerEvent;
    state.counters["mallocs_per_event"] = figures.mallocsPerEvent;
}

void realPath(benchmark::State& state, Preset preset, bool paced)
{
    RealPath path(preset);
    const int frames = paced ? 5000 : kFrames;
    for (auto _ : state) {
        const Figures figures = runRealPath(path, paced, frames);
        const Figures floor = runFloor(paced, frames);
        report(state, figures, floor);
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
void BM_BackToBack_Typical(benchmark::State& state)
{
    realPath(state, Preset::typical, false);
}
void BM_Paced1kHz_Mouse(benchmark::State& state)
{
    realPath(state, Preset::mouse, true);
}

BENCHMARK(BM_ChainOnACacheHit);
BENCHMARK(BM_BackToBack_Mouse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackToBack_Wheel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackToBack_Forwarded)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackToBack_Typical)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paced1kHz_Mouse)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
