#pragma once

#include "base/Scheduler.h"
#include "events/EventLog.h"
#include "input/tap/EventTap.h"
#include "platform/events/InputEvent.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class DisplayLink;
class DisplayLinks;

// Turns scroll input into a glide: each frame of a frame clock moves the current position a
// fixed fraction of the way to the target and hands that movement to the main queue.
//
// Contract:
// - retarget() runs on the main thread (inside the tap's callback); the frame callback runs
//   where the frame clock ticks (its own thread, or the thread of the main queue when the clock
//   was started there) and only computes, under the state lock; every movement, start and stop
//   is a task of the main queue. No callback runs and nothing is posted while the
//   state lock is held.
// - Without a frame clock (hasDisplayLink() false) the engine never glides; its users pass
//   scroll input on instead of feeding it here.
// - A stop that a finishing frame queued does nothing when input retargeted the glide after
//   that frame: the new input keeps its glide.
// - A finished glide ends with its position at the target, so what is left of it (the residue,
//   with the small steps that were too small to post) is handed on once.
// - Intervals are measured on the scheduler's monotonic clock.
// - Made with create(); main-queue tasks hold the engine weakly and do nothing once it is gone.
// - A retarget allocates nothing: the step target is held weakly, and the frame clock is asked
//   to start only when it is not running, once until that start ran, through a request made
//   with the engine (queued by reference). A frame allocates nothing either: its movements wait
//   in the engine for one hand-on request, and a finished glide's stop is one more request,
//   each made and queued the same way.
class SmoothScrollingEngine final : public TapProxyStore,
                                    public std::enable_shared_from_this<SmoothScrollingEngine> {
public:
    static constexpr const char* kLogCategory = "SmoothScrollingEngine";
    // Movements up to this size (points) are not handed on; also the finishing tolerance.
    static constexpr double kDeadZone = 1;
    // Quiet time after which input counts as ended and the glide may finish.
    static constexpr std::chrono::milliseconds kInputContinuationThreshold{180};
    // Quiet time after which new input starts a new glide.
    static constexpr std::chrono::milliseconds kInputSeparationThreshold{450};

    using MainQueueAsync = std::function<void(std::function<void()>)>;
    // Receives the glide's movements. Held weakly: once it is gone its glide posts nothing.
    class StepTarget {
    public:
        virtual ~StepTarget() = default;
        // One movement (vertical, horizontal) in points, on the main queue.
        virtual void smoothScrollStep(double dy, double dx) = 0;
        // The glide arrived, after its last movement; on the main queue.
        virtual void smoothScrollEnded() {}
    };

    struct Services {
        DisplayLinks& displayLinks;
        const Scheduler& clock;  // its monotonic clock; read from any thread
        EventLog log;
        MainQueueAsync mainQueue = {};  // empty: the program's main queue
    };

    // A pair of values by axis, vertical first.
    struct Pair {
        double y = 0;
        double x = 0;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    // One input that retargets the glide.
    struct Input {
        Pair delta;              // points per axis; 0 for an axis that takes no part
        double duration = 0.15;  // fraction of the remaining distance covered per frame
        double stepSize = 40;    // the transformer's minimum step
        double speedMultiplier = 2.7;
        std::weak_ptr<StepTarget> target;
    };

    // What the engine holds now, read under the state lock.
    struct State {
        Pair current;
        Pair target;
        Pair direction;
        double duration = 0.15;
        double stepSize = 40;
        double speedMultiplier = 2.7;
        bool inputEnded = true;
        bool hasCallback = false;  // a step target was given since the last reset
        std::optional<EventTapProxy> proxy;
    };

    static std::shared_ptr<SmoothScrollingEngine> create(Services services);
    ~SmoothScrollingEngine() override;
    SmoothScrollingEngine(const SmoothScrollingEngine&) = delete;
    SmoothScrollingEngine& operator=(const SmoothScrollingEngine&) = delete;

    bool hasDisplayLink() const { return m_displayLink != nullptr; }
    // Whether the frame clock was started; main thread.
    bool isRunning() const { return m_isRunning; }

    void retarget(Input input);
    // One frame of the glide.
    void displayLinkTick();
    // Clears the glide: positions, direction, step target; input counts as ended.
    void resetScrollState();

    // The proxy of the most recent tap callback, for posting just after the tap.
    std::optional<EventTapProxy> currentProxy() const;
    void storeProxy(EventTapProxy proxy) override;
    void clearProxy() override;

    State state() const;
    // Runs `work` as a task of the main queue the engine was given.
    void onMainQueue(std::function<void()> work) const;

private:
    explicit SmoothScrollingEngine(Services services);
    void setUpDisplayLink();
    // Main-queue steps.
    void startDisplayLink();
    void stopDisplayLink(quint64 generation);
    void dispatchStop(quint64 generation);

    // A main-queue task made once with the engine and queued by reference, so that asking for it
    // allocates nothing: starting the frame clock, handing on the movements the frames left
    // (m_steps), stopping the clock once a glide finished. Queued at most once until it runs;
    // it holds the engine weakly and may outlive it.
    struct Request {
        std::weak_ptr<SmoothScrollingEngine> engine;
        void (SmoothScrollingEngine::*run)() = nullptr;
        std::atomic<bool> queued{false};
        void operator()();
    };
    std::shared_ptr<Request> makeRequest(void (SmoothScrollingEngine::*run)());
    // Queues `request` unless it is queued already; never with the state lock held.
    void ask(Request& request) const;
    struct Step {
        Pair movement;
        std::weak_ptr<StepTarget> target;
        bool ends = false;  // the glide's last: its target hears that it arrived
    };
    // Keeps a movement for the step request (m_stateLock held).
    void keepStep(Pair movement, const std::weak_ptr<StepTarget>& target, bool ends = false);
    void handOnSteps();
    void stopAsAsked();

    Services m_services;
    std::unique_ptr<DisplayLink> m_displayLink;
    std::shared_ptr<Request> m_startRequest;
    std::shared_ptr<Request> m_stepRequest;
    std::shared_ptr<Request> m_stopRequest;
    bool m_isRunning = false;

    mutable std::mutex m_stateLock;
    // Guarded by m_stateLock:
    Pair m_currentPosition;
    Pair m_targetPosition;
    Pair m_scrollDirection;
    // Small steps that moved the position without being handed on; they go out with the
    // residue when the glide finishes.
    Pair m_unposted;
    double m_duration = 0.15;
    double m_stepSize = 40;
    double m_speedMultiplier = 2.7;
    std::weak_ptr<StepTarget> m_target;
    bool m_hasTarget = false;
    std::optional<EventTapProxy> m_currentProxy;
    std::optional<MonotonicTime> m_lastInputTime;
    bool m_inputEnded = true;
    // Counts inputs, so that a stop queued before an input can tell it came too late.
    quint64 m_generation = 0;
    // The generation the stop request is for: a stop asked for again before it ran takes the
    // later one (an earlier one could only be the same or out of date).
    quint64 m_stopGeneration = 0;
    // Movements the frames made that the main queue has not handed on yet, in order; past the
    // last slot (a main queue that lags by many frames) they add up in it.
    std::array<Step, 8> m_steps;
    std::size_t m_stepCount = 0;
    std::array<Step, 8> m_handing;  // main queue only: the movements being handed on
};
