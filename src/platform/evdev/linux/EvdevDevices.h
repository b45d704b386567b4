#pragma once

#include "base/AtomicSnapshot.h"

#include <QtGlobal>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

struct libevdev;

// What an event device is, from what it reports (udev's own classification is missing when
// no udev daemon runs).
enum class EvdevDeviceKind { mouse, keyboard, touchpad, other };
EvdevDeviceKind classifyEvdevDevice(const libevdev* device);

// The number that names an event device both as the sender of its events and as a service of
// the HID event system: its device number (major and minor), 0 when it cannot be read.
quint64 evdevRegistryID(int fd);

// Whether a device (by its device number) was made through uinput: its place in sysfs is under
// /devices/virtual/input. `sysfs` is where sysfs is mounted.
bool isUinputDevice(quint64 deviceNumber, const char* sysfs = "/sys");

// Pointer speed and acceleration per device, written on the main thread when the program
// sets them and read by the device reader for every motion it forwards, from a published table
// that it never waits on. A device the program never set (or restored) moves as it would
// without the program; so does one set beyond the first kDevices, with a warning.
//
// The speed is a resolution in counts per inch: the relative motion is multiplied by
// kReferenceResolution / resolution. The acceleration a (0 to 3; 0 or below: none) multiplies
// it further by 1 + a x min(v, 32) / 32, v being the motion's length in counts.
class PointerMotionSettings {
public:
    static constexpr double kReferenceResolution = 400;
    static constexpr std::size_t kDevices = 16;

    // Any thread; writers take turns.
    void set(quint64 device, std::optional<double> resolution, std::optional<double> acceleration);
    // The factor for one motion of a device; any thread, never waits.
    double factor(quint64 device, double dx, double dy) const;

private:
    struct Entry {
        quint64 device = 0;
        double resolution = 0;    // 0: none
        double acceleration = 0;  // 0: none
        bool used = false;
    };
    using Table = std::array<Entry, kDevices>;

    std::mutex m_writing;
    Table m_written{};  // as last published; writers only
    std::atomic<bool> m_any{false};
    AtomicSnapshot<Table> m_table;
};
