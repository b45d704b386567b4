#pragma once

#include "platform/eventtap/linux/InputThreadLoop.h"
#include "platform/eventtap/EventTaps.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class Accessibility;
class EvdevInput;
class PointerMotionSettings;

// The session's event stream on Linux: the input devices are grabbed and their events come out
// again through output devices of the program, passing its taps on the way; what the program
// posts comes out through a device of its own.
//
// Devices are grabbed once, by the first tap that asks for events; a tap that asks for none
// (the permission probe) only checks access. The taps' callbacks run on the input thread, the
// one that reads the devices (callbackThread()), in stream order: the main thread never stands
// between a device and its output. Taps are kept in a list that changes by publishing a new
// list, so walking it for an event copies and locks nothing.
//
// A callback that overruns kTimeLimit is a fault the guard contains: a watchdog thread lets that
// frame out once, unchanged (a release whose press went out changed goes out as that changed
// press's release), the late answer is thrown away, and once the callback returns the taps that
// were to see the frame are switched off and get the disabled-by-time-out notice.
class LinuxEventTaps final : public EventTaps {
public:
    // Far above what a healthy chain takes (microseconds), short enough that a hung one delays
    // input by less than the 100 ms at which a user feels a lag.
    static constexpr std::chrono::milliseconds kTimeLimit{50};

    // Relative motion goes out scaled by `motion` (none: as it came), which must outlive this.
    explicit LinuxEventTaps(const Accessibility& accessibility,
                            const PointerMotionSettings* motion = nullptr);
    ~LinuxEventTaps() override;

    std::unique_ptr<EventTapHandle> createTap(const EventTapSpec& spec, EventTapCallback callback) override;
    void post(EventTapLocation location, const InputEvent& event) override;
    bool post(EventTapProxy after, const InputEvent& event) override;
    EventTapThread* callbackThread() override { return &m_loop; }
    std::vector<BusyDevice> busyDevices() const override;
    void setTouchpadScrollModifiers(quint64 modifiers) override;
    void setOtherProgramsDevicesLeftAlone(bool leave) override;
    Subscription observeBusyDevices(std::function<void()> changed) override;

    // Called on the input thread for each device event before the taps see it (the target
    // lookup: the pointer's location, and the target process of all but moves and drags); it
    // must not wait on other threads.
    std::function<void(InputEvent&)> annotate;
    // The time limit; tests shorten or lengthen it. Set before the first tap.
    std::chrono::milliseconds timeLimit = kTimeLimit;
    // Which devices, by name, are taken when the first tap asks for events (none: every mouse
    // and keyboard); called on any thread. Tests limit it to the devices they made.
    std::function<bool(const char* name)> takesDevice;
    // Whether the devices are grabbed.
    bool isGrabbing() const { return m_input != nullptr; }
    // The event node of the device that a grabbed device's events come out of (by the grabbed
    // device's registry number); empty when it has none.
    QByteArray outputNode(quint64 device) const;

private:
    struct Tap;
    class Handle;
    struct Registry;
    struct Pending {
        InputEvent event;
        EventTapLocation location = EventTapLocation::hid;
        quint64 afterTap = 0;  // enter just after this tap; 0: at the location's start
        quint64 output = 0;    // the device it goes out through: its source's, or the posted one
    };
    // A press of a device, and what went out for it: its release follows that there.
    struct HeldPress {
        quint64 output = 0;
        InputEventType type = InputEventType::null;
        qint64 code = 0;                   // button number or key code
        std::optional<InputEvent> became;  // what went out for it; none: it was swallowed
        // The guard let it out as it came: the taps never had their say on it, so its release
        // goes out where it went without meeting them.
        bool letOutByGuard = false;
    };

    bool startInput();
    void handOver(std::vector<InputEvent>& events);  // input thread
    void timedOut(EventMask types);                  // input thread
    void enqueue(Pending pending);
    // Runs the queued events through the taps; what comes out is appended to `out`.
    void drain(std::vector<InputEvent>& out);
    // Outside a callback, runs the queued events through the taps and writes out the result.
    void flush();
    void run(Pending& pending, std::vector<InputEvent>& out);
    void publishMask();
    void changeRegistry(const std::function<void(Registry&)>& change);
    std::shared_ptr<const Registry> registry() const;
    // After a frame `in` went out as `out`: a release in `in` whose press went out and that
    // `out` does not release goes out after all, where its press went; the presses in `in` are
    // remembered with what went out for them, and the released ones forgotten.
    // Without `out`, the guard let `in` out as it came (its releases where their presses went).
    void followPresses(const std::vector<InputEvent>& in, std::vector<InputEvent>* out);
    // The remembered press that `event` (a press or a release) presses or releases.
    std::vector<HeldPress>::const_iterator heldPressOf(const InputEvent& event) const;
    void releaseAsPressed(std::vector<InputEvent>& frame) const;
    void guard();
    // Off the input thread: waits until no callback runs.
    void waitForCallbacks() const;

    // Main thread: who hears of busy devices.
    std::map<int, std::function<void()>> m_busyWatchers;
    int m_nextBusyWatcher = 0;
    void announceBusyDevices();

    const Accessibility* m_accessibility;
    const PointerMotionSettings* m_motion;
    InputThreadLoop m_loop;
    std::unique_ptr<QObject> m_context;          // main-thread receiver of the listeners' copies
    std::atomic<EvdevInput*> m_writer{nullptr};  // the reader, once it runs
    std::atomic<bool> m_draining{false};

    mutable std::mutex m_registryMutex;  // guards the published list and its changes
    std::shared_ptr<const Registry> m_registry;
    std::atomic<quint64> m_registryGeneration{0};
    quint64 m_lastId = 0;
    // Input thread: the list as last taken, and its generation.
    std::shared_ptr<const Registry> m_walked;
    quint64 m_walkedGeneration = ~quint64(0);

    // Input thread (or the caller, while there is no input thread).
    std::vector<Pending> m_queue;
    std::size_t m_queueHead = 0;
    std::vector<InputEvent> m_out;
    bool m_running = false;
    std::vector<HeldPress> m_held;

    // The guard: the frame in the callbacks, as it came.
    enum FrameState : int { idle, inCallbacks, takenByGuard, passedByGuard };
    std::vector<InputEvent> m_original;
    std::atomic<int> m_frameState{idle};
    std::atomic<MonotonicTime::rep> m_frameSince{0};
    std::atomic<quint64> m_frameCount{0};
    std::atomic<bool> m_guardSleeping{false};
    std::mutex m_guardMutex;
    std::condition_variable m_guardWake;
    bool m_guardStopping = false;
    bool m_guardWoken = false;
    std::thread m_guard;

    quint64 m_touchpadModifiers = 0;  // main thread: as last set
    bool m_leaveOtherProgramsDevices = false;  // main thread: as last set
    std::unique_ptr<EvdevInput> m_input;
};
