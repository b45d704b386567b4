/*
 * Tells what kind of input device a descriptor belongs to, and keeps pointer speed settings by
 * device number. Writers change a private table under a mutex and publish it whole; readers take a
 * copy of the published table without that mutex.
 */
#include "platform/evdev/linux/EvdevDevices.h"

#include <QDebug>

#include <libevdev/libevdev.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// The first match wins, so a device that has both mouse axes and letter keys counts as a mouse.
// The direct property keeps touchscreens from passing as touchpads.
EvdevDeviceKind classifyEvdevDevice(const libevdev* dev)
{
    if (libevdev_has_event_code(dev, EV_ABS, ABS_X) &&
        libevdev_has_event_code(dev, EV_KEY, BTN_TOOL_FINGER) &&
        !libevdev_has_property(dev, INPUT_PROP_DIRECT))
        return EvdevDeviceKind::touchpad;
    if (libevdev_has_event_code(dev, EV_REL, REL_X) && libevdev_has_event_code(dev, EV_REL, REL_Y) &&
        libevdev_has_event_code(dev, EV_KEY, BTN_LEFT))
        return EvdevDeviceKind::mouse;
    // A keyboard has the letter keys; a power button or a lid switch has not.
    if (libevdev_has_event_code(dev, EV_KEY, KEY_A) && libevdev_has_event_code(dev, EV_KEY, KEY_Z) &&
        libevdev_has_event_code(dev, EV_KEY, KEY_SPACE))
        return EvdevDeviceKind::keyboard;
    return EvdevDeviceKind::other;
}

// st_rdev is the number of the device the node stands for; st_dev would name the file system that
// holds the node.
quint64 evdevRegistryID(int fd)
{
    struct stat info;
    if (fstat(fd, &info) != 0)
        return 0;
    return quint64(info.st_rdev);
}

// Device 13:64 is looked up as /sys/dev/char/13:64, a symbolic link into the device tree. The root
// is resolved too, so the prefixes agree even when sysfs is reached through a link.
bool isUinputDevice(quint64 deviceNumber, const char* sysfs)
{
    const std::string link = std::string(sysfs) + "/dev/char/" + std::to_string(major(dev_t(deviceNumber))) +
                             ":" + std::to_string(minor(dev_t(deviceNumber)));
    char resolved[PATH_MAX];
    char root[PATH_MAX];
    if (!realpath(link.c_str(), resolved) || !realpath(sysfs, root))
        return false;
    // A Bluetooth device's driver (uhid) also lives under /devices/virtual, but not there.
    const std::string place = std::string(root) + "/devices/virtual/input/";
    return std::string(resolved).starts_with(place);
}

// Each call replaces both values: one left out is stored as 0, not kept from before. Leaving out
// both frees the device's slot.
void PointerMotionSettings::set(quint64 device, std::optional<double> resolution,
                                std::optional<double> acceleration)
{
    std::lock_guard lock(m_writing);
    Entry* slot = nullptr;
    for (Entry& entry : m_written)
        if (entry.used && entry.device == device)
            slot = &entry;
    if (!resolution && !acceleration) {
        if (!slot)
            return;
        *slot = {};
    } else {
        // Takes the first free slot, and only if the device has none yet.
        for (Entry& entry : m_written)
            if (!slot && !entry.used)
                slot = &entry;
        if (!slot) {
            qWarning().noquote() << QStringLiteral("the pointer speed of more than %1 devices cannot be set: "
                                                   "device %2 moves as the desktop moves it")
                                        .arg(kDevices)
                                        .arg(device);
            return;
        }
        *slot = {device, resolution.value_or(0), acceleration.value_or(0), true};
    }
    // The table goes out before the flag: with release here and acquire in factor(), a reader that
    // sees the flag set by this call also finds the table.
    m_table.store(m_written);
    m_any.store(std::any_of(m_written.begin(), m_written.end(), [](const Entry& entry) { return entry.used; }),
                std::memory_order_release);
}

// With resolution 800 and acceleration 2, a motion of (0, 16) gives 400 / 800 = 0.5, times 1 + 2 x
// 16 / 32 = 2, so a factor of 1.
double PointerMotionSettings::factor(quint64 device, double dx, double dy) const
{
    if (!m_any.load(std::memory_order_acquire))
        return 1;
    Table table{};
    m_table.load(table);
    const auto found = std::find_if(table.begin(), table.end(),
                                    [device](const Entry& entry) { return entry.used && entry.device == device; });
    if (found == table.end())
        return 1;
    double factor = 1;
    if (found->resolution > 0)
        factor = kReferenceResolution / found->resolution;
    if (found->acceleration > 0)
        factor *= 1 + std::min(found->acceleration, 3.0) * std::min(std::hypot(dx, dy), 32.0) / 32;
    return factor;
}
