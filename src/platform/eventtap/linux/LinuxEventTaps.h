#pragma once

#include "platform/eventtap/EventTaps.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class Accessibility;
class EvdevInput;
class PointerMotionSettings;

// The session's event stream on Linux: the input devices are grabbed and their events come out
// again through output devices of the program, passing its taps on the way; what the program
// posts comes out through a device of its own.
//
// Devices are grabbed once, by the first tap that asks for events; a tap that asks for none
// (the permission probe) only checks access. The taps run on the main thread. The reader waits
// for their verdict on an event for at most kTimeLimit: after that the event goes out
// unchanged, in order, the taps that were to see it are switched off and get the
// disabled-by-time-out notice, and every later event goes straight out until the program
// switches them on again.
class LinuxEventTaps final : public EventTaps {
public:
    // Long enough for a main thread drawing a few frames to answer (a healthy chain answers in
    // microseconds), short enough that a stalled one delays input by less than the 100 ms at
    // which a user feels a lag, with the desktop's own frame of latency on top.
    static constexpr std::chrono::milliseconds kTimeLimit{50};

    // Relative motion goes out scaled by `motion` (none: as it came), which must outlive this.
    explicit LinuxEventTaps(const Accessibility& accessibility,
                            const PointerMotionSettings* motion = nullptr);
    ~LinuxEventTaps() override;

    std::unique_ptr<EventTapHandle> createTap(const EventTapSpec& spec, EventTapCallback callback) override;
    void post(EventTapLocation location, const InputEvent& event) override;
    bool post(EventTapProxy after, const InputEvent& event) override;

    // Called on the main thread for each device event before the taps see it, except moves and
    // drags (the target lookup: location and target process).
    std::function<void(InputEvent&)> annotate;
    // The time limit; tests shorten or lengthen it.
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
    struct Job;
    struct Pending {
        InputEvent event;
        EventTapLocation location;
        quint64 afterTap = 0;  // enter just after this tap; 0: at the location's start
        quint64 output = 0;    // the device it goes out through: its source's, or the posted one
    };

    bool startInput();
    void handOver(std::vector<InputEvent>& events);  // reader thread
    void runJob(const std::shared_ptr<Job>& job);
    void timedOut(EventMask types);
    // Runs queued events through the taps; what comes out is appended to `out`.
    void drain(std::vector<InputEvent>& out);
    // Outside a callback, runs the queued events through the taps and writes out the result.
    void flush();
    void run(Pending& pending, std::vector<InputEvent>& out);
    void publishMask();
    void prune();
    std::vector<std::shared_ptr<Tap>>& taps(EventTapLocation location);

    const Accessibility* m_accessibility;
    std::unique_ptr<QObject> m_context;  // main-thread receiver of the reader's calls
    std::vector<std::shared_ptr<Tap>> m_hidTaps;
    std::vector<std::shared_ptr<Tap>> m_sessionTaps;
    std::deque<Pending> m_queue;
    bool m_running = false;
    quint64 m_lastId = 0;
    std::atomic<bool> m_suspended{false};
    const PointerMotionSettings* m_motion;
    std::unique_ptr<EvdevInput> m_input;
};
