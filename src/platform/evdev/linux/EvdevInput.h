#pragma once

#include "base/Result.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/eventtap/EventTaps.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct libevdev_uinput;
class PointerMotionSettings;

// The input devices as the program drives them: every mouse and keyboard event device is
// grabbed, followed as it is plugged and unplugged, and its events come out again through one
// virtual device, after the program has had its say. Touchpads are only watched (the desktop's
// own driver makes their scrolling); the virtual device is never grabbed. Closing the
// descriptors releases every grab, so a crash or kill of the program leaves the devices to the
// desktop as they were.
//
// A reader thread waits on the devices and on the device monitor. A frame holding an event of
// the hand-over mask is given to the hand-over function (which may change, replace or drop
// its events); any other frame goes out at once.
class EvdevInput {
public:
    // Called on the reader thread with a frame's events; changes them in place.
    using HandOver = std::function<void(std::vector<InputEvent>& events)>;
    // Whether a device, by its name, may be taken; called on any thread. Tests give one so that
    // only the devices they made are grabbed.
    using DeviceFilter = std::function<bool(const char* name)>;

    // The name of the virtual device.
    static constexpr const char* kVirtualDeviceName = "Tervalin virtual input";

    // Creates the virtual device, grabs the devices and starts the reader. Fails, with the
    // reason, when the virtual device cannot be made. Relative motion goes out scaled by
    // `motion` (none: as it came); it must outlive the reader. With `filter`, only the devices
    // it accepts are taken; without, every mouse and keyboard.
    static Result<std::unique_ptr<EvdevInput>> start(HandOver handOver, const PointerMotionSettings* motion,
                                                     DeviceFilter filter = {});
    ~EvdevInput();
    EvdevInput(const EvdevInput&) = delete;
    EvdevInput& operator=(const EvdevInput&) = delete;

    // The event types whose frames are handed over; any thread.
    void setHandOverMask(EventMask mask) { m_mask.store(mask, std::memory_order_relaxed); }
    // Writes events to the virtual device, as one frame; any thread.
    void write(const std::vector<InputEvent>& events);

private:
    struct Device;
    EvdevInput(HandOver handOver, const PointerMotionSettings* motion, DeviceFilter filter);

    void run();
    void enumerate();
    void addDevice(const char* devnode);
    void removeDevice(const char* devnode);
    void readDevice(Device& device);
    void readMonitor();
    void readVirtualDevice();
    void handleFrame(Device& device, const input_event* frame, size_t count);
    void writeLocked(const std::vector<InputEvent>& events, const std::vector<input_event>& raw, double gain);

    HandOver m_handOver;
    std::atomic<EventMask> m_mask{0};
    const PointerMotionSettings* m_motion;
    DeviceFilter m_filter;
    std::atomic<bool> m_stopping{false};
    int m_epoll = -1;
    int m_wake = -1;  // an eventfd that stops the reader
    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    libevdev_uinput* m_uinput = nullptr;
    QString m_virtualDevnode;
    std::vector<std::unique_ptr<Device>> m_devices;
    QPointF m_location;

    std::mutex m_writeMutex;
    EvdevEncoder m_encoder;
    std::vector<input_event> m_out;

    // Reader thread only.
    std::vector<InputEvent> m_events;
    std::vector<input_event> m_untranslated;
    std::vector<input_event> m_frame;

    std::thread m_thread;
};
