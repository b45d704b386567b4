#include "platform/evdev/linux/EvdevDevices.h"

#include <libevdev/libevdev.h>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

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

quint64 evdevRegistryID(int fd)
{
    struct stat info;
    if (fstat(fd, &info) != 0)
        return 0;
    return quint64(info.st_rdev);
}

void PointerMotionSettings::set(quint64 device, std::optional<double> resolution,
                                std::optional<double> acceleration)
{
    std::lock_guard lock(m_mutex);
    if (!resolution && !acceleration)
        m_entries.erase(device);
    else
        m_entries[device] = Entry{resolution, acceleration};
}

double PointerMotionSettings::factor(quint64 device, double dx, double dy) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(device);
    if (found == m_entries.end())
        return 1;
    double factor = 1;
    if (found->second.resolution && *found->second.resolution > 0)
        factor = kReferenceResolution / *found->second.resolution;
    if (found->second.acceleration && *found->second.acceleration > 0)
        factor *= 1 + std::min(*found->second.acceleration, 3.0) * std::min(std::hypot(dx, dy), 32.0) / 32;
    return factor;
}
