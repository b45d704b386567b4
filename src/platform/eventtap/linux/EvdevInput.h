#pragma once

#include "base/Result.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/eventtap/EventTaps.h"
#include "platform/eventtap/linux/WarningWriter.h"

#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct libevdev_uinput;
class InputThreadLoop;
class PointerMotionSettings;

// The input devices as the program drives them: every mouse and keyboard event device is
// grabbed, followed as it is plugged and unplugged, and its events come out again, after the
// program has had its say, through an output device of its own ("Tervalin: " and its name,
// declaring the codes it has), so that the desktop keeps its settings for each device. Events
// the program posts come out through one more device. Touchpads are only watched (the
// desktop's own driver makes their scrolling) unless they are taken for their assignments
// (setTouchpadModifiers()); the program's own devices are never grabbed. A device another
// program made through uinput is left alone while setOtherProgramsDevicesLeftAlone() says so,
// else taken as any other, its events naming an unknown source process (kUnknownSourceProcess):
// they are that program's.
// Closing the descriptors releases every grab, so a crash or kill of the program leaves the
// devices to the desktop as they were.
//
// A reader thread waits on the devices and on the device monitor. A frame holding an event of
// the hand-over mask is given to the hand-over function (which may change, replace or drop
// its events); any other frame goes out at once. A device that cannot be opened, grabbed or
// read is left to the desktop with a warning naming it and the system's reason; when the
// reader itself cannot go on, it warns, releases every device and stops.
class EvdevInput {
public:
    // Called on the reader thread with a frame's events; changes them in place. Each event
    // carries EvdevField::output, the device it goes out through.
    using HandOver = std::function<void(std::vector<InputEvent>& events)>;
    // Whether a device, by its name, may be taken; called on any thread. Tests give one so that
    // only the devices they made are grabbed.
    using DeviceFilter = std::function<bool(const char* name)>;

    // The name of the device that the program's posted events come out of, and the start of
    // the name of each device's own output.
    static constexpr const char* kVirtualDeviceName = "Tervalin virtual input";
    static constexpr const char* kOutputNamePrefix = "Tervalin: ";
    // Whether a device of this name is one of the program's own.
    static bool isOwnDevice(const char* name);

    // Creates the device for posted events, grabs the devices and starts the reader. Fails,
    // with the reason, when the reader cannot be set up. Relative motion goes out scaled by
    // `motion` (none: as it came); it must outlive the reader. With `filter`, only the devices
    // it accepts are taken; without, every mouse and keyboard. With `loop`, the reader thread
    // runs its queued work and timers between frames; it must outlive the reader.
    // `leaveOtherProgramsDevices`: see setOtherProgramsDevicesLeftAlone().
    static Result<std::unique_ptr<EvdevInput>> start(HandOver handOver, const PointerMotionSettings* motion,
                                                     DeviceFilter filter = {},
                                                     InputThreadLoop* loop = nullptr,
                                                     bool leaveOtherProgramsDevices = false);
    ~EvdevInput();
    EvdevInput(const EvdevInput&) = delete;
    EvdevInput& operator=(const EvdevInput&) = delete;

    // The event types whose frames are handed over; any thread.
    void setHandOverMask(EventMask mask) { m_mask.store(mask, std::memory_order_relaxed); }
    // Writes events, each to its EvdevField::output (the posted events' device when it has
    // none); any thread.
    void write(const std::vector<InputEvent>& events);
    // Whether the reader runs (false once it stopped on an error).
    bool isReading() const { return !m_failed.load(); }
    // The event node of the output device of a source device (by its registry number); empty
    // while it has none. Any thread.
    QByteArray outputNode(quint64 source);
    // While `modifiers` (EventFlags bits) is not 0, every touchpad is taken and passed on
    // through an output device of its own that declares its axes, resolution and properties,
    // and a two-finger scroll made while one of these modifiers is held comes to the hand-over
    // as continuous scroll-wheel events of the touchpad (phase began, then changed). One that
    // the hand-over takes (no scroll-wheel event comes back) holds the touchpad's frames back
    // until the fingers lift, so the desktop sees the touch rest and end; one that comes back
    // leaves the frames to the desktop. At 0 (as at start) touchpads are only watched. Any
    // thread.
    void setTouchpadModifiers(quint64 modifiers);
    // While `leave` is true, the devices another program made through uinput are neither
    // grabbed nor read; they are given back at once when it becomes true, and taken when it
    // becomes false. Any thread.
    void setOtherProgramsDevicesLeftAlone(bool leave);
    // The devices left alone because another program holds them (their grab failed as busy),
    // until they are unplugged. Any thread.
    std::vector<EventTaps::BusyDevice> busyDevices() const;
    // Called on the reader thread (or the starting one) after busyDevices() changed; set before
    // reading the list, so that no change goes unreported. Any thread.
    void setBusyDevicesChanged(std::function<void()> changed);

private:
    struct Device;
    struct Watch {
        enum Kind { wake, monitor, source, output, queue, timer } kind;
        Device* device = nullptr;
    };
    EvdevInput(HandOver handOver, const PointerMotionSettings* motion, DeviceFilter filter);

