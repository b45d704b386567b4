#pragma once

#include "platform/hid/HidEventSystem.h"

#include <linux/input.h>

#include <memory>
#include <optional>
#include <vector>

class PointerMotionSettings;
class QSocketNotifier;
struct udev;
struct udev_monitor;

// The HID event system on Linux: one service per mouse, keyboard and touchpad event device,
// with the identity the device reports (vendor, product, name, serial number, transport), its
// usage and whether another program made it through uinput ("MadeByAnotherProgram"), followed
// as devices are plugged and unplugged. A service's registry number is the number its events
// carry as their sender. Pointer speed ("HIDPointerResolution") and
// acceleration written to a mouse or touchpad go to `motion`, which scales what the device
// reader forwards; writing them as null restores the device's own motion. A touchpad, which the
// program never takes, is read beside the desktop for its input values (TouchpadInputValues), so
// that using it counts as activity; a mouse's activity shows in its events instead. HID events
// are not available: no client hears of them.
class LinuxHidEventSystem final : public HidEventSystem {
public:
    explicit LinuxHidEventSystem(PointerMotionSettings* motion = nullptr);
    ~LinuxHidEventSystem() override;

    std::unique_ptr<HidEventSystemClient> createClient() override;
    // The acceleration the desktop applies by itself reads 0: restoring it adds none of the
    // program's own, so the device moves as it would without the program.
    std::optional<qint32> systemParameter(const QString& key) const override;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

// A touchpad's kernel events as the input values that tell its activity: its buttons (button
// page, usage 1 for the left one, 2 for the right, 3 for the middle, and so on) and the movement
// of the finger on it (generic-desktop X and Y, the change since the finger's last position;
// nothing while it stays put, and nothing for where a finger lands).
class TouchpadInputValues {
public:
    void read(const input_event& event, std::vector<HidValue>& values);

private:
    std::optional<qint32> m_x;
    std::optional<qint32> m_y;
};
