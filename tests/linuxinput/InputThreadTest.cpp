#include "input/EventPipelineHarness.h"
#include "platform/displaylink/linux/LinuxDisplayLinks.h"
#include "platform/eventtap/linux/InputThreadLoop.h"
#include "platform/events/sim/SimEvents.h"
#include "platform/screens/sim/SimScreens.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>

#include <unistd.h>

#include <sys/epoll.h>

namespace {

// An input thread as the device reader runs one: its epoll waits on the loop's queue and timer.
class InputThread {
public:
    explicit InputThread(InputThreadLoop& loop)
        : m_loop(&loop), m_thread([this] {
              m_loop->enter();
              const int epoll = epoll_create1(EPOLL_CLOEXEC);
              epoll_event queue{.events = EPOLLIN, .data = {.fd = m_loop->queueFd()}};
              epoll_event timer{.events = EPOLLIN, .data = {.fd = m_loop->timerFd()}};
              epoll_ctl(epoll, EPOLL_CTL_ADD, m_loop->queueFd(), &queue);
              epoll_ctl(epoll, EPOLL_CTL_ADD, m_loop->timerFd(), &timer);
              while (!m_stop.load()) {
                  m_loop->runOwnQueued();
                  epoll_event ready[2];
                  const int count = epoll_wait(epoll, ready, 2, -1);
                  for (int i = 0; i < count; ++i) {
                      if (ready[i].data.fd == m_loop->queueFd())
                          m_loop->runQueued();
                      else
                          m_loop->runTimers();
                  }
              }
              m_loop->leave();
              ::close(epoll);
          })
    {}
    ~InputThread()
    {
        m_loop->async([this] { m_stop = true; });
        m_thread.join();
    }

private:
    InputThreadLoop* m_loop;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace

// The chain on its own thread while the main thread publishes configurations: every event is
// transformed under one whole configuration or the other, in order, and none is lost; timers
// armed from either thread fire on the input thread, cancelled ones never.
TEST(InputThread, TheChainReadsWholeConfigurationsWhileTheMainThreadSwapsThem)
{
    EventPipelineHarness pipeline;
    InputThreadLoop loop;
    EventTransformerManager manager({.configuration = pipeline.configuration,
                                     .preferences = pipeline.preferences,
                                     .devices = pipeline.devices,
                                     .processes = {pipeline.bundles, pipeline.processes},
                                     .log = {},
                                     .factory = pipeline.programTransformers(),
                                     .inputThread = &loop});
    const QString reversed = QStringLiteral(R"([{"scrolling": {"reverse": true}}])");
    const QString plain = QStringLiteral(R"([{"scrolling": {"reverse": false}}])");
    pipeline.setSchemes(plain);

    constexpr int kEvents = 4000;
    std::vector<qint64> seen;
    seen.reserve(kEvents);
    std::atomic<int> done{0};
    std::atomic<int> fired{0};
    std::atomic<bool> cancelledFired{false};
    std::atomic<bool> onInputThread{true};
    {
        InputThread thread(loop);
        for (int n = 0; n < kEvents; ++n) {
            loop.async([&] {
                InputEvent event = makeLineScrollEvent(1, 0);
                const std::shared_ptr<EventTransformer> chain =
                    manager.transformerForEvent(event, std::nullopt, std::nullopt);
                EventFacts facts = EventFacts::of(event);
                InputEvent* result = chain->transform(event, facts);
                seen.push_back(result ? result->integerField(EventField::scrollDeltaAxis1) : 0);
                ++done;
            });
            if (n % 100 == 0) {
                pipeline.setSchemes(n % 200 == 0 ? reversed : plain);
                QCoreApplication::processEvents();
            }
            if (n % 500 == 0) {
                loop.schedule(std::chrono::milliseconds(1), [&] {
                    onInputThread = onInputThread && loop.isCurrent();
                    ++fired;
                });
            }
        }
        // A cancelled timer never fires: one due later than it shows that its time has passed.
        const Scheduler::TimerId cancelled =
            loop.schedule(std::chrono::milliseconds(20), [&] { cancelledFired = true; });
        loop.cancel(cancelled);
        loop.schedule(std::chrono::milliseconds(40), [&] { ++fired; });
        while (done.load() < kEvents || fired.load() < kEvents / 500 + 1)
            std::this_thread::yield();
    }
    ASSERT_EQ(seen.size(), std::size_t(kEvents));
    for (qint64 delta : seen)
        EXPECT_TRUE(delta == 1 || delta == -1) << delta;
    EXPECT_EQ(fired.load(), kEvents / 500 + 1);
    EXPECT_FALSE(cancelledFired.load());
    EXPECT_TRUE(onInputThread.load());
}

// Several threads queue work at once while the input thread runs it and queues work of its
// own: all of it runs there, each thread's in the order it was queued, none twice.
TEST(InputThread, WorkQueuedFromManyThreadsAtOnceAllRunsInOrder)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 20'000;
    InputThreadLoop loop;
    std::array<std::vector<int>, kThreads + 1> ran;  // written on the input thread only
    std::atomic<int> done{0};
    std::atomic<bool> elsewhere{false};
    {
        InputThread thread(loop);
        std::vector<std::thread> queueing;
        for (int t = 0; t < kThreads; ++t)
            queueing.emplace_back([&, t] {
                for (int n = 0; n < kEach; ++n)
                    loop.async([&, t, n] {
                        elsewhere = elsewhere || !loop.isCurrent();
                        ran[std::size_t(t)].push_back(n);
                        // Every hundredth also queues work on the input thread itself.
                        if (n % 100 == 0)
                            loop.async([&, n] { ran[kThreads].push_back(n); });
                        ++done;
                    });
            });
        for (std::thread& each : queueing)
            each.join();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (done.load() < kThreads * kEach && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(elsewhere.load());
    std::vector<int> expected(kEach);
    std::iota(expected.begin(), expected.end(), 0);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(ran[std::size_t(t)] == expected)
            << "thread " << t << ": " << ran[std::size_t(t)].size() << " of " << kEach << " ran";
    EXPECT_EQ(ran[kThreads].size(), std::size_t(kThreads * kEach / 100));
}

// A frame clock that the input thread starts ticks on that thread, at the screen's rate, until
// it is stopped (there or from another thread) or destroyed; after each of these returns no
// frame is under way or comes later, and the thread's queue stays its own meanwhile.
TEST(InputThread, AFrameClockStartedOnTheInputThreadTicksThere)
{
    using namespace std::chrono_literals;
    SimScreens screens;
    screens.list = {ScreenInfo{.frame = QRectF(0, 0, 1920, 1080), .isMain = true, .refreshRate = 240}};
    screens.pointer = QPointF(10, 10);
    LinuxDisplayLinks links(screens);
    InputThreadLoop loop;
    InputThread thread(loop);
    std::atomic<int> frames{0};
    std::atomic<bool> onInputThread{true};
    std::unique_ptr<DisplayLink> link = links.createDisplayLink([&] {
        onInputThread = onInputThread && loop.isCurrent();
        std::this_thread::sleep_for(1ms);  // a frame under way as the other thread stops it
        ++frames;
    });
    ASSERT_TRUE(link);
    const auto onInput = [&](auto work) {
        std::atomic<bool> done{false};
        loop.async([&] {
            work();
            done = true;
        });
        while (!done.load())
            std::this_thread::sleep_for(1ms);
    };
    const auto framesCome = [&] {
        const int before = frames.load();
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (frames.load() < before + 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return frames.load() >= before + 3;
    };
    const auto noneCome = [&] {
        const int stopped = frames.load();
        std::this_thread::sleep_for(40ms);
        return frames.load() == stopped;
    };

    struct Case {
        const char* stop;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"stopped on the input thread", [&] { onInput([&] { link->stop(); }); }},
        {"stopped from another thread", [&] { link->stop(); }},
        {"destroyed from another thread", [&] { link.reset(); }},
    };
    for (const Case& c : cases) {
        onInput([&] {
            link->start();
            link->start();
        });
        EXPECT_TRUE(link->isRunning()) << c.stop;
        EXPECT_TRUE(framesCome()) << c.stop;
        c.run();
        if (link) {
            EXPECT_FALSE(link->isRunning()) << c.stop;
        }
        EXPECT_TRUE(noneCome()) << c.stop;
    }
    EXPECT_TRUE(onInputThread.load());
}

// The chains that events need first are made when the configuration or the device set is
// published, or a new target is told of, on the publishing thread: the input thread makes none,
// and a chain in use (a press held) is not replaced by one made ahead.
TEST(InputThread, TheFirstEventsAfterAPublishMakeNoChainOnTheInputThread)
{
    EventPipelineHarness pipeline;
    InputThreadLoop loop;
    std::mutex made;
    ProbeChains probes;
    int madeOnInputThread = 0;
    int madeElsewhere = 0;
    const TransformerFactory probeFactory = probes.factory();
    const TransformerFactory factory = [&](const ChainSlot& slot) {
        std::lock_guard lock(made);
        ++(loop.isCurrent() ? madeOnInputThread : madeElsewhere);
        return probeFactory(slot);
    };
    constexpr qint32 kPointed = 42;
    constexpr qint32 kFocused = 43;
    // The tracker's side: what the manager asked to be told of new targets.
    std::function<void(qint32)> tellNewTarget;
    EventTransformerManager manager({.configuration = pipeline.configuration,
                                     .preferences = pipeline.preferences,
                                     .devices = pipeline.devices,
                                     .processes = {pipeline.bundles, pipeline.processes},
                                     .log = {},
                                     .factory = factory,
                                     .inputThread = &loop,
                                     .currentTargets = [] { return std::vector{kPointed, kFocused}; },
                                     .newTargets = [&](std::function<void(qint32)> heard) {
                                         tellNewTarget = std::move(heard);
                                     }});
    InputThread thread(loop);
    // Runs the events on the input thread, waits for them; answers their chains' numbers.
    const auto onInputThread = [&](std::vector<InputEvent> events) {
        std::vector<qint64> chains;
        std::atomic<bool> done{false};
        loop.async([&] {
            for (InputEvent& event : events) {
                EventFacts facts = EventFacts::of(event);
                const std::shared_ptr<EventTransformer> chain = manager.transformerForEvent(
                    event, std::nullopt,
                    event.targetProcessId() ? std::optional(event.targetProcessId()) : std::nullopt);
                const InputEvent* result = chain->transform(event, facts);
                chains.push_back(result ? chainOf(*result) : 0);
            }
            done = true;
        });
        while (!done.load())
            std::this_thread::yield();
        return chains;
    };
    const auto key = [](qint32 target, quint64 sender) {
        return fromDevice(simEvent(SimKeyEvent{.keyCode = 1, .targetPid = target}), sender);
    };
    const auto press = [](InputEventType type, qint32 target, quint64 sender) {
        return fromDevice(simEvent(SimMouseEvent{.type = type, .button = 3, .targetPid = target}), sender);
    };

    struct Case {
        const char* name;
        std::function<void()> publish;
    };
    const Case cases[] = {
        {"at start, before any device", [] {}},
        {"a device plugged in", [&] { pipeline.connect(1, {{"VendorID", 1}, {"ProductID", 2}}); }},
        {"a new configuration",
         [&] { pipeline.setSchemes(QStringLiteral(R"([{"scrolling": {"reverse": true}}])")); }},
        {"a second device", [&] { pipeline.connect(2, {{"VendorID", 1}, {"ProductID", 3}}); }},
    };
    for (const Case& c : cases) {
        c.publish();
        const quint64 device = pipeline.devices.connectedDevices().size();
        onInputThread({key(0, device), key(kFocused, device),
                       press(InputEventType::otherMouseDown, kPointed, device),
                       press(InputEventType::otherMouseUp, kPointed, device)});
        std::lock_guard lock(made);
        EXPECT_EQ(madeOnInputThread, 0) << c.name;
    }

    // A chain holding a press stays through a publish; its release and the next press use it.
    const qint64 held = onInputThread({press(InputEventType::otherMouseDown, kPointed, 1)})[0];
    pipeline.connect(3, {{"VendorID", 1}, {"ProductID", 4}});
    EXPECT_EQ(onInputThread({press(InputEventType::otherMouseUp, kPointed, 1),
                             press(InputEventType::otherMouseDown, kPointed, 1)}),
              (std::vector{held, held}));

    // Runs the main loop until the main thread made more chains than `before`.
    const auto mainThreadMadeChains = [&](int before) {
        for (int turn = 0; turn < 2000; ++turn) {
            QCoreApplication::processEvents();
            {
                std::lock_guard lock(made);
                if (madeElsewhere > before)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    const auto madeSoFar = [&] {
        std::lock_guard lock(made);
        return madeElsewhere;
    };
    const qint64 noTarget = onInputThread({key(0, 1)})[0];

    // A target the tracker tells of after the publish has its chain before its first event.
    ASSERT_TRUE(tellNewTarget);
    const int before = madeSoFar();
    tellNewTarget(76);
    ASSERT_TRUE(mainThreadMadeChains(before));
    const qint64 told = onInputThread({key(76, 1)})[0];
    EXPECT_NE(told, noTarget);

    std::lock_guard lock(made);
    EXPECT_EQ(madeOnInputThread, 0);
}
