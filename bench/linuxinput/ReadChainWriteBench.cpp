#include "input/EventPipelineHarness.h"
#include "platform/evdev/linux/EvdevTranslation.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr quint64 kMouse = 7;
constexpr qint32 kTarget = 4242;

// A typical scheme: reversed and accelerated scrolling, eight button mappings and click
// debouncing, for the device and the application in front.
void configure(EventPipelineHarness& harness)
{
    harness.processes.processes[kTarget] = {QStringLiteral("org.example.browser")};
    harness.connect(
        kMouse, {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}, {"SerialNumber", "A1"}});
    QStringList mappings;
    for (int button = 3; button < 11; ++button)
        mappings << QStringLiteral(R"({"button": %1, "action": "missionControl"})").arg(button);
    harness.setSchemes(QStringLiteral(R"([{"if": [{"device": {"category": "mouse"}}],
        "scrolling": {"reverse": {"vertical": true}, "distance": {"vertical": 3}, "acceleration": 1.5},
        "buttons": {"mappings": [%1], "clickDebouncing": {"timeout": 40, "buttons": [0, 1]}}}])")
                           .arg(mappings.join(QLatin1Char(','))));
}

// The mix: of ten frames, seven moves, two wheel notches and one button press or release.
std::vector<input_event> frameNumber(int n)
{
    const input_event syn = makeInputEvent(EV_SYN, SYN_REPORT, 0);
    switch (n % 10) {
    case 3:
    case 7:
        return {makeInputEvent(EV_REL, REL_WHEEL, 1), makeInputEvent(EV_REL, REL_WHEEL_HI_RES, 120), syn};
    case 9:
        return {makeInputEvent(EV_KEY, BTN_RIGHT, (n / 10) % 2 == 0 ? 1 : 0), syn};
    default:
        return {makeInputEvent(EV_REL, REL_X, 2), makeInputEvent(EV_REL, REL_Y, -1), syn};
    }
}

// Feeds frames into a pipe, as fast as it takes them or one a millisecond.
class Feeder {
public:
    Feeder(int fd, bool paced)
        : m_thread([this, fd, paced] {
              auto next = std::chrono::steady_clock::now();
              for (int n = 0; !m_stop; ++n) {
                  if (paced) {
                      next += std::chrono::milliseconds(1);
                      std::this_thread::sleep_until(next);
                  }
                  const std::vector<input_event> frame = frameNumber(n);
                  if (::write(fd, frame.data(), frame.size() * sizeof(input_event)) <= 0)
                      return;
              }
          })
    {}
    ~Feeder()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Per iteration one frame: read, translated, through the tap's callback when the tap asks for
// its type (as the reader hands it over), encoded and written. Timed from the frame's arrival
// to its write, per event.
void readChainWrite(benchmark::State& state, bool paced)
{
    EventPipelineHarness harness;
    configure(harness);
    int fds[2];
    if (pipe(fds) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    RawFrameReader reader(fds[0]);
    EvdevTranslator translator;
    EvdevEncoder encoder;
    std::vector<input_event> frame, untranslated, out;
    std::vector<InputEvent> events;
    const EventTapProxy proxy{1};
    std::int64_t eventCount = 0;
    {
        Feeder feeder(fds[1], paced);
        for (auto _ : state) {
            if (!reader.next(frame))
                break;
            const auto start = std::chrono::steady_clock::now();
            events.clear();
            untranslated.clear();
            out.clear();
            translator.translate(frame.data(), frame.size(), events, untranslated);
            for (InputEvent& event : events) {
                event.setTargetProcessId(kTarget);
                event.hidEvent = HidEvent{.senderID = kMouse};
                if (eventMaskHolds(EventTap::kEventMask, event.type)) {
                    const EventTapAnswer answer = harness.tap.handle(proxy, event);
                    if (answer.kind() == EventTapAnswer::Kind::drop)
                        continue;
                    encoder.encode(
                        answer.kind() == EventTapAnswer::Kind::replace ? answer.replacement() : event, out);
                } else {
                    encoder.encode(event, out);
                }
            }
            out.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
            benchmark::DoNotOptimize(::write(devNull, out.data(), out.size() * sizeof(input_event)));
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(spent.count() / double(std::max<size_t>(events.size(), 1)));
            eventCount += std::int64_t(events.size());
        }
        ::close(fds[0]);  // the feeder's next write fails and it stops
    }
    ::close(fds[1]);
    ::close(devNull);
    state.counters["events"] = double(eventCount);
}

void BM_BackToBack(benchmark::State& state)
{
    readChainWrite(state, false);
}
void BM_Paced1kHz(benchmark::State& state)
{
    readChainWrite(state, true);
}

BENCHMARK(BM_BackToBack)->UseManualTime()->Iterations(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paced1kHz)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);  // the feeder learns from a failed write that the reader is gone
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