    void run();
    void enumerate();
    void addDevice(const char* devnode);
    void removeDevice(const char* devnode);
    void releaseAll();
    void readDevice(Device& device);
    // A touchpad's events, through libevdev (its slots' state is libevdev's).
    void readThroughLibevdev(Device& device);
    // After the kernel dropped events of a device read in bulk (m_readBuffer[after, read) came
    // after the drop): the frame begun goes out, the keys that changed meanwhile go out as a
    // frame, then the whole frames queued after the drop, and the log says how many changed.
    void resync(Device& device, input_event dropped, std::size_t after, std::size_t read);
    void reportDrop(const Device& device, int changes);
    // Gives a device that cannot be read back to the desktop, saying why unless it was unplugged.
    void dropDevice(Device& device, int error);
    void readMonitor();
    void readOutput(Device& device);
    void handleFrame(Device& device, const input_event* frame, size_t count);
    void handleTouchpadFrame(Device& device, const input_event* frame, size_t count);
    void writeRaw(Device& device, const input_event* events, size_t count);
    void retakeTouchpads();
    void retakeOtherProgramsDevices();
    void addListedDevices();
    libevdev_uinput* createOutput(Device& device);
    void writeLocked(const std::vector<InputEvent>& events, quint64 defaultOutput, double gain);

    // The reader's warnings, written off the input thread.
    void warn(const QString& text) { m_warnings.post(text); }
    WarningWriter m_warnings;

    HandOver m_handOver;
    std::atomic<EventMask> m_mask{0};
    std::atomic<quint64> m_touchpadModifiers{0};
    std::atomic<bool> m_leaveOtherProgramsDevices{false};
    const PointerMotionSettings* m_motion;
    DeviceFilter m_filter;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_failed{false};
    int m_epoll = -1;
    int m_wake = -1;  // an eventfd that stops the reader
    Watch m_wakeWatch{Watch::wake};
    Watch m_monitorWatch{Watch::monitor};
    Watch m_queueWatch{Watch::queue};
    Watch m_timerWatch{Watch::timer};
    InputThreadLoop* m_loop = nullptr;
    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    libevdev_uinput* m_posted = nullptr;
    std::vector<QByteArray> m_ownDevnodes;
    std::vector<std::unique_ptr<Device>> m_devices;
    EvdevModifiers m_modifiers;

    mutable std::mutex m_busyMutex;
    std::vector<EventTaps::BusyDevice> m_busy;
    std::function<void()> m_busyChanged;
    void changeBusy(const std::function<bool(std::vector<EventTaps::BusyDevice>&)>& change);

    std::mutex m_writeMutex;
    EvdevOutputs m_outputs;
    struct OutputFd {
        int fd = -1;
        QString name;
        bool failing = false;  // a write failed and was reported; reset by the next success
        QByteArray node;
    };
    std::map<quint64, OutputFd> m_outputFds;
    // Writes whole events to an output, warning once while its writes fail; m_writeMutex held.
    void writeEvents(OutputFd& output, const input_event* events, size_t count);
    std::vector<EvdevOutputs::Frame> m_frames;
    // What was encoded and not written yet, in order: one write per run of frames for the same
    // output, as a plain pass-through writes what it read at once. While the reader handles one
    // read of a device, what it encodes waits here until the read is handled; any other write
    // writes these first.
    struct PendingRun {
        quint64 output = 0;
        std::size_t end = 0;  // in m_pending
    };
    std::vector<input_event> m_pending;
    std::vector<PendingRun> m_pendingRuns;
    // m_writeMutex held.
    void flushPendingLocked();
    void flushPending();

    // Reader thread only.
    std::vector<InputEvent> m_events;
    std::vector<input_event> m_frame;
    // Far more than any device's kernel buffer holds: one drain takes it whole, and a burst
    // that comes while the frames before it are handled waits here.
    std::array<input_event, 4096> m_readBuffer{};
    std::vector<input_event> m_touchpadLift;
    int m_resyncChanges = 0;  // what the resync after a kernel drop reported

    std::thread m_thread;
};
