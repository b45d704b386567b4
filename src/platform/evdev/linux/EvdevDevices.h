#pragma once

#include <QtGlobal>

#include <mutex>
#include <optional>
#include <unordered_map>

struct libevdev;

// What an event device is, from what it reports (udev's own classification is missing when
// no udev daemon runs).
enum class EvdevDeviceKind { mouse, keyboard, touchpad, other };
EvdevDeviceKind classifyEvdevDevice(const libevdev* device);

// The number that names an event device both as the sender of its events and as a service of
// the HID event system: its device number (major and minor), 0 when it cannot be read.
quint64 evdevRegistryID(int fd);

// Pointer speed and acceleration per device, written on the main thread when the program
// sets them and read by the device reader for every motion it forwards. A device the program
// never set (or restored) moves as it would without the program.
//
// The speed is a resolution in counts per inch: the relative motion is multiplied by
// kReferenceResolution / resolution. The acceleration a (0 to 3; 0 or below: none) multiplies
// it further by 1 + a x min(v, 32) / 32, v being the motion's length in counts.
class PointerMotionSettings {
public:
    static constexpr double kReferenceResolution = 400;

    void set(quint64 device, std::optional<double> resolution, std::optional<double> acceleration);
    // The factor for one motion of a device.
    double factor(quint64 device, double dx, double dy) const;

private:
    struct Entry {
        std::optional<double> resolution;
        std::optional<double> acceleration;
    };
    mutable std::mutex m_mutex;
    std::unordered_map<quint64, Entry> m_entries;
};
